#pragma once

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <ctime>

namespace orvanta::bench {

// Without a display the benchmarks draw on Qt's offscreen platform; it is chosen before any
// application object exists, so that no benchmark program aborts for want of one.
inline const bool kPlatformChosen = [] {
    if (!std::getenv("QT_QPA_PLATFORM") && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    return true;
}();

// The CPU time of the calling thread, which is what the benchmarks report as their CPU time.
struct Clock {
    using duration = std::chrono::nanoseconds;
    using time_point = std::chrono::time_point<Clock, duration>;
    static time_point now()
    {
        timespec ts{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
        return time_point(duration(std::chrono::seconds(ts.tv_sec) + std::chrono::nanoseconds(ts.tv_nsec)));
    }
};

// Runs the benchmark loop, and after each run (outside the timing) the baseline, so that a change
// of the machine's load meets both alike. Reports the CPU time of a baseline run in
// "baseline_us" and the ratio of the two in "x_baseline".
template <class Baseline, class F> void RunAgainst(benchmark::State& state, Baseline baseline, F run)
{
    std::chrono::duration<double> own{};
    std::chrono::duration<double> base{};
    for (auto _ : state) {
        const auto start = Clock::now();
        run();
        own += Clock::now() - start;
        state.PauseTiming();
        const auto baseStart = Clock::now();
        baseline();
        base += Clock::now() - baseStart;
        state.ResumeTiming();
    }
    state.counters["x_baseline"] = own.count() / base.count();
    state.counters["baseline_us"] = base.count() / static_cast<double>(state.iterations()) * 1e6;
}

} // namespace orvanta::bench
