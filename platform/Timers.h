#pragma once

#include "platform/Handles.h"

#include <cstdint>

namespace orvanta {

using EventLoopTimerProc = void (*)(TimerRef timer, std::int32_t userData);

// The action runs on the event loop between events after delay seconds, once when the interval
// is 0, else every interval seconds.
TimerRef InstallEventLoopTimer(double delaySeconds, double intervalSeconds, EventLoopTimerProc action,
                               std::int32_t userData);
// A timer that fired or was removed before is ignored.
void RemoveEventLoopTimer(TimerRef timer);

// The installers' rule: remove the timer this installer armed last, then arm the new one in its
// place, so that at most one of each installer is pending.
TimerRef ReinstallEventLoopTimer(TimerRef& installerTimer, double delaySeconds, double intervalSeconds,
                                 EventLoopTimerProc action, std::int32_t userData);

// Blocks the event loop, so that timers due meanwhile fire later.
void DelayMilliseconds(std::uint32_t milliseconds);

void SysBeep(int duration);

} // namespace orvanta
