/*
 * Checks the copying between three sets of vent values: committed, working and cancel. Opening the
 * sheet copies committed to working, the backup copies working to cancel, Cancel copies that back,
 * and accepting copies working to committed. Pointer tables let one loop fill or compare a whole
 * set of globals. A last test runs the real vent sizing and checks that the sheet opens on its
 * newest result.
 */
#include "ModelTestSupport.h"
#include "model/AsAlinCal.h"
#include "model/DesignRecords.h"
#include "model/DriverParameters.h"
#include "model/EnclosureDesign.h"
#include "model/SystemType.h"
#include "model/VentDesign.h"
#include "model/VentParaChangeAndCal.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

namespace orvanta {
namespace {

// The 29 members every copy holds, as (committed, working, cancel).
template <class T> using Triple = std::array<T*, 3>;

// Each row ties one size to its three globals, and the column order must match the enum below. A
// new vent size needs a row here, or the copy tests will not notice when an operation forgets it.
const std::vector<Triple<double>> kSizes = {
    {&CircPortDV1, &CircPortDV10, &CircPortDV10Bak},
    {&CircPortDVmin1, &CircPortDVmin10, &CircPortDVmin10Bak},
    {&CircPortLV1, &CircPortLV10, &CircPortLV10Bak},
    {&CircPortSV1, &CircPortSV10, &CircPortSV10Bak},
    {&CircPortSVmin1, &CircPortSVmin10, &CircPortSVmin10Bak},
    {&CircDuctDV1, &CircDuctDV10, &CircDuctDV10Bak},
    {&CircDuctDVmin1, &CircDuctDVmin10, &CircDuctDVmin10Bak},
    {&CircDuctLV1, &CircDuctLV10, &CircDuctLV10Bak},
    {&CircDuctSV1, &CircDuctSV10, &CircDuctSV10Bak},
    {&CircDuctSVmin1, &CircDuctSVmin10, &CircDuctSVmin10Bak},
    {&RectPortWV1, &RectPortWV10, &RectPortWV10Bak},
    {&RectPortHV1, &RectPortHV10, &RectPortHV10Bak},
    {&RectPortLV1, &RectPortLV10, &RectPortLV10Bak},
    {&RectPortSV1, &RectPortSV10, &RectPortSV10Bak},
    {&RectPortSVmin1, &RectPortSVmin10, &RectPortSVmin10Bak},
    {&RectDuctWV1, &RectDuctWV10, &RectDuctWV10Bak},
    {&RectDuctHV1, &RectDuctHV10, &RectDuctHV10Bak},
    {&RectDuctLV1, &RectDuctLV10, &RectDuctLV10Bak},
    {&RectDuctSV1, &RectDuctSV10, &RectDuctSV10Bak},
    {&RectDuctSVmin1, &RectDuctSVmin10, &RectDuctSVmin10Bak},
};

// The working names follow no single pattern, VentForm10 beside plain VentTypeTab, so the pairing
// is spelled out. These 9 rows and the 20 sizes make up the 29 members.
const std::vector<Triple<std::int32_t>> kChoices = {
    {&VentTypeTab1, &VentTypeTab, &VentTypeTab10Bak},
    {&VentForm1, &VentForm10, &VentForm10Bak},
    {&CircVentNum1, &CircVentNum, &CircVentNum10Bak},
    {&RectVentNum1, &RectVentNum, &RectVentNum10Bak},
    {&CircVentRadio1, &CircVentRadio, &CircVentRadio10Bak},
    {&RectVentRadio1, &RectVentRadio, &RectVentRadio10Bak},
    {&CircDuctVentInit1, &CircDuctVentInit, &CircDuctVentInit10Bak},
    {&RectPortVentInit1, &RectPortVentInit, &RectPortVentInit10Bak},
    {&RectDuctVentInit1, &RectDuctVentInit, &RectDuctVentInit10Bak},
};

// Used as the column index into the tables above.
enum { Committed, Working, Cancel };

// Gives every member of one copy its own value, distinct from the other copies'.
void Fill(int copy, double base)
{
    // With base 100 the sizes become 100 to 119 and the choices 100 to 108. Bases at least 100
    // apart keep the copies from overlapping, so a crossed or skipped assignment shows up as a
    // wrong number.
    for (std::size_t i = 0; i < kSizes.size(); ++i)
        *kSizes[i][copy] = base + static_cast<double>(i);
    for (std::size_t i = 0; i < kChoices.size(); ++i)
        *kChoices[i][copy] = static_cast<std::int32_t>(base) + static_cast<std::int32_t>(i);
}

// Shows only that two copies agree. It cannot tell which one was written, so the tests pair it
// with ExpectFilled on the source.
void ExpectEqualCopies(int a, int b)
{
    for (const auto& m : kSizes)
        EXPECT_EQ(*m[a], *m[b]);
    for (const auto& m : kChoices)
        EXPECT_EQ(*m[a], *m[b]);
}

void ExpectFilled(int copy, double base)
{
    for (std::size_t i = 0; i < kSizes.size(); ++i)
        EXPECT_EQ(*kSizes[i][copy], base + static_cast<double>(i)) << i;
    for (std::size_t i = 0; i < kChoices.size(); ++i)
        EXPECT_EQ(*kChoices[i][copy], static_cast<std::int32_t>(base) + static_cast<std::int32_t>(i)) << i;
}

class VentCopiesTest : public ::testing::Test {
  protected:
    void SetUp() override
    {
        // Must come first, since a reset after the fills would wipe the marker values.
        RestoreStartupState();
        Fill(Committed, 100);
        Fill(Working, 200);
        Fill(Cancel, 300);
        // From here on come globals outside the three copies. VB1 and FB1 feed the sheet's VB10
        // and FB10, while those from LVP down are markers that the copy operations must not touch.
        VB1 = 86;
        FB1 = 40;
        LVP = 20;
        LVD = 40;
        SV11 = 0.005;
        VtNmPopItem = 3;
        VentOkFlag = 1;
        FB = 41;
        DV = 66;
        DV10 = 7;
    }

    // Members outside the three copies stay as they were.
    static void ExpectOthersUntouched()
    {
        EXPECT_EQ(LVP, 20);
        EXPECT_EQ(LVD, 40);
        EXPECT_EQ(SV11, 0.005);
        EXPECT_EQ(VtNmPopItem, 3);
        EXPECT_EQ(VentOkFlag, 1);
        EXPECT_EQ(FB, 41);
        EXPECT_EQ(DV, 66);
        EXPECT_EQ(DV10, 7);
    }
};

TEST_F(VentCopiesTest, EachOperationCopiesAllTwentyNineMembers)
{
    // Opening also takes the box along, VB1 to VB10 and FB1 to FB10, but leaves the cancel copy at
    // its 300 values.
    PreVentParameterChange();
    EXPECT_EQ(VB10, 86);
    EXPECT_EQ(FB10, 40);
    ExpectFilled(Committed, 100);
    ExpectEqualCopies(Committed, Working);
    ExpectFilled(Cancel, 300);

    // Working is refilled before each step because the previous one left it equal to another copy,
    // which would hide a copy made in the wrong direction.
    Fill(Working, 200);
    VentParameterBackupForCancel();
    ExpectFilled(Cancel, 200);

    Fill(Working, 400);
    VentParameterReturnForCancel();
    // The 400 values are gone and the backed-up 200 values are back.
    ExpectFilled(Working, 200);

    Fill(Working, 500);
    PostVentParameterChange();
    ExpectFilled(Committed, 500);
    // Accepting must not refresh the cancel copy, which still holds the earlier backup.
    ExpectFilled(Cancel, 200);
    ExpectOthersUntouched();
}

TEST_F(VentCopiesTest, CommitNeverWritesTheBoxBack)
{
    PreVentParameterChange();
    // The sheet's own box values are changed so that a write-back would show as 10 and 90 in VB1
    // and FB1.
    VB10 = 10;
    FB10 = 90;
    PostVentParameterChange();
    EXPECT_EQ(VB1, 86);
    EXPECT_EQ(FB1, 40);
}

// Open the sheet twice in a row, change the count, Cancel: the working copy is what the
// committed copy was at opening, and the committed copy never changed.
TEST_F(VentCopiesTest, CancelRestoresTheOpeningState)
{
    for (int open = 0; open < 2; ++open) {
        // On the second pass this discards the first pass's edits before the backup is taken.
        // Without it the backup would save the 7 and the 1, and Cancel would restore those.
        PreVentParameterChange();
        VentParameterBackupForCancel();
        CircVentNum = 7;
        CircPortDV10 = 1;
    }
    VentParameterReturnForCancel();
    ExpectEqualCopies(Committed, Working);
    ExpectFilled(Committed, 100);
    ExpectOthersUntouched();
}

// The sheet's box follows a new design: opening after a new box copies its VB1 and FB1.
TEST(VentCopiesSizingTest, SheetOpensOnTheLatestSizing)
{
    StartWithTestDriver();
    InitItemBoxParameters();
    SysSelBtnNum = 3;
    LVP = 20;
    LVD = 40;
    PIN = 10;
    VB1 = 86;
    FB1 = 40;
    // Sizing comes before opening, since the sheet copies whatever the committed set holds at that
    // moment. VB1, FB1, LVP, LVD and PIN are therefore set first.
    AsVentOpt();
    PreVentParameterChange();
    VentParameterBackupForCancel();
    EXPECT_EQ(VB10, 86);
    EXPECT_EQ(CircDuctDV10, CircDuctDV1);
    EXPECT_EQ(VentForm10, 2);
    EXPECT_EQ(CircDuctDV10Bak, CircDuctDV1);

    // A second box shows that reopening replaces the first box's working values: VB10 must move
    // from 86 to 50.
    VB1 = 50;
    FB1 = 45;
    AsVentOpt();
    PreVentParameterChange();
    EXPECT_EQ(VB10, 50);
    EXPECT_EQ(FB10, 45);
    EXPECT_EQ(CircPortDV10, CircPortDV1);
}

} // namespace
} // namespace orvanta
