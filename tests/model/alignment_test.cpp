#include "ModelTestSupport.h"
#include "model/OptAlignment.h"

#include "model/DesignRecords.h"
#include "model/DriverParameters.h"
#include "model/EnclosureDesign.h"
#include "model/FilterDesign.h"
#include "model/SystemCoefficients.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace orvanta {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

class AlignmentTest : public ::testing::Test {
  protected:
    void SetUp() override
    {
        StartWithTestDriver();
        InitItemBoxParameters();
        CPopt();
    }
};

TEST_F(AlignmentTest, InfiniteBaffleExamples)
{
    IBopt();
    EXPECT_EQ(PDB, 6.0);
    EXPECT_NEAR(FPK, 45.0, 1e-9);

    OptAlin = 2;
    IBopt();
    EXPECT_EQ(PDB, 3.0);
    EXPECT_NEAR(FPK, 95.0, 1e-9);
}

// The tables meet at the band edges; an edge belongs to the upper band and just below it the
// lower band gives the same value. FS 100 Hz makes FPK the table value in per cent.
TEST_F(AlignmentTest, PeakTableIsContinuousAtTheBandEdges)
{
    const double edges[] = {0.25, 0.4, 0.6, 0.8, 1.0};
    const double plus6[] = {130, 90, 79, 60, 50};
    const double plus3[] = {340, 190, 100, 65, 58};
    FS = 100;
    for (int i = 0; i < 5; ++i) {
        for (double q : {edges[i], std::nextafter(edges[i], 0.0)}) {
            QTS = q;
            OptAlin = 1;
            IBopt();
            EXPECT_NEAR(FPK, plus6[i], 1e-4) << "+6 dB at " << q;
            OptAlin = 2;
            IBopt();
            EXPECT_NEAR(FPK, plus3[i], 1e-4) << "+3 dB at " << q;
        }
    }
}

// The band-2 constants are the floats nearest 4000/3, -3400/3, 2800/3 and -640/3, not the
// printed five-digit values. References in double with those floats (Python, struct 'f').
TEST_F(AlignmentTest, UsesTheSinglePrecisionTableConstants)
{
    QTS = 0.3;
    IBopt();
    EXPECT_NEAR(FPK, 54.999995727539044, 1e-12);

    VBopt();
    EXPECT_NEAR(VB1, 41.99999969482422, 1e-12);
    EXPECT_NEAR(FB1, 53.5, 1e-12);
}

TEST_F(AlignmentTest, VentedBoxExamples)
{
    VBopt();
    EXPECT_EQ(PDB, 6.0);
    EXPECT_NEAR(VB1, 86.0, 1e-9);
    EXPECT_NEAR(FB1, 40.0, 1e-9);
    EXPECT_EQ(FPK, FB1);
    EXPECT_NEAR(AL, 100.0 / 86.0, 1e-12);
    EXPECT_NEAR(HH, 0.8, 1e-12);

    OptAlin = 2;
    VBopt();
    EXPECT_EQ(PDB, 3.0);
    EXPECT_NEAR(VB1, 125.0, 1e-9);
    EXPECT_NEAR(FB1, 40.0, 1e-9);
}

// With VAS 100 L the volume is D and with FS 100 Hz the tuning is H, at every band edge.
TEST_F(AlignmentTest, VentedTablesAreContinuousAtTheBandEdges)
{
    const double edges[] = {0.25, 0.4, 0.6, 0.8, 1.0};
    const double plus6[] = {27, 86, 170, 225, 260};
    const double plus3[] = {35, 125, 275, 350, 385};
    const double tuning[] = {128, 80, 60, 52, 48};
    FS = 100;
    for (int i = 0; i < 5; ++i) {
        for (double q : {edges[i], std::nextafter(edges[i], 0.0)}) {
            QTS = q;
            OptAlin = 1;
            VBopt();
            EXPECT_NEAR(VB1, plus6[i], 1e-4) << "+6 dB at " << q;
            EXPECT_NEAR(FB1, tuning[i], 1e-4) << q;
            OptAlin = 2;
            VBopt();
            EXPECT_NEAR(VB1, plus3[i], 1e-4) << "+3 dB at " << q;
        }
    }
}

TEST_F(AlignmentTest, HighQVentedPlus6RepeatsBandFour)
{
    QTS = 1.2;
    VBopt();
    EXPECT_NEAR(VB1, -250 * 1.44 + 625 * 1.2 - 115, 1e-9); // 275 L
}

TEST_F(AlignmentTest, OtherAlignmentCodesDesignNothing)
{
    OptAlin = 3;
    PDB = 1.5;
    FPK = 22;
    VB1 = 33;
    FB1 = 44;
    QTC = 0.7;
    FC = 70;
    IBopt();
    CBopt();
    VBopt();
    EXPECT_EQ(PDB, 1.5);
    EXPECT_EQ(FPK, 22);
    EXPECT_EQ(VB1, 33);
    EXPECT_EQ(FB1, 44);
}

TEST_F(AlignmentTest, CPFollowsTheLossFactor)
{
    const double qa[] = {5, 7, 10, 15, 20};
    const double cp[] = {1.2, 1.1, 1.0, 1.0, 1.0};
    for (int i = 0; i < 5; ++i) {
        CP = 0.77;
        QA = qa[i];
        CPopt();
        EXPECT_EQ(CP, cp[i]) << qa[i];
    }
    for (double other : {8.0, 0.0, kNaN}) {
        CP = 0.77;
        QA = other;
        CPopt();
        EXPECT_EQ(CP, 0.77) << other;
    }
}

// VB 100 L, CP 1: AL1 = 1, HH = sqrt 2, VAT = 50, Qtc = 800 / (1000 sqrt 2 + 40).
TEST_F(AlignmentTest, ClosedBoxFromVolume)
{
    VB = 100;
    CBAlart = 0;
    CBBValin();
    EXPECT_DOUBLE_EQ(HH, std::sqrt(2.0));
    EXPECT_DOUBLE_EQ(FC, 50 * std::sqrt(2.0));
    EXPECT_DOUBLE_EQ(QTC, 800 / (1000 * std::sqrt(2.0) + 40));
    EXPECT_DOUBLE_EQ(VAT, 50);
    EXPECT_DOUBLE_EQ(AL2, 2);
    EXPECT_EQ(CBAlart, 1);
}

TEST_F(AlignmentTest, OptimumClosedBoxOfTheTestDriver)
{
    CBBoxOpt();
    EXPECT_EQ(CBAlart, 1);
    EXPECT_NEAR(HH, 1.555, 5e-4);
    EXPECT_NEAR(FC, 77.73, 5e-3);
    EXPECT_NEAR(VB, 70.57, 5e-3);
    EXPECT_EQ(PDB, 6.0);
    EXPECT_NEAR(FPK, 0.79 * FC, 1e-6);
    EXPECT_NEAR(FPK, 61.41, 5e-3);
    // Closer references: the same steps in Python with float32 coefficients.
    EXPECT_NEAR(HH, 1.5546883629431074, 1e-12);
    EXPECT_NEAR(VB, 70.5688460036828, 1e-9);
    EXPECT_NEAR(QTC, 0.6000000017634216, 1e-12);
}

struct QtcCase {
    double target;
    int alart;
    double hh, vb, qtc; // Python, float32 coefficients
};

TEST_F(AlignmentTest, ClosedBoxFromQtcClampsAndFlags)
{
    const QtcCase cases[] = {
        {0.1, 0, 1.1, 476.19047619047575, 0.43666546373150483},                // far below QTS
        {0.3, 0, 1.1, 476.19047619047575, 0.43666546373150483},                // below QTS
        {0.401, 1, 1.002717698892105, 18372.951422639017, 0.4010000139219002}, // just realisable
        {0.6, 1, 1.5546883629431074, 70.5688460036828, 0.6000000017634216},
        {1.2, -1, 2.737184639600579, 15.40314714491841, 1.000000023642969},  // above 1
        {10.0, -1, 2.737184639600579, 15.40314714491841, 1.000000023642969}, // equal to QA
    };
    for (const QtcCase& c : cases) {
        SCOPED_TRACE(c.target);
        QTC = c.target;
        CBQTCalin();
        EXPECT_EQ(CBAlart, c.alart);
        EXPECT_NEAR(HH, c.hh, 1e-12);
        EXPECT_NEAR(VB, c.vb, 1e-9 * c.vb);
        EXPECT_NEAR(QTC, c.qtc, 1e-12);
        EXPECT_NEAR(FC, HH * 50, 1e-12);
        EXPECT_NEAR(AL2, 1 + AL1, 1e-9);
    }
}

// Zero, negative and NaN driver values come from fields and documents: every operation must
// return with a flag and without trapping or looping.
TEST_F(AlignmentTest, BadDriverValuesReturnWithAFlag)
{
    for (double qts : {0.0, -0.4, kNaN}) {
        SCOPED_TRACE(qts);
        QTS = qts;
        IBopt();
        VBopt();
        QTC = 0.6;
        CBQTCalin();
        EXPECT_TRUE(CBAlart == -1 || CBAlart == 0 || CBAlart == 1);
        CBBoxOpt();
        EXPECT_TRUE(CBAlart == -1 || CBAlart == 0 || CBAlart == 1);
    }

    // QTS 0 makes a = 0, which counts as a target too large.
    QTS = 0;
    QTC = 0.6;
    CBQTCalin();
    EXPECT_EQ(CBAlart, -1);
    // A NaN coefficient is never taken for a >= 0: no root, so the smallest box.
    QTS = kNaN;
    QTC = 0.6;
    CBQTCalin();
    EXPECT_EQ(CBAlart, 0);
    EXPECT_EQ(HH, 1.1);
    EXPECT_NEAR(FC, 55, 1e-12);

    QTS = 0.4;
    for (double vas : {0.0, -100.0, kNaN}) {
        VAS = vas;
        VB = 0;
        CBBValin();
        EXPECT_EQ(CBAlart, 1);
        QTC = kNaN;
        CBQTCalin();
        EXPECT_EQ(CBAlart, 0);
    }
}

} // namespace
} // namespace orvanta
