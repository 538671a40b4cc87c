#pragma once

#include <chrono>

namespace orvanta::bench {

using Clock = std::chrono::steady_clock;

// Seconds per call of `run`, averaged over at least 0.2 s: the baselines the benchmarks report
// their ratios against.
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

} // namespace orvanta::bench
