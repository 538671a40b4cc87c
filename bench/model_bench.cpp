// Costs of the step response, of the per-point evaluators and of the automatic vent sizing. Each
// sweep is measured against the same transfer function of its evaluator written as a plain loop
// of real arithmetic in the same run: Horner's rule on real and imaginary parts in doubles, one
// square root per magnitude, one arc tangent per phase. The "x_baseline" counter is the ratio of
// the two times per run.

#include "model/AsAlinCal.h"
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

#include <cmath>
#include <string>
#include <vector>

namespace {

using namespace orvanta;
using bench::RunAgainst;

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

// A complex number as two doubles, with only the operations the baselines use.
struct Cx {
    double re = 0, im = 0;
    Cx operator*(Cx o) const { return {re * o.re - im * o.im, re * o.im + im * o.re}; }
    double norm() const { return re * re + im * im; }
};

// p[0] s^n + ... + p[n] at s = sigma + j omega by Horner's rule, with its derivative in s when
// asked for.
template <std::size_t N> Cx Horner(const double (&p)[N], double sigma, double omega, Cx* derivative = nullptr)
{
    Cx v, d;
    for (std::size_t i = 0; i < N; ++i) {
        if (derivative)
            d = {sigma * d.re - omega * d.im + v.re, sigma * d.im + omega * d.re + v.im};
        v = {sigma * v.re - omega * v.im + p[i], sigma * v.im + omega * v.re};
    }
    if (derivative)
        *derivative = d;
    return v;
}

// n / d and Re(n' / n) - Re(d' / d), the group delay's derivative of the phase.
Cx Quotient(Cx n, Cx d)
{
    const double dd = d.norm();
    return {(n.re * d.re + n.im * d.im) / dd, (n.im * d.re - n.re * d.im) / dd};
}

double DelayTerm(Cx v, Cx dv)
{
    return (dv.re * v.re + dv.im * v.im) / v.norm();
}

// The vented box in s = j f, the filter in s = j w, from their coefficients.
struct Polynomials {
    double box[5], boxDp[3], boxImp[4], filterNum, filter[3], dBox[4], dFilter[2];

    static Polynomials Now()
    {
        return {{A01, A02, A03, A04, 1},
                {B01, B02, 1},
                {B03 * B01, B03 * B02, B03, 0},
                A11,
                {A11, A12, 1},
                {4 * A01, 3 * A02, 2 * A03, A04},
                {2 * A11, A12}};
    }
};

// One point of a plain sweep: the frequency and its normalised and angular forms.
struct Point {
    double ff, f, w;
};

template <class F> double PlainSweep(F point)
{
    const Polynomials p = Polynomials::Now();
    double sum = 0;
    for (int i = 0; i < kSweepPoints; ++i) {
        const double ff = std::pow(10, 3 - 0.01 * i);
        sum += point(p, Point{ff, ff / FS, ff * PI2});
    }
    return sum;
}

Cx BoxDen(const Polynomials& p, const Point& x)
{
    return Horner(p.box, 0, x.f);
}

Cx BoxAmp(const Polynomials& p, const Point& x)
{
    const double f2 = x.f * x.f;
    return Quotient({B01 * f2 * f2, 0}, BoxDen(p, x));
}

Cx FilterAmp(const Polynomials& p, const Point& x)
{
    return Quotient({-p.filterNum * x.w * x.w, 0}, Horner(p.filter, 0, x.w));
}

Cx BoxDisplacement(const Polynomials& p, const Point& x)
{
    return Quotient(Horner(p.boxDp, 0, x.f), BoxDen(p, x));
}

double Db(Cx h)
{
    return 20 * std::log10(std::sqrt(h.norm()));
}

double Phase(Cx h)
{
    return std::atan2(h.im, h.re) * 180 / pi;
}

double BoxDelay(const Polynomials& p, const Point& x)
{
    Cx d;
    const Cx v = Horner(p.box, 0, x.f, &d);
    return DelayTerm(v, d) / (FS * PI2) * 1000;
}

double FilterDelay(const Polynomials& p, const Point& x)
{
    Cx d;
    const Cx v = Horner(p.filter, 0, x.w, &d);
    return DelayTerm(v, d) * 1000;
}

using PlainPoint = double (*)(const Polynomials&, const Point&);

struct Evaluator {
    const char* name;
    void (*run)();
    PlainPoint plain;
};

const Evaluator kEvaluators[] = {
    {"amplitude/box", VBFRcal, [](const Polynomials& p, const Point& x) { return Db(BoxAmp(p, x)); }},
    {"amplitude/filter", BoostFilterAmp,
     [](const Polynomials& p, const Point& x) { return Db(FilterAmp(p, x)); }},
    {"amplitude/total", AmpTotalFreqCal,
     [](const Polynomials& p, const Point& x) { return Db(BoxAmp(p, x) * FilterAmp(p, x)); }},
    {"power/box", VBPWcal,
     [](const Polynomials& p, const Point& x) { return std::log10(P1 / BoxDisplacement(p, x).norm()); }},
    {"power/total", PwTotalFreqCal,
     [](const Polynomials& p, const Point& x) {
         return std::log10(P1 / (BoxDisplacement(p, x) * FilterAmp(p, x)).norm());
     }},
    {"impedance/box", VBIMPcal,
     [](const Polynomials& p, const Point& x) {
         return RE + RES * std::sqrt(Quotient(Horner(p.boxImp, 0, x.f), BoxDen(p, x)).norm()) + ZL * x.ff;
     }},
    {"displacement/box", VBDPcal,
     [](const Polynomials& p, const Point& x) { return XD * std::sqrt(BoxDisplacement(p, x).norm()); }},
    {"displacement/total", DpTotalFreqCal,
     [](const Polynomials& p, const Point& x) {
         return XD * std::sqrt((BoxDisplacement(p, x) * FilterAmp(p, x)).norm());
     }},
    {"phase/box", VBPHcal, [](const Polynomials& p, const Point& x) { return Phase(BoxAmp(p, x)); }},
    {"phase/filter", BoostFilterPh,
     [](const Polynomials& p, const Point& x) { return Phase(FilterAmp(p, x)); }},
    {"phase/total", PhTotalFreqCal,
     [](const Polynomials& p, const Point& x) { return Phase(BoxAmp(p, x) * FilterAmp(p, x)); }},
    {"group_delay/box", VBGDcal, BoxDelay},
    {"group_delay/filter", BoostFilterGd, FilterDelay},
    {"group_delay/total", GdTotalFreqCal,
     [](const Polynomials& p, const Point& x) { return BoxDelay(p, x) + FilterDelay(p, x); }},
    {"nyquist/box", VBNQcal,
     [](const Polynomials& p, const Point& x) {
         const Cx h = BoxAmp(p, x);
         return h.re + h.im;
     }},
    {"nyquist/filter", BoostFilterNq,
     [](const Polynomials& p, const Point& x) {
         const Cx h = FilterAmp(p, x);
         return h.re + h.im;
     }},
    {"nyquist/total", NqTotalFreqCal,
     [](const Polynomials& p, const Point& x) {
         const Cx h = BoxAmp(p, x) * FilterAmp(p, x);
         return h.re + h.im;
     }},
    {"air_velocity/box", VBAScal,
     [](const Polynomials& p, const Point& x) { return VEL / std::sqrt(BoxDen(p, x).norm()); }},
};

// A step response at time t from its transfer function n(s) / (d(s) s): the same 8 + DIGT terms
// of the Euler-summed series in plain real arithmetic.
template <std::size_t N, std::size_t D> double PlainStep(const double (&n)[N], const double (&d)[D], double t)
{
    if (t == 0)
        return 1;
    const double sigma = 6 / t;
    double sum = 0;
    for (int i = 1; i <= 8 + DIGT; ++i) {
        const double omega = (i - 0.5) * pi / t;
        const Cx s{sigma, omega};
        const Cx q = Quotient(Horner(n, sigma, omega), Horner(d, sigma, omega) * s);
        sum += (i <= 8 ? Euler[0] : Euler[i - 8]) * (i % 2 ? -q.im : q.im);
    }
    return std::exp(6.0) / t * sum / Euler[0];
}

double PlainBoxStep(double t)
{
    const double n[] = {B01, 0, 0, 0, 0};
    const double d[] = {A01, A02, A03, A04, 1};
    return PlainStep(n, d, t);
}

// The filter on its 10 ms time unit, as the step graph draws it.
double PlainFilterStep(double t)
{
    const double n[] = {A11 * 1e4, 0, 0};
    const double d[] = {A11 * 1e4, A12 * 1e2, 1};
    return PlainStep(n, d, t * 0.4262f);
}

void StepSetUp()
{
    VentedDesign();
    cofCal();
    EulerTransform();
    VBStepSubstitution();
}

void BM_StepResponseVentedBox(benchmark::State& state)
{
    StepSetUp();
    const std::vector<float> grid = StepGrid();
    const auto baseline = [&] {
        for (float t : grid)
            benchmark::DoNotOptimize(PlainBoxStep(t));
    };
    RunAgainst(state, baseline, [&] {
        for (float t : grid)
            benchmark::DoNotOptimize(InverseLaplaceTransform(t));
    });
    state.counters["points"] = static_cast<double>(grid.size());
}
BENCHMARK(BM_StepResponseVentedBox);

// Every sample the step graph computes: the box's and the filter's at each time of its grid
// (the total is their sum).
void BM_StepGraphSamples(benchmark::State& state)
{
    StepSetUp();
    const std::vector<float> grid = StepGrid();
    const auto baseline = [&] {
        for (float t : grid)
            benchmark::DoNotOptimize(PlainBoxStep(t) + PlainFilterStep(t));
    };
    RunAgainst(state, baseline, [&] {
        VBStepSubstitution();
        for (float t : grid)
            benchmark::DoNotOptimize(InverseLaplaceTransform(t));
        FilterStepSubstitution();
        for (float t : grid)
            benchmark::DoNotOptimize(InverseLaplaceTransform(t * 0.4262f));
    });
    state.counters["points"] = 2.0 * static_cast<double>(grid.size());
}
BENCHMARK(BM_StepGraphSamples)->Unit(benchmark::kMicrosecond);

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

void BM_Sweep(benchmark::State& state, const Evaluator& e)
{
    VentedDesign();
    cofCal();
    RunAgainst(
        state, [&e] { benchmark::DoNotOptimize(PlainSweep(e.plain)); }, [&e] { Sweep(e.run); });
}

// The automatic vent sizing of the test driver's vented box for each outcome: the port at 2 W,
// the duct at 3 W, the enlarged duct at 10 W, and the enlarged duct's longest search (2,002
// sweeps: 1,000 coarse and 1,000 fine steps that never pass) at a power no vent can carry.
struct Sizing {
    const char* name;
    double pin;
};

constexpr Sizing kSizings[] = {
    {"port", 2}, {"duct", 3}, {"enlarged_duct", 10}, {"enlarged_duct_longest", 1e10}};

void BM_VentSizing(benchmark::State& state, const Sizing& sizing)
{
    StartWithVentedTestBox();
    PIN = sizing.pin;
    for (auto _ : state)
        AsVentOpt();
    state.counters["DV_mm"] = DV;
}

const bool kRegistered = [] {
    for (const Evaluator& e : kEvaluators)
        benchmark::RegisterBenchmark((std::string("BM_Sweep201/") + e.name).c_str(), BM_Sweep, e);
    for (const Sizing& sizing : kSizings)
        benchmark::RegisterBenchmark((std::string("BM_VentSizing/") + sizing.name).c_str(), BM_VentSizing,
                                     sizing)
            ->Unit(benchmark::kMillisecond);
    return true;
}();

} // namespace
