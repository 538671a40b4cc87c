#include "model/DesignRecords.h"
#include "model/EnclosureDesign.h"
#include "model/VentCal.h"
#include "model/VentDesign.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace orvanta {
namespace {

constexpr double kPi = std::numbers::pi;

// The relations written out again here, so that the code is checked against the formulas
// rather than against itself.
double RelationAFactor(double F, double V)
{
    return 345.0 * 345.0 / (16 * kPi) / (F * F * V);
}

double RelationBTuning(double totalAreaCm2, double N, double V, double L, double endB)
{
    const double a = totalAreaCm2 / 10000 / N;
    return 54.908 * std::sqrt(a * N / ((V / 1000) * (L / 1000 + endB * std::sqrt(a))));
}

class VentFormulasTest : public ::testing::Test {
  protected:
    void SetUp() override
    {
        RestoreStartupState();
        SetPhysicalConstants();
        VB1 = 50;
        FB1 = 40;
        LVP = 20;
        LVD = 40;
    }
};

TEST_F(VentFormulasTest, PortOfBaffleThicknessAgreesWithAllThreeRelations)
{
    VB = 7; // overwritten: the sizing works on the vented box
    PortedVentLVPtoDV_Calc();

    EXPECT_EQ(VB, 50);
    EXPECT_EQ(FB, 40);
    EXPECT_NEAR(VentLengthFactor(40, 50), 0.0296, 0.0001);
    // Worked example: 44.055 mm, 15.243 cm^2, back to about 40.015 Hz through relation B.
    EXPECT_NEAR(DV, 44.055, 0.0005);
    EXPECT_EQ(CircPortDV, DV);
    EXPECT_EQ(CircPortLV, 20);
    EXPECT_EQ(LV, 20);
    EXPECT_EQ(VentForm, 1);
    const double S = kPi * std::pow(DV / 2, 2) / 100;
    EXPECT_NEAR(S, 15.243, 0.0005);
    EXPECT_NEAR(CircleArea(DV), S, 1e-12);

    // Relation A itself: the effective length b D^2 is the port plus 0.85 D.
    EXPECT_NEAR(RelationAFactor(40, 50) * DV * DV - 0.85 * DV, 20, 1e-9);
    // Relation C with Le = LVP + 0.85 D gives the same area.
    EXPECT_NEAR(VentAreaFactor(40, 50) * (20 + 0.85 * DV) / 100, S, 1e-9);
    EXPECT_NEAR(std::pow(2 * kPi / 345.0, 2) * 40 * 40 * 50 * (20 + 0.85 * DV) / 100, S, 1e-9);
    EXPECT_NEAR(RelationBTuning(S, 1, 50, 20, 0.958), 40.015, 0.0005);
    EXPECT_NEAR(VentTuning(S / 10000, 1, 50, 20, kPortEndB), RelationBTuning(S, 1, 50, 20, 0.958), 1e-12);
}

TEST_F(VentFormulasTest, DuctLengthComesFromTheUnroundedDiameter)
{
    DuctedVentLVDtoDV_Calc();
    const double D = DV;
    EXPECT_EQ(CircDuctLV, 40);
    EXPECT_EQ(VentForm, 1);
    EXPECT_NEAR(RelationAFactor(40, 50) * D * D - 0.732 * D, 40, 1e-9);
    EXPECT_GT(CircDuctDV, D);
    EXPECT_LT(CircDuctDV - D, 0.01 + 1e-12);
    EXPECT_EQ(std::rint(CircDuctDV * 100), CircDuctDV * 100);

    DuctedVentDVtoLV_Calc();
    EXPECT_EQ(DV, D);
    EXPECT_EQ(VentForm, 2);
    // From DV, not from the rounded CircDuctDV: the length of LVD comes back.
    EXPECT_NEAR(CircDuctLV, 40, 1e-9);
    EXPECT_EQ(LV, CircDuctLV);
}

TEST_F(VentFormulasTest, DuctLengthIsNotRaisedToTheMinimum)
{
    DV = 20; // far too thin for 40 mm
    DuctedVentDVtoLV_Calc();
    const double b = RelationAFactor(40, 50);
    EXPECT_NEAR(CircDuctLV, b * 400 - 0.732 * 20, 1e-9);
    EXPECT_LT(CircDuctLV, LVD);
}

TEST(VentRoundingTest, RaisesToTheNextHundredthAsTheTieFalls)
{
    struct Case {
        double in, out;
    };
    // 37.0 and 41.0 lie on a tie after the half is added; the double product decides.
    for (const Case c : {Case{37.0, 37.01}, Case{41.0, 41.0}, Case{94.0, 94.0},
                         Case{73.96293814151642, 73.97}, Case{12.341, 12.35}})
        EXPECT_DOUBLE_EQ(RoundUpToHundredth(c.in), c.out) << c.in;
}

TEST_F(VentFormulasTest, EmptyBoxGivesNumbersThatAreNotNumbers)
{
    VB1 = 0;
    PortedVentLVPtoDV_Calc();
    EXPECT_TRUE(std::isnan(DV));
    DuctedVentLVDtoDV_Calc();
    EXPECT_TRUE(std::isnan(CircDuctDV));
}

} // namespace
} // namespace orvanta
