#include "ModelTestSupport.h"
#include "model/AsAlinCal.h"
#include "model/DesignRecords.h"
#include "model/DriverParameters.h"
#include "model/Efficiency.h"
#include "model/EnclosureDesign.h"
#include "model/ResponseKind.h"
#include "model/ResponsePoint.h"
#include "model/ResponseView.h"
#include "model/SharedDefaults.h"
#include "model/SystemCoefficients.h"
#include "model/SystemType.h"
#include "model/VBcal.h"
#include "model/VentCal.h"
#include "model/VentDesign.h"
#include "model/VentParaChangeAndCal.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>
#include <random>
#include <vector>

namespace orvanta {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Reference values below come from an independent script of the same formulas (vented-box
// coefficients with QL 7, VBAScal, the peak search over the accumulated 201-point sweep) for
// the test driver in its +6 dB vented box, VB1 86 L and FB1 40 Hz, with LVP 20 mm and LVD 40 mm.
constexpr double kPortDV = 66.79332332304539; // relation A, port of 20 mm
constexpr double kDuctDV = 73.96293814151642; // relation A, duct of 40 mm

double CircleAreaCm2(double D)
{
    return kPi * (D / 2) * (D / 2) / 100;
}

class VentSizingTest : public ::testing::Test {
  protected:
    void SetUp() override { StartWithVentedTestBox(); }

    static void ExpectRadios(std::int32_t radio)
    {
        EXPECT_EQ(CircVentRadio1, radio);
        EXPECT_EQ(RectVentRadio1, radio);
        EXPECT_EQ(CircVentRadio, radio);
        EXPECT_EQ(RectVentRadio, radio);
    }

    // The committed rectangular vents are squares of the circular vents' total areas.
    static void ExpectSquareRectangularVents()
    {
        EXPECT_EQ(RectPortWV1, RectPortHV1);
        EXPECT_NEAR(RectPortWV1 * RectPortHV1 / 100, CircPortSV1, 1e-9);
        EXPECT_EQ(RectPortSV1, CircPortSV1);
        EXPECT_EQ(RectPortSVmin1, CircPortSV1);
        EXPECT_EQ(RectPortLV1, CircPortLV1);
        EXPECT_EQ(RectDuctWV1, RectDuctHV1);
        EXPECT_NEAR(RectDuctWV1 * RectDuctHV1 / 100, CircDuctSV1, 1e-9);
        EXPECT_EQ(RectDuctSV1, CircDuctSV1);
        EXPECT_EQ(RectDuctSVmin1, CircDuctSV1);
        EXPECT_EQ(RectDuctLV1, CircDuctLV1);
    }
};

TEST_F(VentSizingTest, PortPassesAtTwoWatts)
{
    PIN = 2;
    AsVentOpt();

    EXPECT_NEAR(ASmini, 12.930154021445896, 1e-9);
    EXPECT_EQ(VentForm1, 1);
    ExpectRadios(1);
    EXPECT_NEAR(CircPortDV1, kPortDV, 1e-9);
    EXPECT_EQ(CircPortDVmin1, CircPortDV1);
    EXPECT_EQ(CircPortLV1, 20);
    EXPECT_NEAR(CircPortSV1, CircleAreaCm2(kPortDV), 1e-9);
    EXPECT_NEAR(SV11, CircleAreaCm2(kPortDV) / 10000, 1e-12);
    // The duct members still hold the duct of length LVD, rounded up to 0.01 mm.
    EXPECT_DOUBLE_EQ(CircDuctDV1, 73.97);
    EXPECT_EQ(CircDuctLV1, 40);
    ExpectSquareRectangularVents();
    EXPECT_EQ(VB, VB1);
    EXPECT_EQ(FB, FB1);
}

TEST_F(VentSizingTest, DuctOfMinimumLengthPassesAtThreeWatts)
{
    PIN = 3;
    AsVentOpt();

    EXPECT_NEAR(ASmini, 12.914783276671884, 1e-9); // the port gave 15.836
    EXPECT_EQ(VentForm1, 1);
    ExpectRadios(2);
    EXPECT_NEAR(CircPortDV1, kPortDV, 1e-9);
    EXPECT_DOUBLE_EQ(CircDuctDV1, 73.97);
    EXPECT_EQ(CircDuctDVmin1, CircDuctDV1);
    EXPECT_EQ(CircDuctLV1, 40);
    EXPECT_NEAR(SV11, CircleAreaCm2(kDuctDV) / 10000, 1e-12);
    ExpectSquareRectangularVents();
}

// The default input power of the test driver is PEMX, far above 10 W: the examples fix PIN.
TEST_F(VentSizingTest, EnlargedDuctOfTheTestDriverAtTenWatts)
{
    PIN = 10;
    AsVentOpt();

    // Port 28.91 and duct 23.58 m/s fail; the coarse search passes at 104 mm, the fine search
    // stops at 94 mm (14.598 m/s), the last diameter that fails: 95 mm gives 14.292 m/s.
    EXPECT_EQ(DV, 94);
    EXPECT_NEAR(ASmini, 14.598192897670613, 1e-9);
    EXPECT_EQ(VentForm1, 2);
    ExpectRadios(2);
    EXPECT_DOUBLE_EQ(CircDuctDV1, 94.0); // 9400.5 is a tie and rounds to even
    const double b = 345.0 * 345.0 / (16 * kPi) / (40.0 * 40.0 * 86.0);
    EXPECT_NEAR(CircDuctLV1, b * 94 * 94 - 0.732 * 94, 1e-9);
    EXPECT_NEAR(CircDuctLV1, 83.24871648707074, 1e-9);
    EXPECT_NEAR(SV11, CircleAreaCm2(94) / 10000, 1e-15);
    EXPECT_NEAR(CircPortDV1, kPortDV, 1e-9);
    ExpectSquareRectangularVents();

    DV = 95;
    AsMiniCal();
    EXPECT_NEAR(ASmini, 14.292480049176458, 1e-9);
}

// The impedance view puts QMS into the coefficients of its own curves only.
TEST_F(VentSizingTest, ImpedanceViewDoesNotChangeTheVent)
{
    PIN = 2;
    s_Resp = "imp";
    AsVentOpt();
    EXPECT_NEAR(ASmini, 12.930154021445896, 1e-9);
    EXPECT_EQ(VentForm1, 1);
    ExpectRadios(1);
    EXPECT_EQ(QTS, 0.4);
}

// No power gives no velocity, and the port passes; a power whose velocity cannot be computed
// (the pressure of a negative power, or one so large that the level overflows) refuses, and the
// committed vent stays the one sized at 2 W.
TEST_F(VentSizingTest, PowersWithoutAVelocity)
{
    PIN = 0;
    EXPECT_TRUE(AsVentOpt());
    EXPECT_EQ(ASmini, 0);
    EXPECT_EQ(VentForm1, 1);
    ExpectRadios(1);
    EXPECT_NEAR(CircPortDV1, kPortDV, 1e-9);

    PIN = 2;
    ASSERT_TRUE(AsVentOpt());
    // The level of 1e300 W from this driver's 2.501 % efficiency: 10 log10(PIN N0 / 1e-12 / 2 pi).
    ASSERT_FALSE(std::isfinite(1e300 * 0.02501 / 1e-12 / (2 * kPi)));
    for (const double pin : {-1.0, std::numeric_limits<double>::quiet_NaN(), 1e300, 1e308}) {
        PIN = pin;
        EXPECT_FALSE(AsVentOpt()) << pin;
        EXPECT_EQ(VentForm1, 1) << pin;
        ExpectRadios(1);
        EXPECT_NEAR(CircPortDV1, kPortDV, 1e-9) << pin;
        EXPECT_NEAR(SV11, CircleAreaCm2(kPortDV) / 10000, 1e-12) << pin;
    }
}

// A box with no volume has no vent velocity to judge: the sizing refuses and the committed vent
// stays as it was.
TEST_F(VentSizingTest, EmptyBoxEndsWithoutAVent)
{
    PIN = 2;
    ASSERT_TRUE(AsVentOpt());
    const double port = CircPortDV1;
    VB1 = 0;
    PIN = 10;
    EXPECT_FALSE(AsVentOpt());
    EXPECT_EQ(VentForm1, 1);
    EXPECT_EQ(CircPortDV1, port);
}

// Whatever counts and edits the sheet left, a sizing leaves one vent of each kind: the count the
// panel and the vent information show agrees with the total area of the one vent.
TEST_F(VentSizingTest, SizingLeavesOneVentOfEachKind)
{
    CircVentNum1 = RectVentNum1 = CircVentNum = RectVentNum = 3;
    CircDuctVentInit1 = RectPortVentInit1 = RectDuctVentInit1 = 1;
    CircDuctVentInit = RectPortVentInit = RectDuctVentInit = 1;
    PIN = 2;
    ASSERT_TRUE(AsVentOpt());
    for (const std::int32_t count : {CircVentNum1, RectVentNum1, CircVentNum, RectVentNum})
        EXPECT_EQ(count, 1);
    for (const std::int32_t flag : {CircDuctVentInit1, RectPortVentInit1, RectDuctVentInit1, CircDuctVentInit,
                                    RectPortVentInit, RectDuctVentInit})
        EXPECT_EQ(flag, 0);
    EXPECT_NEAR(CircPortSV1, CircleAreaCm2(kPortDV), 1e-9);
    EXPECT_NEAR(RectPortSV1, RectPortWV1 * RectPortHV1 / 100, 1e-9);
}

// The acceptance of a setup value tries the sizing and leaves no trace of the trial.
TEST_F(VentSizingTest, SetupValuesAreJudgedByATrialSizing)
{
    RespWndFlag = 1;
    PIN = 2;
    ASSERT_TRUE(AsVentOpt());
    const CommittedVent vent = KeepCommittedVent();
    const auto state = [] {
        return std::vector<double>{PIN,    LVP, LVD, VB, VB1, FB1, SV11, DV,
                                   ASmini, A01, VEL, PA, k,   yy,  G2,   N0};
    };
    const std::vector<double> before = state();
    const double b = 345.0 * 345.0 / (16 * kPi) / (40.0 * 40.0 * 86.0);
    // Relation A: the port of 1e308 mm has no finite area; one of 1e300 mm has.
    ASSERT_FALSE(std::isfinite(CircleAreaCm2((0.85 + std::sqrt(0.85 * 0.85 + 4 * b * 1e308)) / (2 * b))));
    ASSERT_TRUE(std::isfinite(CircleAreaCm2((0.85 + std::sqrt(0.85 * 0.85 + 4 * b * 1e300)) / (2 * b))));
    const struct {
        double power, thickness;
        bool accepted;
    } cases[] = {{10, 20, true},     {0.4, 20, false},   {0.41, 20, true},   {10, 2.99, false},
                 {10, 3, true},      {1e300, 20, false}, {1e308, 20, false}, {kNaN, 20, false},
                 {10, 1e308, false}, {10, 1e300, true},  {10, kNaN, false},  {1e200, 20, true}};
    for (const auto& c : cases) {
        EXPECT_EQ(SetupValuesAcceptable(c.power, c.thickness), c.accepted)
            << c.power << " W, " << c.thickness;
        EXPECT_EQ(state(), before);
        const CommittedVent after = KeepCommittedVent();
        EXPECT_EQ(after.sizes, vent.sizes);
        EXPECT_EQ(after.choices, vent.choices);
    }
}

// The vented box keeps the powers of the frequencies it was last asked for. Whatever the order
// and however many share a place in the table, they are std::pow's own, to the bit.
TEST(FrequencyPowersTest, KeptPowersAreStdPowToTheBit)
{
    std::mt19937_64 random(7);
    std::uniform_real_distribution<double> logF(-3, 3);
    std::vector<double> fs{0.0, -0.0, std::numeric_limits<double>::quiet_NaN(),
                           std::numeric_limits<double>::infinity(),
                           std::numeric_limits<double>::denorm_min()};
    for (int i = 0; i < 20000; ++i)
        fs.push_back(std::pow(10, logF(random)));
    const auto bits = [](double v) { return std::bit_cast<std::uint64_t>(v); };
    for (int round = 0; round < 3; ++round) {
        std::shuffle(fs.begin(), fs.end(), random);
        for (const double f : fs) {
            const FrequencyPowers kept = FrequencyPowers::Kept(f);
            ASSERT_EQ(bits(kept.f2), bits(std::pow(f, 2))) << f;
            ASSERT_EQ(bits(kept.f3), bits(std::pow(f, 3))) << f;
            ASSERT_EQ(bits(kept.f4), bits(std::pow(f, 4))) << f;
        }
    }
}

// The velocity sweep works the frequencies out once per FS. Its peak, and the state the sweep
// leaves, must be those of the plain sweep that computes every point afresh, to the bit, also
// after FS changed between two sweeps.
TEST_F(VentSizingTest, VelocitySweepMatchesThePlainSweepToTheBit)
{
    PIN = 10;
    const auto plainPeak = [] {
        const double r = DV / 2;
        SV11 = kPi * (r * r) / (1000.0 * 1000.0);
        asPlot3();
        std::uint8_t fallen = 0;
        G1 = G2 = 0;
        for (k = 1; k <= 3; k = k + 0.01) {
            ff = std::pow(10, k);
            f = ff / FS;
            NU = 1;
            DE = std::pow(A01 * std::pow(f, 4) - A03 * std::pow(f, 2) + 1, 2) +
                 std::pow(A04 * f - A02 * std::pow(f, 3), 2);
            yy = VEL * std::pow(NU / DE, 0.5);
            if (k == 1)
                yy1 = yy;
            else
                PeakSearchStep(fallen, yy);
        }
        return std::vector<double>{G2, k, ff, f, yy, DE};
    };
    for (const double fs : {50.0, 31.7, 50.0}) {
        FS = fs;
        for (const double dv : {20.0, 67.3, 94.0, 250.0}) {
            DV = dv;
            const std::vector<double> expected = plainPeak();
            AsMiniCal();
            EXPECT_EQ(ASmini, expected[0]) << fs << " Hz, " << dv << " mm";
            EXPECT_EQ((std::vector<double>{G2, k, ff, f, yy, DE}), expected) << fs << " Hz, " << dv << " mm";
        }
    }
}

// A first top, a dip and a higher second top: the search ends one point before the second
// top. A curve that only rises gives its second-to-last value; a flat one gives 0.
TEST(PeakSearchTest, FollowsTheCurveShape)
{
    struct Case {
        std::vector<double> curve;
        double peak;
    };
    const Case cases[] = {
        {{1, 3, 5, 4, 2, 6, 9, 8}, 6},
        {{1, 3, 5, 4, 3, 2}, 5},
        {{1, 2, 3, 4}, 3},
        {{2, 2, 2, 2}, 0},
        {{-1, -3, -2}, 3},
    };
    for (const Case& c : cases) {
        std::uint8_t fallen = 0;
        G1 = G2 = 0;
        yy1 = c.curve.front();
        for (std::size_t i = 1; i < c.curve.size(); ++i)
            PeakSearchStep(fallen, c.curve[i]);
        EXPECT_EQ(G2, c.peak) << c.curve.size();
    }
}

} // namespace
} // namespace orvanta
