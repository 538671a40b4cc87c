#include "ResponseReference.h"

#include "model/CBcal.h"
#include "model/FilterFunc.h"
#include "model/IBcal.h"
#include "model/SystemCoefficients.h"
#include "model/VBcal.h"

#include <gtest/gtest.h>

#include <cmath>

namespace orvanta {
namespace {

using namespace ref;

constexpr double kFrequencies[] = {10, 23.7, 40, 50, 86.6, 150, 420, 1000};

// Walk parameters: phase and Nyquist from 1 kHz in 0.0025 decade, the total group delay
// from 10^4.2 Hz in 0.005 decade.
constexpr double kPhaseTop = 3, kPhaseStep = 0.0025;
constexpr double kGdTop = 4.2, kGdStep = 0.005;

// Unwrapped total phase as the sweeps see it, starting within half a turn of 0 at the top:
// 90 degrees per order less the lag of box and filter.
double TotalPhaseRef(int system, double hz)
{
    return 90.0 * (BoxOrder(system) + 2) - LagDeg(BoxDen(system, hz)) - LagDeg(FilterDen(hz));
}

TEST(PhaseTest, SecondOrderAndFilterPhase)
{
    struct Case {
        int system;
        void (*phase)();
    };
    const Case cases[] = {{1, IBPHcal}, {2, CBPHcal}};
    for (const Case& c : cases) {
        SetUpDesign(c.system);
        for (double hz : kFrequencies) {
            SetPoint(std::log10(hz));
            c.phase();
            EXPECT_NEAR(yy, 180 - LagDeg(BoxDen(c.system, hz)), 1e-9) << c.system << " " << hz;
            BoostFilterPh();
            EXPECT_NEAR(yy, 180 - LagDeg(FilterDen(hz)), 1e-9) << hz;
        }
    }
    // Infinite baffle: exactly 90 at resonance, towards 180 below and 0 above.
    SetUpDesign(1);
    SetPoint(std::log10(kFs));
    IBPHcal();
    EXPECT_EQ(yy, 90);
    SetPoint(-2);
    IBPHcal();
    EXPECT_NEAR(yy, 180, 0.1);
    SetPoint(6);
    IBPHcal();
    EXPECT_NEAR(yy, 0, 0.01);
}

TEST(PhaseTest, VentedBoxPhaseUnwrapsDownward)
{
    SetUpDesign(3);
    for (double hz : kFrequencies) {
        Walk(hz, kPhaseTop, kPhaseStep, VBPHcal);
        EXPECT_NEAR(yy, 360 - LagDeg(VbDen(hz, kQts)), 1e-9) << hz;
    }
    // A whole sweep, 1 kHz down to 10 Hz in 0.01 decade: from near 0 to near 360 degrees,
    // with one fold.
    ss = yy2 = 0;
    double first = 0;
    for (int i = 0; i <= 200; ++i) {
        SetPoint(3 - 0.01 * i);
        VBPHcal();
        if (i == 0)
            first = yy;
    }
    EXPECT_LT(first, 10);
    EXPECT_GT(yy, 300);
    EXPECT_EQ(ss, 180);
}

TEST(PhaseTest, TotalPhaseByTheWalk)
{
    for (int system : {1, 2, 3}) {
        SetUpDesign(system);
        for (double hz : kFrequencies) {
            Walk(hz, kPhaseTop, kPhaseStep, PhTotalFreqCal);
            EXPECT_NEAR(yy, TotalPhaseRef(system, hz), 1e-9) << system << " " << hz;
        }
    }
    // Without a reset the next sweep keeps the last one's offset.
    SetUpDesign(3);
    Walk(10, kPhaseTop, kPhaseStep, PhTotalFreqCal);
    const double offset = ss;
    EXPECT_GT(offset, 0);
    for (double logf = 3; logf >= std::log10(200); logf -= kPhaseStep) {
        SetPoint(logf);
        PhTotalFreqCal();
    }
    const double shift = yy - TotalPhaseRef(3, ff);
    EXPECT_NE(shift, 0);
    EXPECT_NEAR(std::remainder(shift, 180), 0, 1e-9);
}

TEST(PhaseTest, BoxAndFilterGroupDelay)
{
    struct Case {
        int system;
        void (*gd)();
    };
    const Case cases[] = {{1, IBGDcal}, {2, CBGDcal}, {3, VBGDcal}};
    for (const Case& c : cases) {
        SetUpDesign(c.system);
        for (double hz : kFrequencies) {
            SetPoint(std::log10(hz));
            c.gd();
            const double ref = GroupDelayMs([&](double x) { return BoxDen(c.system, x); }, hz);
            EXPECT_NEAR(yy, ref, 1e-6 * std::abs(ref) + 1e-9) << c.system << " " << hz;
        }
    }
    // The filter delay uses the coefficients of the last filter evaluation.
    SetUpDesign(1);
    SetPoint(0);
    FilterCofCal();
    for (double hz : kFrequencies) {
        SetPoint(std::log10(hz));
        BoostFilterGd();
        const double ref = GroupDelayMs(FilterDen, hz);
        EXPECT_NEAR(yy, ref, 1e-6 * std::abs(ref)) << hz;
    }
    // Infinite baffle at resonance: 2 QTS / (2 pi FS) s.
    SetPoint(std::log10(kFs));
    IBGDcal();
    EXPECT_NEAR(yy, 2 * kQts / (2 * kPi * kFs) * 1000, 1e-12);
}

TEST(PhaseTest, TotalGroupDelayIsTheScaledPhaseDifference)
{
    for (int system : {1, 2, 3}) {
        SetUpDesign(system);
        for (double hz : kFrequencies) {
            Walk(hz, kGdTop, kGdStep, GdTotalFreqCal);
            const double previous = TotalPhaseRef(system, hz * std::pow(10, kGdStep));
            EXPECT_NEAR(yy0, (TotalPhaseRef(system, hz) - previous) * 238.5 / hz, 1e-7)
                << system << " " << hz;
            EXPECT_NEAR(yy, TotalPhaseRef(system, hz), 1e-9);
        }
    }
    // The first point after a reset is the phase itself scaled, not a delay.
    SetUpDesign(2);
    ss = yy2 = QQ = PP = yy0 = 0;
    SetPoint(2.5);
    GdTotalFreqCal();
    EXPECT_NEAR(yy0, yy * 238.5 / ff, 1e-12);
}

TEST(PhaseTest, NyquistPointIsTheComplexResponse)
{
    struct Case {
        int system;
        void (*nq)();
        cd (*h)(int, double);
    };
    const Case cases[] = {
        {1, IBNQcal, BoxH},
        {2, CBNQcal, BoxH},
        {3, VBNQcal, BoxH},
        {1, BoostFilterNq, [](int, double hz) { return FilterH(hz); }},
        {1, NqTotalFreqCal, [](int s, double hz) { return BoxH(s, hz) * FilterH(hz); }},
        {2, NqTotalFreqCal, [](int s, double hz) { return BoxH(s, hz) * FilterH(hz); }},
        {3, NqTotalFreqCal, [](int s, double hz) { return BoxH(s, hz) * FilterH(hz); }},
    };
    for (const Case& c : cases) {
        SetUpDesign(c.system);
        for (double hz : kFrequencies) {
            Walk(hz, kPhaseTop, kPhaseStep, c.nq);
            const cd h = c.h(c.system, hz);
            EXPECT_NEAR(xx, h.real(), 1e-9) << c.system << " " << hz;
            EXPECT_NEAR(yy, h.imag(), 1e-9) << c.system << " " << hz;
            EXPECT_NEAR(gg, std::abs(h), 1e-9);
        }
        SetPoint(-1);
        c.nq();
        EXPECT_LT(gg, 1e-3);
        SetPoint(5);
        c.nq();
        EXPECT_NEAR(gg, 1, 1e-3);
    }
}

TEST(PhaseTest, NyquistFoldsByDirection)
{
    // Two points half a turn apart: a fold upward counts for every curve, a fold downward
    // only for the vented box and the total.
    struct Case {
        int system;
        void (*nq)();
        bool both;
    };
    const Case cases[] = {
        {1, IBNQcal, false},       {2, CBNQcal, false},       {3, VBNQcal, true},
        {1, BoostFilterNq, false}, {1, NqTotalFreqCal, true}, {3, NqTotalFreqCal, true},
    };
    for (const Case& c : cases) {
        SetUpDesign(c.system);
        ss = 0;
        fai2 = 0;
        SetPoint(0); // 1 Hz: the angle lies just below pi
        c.nq();
        EXPECT_EQ(ss, c.both ? -kPi : 0) << c.system;
        ss = 0;
        fai2 = 3.1;
        SetPoint(6); // far above: just above 0
        c.nq();
        EXPECT_EQ(ss, kPi) << c.system;
    }
}

} // namespace
} // namespace orvanta
