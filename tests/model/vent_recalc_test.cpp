#include "model/AsAlinCal.h"
#include "model/DesignRecords.h"
#include "model/DriverParameters.h"
#include "model/EnclosureDesign.h"
#include "model/SystemType.h"
#include "model/VentDesign.h"
#include "model/VentParaChangeAndCal.h"
#include "model/VentRecalc.h"

#include "tests/model/VentRelations.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

namespace orvanta {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

using vent_check::CircleArea;
using vent_check::ExactDuctLength;
using vent_check::kPi;
using vent_check::RelationADiameter;
using vent_check::RelationAFactor;
using vent_check::Tuned;
using vent_check::Tuning;

class VentRecalcTest : public ::testing::Test {
  protected:
    void SetUp() override
    {
        RestoreStartupState();
        SetPhysicalConstants();
        VB10 = 86;
        FB10 = 40;
        LVP = 20;
        LVD = 40;
        VentForm10 = 1;
        CircVentNum = RectVentNum = 1;
        CircVentRadio = RectVentRadio = 1;
    }

    // The small, high-tuned box where one search step moves the tuning by more than the window.
    static void UseSmallHighBox()
    {
        VB10 = 0.34;
        FB10 = 200;
    }
};

TEST_F(VentRecalcTest, OneCircularPortIsThePortOfBaffleThickness)
{
    CircVentRadioClick();
    const double d1 = RelationADiameter(20, 0.85);
    EXPECT_NEAR(CircPortDV10, d1, 1e-9);
    EXPECT_EQ(CircPortDVmin10, CircPortDV10);
    EXPECT_EQ(CircPortLV10, 20);
    EXPECT_NEAR(CircPortSV10, CircleArea(d1), 1e-9);
    EXPECT_EQ(CircPortSVmin10, CircPortSV10);
}

TEST_F(VentRecalcTest, SeveralCircularPortsShareLessThanTheSinglePortsArea)
{
    const double single = RelationADiameter(20, 0.85);
    for (const int n : {2, 4, 10}) {
        CircVentNum = n;
        CircVentRadioClick();
        EXPECT_LT(CircPortDV10, single / std::sqrt(n)) << n;
        EXPECT_NEAR(CircPortSV10, n * CircleArea(CircPortDV10), 1e-9) << n;
        EXPECT_EQ(CircPortSVmin10, CircPortSV10);
        EXPECT_EQ(CircPortDVmin10, CircPortDV10);
        EXPECT_TRUE(Tuned(Tuning(CircPortSV10, n, 20, 0.958))) << n;
        EXPECT_EQ(VentSearchFailed, 0);
    }
}

TEST_F(VentRecalcTest, ChangingTheDuctCountKeepsTheAreasAndTunes)
{
    CircVentRadio = 2;
    CircVentRadioClick();
    const double S = CircDuctSV10;
    const double Smin = CircDuctSVmin10;
    EXPECT_NEAR(S, CircleArea(RelationADiameter(40, 0.732)), 1e-9);
    EXPECT_EQ(CircDuctLV10, 40);

    for (const int n : {3, 7, 1}) {
        CircVentNum = n;
        CircVentNumCalc();
        EXPECT_NEAR(CircDuctSV10, S, 1e-9) << n;
        EXPECT_NEAR(n * CircleArea(CircDuctDVmin10), Smin, 1e-9) << n;
        EXPECT_GE(CircDuctLV10, LVD);
        EXPECT_NEAR(CircDuctLV10, ExactDuctLength(S, n), 0.05) << n;
        EXPECT_TRUE(Tuned(Tuning(CircDuctSV10, n, CircDuctLV10, 0.826))) << n;
    }
}

TEST_F(VentRecalcTest, DuctTooThinForTheMinimumLengthEndsAtTheMinimum)
{
    CircVentRadio = 2;
    CircVentRadioClick();
    const double Dmin = CircDuctDV10;

    // The minimum diameter itself is accepted at the minimum length.
    CircDuctedVentOptLV_Calc();
    EXPECT_EQ(DuctLVRaised, 0);
    EXPECT_NEAR(CircDuctLV10, 40, 0.001);

    CircDuctDV10 = 0.8 * Dmin;
    CircDuctedVentOptLV_Calc();
    EXPECT_EQ(CircDuctLV10, LVD);
    EXPECT_EQ(DuctLVRaised, 1);
    EXPECT_LT(Tuning(CircDuctSV10, 1, LVD, 0.826), FB10 - 0.0025);

    // A diameter of zero tunes nothing and is treated as too thin as well.
    CircDuctDV10 = 0;
    CircDuctedVentOptLV_Calc();
    EXPECT_EQ(CircDuctLV10, LVD);
    EXPECT_EQ(DuctLVRaised, 1);
}

// A typed duct under the minimum diameter by less than a hundredth of a millimetre tunes at a
// length just short of LVD, although at LVD it still tunes inside the window: the search ended
// below LVD, so the sheet must refuse it. The next hundredth up is long enough.
TEST_F(VentRecalcTest, DuctJustUnderTheMinimumDiameterEndsBelowTheMinimumLength)
{
    const double Dmin = RelationADiameter(40, 0.732);
    ASSERT_NEAR(Dmin, 73.96, 0.01);
    CircVentRadio = 2;

    CircDuctDV10 = std::floor(100 * Dmin) / 100;
    CircDuctedVentOptLV_Calc();
    EXPECT_EQ(DuctLVRaised, 1);
    EXPECT_EQ(CircDuctLV10, LVD);
    EXPECT_LT(ExactDuctLength(CircDuctSV10, 1), LVD);
    EXPECT_TRUE(Tuned(Tuning(CircDuctSV10, 1, LVD, 0.826)));

    CircDuctDV10 = std::ceil(100 * Dmin) / 100;
    CircDuctedVentOptLV_Calc();
    EXPECT_EQ(DuctLVRaised, 0);
    EXPECT_GT(CircDuctLV10, LVD);
    EXPECT_TRUE(Tuned(Tuning(CircDuctSV10, 1, CircDuctLV10, 0.826)));
}

// A 0.0001 cm^2 step moves this box's tuning by more than the window: the port search used to
// step over it and shrink the area through zero to NaN sizes.
TEST_F(VentRecalcTest, PortAreaSearchNeverStepsOverTheWindow)
{
    UseSmallHighBox();
    for (const int n : {2, 3, 4, 5}) {
        CircVentNum = n;
        CircVentRadioClick();
        ASSERT_TRUE(std::isfinite(CircPortDV10)) << n;
        EXPECT_GT(CircPortDV10, 0);
        EXPECT_TRUE(Tuned(Tuning(CircPortSV10, n, LVP, 0.958))) << n;
        EXPECT_EQ(VentSearchFailed, 0);

        RectVentNum = n;
        RectVentRadioClick();
        ASSERT_TRUE(std::isfinite(RectPortWV10)) << n;
        EXPECT_EQ(RectPortWV10, RectPortHV10);
        EXPECT_TRUE(Tuned(Tuning(RectPortSV10, n, LVP, 0.958))) << n;
    }
    CircVentNum = 4;
    CircVentRadioClick();
    const double S = CircPortSV10;
    EXPECT_GT(std::abs(Tuning(S + 0.0001, 4, LVP, 0.958) - Tuning(S, 4, LVP, 0.958)), 0.005);
}

// One duct of minimum length in the small, high-tuned box: relations A and B disagree there,
// so the one-way length search used to start below the window and end 1000 mm too long.
TEST_F(VentRecalcTest, DuctLengthSearchStartingBelowTheWindowStaysShort)
{
    UseSmallHighBox();
    CircVentRadio = 2;
    CircVentRadioClick();
    CircVentNumCalc();
    EXPECT_EQ(CircDuctLV10, 40);
    // 200 Hz still lies inside the window at 40 mm.
    EXPECT_TRUE(Tuned(Tuning(CircDuctSV10, 1, 40, 0.826)));
    EXPECT_EQ(DuctLVRaised, 0);

    RectVentRadio = 2;
    RectVentRadioClick();
    EXPECT_EQ(RectDuctLV10, 40);

    // Higher still, the duct of minimum length tunes below the window: raised to LVD, flagged.
    FB10 = 300;
    CircVentRadioClick();
    CircVentNumCalc();
    EXPECT_EQ(CircDuctLV10, 40);
    EXPECT_EQ(DuctLVRaised, 1);
    EXPECT_LT(Tuning(CircDuctSV10, 1, 40, 0.826), FB10 - 0.0025);
}

// After an enlarged duct, the rectangular count popup shares the minimum (enlarged) area with
// the side of the smaller ducts of length LVD: the start lies 15 mm above the right length.
TEST_F(VentRecalcTest, EnlargedDuctOfTheTestDriverBecomesTunedSquareDucts)
{
    LoadTestDriver();
    OriginalBoxParametersPass();
    InitItemBoxParameters();
    SysSelBtnNum = 3;
    VB1 = 86;
    FB1 = 40;
    PIN = 10;
    AsVentOpt();
    PreVentParameterChange();
    ASSERT_EQ(VentForm10, 2);
    ASSERT_EQ(RectVentRadio, 2);

    for (const int n : {1, 2}) {
        RectVentNum = n;
        VentOkFlag = 1;
        RectVentNumCalc();
        VentOkFlag = 0;
        EXPECT_NEAR(RectDuctSV10, RectDuctSVmin10, 1e-12);
        EXPECT_EQ(RectDuctWV10, RectDuctHV10);
        EXPECT_NEAR(n * RectDuctWV10 * RectDuctHV10 / 100, RectDuctSVmin10, 1e-9);
        EXPECT_TRUE(Tuned(Tuning(RectDuctSV10, n, RectDuctLV10, 0.826))) << n;
        EXPECT_NEAR(RectDuctLV10, ExactDuctLength(RectDuctSV10, n), 0.05) << n;
        EXPECT_LT(RectDuctLV10, 120) << n; // not ~1100 mm
    }
}

TEST_F(VentRecalcTest, EnteredRectangularSizes)
{
    RectVentRadioClick();
    const double K = std::pow(2 * kPi / 345.0, 2) * FB10 * FB10 * VB10;

    // A width below the height is the smaller side: the height follows from relation C.
    RectPortWV10 = 20;
    RectPortWVtoWH_Calc();
    EXPECT_NEAR(RectPortSV10, K * (LVP + 0.958 * 20) / 100, 1e-9);
    EXPECT_NEAR(RectPortHV10, 100 * RectPortSV10 / 20, 1e-9);

    // A width above the height lowers the height until the port is short enough for LVP.
    RectPortWV10 = 2 * RectPortHV10;
    const double W = RectPortWV10;
    RectPortWVtoWH_Calc();
    const double H = RectPortHV10;
    EXPECT_NEAR(RectPortSV10, W * H / 100, 1e-9);
    EXPECT_GE(LVP, 100 * RectPortSV10 / K - 0.958 * H);
    EXPECT_NEAR(100 * RectPortSV10 / K - 0.958 * H, LVP, 0.05);
    EXPECT_EQ(VentSearchFailed, 0);

    // Entered ducts of 100 x 20 mm: the length of the circle of their total area, with the end
    // correction of the smaller side.
    RectDuctWV10 = 100;
    RectDuctHV10 = 20;
    RectDuctWVandWHtoLV_Calc();
    const double D = 20 * std::sqrt(20.0 / kPi);
    EXPECT_EQ(RectDuctSV10, 20);
    EXPECT_NEAR(RectDuctLV10, std::max(LVD, RelationAFactor() * D * D - 0.826 * 20), 1e-9);
}

TEST_F(VentRecalcTest, RectangularPortDoesNotFollowTheCircularCount)
{
    RectVentRadioClick();
    const double S = RectPortSV10;
    EXPECT_NEAR(S, CircleArea(RelationADiameter(20, 0.85)), 1e-9);
    EXPECT_NEAR(RectPortWV10, std::sqrt(100 * S), 1e-9);
    CircVentNum = 6;
    RectVentRadioClick();
    EXPECT_DOUBLE_EQ(RectPortSV10, S);
}

// A tuning that is not a number, or one no positive size reaches, ends every search in bounded
// steps with the flag raised.
TEST_F(VentRecalcTest, SearchesEndWhenNoSizeCanTune)
{
    for (const double fb : {kNaN, 0.0, -40.0}) {
        FB10 = fb;
        CircVentNum = 4;
        CircVentRadioClick();
        EXPECT_EQ(VentSearchFailed, 1) << fb;
        CircVentRadio = 2;
        CircVentNumCalc();
        EXPECT_EQ(VentSearchFailed, 1) << fb;
        RectVentNum = 4;
        RectVentRadioClick();
        EXPECT_EQ(VentSearchFailed, 1) << fb;
        RectVentRadio = 2;
        RectVentRadioClick();
        EXPECT_EQ(VentSearchFailed, 1) << fb;
        CircVentRadio = RectVentRadio = 1;
    }

    FB10 = 40;
    VB10 = kNaN;
    RectPortWV10 = 50;
    RectPortHV10 = 30;
    RectPortWVtoWH_Calc();
    EXPECT_EQ(VentSearchFailed, 1);
    EXPECT_GT(RectPortHV10, 0);
}

// The area search as stepping writes it: S0 - 0.0001 i from the single port's area, stopping on
// the first trial strictly inside the window, for at most `steps` trials. NaN when it does not
// reach the window.
double SteppedPortArea(double S0, int n, long steps)
{
    for (long i = 1; i <= steps; ++i) {
        const double S = S0 - 0.0001 * i;
        const double fb = Tuning(S, n, LVP, 0.958);
        if (FB10 - 0.0025 < fb && fb < FB10 + 0.0025)
            return S;
    }
    return kNaN;
}

// Boxes of 400 to 1000 L with 2 to 10 vents: the port area has to shrink by far more than ten
// million steps of 0.0001 cm^2, yet the ports tune inside the window (one port is relation A's
// and needs no search), and so do the ducts, longer than LVD. Where stepping reaches the window, the area is
// the one stepping gives, to the bit.
TEST_F(VentRecalcTest, PortSearchReachesTheWindowInLargeBoxes)
{
    for (const double V : {400.0, 700.0, 1000.0}) {
        VB10 = V;
        CircVentNum = RectVentNum = 1;
        CircVentRadioClick();
        EXPECT_NEAR(CircPortSV10, CircleArea(RelationADiameter(LVP, 0.85)), 1e-9 * CircPortSV10);
        for (int n = 2; n <= 10; ++n) {
            CircVentNum = RectVentNum = n;
            CircVentRadioClick();
            EXPECT_EQ(VentSearchFailed, 0) << V << " L, " << n;
            EXPECT_TRUE(Tuned(Tuning(CircPortSV10, n, LVP, 0.958))) << V << " L, " << n;
            EXPECT_NEAR(CircPortSV10, n * CircleArea(CircPortDV10), 1e-9 * CircPortSV10);
            RectVentRadioClick();
            EXPECT_TRUE(Tuned(Tuning(RectPortSV10, n, LVP, 0.958))) << V << " L, " << n;
            // The ducts of the same count, at least LVD long.
            CircVentRadio = RectVentRadio = 2;
            CircVentRadioClick();
            EXPECT_GT(CircDuctLV10, LVD);
            EXPECT_TRUE(Tuned(Tuning(CircDuctSV10, n, CircDuctLV10, 0.826))) << V << " L, " << n;
            RectVentRadioClick();
            EXPECT_TRUE(Tuned(Tuning(RectDuctSV10, n, RectDuctLV10, 0.826))) << V << " L, " << n;
            CircVentRadio = RectVentRadio = 1;
        }
    }
    // 1000 L with 10 ports: more than 1000 cm^2 below the single port.
    VB10 = 1000;
    CircVentNum = 1;
    CircVentRadioClick();
    const double single = CircPortSV10;
    CircVentNum = 10;
    CircVentRadioClick();
    EXPECT_GT(single - CircPortSV10, 1000);

    for (const double V : {86.0, 300.0}) {
        VB10 = V;
        for (const int n : {2, 5, 10}) {
            CircVentNum = n;
            CircPortLVPtoDV_Calc();
            const double stepped = SteppedPortArea(CircPortSV10, n, 10000000);
            ASSERT_FALSE(std::isnan(stepped)) << V << " L, " << n;
            CircPortedVentOptLVP_Calc();
            EXPECT_EQ(CircPortDV10, 20 * std::sqrt(stepped / n / kPi)) << V << " L, " << n;
        }
    }
}

} // namespace
} // namespace orvanta
