#pragma once

#include "platform/Events.h"
#include "platform/PlatformTypes.h"
#include "platform/WindowNumbers.h"

#include <cstdint>

namespace orvanta {

// Where the three handlers send what they receive: the program's top layer, which reaches every
// window and command, sets these once at start-up. Until then nothing is handled.
struct EventRoutes {
    OSStatus (*control)(const EventRecord& event, ControlNumber control) = nullptr;
    OSStatus (*window)(const EventRecord& event, WindowNumber window) = nullptr;
    OSStatus (*command)(const HICommand& command) = nullptr;
};
void SetEventRoutes(const EventRoutes& routes);

// Installs ControlHitHandler on control n of the current output window (hit, hit test, draw,
// pointer entry and exit), with a tracking area over the whole control; user data n.
OSStatus InstallControlHandler(ControlNumber n);
// Installs WindowEventHandler on window n for the window, mouse and keyboard events; user data n.
OSStatus InstallWindowHandler(WindowNumber n);
// Installs ApplicationEventHandler for menu commands; user data 0.
OSStatus InstallApplicationHandler();

// noErr when the event was handled, eventNotHandledErr to let the standard handling go on.
OSStatus ControlHitHandler(const EventRecord& event, std::int32_t userData);
OSStatus WindowEventHandler(const EventRecord& event, std::int32_t userData);
OSStatus ApplicationEventHandler(const EventRecord& event, std::int32_t userData);

} // namespace orvanta
