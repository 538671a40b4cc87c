#pragma once

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <type_traits>

namespace orvanta::bench {

// Without a display the benchmarks draw on Qt's offscreen platform; it is chosen before any
// application object exists, so that no benchmark program aborts for want of one.
inline const bool kPlatformChosen = [] {
    if (!std::getenv("QT_QPA_PLATFORM") && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    return true;
}();

// A CPU clock as std::chrono sees one.
template <clockid_t Id> struct CpuClock {
    using duration = std::chrono::nanoseconds;
    using time_point = std::chrono::time_point<CpuClock, duration>;
    static time_point now()
    {
        timespec ts{};
        clock_gettime(Id, &ts);
        return time_point(duration(std::chrono::seconds(ts.tv_sec) + std::chrono::nanoseconds(ts.tv_nsec)));
    }
};

// The CPU time of the calling thread, which the benchmarks report as their CPU time unless they
// measure the whole process.
using Clock = CpuClock<CLOCK_THREAD_CPUTIME_ID>;
// Every thread of the process: on a display, Qt reads the X server's events in a thread of its own.
using ProcessClock = CpuClock<CLOCK_PROCESS_CPUTIME_ID>;

// Nothing to do before a run.
struct NoPrepare {};

// Runs the benchmark loop, and after each run (outside the timing) the baseline, so that a change
// of the machine's load meets both alike; before each run, untimed, `prepare`. Reports the CPU time
// of a baseline run in "baseline_us" and the ratio of the two in "x_baseline".
template <class C = Clock, class Baseline, class F, class Prepare = NoPrepare>
void RunAgainst(benchmark::State& state, Baseline baseline, F run, Prepare prepare = {})
{
    std::chrono::duration<double> own{};
    std::chrono::duration<double> base{};
    for (auto _ : state) {
        if constexpr (!std::is_same_v<Prepare, NoPrepare>) {
            state.PauseTiming();
            prepare();
            state.ResumeTiming();
        }
        const auto start = C::now();
        run();
        own += C::now() - start;
        state.PauseTiming();
        const auto baseStart = C::now();
        baseline();
        base += C::now() - baseStart;
        state.ResumeTiming();
    }
    state.counters["x_baseline"] = own.count() / base.count();
    state.counters["baseline_us"] = base.count() / static_cast<double>(state.iterations()) * 1e6;
}

} // namespace orvanta::bench
