#pragma once

#include "platform/Events.h"
#include "platform/PlatformTypes.h"
#include "platform/WindowNumbers.h"

namespace orvanta {

// Routes one window, mouse or keyboard event by the window's number: noErr when routed,
// eventNotHandledErr to let the standard handling act.
OSStatus RouteWindowEvent(const EventRecord& event, WindowNumber window);

} // namespace orvanta
