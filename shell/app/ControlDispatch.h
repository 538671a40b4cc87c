#pragma once

#include "platform/Events.h"
#include "platform/PlatformTypes.h"
#include "platform/WindowNumbers.h"

namespace orvanta {

// Routes one control event by the control's number alone: a hit to the action that owns it, the
// pointer entering a control to its cursor, leaving it to the arrow. noErr when routed,
// eventNotHandledErr for every other event and number.
OSStatus RouteControlEvent(const EventRecord& event, ControlNumber control);

} // namespace orvanta
