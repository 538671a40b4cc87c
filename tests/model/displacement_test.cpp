/*
 * Checks the displacement curves of three box systems against closed-form ratios. SetPoint places
 * the sweep on a log10 frequency, a box evaluator leaves its result in the global yy, and
 * DpTotalFreqCal is called straight after it to add the filter. The global magni selects the unit,
 * 1 for dB and 2 for mm.
 */
#include "ResponseReference.h"

#include "model/CBcal.h"
#include "model/FilterFunc.h"
#include "model/IBcal.h"
#include "model/ResponseView.h"
#include "model/SystemCoefficients.h"
#include "model/VBcal.h"

#include <gtest/gtest.h>

#include <cmath>

namespace orvanta {
namespace {

using namespace ref;

constexpr double kFrequencies[] = {10, 23.7, 40, 50, 86.6, 150, 420, 1000};
constexpr double kXd = 3.2;

struct DpCase {
    int system;
    void (*dp)();
    void (*opt)();
};
constexpr DpCase kCases[] = {{1, IBDPcal, IBDPoptcal}, {2, CBDPcal, CBDPoptcal}, {3, VBDPcal, VBDPoptcal}};

TEST(DisplacementTest, RelativeAndAbsoluteDisplacement)
{
    for (const DpCase& c : kCases) {
        SetUpDesign(c.system);
        XD = kXd;
        for (double hz : kFrequencies) {
            SetPoint(std::log10(hz));
            // r is a squared amplitude ratio, hence 10 log10 for dB and a square root for mm. The
            // dB figure is negated: r = 0.16 gives +7.96 dB and 3.2 * 0.4 = 1.28 mm.
            const double r = DisplacementRatio(c.system, hz);
            const double filter = std::norm(FilterH(hz));
            magni = 1;
            c.dp();
            EXPECT_NEAR(yy, -10 * std::log10(r), 1e-9) << c.system << " " << hz;
            DpTotalFreqCal();
            EXPECT_NEAR(yy, -10 * std::log10(r * filter), 1e-9);
            c.opt(); // mm whatever the view
            EXPECT_NEAR(yy, kXd * std::sqrt(r), 1e-9);
            magni = 2;
            c.dp();
            EXPECT_NEAR(yy, kXd * std::sqrt(r), 1e-9);
            DpTotalFreqCal();
            EXPECT_NEAR(yy, kXd * std::sqrt(r * filter), 1e-9);
            // Any other view leaves yy alone.
            magni = 0;
            yy = 123;
            c.dp();
            DpTotalFreqCal();
            EXPECT_EQ(yy, 123);
        }
        // Far below resonance: 0 dB, XD mm.
        SetPoint(-3);
        magni = 1;
        c.dp();
        EXPECT_NEAR(yy, 0, 1e-6);
        magni = 2;
        c.dp();
        EXPECT_NEAR(yy, kXd, 1e-6);
    }
}

TEST(DisplacementTest, WorkedPoints)
{
    SetUpDesign(1);
    magni = 1;
    SetPoint(std::log10(kFs));
    IBDPcal();
    EXPECT_NEAR(yy, -20 * std::log10(kQts), 1e-12);

    SetUpDesign(3);
    magni = 1;
    SetPoint(std::log10(kFb1));
    VBDPcal();
    // At the tuning frequency the frequency-squared term cancels the constant 1, so only the 1/QL
    // term is left, squared.
    EXPECT_NEAR(NU, 1 / (kQl * kQl), 1e-12);

    // Where the filter boosts by 6 dB the total lies 6 dB above the box.
    SetUpDesign(1);
    magni = 1;
    SetPoint(std::log10(45));
    IBDPcal();
    const double box = yy;
    DpTotalFreqCal();
    // yy falls as displacement grows, so a boost makes the total smaller than the box figure.
    EXPECT_NEAR(box - yy, 6, 0.01);
}

} // namespace
} // namespace orvanta
