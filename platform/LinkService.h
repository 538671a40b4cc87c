#pragma once

#include "platform/PString.h"
#include "platform/PlatformTypes.h"
#include "platform/WindowNumbers.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace orvanta {

inline constexpr FourCC kCoreEventClass = MakeFourCC("aevt");
inline constexpr FourCC kAEOpenDocuments = MakeFourCC("odoc");
inline constexpr FourCC kOrvnEventClass = MakeFourCC("Orvn");
inline constexpr FourCC kTextEventID = MakeFourCC("TEXT");

// An event from outside: the desktop's request to open documents ('aevt'/'odoc') or a text
// message of a sibling program ('Orvn'/'TEXT'). Both arrive on the session bus as methods of
// one object: orvanta.link.Orvn, /orvanta/link, interface orvanta.link.Messages, methods
// OpenDocuments(as) and Text(s). The documents a launch was given on its command line arrive
// as one open-documents event once the event loop runs.
struct AppleEvent {
    FourCC eventClass = 0;
    FourCC eventID = 0;
    std::vector<std::string> documents; // absolute UTF-8 paths, in the order given
    PString text;                       // at most 255 bytes; empty when not Mac Roman
};
using AEEventHandlerProc = OSStatus (*)(const AppleEvent& event, std::int32_t refcon);

// Installs the handler of one of the two events, claiming the program's name on the bus first.
// Events that came before their handler are handed to it now, from the event loop. Calls from
// another user's processes are ignored.
OSStatus AEInstallEventHandler(FourCC eventClass, FourCC eventID, AEEventHandlerProc handler,
                               std::int32_t refcon, bool isSystemHandler);

// For a second launch: when another instance owns the program's name, hands it this launch's
// documents and returns true, and the launch should end. False when this instance is the first,
// or no session bus runs.
bool HandOverToRunningInstance();

// Runs action at once when no prompt, sheet, file dialog or modal window is up (window except
// aside), else once the last of them has closed. Actions held so run in the order given.
void RunWhenNoModalWindow(WindowNumber except, std::function<void()> action);

// Whether some program owns orvanta.link.<code> now.
bool linkNameHasOwner(FourCC code);

// One Text message to the owner of orvanta.link.<eventClass>: never starts a program and never
// waits for an answer; nothing happens when nobody owns the name. The process name is kept for
// the record only. Beeps when the bus refuses the message.
void SendAppleEventToProcess(FourCC eventClass, FourCC eventID, const PString& text,
                             const PString& processName);

} // namespace orvanta
