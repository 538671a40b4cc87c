#pragma once

#include "platform/Events.h"
#include "platform/PlatformTypes.h"

namespace orvanta {

// What a menu command does, routed by its command ID, or else by its menu and item. A command
// without a route here is left to the platform's standard handling (eventNotHandledErr).
OSStatus DoMenuCommand(const HICommand& command);

} // namespace orvanta
