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

// CPU seconds per call of `run`, averaged over at least 0.2 s: the baselines the benchmarks
// report their ratios against.
template <class F> double SecondsPerRun(F run)
{
    long runs = 0;
    const auto start = Clock::now();
    std::chrono::duration<double> elapsed{};
    do {
        run();
        ++runs;
        elapsed = Clock::now() - start;
    } while (elapsed.count() < 0.2);
    return elapsed.count() / static_cast<double>(runs);
}

// Runs the benchmark loop and reports its CPU time per iteration against the baseline's, as the
// "x_baseline" counter.
template <class F> void RunAgainst(benchmark::State& state, double baseline, F run)
{
    const auto start = Clock::now();
    for (auto _ : state)
        run();
    const std::chrono::duration<double> elapsed = Clock::now() - start;
    state.counters["x_baseline"] = elapsed.count() / static_cast<double>(state.iterations()) / baseline;
    state.counters["baseline_us"] = baseline * 1e6;
}

} // namespace orvanta::bench
