/*
 * Checks how edits to a design are noticed: saving rounds the values and takes snapshots, and a
 * later check compares the current values with them. A difference sets DirtyFlag and calls
 * RespWndModifiedHook, which the fixture uses to log each call in marks. Speaker and box values
 * have one snapshot and check, vent values another. SetUp ends with a save, so each test starts
 * from a design equal to its snapshots.
 */
#include "ModelTestSupport.h"
#include "model/ChangeTracking.h"
#include "model/DesignRecords.h"
#include "model/DocumentState.h"
#include "model/DriverParameters.h"
#include "model/EnclosureDesign.h"
#include "model/FilterDesign.h"
#include "model/ResponseKind.h"
#include "model/ResponseView.h"
#include "model/VentDesign.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <vector>

namespace {

using namespace orvanta;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// One tracked value: change edits the global variable, and name tells in a failure message which
// row it was.
struct Row {
    const char* name;
    std::function<void()> change;
};

class ChangeTrackingTest : public ::testing::Test {
  protected:
    void SetUp() override
    {
        StartWithTestDriver();
        InitItemBoxParameters();
        // A vented design as the calculations leave it, unrounded.
        VB = 70.5712;
        QTC = 0.60004;
        VB1 = 86.0031;
        FB1 = 40.0049;
        PDB = 6;
        FPK = 40.0049;
        C1 = 0.47;
        R1 = 2099;
        R2 = 31175;
        PIN = 10;
        LVP = 20;
        CircPortDV1 = 66.8;
        CircDuctDV1 = 73.97;
        RectPortWV1 = RectPortHV1 = 59.2;
        RectDuctWV1 = RectDuctHV1 = 65.55;
        // Gives the design a file of its own; with 0 here the checks would mark nothing.
        SaveAsFlag = 1;
        marks.clear();
        // Installed before the save, so the tests that expect empty marks also show that rounding
        // and taking snapshots do not call the hook.
        RespWndModifiedHook = [this](bool modified) { marks.push_back(modified); };
        SaveDocument();
    }

    // The hook holds a pointer to this fixture and must not outlive it.
    void TearDown() override { RespWndModifiedHook = nullptr; }

    // What the document writer does: round, write, take the snapshots.
    static void SaveDocument()
    {
        ValueRoundBoxParameters();
        ValueRoundVentParameters();
        DirtyCheckSpParamIn();
        DirtyCheckVentParamIn();
    }

    std::vector<bool> marks;
};

TEST_F(ChangeTrackingTest, UnchangedDesignStaysClean)
{
    DirtyCheckSpParamCheck();
    DirtyCheckVentParamCheck();
    EXPECT_EQ(DirtyFlag, 0);
    EXPECT_TRUE(marks.empty());
}

TEST_F(ChangeTrackingTest, RecomputedUnroundedValuesCompareAsTheirRoundedForm)
{
    // A redraw recomputes the design to full precision; the check rounds it first.
    VB = 70.5712;
    // Rounds to 0.6, the value in the snapshot, as 70.5712 does to 70.57. Compared unrounded, each
    // redraw would look like an edit.
    QTC = 0.60004;
    FB1 = 40.0049;
    DirtyCheckSpParamCheck();
    EXPECT_EQ(DirtyFlag, 0);
    EXPECT_TRUE(marks.empty());
    EXPECT_EQ(VB, 70.57);
    EXPECT_EQ(QTC, 0.6);
}

TEST_F(ChangeTrackingTest, EveryDesignRowMarksTheDocumentChanged)
{
    const Row rows[] = {
        {"VB", [] { VB += 1; }},
        {"QTC", [] { QTC += 0.01; }},
        {"VB1", [] { VB1 += 1; }},
        {"FB1", [] { FB1 += 0.5; }},
        {"VAS", [] { VAS = 200; }}, // a new speaker connection
        {"PDB", [] { PDB = 3; }},
        {"FPK", [] { FPK = 45; }},
        {"C1", [] { C1 = 0.68; }},
        {"R1", [] { R1 += 1; }},
        {"R2", [] { R2 += 1; }},
        {"PIN", [] { PIN = 20; }},
        {"LVP", [] { LVP = 18; }},
        {"OptAlin", [] { OptAlin = 2; }},
        {"QaPopItem", [] { QaPopItem = 4; }},
        {"QbPopItem", [] { QbPopItem = 4; }},
        {"C1PopItem", [] { C1PopItem = 5; }},
        {"CBBoxAlin", [] { CBBoxAlin = 2; }},
    };
    for (const Row& row : rows) {
        // Saving again takes the previous row's edit into the snapshot, so exactly one value
        // differs at each check. An edit must therefore change the current value by enough to
        // survive the rounding; R1, for one, goes from 2099 to 2100.
        SaveDocument();
        DirtyFlag = 0;
        marks.clear();
        row.change();
        DirtyCheckSpParamCheck();
        EXPECT_EQ(DirtyFlag, 1) << row.name;
        EXPECT_EQ(marks, std::vector<bool>{true}) << row.name;
    }
}

TEST_F(ChangeTrackingTest, EveryVentRowMarksTheDocumentChanged)
{
    const Row rows[] = {
        {"VentTypeTab1", [] { VentTypeTab1 = 2; }},
        {"CircVentNum1", [] { CircVentNum1 = 2; }},
        {"RectVentNum1", [] { RectVentNum1 = 3; }},
        {"CircVentRadio1", [] { CircVentRadio1 = 2; }},
        {"RectVentRadio1", [] { RectVentRadio1 = 2; }},
        {"CircDuctVentInit1", [] { CircDuctVentInit1 = 1; }},
        {"RectPortVentInit1", [] { RectPortVentInit1 = 1; }},
        {"RectDuctVentInit1", [] { RectDuctVentInit1 = 1; }},
        {"CircPortDV1", [] { CircPortDV1 = 70; }},
        {"CircDuctDV1", [] { CircDuctDV1 = 80; }},
        {"RectPortWV1", [] { RectPortWV1 = 50; }},
        {"RectPortHV1", [] { RectPortHV1 = 60; }},
        {"RectDuctWV1", [] { RectDuctWV1 = 50; }},
        {"RectDuctHV1", [] { RectDuctHV1 = 60; }},
    };
    // As with the design rows, edits stay in place from row to row and are absorbed by the next
    // save. Each assigned value has to differ from the one SetUp or the start-up state left.
    for (const Row& row : rows) {
        SaveDocument();
        DirtyFlag = 0;
        marks.clear();
        row.change();
        DirtyCheckVentParamCheck();
        EXPECT_EQ(DirtyFlag, 1) << row.name;
        EXPECT_EQ(marks, std::vector<bool>{true}) << row.name;
    }
}

TEST_F(ChangeTrackingTest, ChangingBackKeepsTheMark)
{
    PDB = 3;
    DirtyCheckSpParamCheck();
    // The snapshot still holds 6, so this check finds no difference and makes no call, neither
    // true nor false. Had the first check replaced the snapshot with 3, going back to 6 would mark
    // a second time.
    PDB = 6;
    DirtyCheckSpParamCheck();
    EXPECT_EQ(DirtyFlag, 1);
    EXPECT_EQ(marks, std::vector<bool>{true});
}

TEST_F(ChangeTrackingTest, UntrackedValuesNeverMarkTheDocument)
{
    // Driver and derived values, the selected view and its scale can change without counting as an
    // edit of the document.
    QTS = 0.5;
    FS = 45;
    FC = 80;
    QL = 10;
    s_Resp = "imp";
    magni = 2;
    CircPortSV1 = 12;
    LVD = 50;
    DirtyCheckSpParamCheck();
    DirtyCheckVentParamCheck();
    EXPECT_EQ(DirtyFlag, 0);
    EXPECT_TRUE(marks.empty());
}

TEST_F(ChangeTrackingTest, VentCheckComparesTheSizesAsTheyStand)
{
    // The Vent Design sheet rounds before it checks; the check itself does not.
    CircPortDV1 += 0.001;
    // Kept to show that the check leaves the variable alone; a rounding inside it could change
    // this value or hide the small difference.
    const double size = CircPortDV1;
    DirtyCheckVentParamCheck();
    EXPECT_EQ(DirtyFlag, 1);
    EXPECT_EQ(CircPortDV1, size);
}

TEST_F(ChangeTrackingTest, NaNMarksAtEveryCheck)
{
    // NaN is unequal even to itself, so each check finds a difference. Two marks also show that
    // the hook is called again when DirtyFlag is already set.
    PDB = kNaN;
    DirtyCheckSpParamCheck();
    DirtyCheckSpParamCheck();
    EXPECT_EQ(marks, (std::vector<bool>{true, true}));

    // A NaN in the snapshot of an integer row compares unequal too.
    marks.clear();
    PDB = 6;
    SaveDocument();
    // The snapshot array holds doubles for the integer rows as well, so a NaN can be put there
    // although the variable itself cannot hold one.
    VentParmVarOrigin[2] = kNaN;
    DirtyCheckVentParamCheck();
    EXPECT_EQ(marks, std::vector<bool>{true});
}

TEST_F(ChangeTrackingTest, DesignWithoutItsOwnFileIsNeverMarked)
{
    // Both groups are edited below, so it is the flag alone that keeps the two checks silent.
    SaveAsFlag = 0;
    PDB = 3;
    CircVentNum1 = 4;
    DirtyCheckSpParamCheck();
    DirtyCheckVentParamCheck();
    EXPECT_EQ(DirtyFlag, 0);
    EXPECT_TRUE(marks.empty());
}

TEST_F(ChangeTrackingTest, MarkingWithoutAWindowOnlySetsTheFlag)
{
    // An empty hook has to be skipped rather than called, while the flag is still set.
    RespWndModifiedHook = nullptr;
    PDB = 3;
    DirtyCheckSpParamCheck();
    EXPECT_EQ(DirtyFlag, 1);
}

} // namespace
