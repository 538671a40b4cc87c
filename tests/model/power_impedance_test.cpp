/*
 * Checks power rating, impedance and vent air velocity against closed forms built from complex
 * denominators. Evaluators read the point set by SetPoint and the global coefficients, and leave
 * results in yyLinea, yy, ZVC or NU. Power goes to yyLinea with its log10 in yy, impedance to
 * yyLinea alone, and velocity to yy. The total power is evaluated right after the box power.
 */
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
constexpr double kP1 = 2.5;

struct PowerCase {
    int system;
    void (*power)();
};
constexpr PowerCase kPowers[] = {{1, IBPWcal}, {2, CBPWcal}, {3, VBPWcal}};

TEST(PowerImpedanceTest, PowerRatingIsP1OverTheDisplacementRatio)
{
    for (const PowerCase& c : kPowers) {
        SetUpDesign(c.system);
        P1 = kP1;
        for (double hz : kFrequencies) {
            SetPoint(std::log10(hz));
            c.power();
            // Saved here because PwTotalFreqCal overwrites yyLinea with the total.
            const double box = yyLinea;
            // Compared as a quotient, since ratings span a wide range and the single-precision
            // ratio limits the relative accuracy, not the absolute one.
            EXPECT_NEAR(box / (kP1 / DisplacementRatio(c.system, hz)), 1, 1e-6) << c.system << " " << hz;
            EXPECT_NEAR(yy, std::log10(yyLinea), 1e-12);
            // The total is the box rating over the filter's squared gain.
            PwTotalFreqCal();
            EXPECT_NEAR(yyLinea / (box / std::norm(FilterH(hz))), 1, 1e-6) << c.system << " " << hz;
            EXPECT_NEAR(yy, std::log10(yyLinea), 1e-12);
        }
        // Far below resonance the rating tends to P1.
        SetPoint(-3);
        c.power();
        EXPECT_NEAR(yyLinea, kP1, 1e-6);
    }
}

TEST(PowerImpedanceTest, PowerRatioIsTakenInSinglePrecision)
{
    // Infinite baffle at FS: R = QTS^2 = 0.16, rounded to a float before the division.
    SetUpDesign(1);
    P1 = kP1;
    SetPoint(std::log10(kFs));
    IBPWcal();
    // 0.16f is slightly below 0.16, so the rating is about 15.62500035 instead of 15.625. Exact
    // equality pins the rounding, and a switch to double throughout would fail both checks.
    EXPECT_EQ(yyLinea, kP1 / static_cast<double>(0.16f));
    EXPECT_NE(yyLinea, kP1 / 0.16);
}

TEST(PowerImpedanceTest, VentedBoxNumeratorAtTuning)
{
    SetUpDesign(3);
    P1 = kP1;
    SetPoint(std::log10(kFb1));
    VBPWcal();
    EXPECT_NEAR(NU, 1 / (kQl * kQl), 1e-12);
}

TEST(PowerImpedanceTest, ImpedanceMatchesTheMotionalImpedanceWithQms)
{
    struct Case {
        int system;
        void (*impedance)();
    };
    const Case cases[] = {{1, IBIMPcal}, {2, CBIMPcal}, {3, VBIMPcal}};
    constexpr double kRes = 60, kZl = 0.01;
    for (const Case& c : cases) {
        SetUpDesign(c.system);
        s_Resp = "imp";
        {
            // The coefficients made in this scope use QMS as the damping, which is why the
            // references below take kQms and not kQts. They outlive the scope and serve the whole
            // frequency loop.
            ImpedanceCoefficientsScope scope;
            cofCal();
        }
        RES = kRes;
        ZL = kZl;
        for (double hz : kFrequencies) {
            SetPoint(std::log10(hz));
            const cd sn = S(hz) / (2 * kPi * kFs);
            double zvc = 0;
            if (c.system == 1) {
                zvc = std::abs(sn / kQms / IbDen(hz, kQms));
            } else if (c.system == 2) {
                zvc = std::abs(sn / kQms / (CbHh() * CbHh() * CbDen(hz, kQms)));
            } else {
                const cd sb = S(hz) / (2 * kPi * kFb1);
                // At kFb1 sb equals j, so sb * sb + 1 cancels and only j / kQl is left in the
                // numerator: the impedance dips at the tuning frequency.
                zvc = std::abs(sn / kQms * (sb * sb + sb / kQl + 1.0) / VbDen(hz, kQms));
            }
            yy = 123;
            c.impedance();
            EXPECT_NEAR(ZVC, zvc, 1e-12) << c.system << " " << hz;
            EXPECT_NEAR(yyLinea, kRe + kRes * zvc + kZl * hz, 1e-9);
            // The impedance evaluators must leave yy alone; 123 is just a marker.
            EXPECT_EQ(yy, 123);
        }
    }

    // Infinite baffle at resonance: exactly RE + RES + ZL FS.
    SetUpDesign(1);
    RES = kRes;
    ZL = kZl;
    SetPoint(std::log10(kFs));
    IBIMPcal();
    // At resonance the reactive terms cancel and the motional part reaches its peak of 1, so RES
    // counts in full.
    EXPECT_EQ(ZVC, 1);
    EXPECT_DOUBLE_EQ(yyLinea, kRe + kRes + kZl * kFs);
}

TEST(PowerImpedanceTest, VentAirVelocity)
{
    SetUpDesign(3);
    VEL = 7;
    for (double hz : kFrequencies) {
        SetPoint(std::log10(hz));
        VBAScal();
        // Velocity is VEL scaled by the box denominator, here with kQts. Far below tuning the
        // denominator tends to 1 and the velocity to VEL.
        EXPECT_NEAR(yy, 7 / std::abs(VbDen(hz, kQts)), 1e-9) << hz;
    }
    SetPoint(-3);
    VBAScal();
    EXPECT_NEAR(yy, 7, 1e-6);
}

} // namespace
} // namespace orvanta
