// Costs of the step response and of the per-point evaluators, each against a plain complex
// calculation of the same transfer function measured in the same run. The "x_baseline"
// counter is the ratio of the two times per run.

#include "model/DesignRecords.h"
#include "model/DriverParameters.h"
#include "model/Efficiency.h"
#include "model/EnclosureDesign.h"
#include "model/FilterDesign.h"
#include "model/FilterFunc.h"
#include "model/PhysicalConstants.h"
#include "model/ResponsePoint.h"
#include "model/ResponseView.h"
#include "model/StepPolynomials.h"
#include "model/StepResponse.h"
#include "model/SystemCoefficients.h"
#include "model/SystemType.h"
#include "model/TotalCal.h"
#include "model/VBcal.h"
#include "model/VentDesign.h"
#include "tests/model/ModelTestSupport.h"

#include "bench/BenchSupport.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <complex>
#include <vector>

namespace {

using namespace orvanta;
using bench::Clock;
using bench::SecondsPerRun;
using Complex = std::complex<double>;

constexpr int kSweepPoints = 201; // k = 1 .. 3 in steps of 0.01

// The test driver in its +6 dB vented optimum with a 0.47 uF boost filter peaking at 40 Hz.
void VentedDesign()
{
    StartWithTestDriver();
    SysSelBtnNum = 3;
    magni = 2;
    PIN = 10;
    VB1 = 86;
    FB1 = 40;
    QL = 7;
    FPK = 40;
    SV11 = 0.0035;
    // The +6 dB peak: QPK and FCC as the filter design makes them.
    C1 = 0.47;
    QPK = 1.9269208325068579;
    FCC = FPK * std::sqrt(1 - 1 / (2 * QPK * QPK));
    R1R2Calc();
    f2 = PI2 * FPK;
    FilterCofCal();
    P1 = 1;
    RES = 60;
    ZL = PI2 * LE / 1000;
    dpParaCal();
    asPlot3();
}

// Times of the step graph: t = 0, 0.05, ... up to the end of its window. For FS 50 Hz and
// FPK 40 Hz (fm = 44.7 Hz) the step frame picks the 50 ms window, timeScale 2.
std::vector<float> StepGrid()
{
    timeScale = 2;
    const float end = static_cast<float>(std::rint(2 * FS / 3 / timeScale * 100 + 0.6) / 100);
    std::vector<float> grid;
    for (float t = 0; end >= t; t = static_cast<float>(t + 0.05))
        grid.push_back(t);
    return grid;
}

// Runs the benchmark loop and reports its time per iteration against the baseline's.
template <class F> void RunAgainst(benchmark::State& state, double baseline, F run)
{
    const auto start = Clock::now();
    for (auto _ : state)
        run();
    const std::chrono::duration<double> elapsed = Clock::now() - start;
    state.counters["x_baseline"] = elapsed.count() / static_cast<double>(state.iterations()) / baseline;
}

// The vented box's H(s) at s = j f, straight from its coefficients.
Complex VentedBoxH(Complex s)
{
    return B01 * std::pow(s, 4) / ((((A01 * s + A02) * s + A03) * s + A04) * s + 1.0);
}

double PlainSweep()
{
    double sum = 0;
    for (int i = 0; i < kSweepPoints; ++i) {
        const double fr = std::pow(10, 3 - 0.01 * i) / FS;
        sum += std::abs(VentedBoxH(Complex(0, fr)));
    }
    return sum;
}

// The same 8 + DIGT-term sum in plain complex arithmetic.
double PlainStep(double t)
{
    if (t == 0)
        return 1;
    double sum = 0;
    for (int n = 1; n <= 8 + DIGT; ++n) {
        const Complex s((6 / t), (n - 0.5) * pi / t);
        const double term = (n % 2 ? 1 : -1) * -std::imag(VentedBoxH(s) / s);
        sum += (n <= 8 ? Euler[0] : Euler[n - 8]) * term;
    }
    return std::exp(6.0) / t * sum / Euler[0];
}

void BM_StepResponseVentedBox(benchmark::State& state)
{
    VentedDesign();
    cofCal();
    EulerTransform();
    VBStepSubstitution();
    const std::vector<float> grid = StepGrid();
    const double baseline = SecondsPerRun([&] {
        for (float t : grid)
            benchmark::DoNotOptimize(PlainStep(t));
    });
    RunAgainst(state, baseline, [&] {
        for (float t : grid)
            benchmark::DoNotOptimize(InverseLaplaceTransform(t));
    });
    state.counters["points"] = static_cast<double>(grid.size());
}
BENCHMARK(BM_StepResponseVentedBox);

// One downward sweep over the graph band in the per-point protocol, unwrapping state reset.
void Sweep(void (*evaluator)())
{
    ss = yy2 = fai = fai2 = QQ = PP = yy0 = 0;
    for (int i = 0; i < kSweepPoints; ++i) {
        k = 3 - 0.01 * i;
        ff = std::pow(10, k);
        f = ff / FS;
        f2 = ff * PI2;
        evaluator();
        benchmark::DoNotOptimize(yy);
    }
}

void BM_Sweep(benchmark::State& state, void (*evaluator)())
{
    VentedDesign();
    cofCal();
    const double baseline = SecondsPerRun([] { benchmark::DoNotOptimize(PlainSweep()); });
    RunAgainst(state, baseline, [evaluator] { Sweep(evaluator); });
}

struct Evaluator {
    const char* name;
    void (*run)();
};

const Evaluator kEvaluators[] = {
    {"amplitude/box", VBFRcal},
    {"amplitude/filter", BoostFilterAmp},
    {"amplitude/total", AmpTotalFreqCal},
    {"power/box", VBPWcal},
    {"power/total", PwTotalFreqCal},
    {"impedance/box", VBIMPcal},
    {"displacement/box", VBDPcal},
    {"displacement/total", DpTotalFreqCal},
    {"phase/box", VBPHcal},
    {"phase/filter", BoostFilterPh},
    {"phase/total", PhTotalFreqCal},
    {"group_delay/box", VBGDcal},
    {"group_delay/filter", BoostFilterGd},
    {"group_delay/total", GdTotalFreqCal},
    {"nyquist/box", VBNQcal},
    {"nyquist/filter", BoostFilterNq},
    {"nyquist/total", NqTotalFreqCal},
    {"air_velocity/box", VBAScal},
};

const bool kRegistered = [] {
    for (const Evaluator& e : kEvaluators)
        benchmark::RegisterBenchmark((std::string("BM_Sweep201/") + e.name).c_str(), BM_Sweep, e.run);
    return true;
}();

} // namespace
