/*
 * Runs callbacks after a delay and provides the blocking delay and the beep. One table maps a
 * TimerRef to its entry, which holds a single-shot QTimer. Its timeout goes through
 * RunAfterSoundWait to fire(), which looks the ref up again, so a timer removed during the sound
 * does nothing. fire() then restarts a repeating timer or drops a finished one before it calls the
 * action.
 */
#include "platform/Timers.h"

#include "platform/Bundle.h"
#include "platform/PlatformInternal.h"
#include "platform/Sound.h"

#include <QApplication>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <map>

namespace orvanta {

namespace platform {

namespace {

struct PendingTimer {
    QTimer* timer = nullptr;
    EventLoopTimerProc action = nullptr;
    std::int32_t userData = 0;
    qint64 due = 0;
    int intervalMs = 0; // 0: fires once
};

struct TimerTable {
    std::map<TimerRef, PendingTimer> pending;
    // Starts at 1 because ReinstallEventLoopTimer takes 0 as no timer. resetTimers leaves it
    // alone, so an old ref cannot match a new timer.
    TimerRef next = 1;
};

TimerTable& table()
{
    static auto* t = new TimerTable;
    return *t;
}

// Rounds to whole milliseconds: 0.25 gives 250, while 0.0004 gives 0, which as an interval means a
// timer that fires once. Negative, infinite and NaN values give 0 as well.
int toMs(double seconds)
{
    return std::isfinite(seconds) && seconds > 0 ? int(std::lround(seconds * 1000.0)) : 0;
}

void fire(TimerRef ref)
{
    auto& pending = table().pending;
    const auto it = pending.find(ref);
    if (it == pending.end())
        return;
    // A copy, since the entry may be erased below or by the action itself.
    const PendingTimer entry = it->second;
    if (entry.intervalMs > 0) {
        it->second.due = nowMs() + entry.intervalMs;
        entry.timer->start(entry.intervalMs);
    } else {
        // Gone before the action runs, so that the action may arm its installer again.
        entry.timer->deleteLater();
        pending.erase(it);
    }
    if (entry.action)
        entry.action(ref, entry.userData);
}

} // namespace

void resetTimers()
{
    for (auto& [ref, entry] : table().pending)
        entry.timer->deleteLater();
    table().pending.clear();
}

int pendingTimerCount()
{
    return int(table().pending.size());
}

int firePendingTimers()
{
    std::vector<std::pair<qint64, TimerRef>> order;
    for (const auto& [ref, entry] : table().pending)
        order.emplace_back(entry.due, ref);
    // Sorts by due time, then by ref, so timers due together fire in the order they were
    // installed.
    std::sort(order.begin(), order.end());
    int fired = 0;
    for (const auto& [due, ref] : order) {
        // An earlier action may have removed this one. Timers installed by the actions are not in
        // the list and wait for the next call.
        if (!table().pending.contains(ref))
            continue;
        table().pending.at(ref).timer->stop();
        fire(ref);
        ++fired;
    }
    return fired;
}

} // namespace platform

TimerRef InstallEventLoopTimer(double delaySeconds, double intervalSeconds, EventLoopTimerProc action,
                               std::int32_t userData)
{
    auto& t = platform::table();
    const TimerRef ref = t.next++;
    auto* timer = new QTimer(qApp);
    timer->setSingleShot(true);
    timer->setTimerType(Qt::PreciseTimer);
    // A timer due while a sound plays fires once it has ended, as it would after a blocking call.
    QObject::connect(timer, &QTimer::timeout, timer,
                     [ref] { RunAfterSoundWait([ref] { platform::fire(ref); }); });
    const int delayMs = platform::toMs(delaySeconds);
    t.pending[ref] = {timer, action, userData, platform::nowMs() + delayMs, platform::toMs(intervalSeconds)};
    timer->start(delayMs);
    return ref;
}

void RemoveEventLoopTimer(TimerRef timer)
{
    auto& pending = platform::table().pending;
    const auto it = pending.find(timer);
    if (it == pending.end())
        return;
    it->second.timer->stop();
    // Deleted later and not at once, because an action may remove its own repeating timer while
    // that timer's timeout signal is still being delivered.
    it->second.timer->deleteLater();
    pending.erase(it);
}

TimerRef ReinstallEventLoopTimer(TimerRef& installerTimer, double delaySeconds, double intervalSeconds,
                                 EventLoopTimerProc action, std::int32_t userData)
{
    if (installerTimer)
        RemoveEventLoopTimer(installerTimer);
    installerTimer = InstallEventLoopTimer(delaySeconds, intervalSeconds, action, userData);
    return installerTimer;
}

void DelayMilliseconds(std::uint32_t milliseconds)
{
    platform::hooks().delays.push_back(milliseconds);
    if (!platform::hooks().instantDelays)
        QThread::msleep(milliseconds);
}

// Many desktops switch the bell off, so the beep is a sound of our own; the bell only where no
// sound can be played.
void SysBeep(int)
{
    ++platform::hooks().beeps;
    const std::optional<std::string> alert = BundleResourcePath("Alert.wav", "Images");
    if (!alert || PlaySoundFile(*alert) != noErr)
        QApplication::beep();
}

} // namespace orvanta
