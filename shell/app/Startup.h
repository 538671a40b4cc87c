#pragma once

#include "platform/Handles.h"

#include <cstdint>

namespace orvanta {

// Everything main does before the event loop runs once the platform layer is up, in its fixed
// order: the start values of the shared records, the preferences over their defaults, the popup
// menus, the command handler, the no-design menu bar, the per-design defaults and the start-up
// timer.
void StartUp();

// One-shot timers; each installer replaces the timer it armed before. Nobody examines the
// result.
TimerRef InstallCarbonTimerSelfOpen(double delay, double interval);
TimerRef InstallCarbonTimerShowResponse(double delay, double interval);

// 1.2 s after start-up, when no message and no document came first: the Default Parameters
// window with the base driver set, from which a new design starts.
void CarbonTimerActionSelfOpen(TimerRef timer, std::int32_t userData);
// After a drag of the response window: redraw it, except the system profile.
void CarbonTimerActionShowResponse(TimerRef timer, std::int32_t userData);

} // namespace orvanta
