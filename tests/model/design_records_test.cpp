/*
 * Checks the global design state: the base driver record, its working copy, the per-design
 * defaults, the rounding of box and vent values, and the return to the startup state. The tests
 * assign the globals directly, run an operation and read the same globals back. Because that state
 * outlives a test, the fixture loads the test driver again before each one. Comparisons are exact
 * unless a NaN or a finite result is the point, since rounding has to land on the very double that
 * the decimal literal denotes.
 */
#include "ModelTestSupport.h"
#include "model/DesignRecords.h"

#include "model/DriverParameters.h"
#include "model/EnclosureDesign.h"
#include "model/FilterDesign.h"
#include "model/OptAlignment.h"
#include "model/PhysicalConstants.h"
#include "model/ResponseKind.h"
#include "model/ResponseView.h"
#include "model/SharedDefaults.h"
#include "model/SpConCal.h"
#include "model/SpeakerConnection.h"
#include "model/SystemCoefficients.h"
#include "model/SystemType.h"
#include "model/VentDesign.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

namespace orvanta {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// A test may leave NaN, huge values or a cleared driver in the globals, so none can rely on what
// an earlier one left behind.
class DesignRecordsTest : public ::testing::Test {
  protected:
    void SetUp() override { StartWithTestDriver(); }
};

TEST_F(DesignRecordsTest, PhysicalConstantsAndTestDriver)
{
    EXPECT_EQ(C, 345.0);
    EXPECT_EQ(LO, 1.18);
    EXPECT_EQ(PI2, 2 * std::numbers::pi);

    EXPECT_EQ(s_SP2, PString("Test20-04"));
    EXPECT_EQ(s_RANG2, PString("N/A"));
    // Values and expectations pair up by position, so a new driver member has to be added at the
    // same place in both arrays and the loop's 13 raised.
    const double base[] = {DIA2, FS2, VAS2, QTS2, QES2, QMS2, EFI2, RE2, PEMX2, SD2, XMAX2, VD2, LE2};
    const double expected[] = {20, 50, 100, 0.4, 0.435, 5, 2.501, 6, 100, 200, 5, 100, 1};
    for (int i = 0; i < 13; ++i)
        EXPECT_EQ(base[i], expected[i]) << "member " << i;
}

TEST_F(DesignRecordsTest, OriginalBoxParametersPassUndoesConnectionScaling)
{
    // The base record has no counterpart for N0 and SPL; these marker values show that the copy
    // passes them by.
    N0 = 0.0123;
    SPL = 91.5;
    DIA = 31; // the scaling never touches DIA, the copy does
    SpConNum = 4;
    SpconCal();
    // Connection 4 halves VAS from 100 to 50. Without this check the copy could pass simply
    // because nothing had been scaled.
    ASSERT_EQ(VAS, 50.0);

    OriginalBoxParametersPass();
    EXPECT_EQ(s_SP, s_SP2);
    EXPECT_EQ(s_RANG, s_RANG2);
    const double working[] = {DIA, FS, VAS, QTS, QES, QMS, EFI, RE, PEMX, SD, XMAX, VD, LE};
    const double base[] = {DIA2, FS2, VAS2, QTS2, QES2, QMS2, EFI2, RE2, PEMX2, SD2, XMAX2, VD2, LE2};
    for (int i = 0; i < 13; ++i)
        EXPECT_EQ(working[i], base[i]) << "member " << i;
    EXPECT_EQ(N0, 0.0123);
    EXPECT_EQ(SPL, 91.5);
    EXPECT_EQ(SpConNum, 4); // only the per-design defaults reset the connection
}

TEST_F(DesignRecordsTest, DefaultsSetTheirMembersAndLeaveTheDesignAlone)
{
    // Each value set here differs from its default, so a member that is wrongly reset, or wrongly
    // left alone, shows up below. VAS is set apart from VAS2 for the same reason: 123 must
    // survive, which rules out a fresh copy of the base driver.
    SysSelBtnNum = 3;
    PIN = 12;
    PDB = 4.5;
    FPK = 33.3;
    VB = 55.5;
    VB1 = 66.6;
    FB1 = 37.7;
    QTC = 0.71;
    FC = 80.1;
    VAS = 123;
    SpConNum = 5;
    s_SpConType = "Push-Pull Series";
    s_Resp = "imp";
    magni = 2;
    CircPortDV1 = 66.8;
    RectDuctLV1 = 40;
    VentForm1 = 2;
    VentTypeTab1 = 2;
    CircVentNum1 = 4;
    RectVentRadio1 = 2;
    RectPortVentInit1 = 1;

    InitItemBoxParameters();

    EXPECT_EQ(SysSelBtnNum, 3);
    EXPECT_EQ(PIN, 12);
    EXPECT_EQ(PDB, 4.5);
    EXPECT_EQ(FPK, 33.3);
    EXPECT_EQ(VB, 55.5);
    EXPECT_EQ(VB1, 66.6);
    EXPECT_EQ(FB1, 37.7);
    EXPECT_EQ(QTC, 0.71);
    EXPECT_EQ(FC, 80.1);
    EXPECT_EQ(VAS, 123);
    EXPECT_EQ(VAS2, 100);
    EXPECT_EQ(CircPortDV1, 66.8);
    EXPECT_EQ(RectDuctLV1, 40);
    EXPECT_EQ(VentForm1, 2);

    // From here on come the members the call does set. Vent sizes and VentForm1 survive, while the
    // vent tab, counts, radio choices and init flags go back to their defaults.
    EXPECT_EQ(DesignTabID, 1);
    EXPECT_EQ(QA, 10.0);
    EXPECT_EQ(QaPopItem, 3);
    EXPECT_EQ(QL, 7.0);
    EXPECT_EQ(QbPopItem, 3);
    EXPECT_EQ(C1PopItem, 4);
    EXPECT_EQ(C1, 0.47);
    EXPECT_EQ(CBBoxAlin, 1);
    EXPECT_EQ(s_Resp, PString("amp"));
    EXPECT_EQ(s_Imp, PString("Para"));
    EXPECT_EQ(s_RespLast, PString("no"));
    EXPECT_EQ(magni, 1);
    EXPECT_EQ(disp, 1);
    EXPECT_EQ(scale, 5);
    EXPECT_EQ(respID, 1);
    EXPECT_EQ(ImpID, 1);
    EXPECT_EQ(OptAlin, 1);
    EXPECT_EQ(SpConNum, 1);
    EXPECT_EQ(s_SpConType, PString("Single"));
    EXPECT_EQ(RespFlag, 0);
    EXPECT_EQ(IBBtnFocusID, 235);
    EXPECT_EQ(BDBtnFocusID, 221);
    EXPECT_EQ(FDBtnFocusID, 255);
    EXPECT_EQ(RespWndFlag, 0);
    EXPECT_EQ(DoPrint, 0);
    EXPECT_EQ(VentTypeTab1, 1);
    EXPECT_EQ(VtNmPopItem, 1);
    EXPECT_EQ(CircDuctVentInit1, 0);
    EXPECT_EQ(RectPortVentInit1, 0);
    EXPECT_EQ(RectDuctVentInit1, 0);
    EXPECT_EQ(CircVentRadio1, 1);
    EXPECT_EQ(RectVentRadio1, 1);
    EXPECT_EQ(CircVentNum1, 1);
    EXPECT_EQ(RectVentNum1, 1);
}

// One case of the rounding table; the pointer lets a single loop drive different globals, and the
// name identifies the member in a failure message.
struct RoundCase {
    double* member;
    const char* name;
    double value;
    double rounded;
};

// Expected values by hand: rint of the exact product, ties to the even neighbour.
TEST_F(DesignRecordsTest, RoundsEachMemberToItsDecimals)
{
    // The ties use fractions that binary holds exactly, so the scaled product is a true half:
    // 0.125 * 100 = 12.5 goes to 12 and gives 0.12, while 0.375 * 100 = 37.5 goes to 38 and gives
    // 0.38. In whole units 10000.5 falls to 10000 but 10001.5 rises to 10002.
    const RoundCase cases[] = {
        {&VB, "VB", 0.125, 0.12},      {&VB, "VB", 0.375, 0.38},        {&VB, "VB", 9999.994, 9999.99},
        {&VB, "VB", 10000.0, 10000.0}, {&VB, "VB", 10000.006, 10000.0}, // whole litres from 10000 up
        {&VB, "VB", 10000.5, 10000.0}, {&VB, "VB", 10001.5, 10002.0},   {&VB, "VB", -0.125, -0.12},
        {&VB1, "VB1", 40.375, 40.38},  {&VB1, "VB1", 12345.5, 12346.0}, {&FC, "FC", 50.125, 50.12},
        {&FC, "FC", -50.125, -50.12},  {&FB1, "FB1", 40.375, 40.38},    {&QTC, "QTC", 0.60049, 0.6},
        {&QTC, "QTC", 1.0004, 1.0},    {&VAS, "VAS", 100.0004, 100.0},  {&VAS, "VAS", 0.0011, 0.001},
        {&PDB, "PDB", 6.004, 6.0},     {&FPK, "FPK", 61.4149, 61.41},   {&C1, "C1", 0.4704, 0.47},
        {&R1, "R1", 2.5, 2.0},         {&R1, "R1", 2098.6, 2099.0},     {&R2, "R2", 3.5, 4.0},
        {&R2, "R2", -3.5, -4.0},
    };
    for (const RoundCase& c : cases) {
        *c.member = c.value;
        ValueRoundBoxParameters();
        EXPECT_EQ(*c.member, c.rounded) << c.name << " " << c.value;
    }
}

TEST_F(DesignRecordsTest, RoundingTwiceEqualsOnceAndKeepsNaN)
{
    VB = 70.56884600;
    VB1 = 86.004999;
    FC = 77.734418;
    FB1 = 40.0049;
    QTC = 0.43666546;
    VAS = 99.99951;
    PDB = 5.995;
    FPK = 61.41019;
    C1 = 0.2205;
    R1 = 2098.5;
    R2 = 31201.49;
    ValueRoundBoxParameters();
    const double once[] = {VB, VB1, FC, FB1, QTC, VAS, PDB, FPK, C1, R1, R2};
    // The backup must leave values that are already rounded as they are, or repeated backups would
    // make a design drift.
    BoxParameterBackup();
    const double twice[] = {VB, VB1, FC, FB1, QTC, VAS, PDB, FPK, C1, R1, R2};
    for (int i = 0; i < 11; ++i)
        EXPECT_EQ(once[i], twice[i]) << "member " << i;
    EXPECT_EQ(VB, 70.57);
    // 2098.5 is a tie, and 2098 is the even neighbour.
    EXPECT_EQ(R1, 2098.0);

    double* members[] = {&VB, &VB1, &FC, &FB1, &QTC, &VAS, &PDB, &FPK, &C1, &R1, &R2};
    for (double* m : members)
        *m = kNaN;
    ValueRoundBoxParameters();
    // NaN compares unequal even to itself, so an equality check could not confirm that it was
    // kept.
    for (int i = 0; i < 11; ++i)
        EXPECT_TRUE(std::isnan(*members[i])) << "member " << i;
}

TEST_F(DesignRecordsTest, RoundsTheSixCommittedVentSizes)
{
    CircPortDV1 = 66.8049;
    CircDuctDV1 = 94.125;
    RectPortWV1 = 59.375;
    RectPortHV1 = -12.345678;
    RectDuctWV1 = kNaN;
    RectDuctHV1 = 83.999;
    CircPortLV1 = 20.123; // lengths and areas are not rounded
    CircPortSV1 = 35.0499;
    ValueRoundVentParameters();
    EXPECT_EQ(CircPortDV1, 66.8);
    EXPECT_EQ(CircDuctDV1, 94.12);
    EXPECT_EQ(RectPortWV1, 59.38);
    EXPECT_EQ(RectPortHV1, -12.35);
    EXPECT_TRUE(std::isnan(RectDuctWV1));
    EXPECT_EQ(RectDuctHV1, 84.0);
    EXPECT_EQ(CircPortLV1, 20.123);
    EXPECT_EQ(CircPortSV1, 35.0499);
}

TEST_F(DesignRecordsTest, OnlyTheWorkingVasIsRounded)
{
    // 12.34567 * 1000 = 12345.67 rounds to 12346, hence 12.346. The base value keeps its full
    // precision, so copying it again brings back the unrounded figure.
    VAS = VAS2 = 12.34567;
    ValueRoundBoxParameters();
    EXPECT_EQ(VAS, 12.346);
    EXPECT_EQ(VAS2, 12.34567);
}

// A positive value that would round to zero becomes one step of its member instead: 0.004 * 100 =
// 0.4 would give 0, so VB becomes 0.01. The step is 0.001 for VAS and C1, and 1 for the resistors.
TEST_F(DesignRecordsTest, SmallPositiveValuesKeepTheirLastStep)
{
    VB = 0.004;
    VB1 = 0.0001;
    VAS = 0.0004;
    FB1 = 0.004;
    FPK = 0.001;
    C1 = 0.0004;
    R1 = 0.4;
    R2 = 0.2;
    ValueRoundBoxParameters();
    EXPECT_EQ(VB, 0.01);
    EXPECT_EQ(VB1, 0.01);
    EXPECT_EQ(VAS, 0.001);
    EXPECT_EQ(FB1, 0.01);
    EXPECT_EQ(FPK, 0.01);
    EXPECT_EQ(C1, 0.001);
    EXPECT_EQ(R1, 1.0);
    EXPECT_EQ(R2, 1.0);

    // Zero and negative values round as usual.
    VB = 0;
    // The lift to one step is for positive values only. If rint yields a negative zero here, it
    // still compares equal to 0.0.
    VB1 = -0.004;
    VAS = -0.0004;
    R1 = -0.4;
    ValueRoundBoxParameters();
    EXPECT_EQ(VB, 0.0);
    EXPECT_EQ(VB1, 0.0);
    EXPECT_EQ(VAS, 0.0);
    EXPECT_EQ(R1, 0.0);
}

// Scaling these by their multiplier overflows: each stays as it was, never inf or NaN. 1e304
// still scales (by 1000 at most) and is rounded as usual.
TEST_F(DesignRecordsTest, ValuesTooLargeToScaleStayUnchanged)
{
    double* members[] = {&VB, &VB1, &FC, &FB1, &QTC, &VAS, &PDB, &FPK, &C1, &R1, &R2};
    // 1e307 * 100 is 1e309, beyond the largest double of about 1.8e308. Members rounded to whole
    // units come back unchanged anyway, because doubles of this size are already integers.
    for (const double huge : {1e307, -1e307, 1.7e308, std::numeric_limits<double>::max()}) {
        for (double* m : members)
            *m = huge;
        ValueRoundBoxParameters();
        for (int i = 0; i < 11; ++i)
            EXPECT_EQ(*members[i], huge) << "member " << i;
    }
    FPK = 1e306; // times 100 is 1e308, still finite
    C1 = 1e306;  // times 1000 is not
    ValueRoundBoxParameters();
    // The expectation repeats the scaling and division because the round trip need not return
    // exactly 1e306.
    EXPECT_EQ(FPK, std::rint(1e306 * 100) / 100);
    EXPECT_TRUE(std::isfinite(FPK));
    EXPECT_EQ(C1, 1e306);

    CircPortDV1 = 1e307;
    ValueRoundVentParameters();
    EXPECT_EQ(CircPortDV1, 1e307);
}

// A micro-driver's optimum closed box is far below 0.01 L; once rounded for display the box
// must still give a finite design.
TEST_F(DesignRecordsTest, RoundedMicroBoxStaysDesignable)
{
    // The base value has to change before the copy, which would otherwise overwrite the working
    // VAS with 100.
    VAS2 = 0.002;
    OriginalBoxParametersPass();
    QA = 10;
    OptAlin = 1;
    CBBoxOpt();
    ASSERT_GT(VB, 0.0);
    // Below 0.005 the scaled volume is under 0.5 and plain rounding would give 0, so this bound
    // makes sure the case under test is really reached.
    ASSERT_LT(VB, 0.005);

    ValueRoundBoxParameters();
    EXPECT_EQ(VB, 0.01);
    // CP is refreshed from QA before the box is computed from its volume; QA 10 gives CP 1. VAS /
    // VB is then 0.002 / 0.01 = 0.2 and FC is 50 * sqrt(1.2), about 54.8 Hz. A volume of 0 would
    // make that ratio infinite.
    CPopt();
    CBBValin();
    EXPECT_TRUE(std::isfinite(FC));
    EXPECT_TRUE(std::isfinite(QTC));
    EXPECT_GT(QTC, QTS);
}

// The startup state is not the set of per-design defaults: QA returns to 0 rather than 10, magni
// to 0 rather than 1, and s_Resp to empty rather than "amp". The constants and the base driver are
// cleared too, so a design needs them loaded again afterwards. Some members, such as CBAlart and
// SysSelBtnNum, start at 1, so zeroing everything would not do.
TEST_F(DesignRecordsTest, RestoreStartupStateUndoesADesign)
{
    InitItemBoxParameters();
    VB = 70;
    CBAlart = 0;
    SysSelBtnNum = 2;
    RespNum = 3;
    HH = 1.5;

    RestoreStartupState();
    EXPECT_EQ(C, 0.0);
    EXPECT_EQ(FS2, 0.0);
    EXPECT_TRUE(s_SP2.empty());
    EXPECT_EQ(VB, 0.0);
    EXPECT_EQ(CBAlart, 1);
    EXPECT_EQ(SysSelBtnNum, 1);
    EXPECT_EQ(SpConNum, 1);
    EXPECT_EQ(s_SpConType, PString("Single"));
    EXPECT_EQ(QA, 0.0);
    EXPECT_TRUE(s_Resp.empty());
    EXPECT_EQ(magni, 0);
    EXPECT_EQ(RespNum, 1);
    EXPECT_EQ(ControlPictureProc, 305);
    EXPECT_EQ(HH, 0.0);
}

} // namespace
} // namespace orvanta
