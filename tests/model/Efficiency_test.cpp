/*
 * Checks the efficiency, the sensitivity and the scales for displacement and vent velocity against
 * independently computed numbers. The functions take their inputs from global variables and leave
 * their results there, so SetUp reloads the test driver each time and the order of calls matters.
 * PA in particular is written by both dpParaCal and asPlot3.
 */
#include "ModelTestSupport.h"
#include "model/DesignRecords.h"
#include "model/DriverParameters.h"
#include "model/Efficiency.h"
#include "model/EnclosureDesign.h"
#include "model/SystemCoefficients.h"
#include "model/SystemType.h"
#include "model/VentDesign.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using namespace orvanta;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

class EfficiencyTest : public ::testing::Test {
  protected:
    void SetUp() override
    {
        StartWithTestDriver();
        SysSelBtnNum = 1;
        PIN = 10;
    }

    // The test driver's +6 dB vented optimum with a vent area of 35 cm^2.
    static void VentedBox()
    {
        SysSelBtnNum = 3;
        VB1 = 86;
        FB1 = 40;
        QL = 7;
        SV11 = 0.0035;
    }
};

// Reference values below are the formulas evaluated independently with python3.

TEST_F(EfficiencyTest, SensitivityOfTheTestDriverComesFromItsEfficiency)
{
    SPLcal();
    EXPECT_NEAR(N0, 0.025, 5e-4);
    EXPECT_NEAR(SPL, 95.99933823372388, 1e-9);
}

TEST_F(EfficiencyTest, SensitivityFromThieleSmallParametersWhenEfficiencyIsNotGiven)
{
    // Zero means not given, so N0 comes from Fs, Vas and Qes; a QES above zero is used as it is
    // and stays unchanged.
    EFI = 0;
    SPLcal();
    EXPECT_NEAR(N0, 0.02762633078500827, 1e-15);
    EXPECT_NEAR(SPL, 96.43143339191711, 1e-9);
    EXPECT_EQ(QES, 0.435);
}

TEST_F(EfficiencyTest, MissingElectricalQIsStoredAsDefaultAndKept)
{
    // A negative efficiency counts as not given too. The missing QES becomes 1.1 * QTS = 0.44, and
    // a default taken anew after QTS = 0.8 would be 0.88.
    EFI = -1;
    QES = 0;
    N0cal();
    EXPECT_DOUBLE_EQ(QES, 1.1 * 0.4);
    EXPECT_NEAR(N0, 0.0273123952079059, 1e-15);
    QTS = 0.8; // a later call uses the stored default, not a new one
    N0cal();
    EXPECT_DOUBLE_EQ(QES, 1.1 * 0.4);
}

TEST_F(EfficiencyTest, DefaultElectricalQ)
{
    struct Case {
        double qes;
        double expected;
    };
    // Zero and below are replaced, while NaN passes through because it does not compare as
    // missing.
    const Case cases[] = {{-1, 0.44}, {0, 0.44}, {0.5, 0.5}, {kNaN, kNaN}};
    for (const Case& c : cases) {
        QES = c.qes;
        QEScal();
        if (std::isnan(c.expected))
            EXPECT_TRUE(std::isnan(QES));
        else
            EXPECT_DOUBLE_EQ(QES, c.expected) << "QES " << c.qes;
    }
}

TEST_F(EfficiencyTest, NaNEfficiencyIsTakenAsGiven)
{
    EFI = kNaN;
    QES = 0;
    N0cal();
    EXPECT_TRUE(std::isnan(N0));
    // The untouched 0 shows that the branch that fills in QES was not taken.
    EXPECT_EQ(QES, 0);
}

TEST_F(EfficiencyTest, DisplacementScaleAtTheInputPower)
{
    dpParaCal();
    EXPECT_NEAR(SPL1, 38.03316062885095, 1e-9);
    EXPECT_NEAR(PA, 0.0015947331684657046, 1e-15);
    EXPECT_NEAR(XD, 10.75464689296259, 1e-9);
}

TEST_F(EfficiencyTest, DisplacementScaleLeavesTheCurrentSystemsCoefficients)
{
    VentedBox();
    dpParaCal();
    EXPECT_DOUBLE_EQ(A01, std::pow(50.0 / 40.0, 2)); // 1/HH^2, not the 1/QTS used on the way
    EXPECT_NEAR(XD, 10.75464689296259, 1e-9);
}

TEST_F(EfficiencyTest, VentVelocityScaleOnlyForAVentedBox)
{
    // A marker value: it must survive the call for the infinite baffle and be replaced once the
    // box is vented.
    VEL = 123;
    asPlot3();
    EXPECT_NEAR(ADB, 105.99933823372388, 1e-9);
    EXPECT_NEAR(PA, 3.9902206088026264, 1e-12);
    EXPECT_EQ(VEL, 123);

    VentedBox();
    asPlot3();
    EXPECT_NEAR(VEL, 24.153877777255605, 1e-9);
}

TEST_F(EfficiencyTest, DoublingTheInputPowerAddsThreeDecibels)
{
    VentedBox();
    dpParaCal();
    asPlot3();
    // pa is the value left by asPlot3, so it is compared again only after the second asPlot3.
    // Twice the power adds 3.01 dB to levels and multiplies amplitudes by 1.414.
    const double spl1 = SPL1, adb = ADB, xd = XD, vel = VEL, pa = PA;
    PIN = 20;
    dpParaCal();
    EXPECT_NEAR(SPL1 - spl1, 10 * std::log10(2.0), 1e-12);
    EXPECT_NEAR(XD / xd, std::sqrt(2.0), 1e-12);
    asPlot3();
    EXPECT_NEAR(ADB - adb, 10 * std::log10(2.0), 1e-12);
    EXPECT_NEAR(PA / pa, std::sqrt(2.0), 1e-12);
    EXPECT_NEAR(VEL / vel, std::sqrt(2.0), 1e-12);
}

} // namespace
