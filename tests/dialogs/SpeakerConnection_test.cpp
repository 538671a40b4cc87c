/*
 * Drives the sheet that chooses how drivers are combined, then checks the global model variables,
 * the panel and the menus. A test starts a design, opens the sheet from the menu, sends clicks or
 * keys and confirms or cancels. A pick shows in SpConNum and s_SpConType at once; SpConNumBak is
 * checked after a confirmation, together with the scaled driver values. These variables are
 * global, so the tests that loop over whole designs call Reset before starting the next one.
 * Growth in the number of panel labels serves as the sign of a redraw.
 */
#include "tests/dialogs/DialogsTestSupport.h"
#include "tests/platform/PlatformTestMain.h"

#include "model/DriverParameters.h"
#include "model/EnclosureDesign.h"
#include "model/FilterDesign.h"
#include "model/SpeakerConnection.h"
#include "platform/Menus.h"
#include "shell/InterfaceState.h"
#include "shell/Prefs.h"

#include <QLabel>

#include <array>
#include <string>

using namespace orvanta;
namespace seam = orvanta::platform::test;

namespace {

class SpeakerConnectionTest : public orvanta::testing::DialogTest {
  protected:
    // The return type must stay void, because the ASSERT macros leave the function with a plain
    // return.
    void OpenSheet()
    {
        ASSERT_EQ(Command(kMiscMenu, 6), noErr);
        ASSERT_TRUE(FindWindowByNumber(SpeakerConnectionSheet));
    }

    // Counts the labels at any depth inside the group box. Redrawing adds labels, so callers
    // compare the count before and after an action; -1 tells a missing group box from an empty
    // one.
    static int PanelViews()
    {
        QWidget* group = seam::control(SpeakerConnectionSheet, 3);
        return group ? int(group->findChildren<QLabel*>().size()) : -1;
    }

    static bool SheetUp() { return bool(FindWindowByNumber(SpeakerConnectionSheet)); }
};

// One row of expected results. Dual Parallel, for example, doubles VAS from 100 to 200 and halves
// RE from 6 to 3, while Push-Pull Series halves VAS to 50 and doubles RE to 12.
struct Connection {
    int h, v; // a point inside its frame
    const char* name;
    // VAS, EFI, PEMX, VD, SD, RE, LE of the test driver (100 L, 2.501 %, 100 W, 100 cm3, 200 cm2,
    // 6 ohm, 1 mH) as the connection scales them.
    std::array<double, 7> scaled;
};

const Connection kConnections[] = {
    {100, 120, "Single", {100, 2.501, 100, 100, 200, 6, 1}},
    {235, 120, "Dual Parallel", {200, 5.002, 200, 200, 400, 3, 0.5}},
    {370, 120, "Dual Series", {200, 5.002, 200, 200, 400, 12, 2}},
    {130, 300, "Push-Pull Parallel", {50, 1.2505, 200, 100, 200, 3, 0.5}},
    {340, 300, "Push-Pull Series", {50, 1.2505, 200, 100, 200, 12, 2}},
};

TEST_F(SpeakerConnectionTest, EachConnectionScalesTheDriverAndRedesigns)
{
    // Connection numbers run from 1 to 5, so the table is read at k - 1.
    for (int k = 1; k <= 5; ++k) {
        const Connection& c = kConnections[k - 1];
        SCOPED_TRACE(c.name);
        Reset();
        StartWithDesign();
        OpenSheet();
        EXPECT_EQ(InterceptEvHnd, 1);
        EXPECT_FALSE(MenuEnabled(kResponseMenu)); // greyed while the sheet is up
        EXPECT_FALSE(MenuEnabled(kFileMenu));

        EXPECT_EQ(Click(SpeakerConnectionSheet, c.h, c.v), noErr);
        EXPECT_EQ(SpConNum, k);
        EXPECT_EQ(s_SpConType, PString(c.name));
        // A single click changes the choice but leaves the sheet up until control 109 confirms it.
        EXPECT_TRUE(SheetUp());
        EXPECT_EQ(Hit(SpeakerConnectionSheet, 109), noErr);

        EXPECT_FALSE(SheetUp());
        EXPECT_EQ(InterceptEvHnd, 0);
        EXPECT_EQ(SpConNumBak, k);
        // The order must match that of the scaled array, since the two are compared index by
        // index.
        const std::array<double, 7> working{VAS, EFI, PEMX, VD, SD, RE, LE};
        for (std::size_t i = 0; i < working.size(); ++i)
            EXPECT_DOUBLE_EQ(working[i], c.scaled[i]) << "member " << i;
        // The connection leaves FS and QTS alone, so they are compared exactly, whereas the scaled
        // values get the few units of rounding that EXPECT_DOUBLE_EQ allows.
        EXPECT_EQ(FS, 50.0);
        EXPECT_EQ(QTS, 0.4);
        // "Input Power is Set Same as Pemax" is on: the power follows the scaled Pemax.
        ASSERT_EQ(InputPowerCheck, 1);
        // For Dual Parallel PEMX goes from 100 to 200, so PIN must be 200 as well.
        EXPECT_EQ(PIN, c.scaled[2]);
        EXPECT_EQ(PDB, 6.0);
        EXPECT_GT(R1, 0);
        EXPECT_TRUE(MenuEnabled(kResponseMenu));
        const auto tag = seam::helpTag(ResponseWindow, 205);
        ASSERT_TRUE(tag.has_value());
        EXPECT_NE(tag->text.find(std::string("Speaker Connect : ") + c.name), std::string::npos);
    }
}

// Cancel and Escape go back to the connection of the last design, by number and by name, and
// still redesign with it.
TEST_F(SpeakerConnectionTest, CancelRestoresTheConnectionAndItsName)
{
    for (const bool escape : {false, true}) {
        SCOPED_TRACE(escape ? "Escape" : "Cancel");
        Reset();
        StartWithDesign();
        OpenSheet();
        // One step right from Single gives connection 2, and Return confirms it. The later cancel
        // thus has to return to an accepted choice that differs from the starting one.
        Key(SpeakerConnectionSheet, CharCode::RightArrow);
        Key(SpeakerConnectionSheet, CharCode::Return);
        ASSERT_EQ(SpConNum, 2);
        const double r1 = R1;

        OpenSheet();
        // This pick is left unconfirmed, yet it already replaces the number and the name, so both
        // have to be put back.
        Click(SpeakerConnectionSheet, 340, 300);
        ASSERT_EQ(s_SpConType, PString("Push-Pull Series"));
        EXPECT_EQ(escape ? Key(SpeakerConnectionSheet, CharCode::Escape) : Hit(SpeakerConnectionSheet, 110),
                  noErr);
        EXPECT_FALSE(SheetUp());
        EXPECT_EQ(SpConNum, 2);
        EXPECT_EQ(s_SpConType, PString("Dual Parallel"));
        EXPECT_EQ(VAS, 200.0);
        EXPECT_EQ(RE, 3.0);
        // The same driver values must lead to the same result, which is why R1 is compared without
        // a tolerance.
        EXPECT_EQ(R1, r1);
        EXPECT_NE(seam::helpTag(ResponseWindow, 205)->text.find("Speaker Connect : Dual Parallel"),
                  std::string::npos);
    }
}

TEST_F(SpeakerConnectionTest, ClicksPickInsideTheFramesOnlyAndADoubleClickConfirms)
{
    StartWithDesign();
    OpenSheet();
    struct Case {
        int h, v;
        int picked; // 0: nothing
    };
    // The points sit on the edges and in the gaps. The edges count as inside: the first frame
    // takes h from 40 to 160 and v from 35 to 215, while h 161 picks nothing.
    const Case cases[] = {
        {40, 35, 1},   {160, 215, 1}, {161, 100, 0}, {175, 35, 2},  {295, 215, 2},
        {310, 35, 3},  {430, 215, 3}, {40, 245, 4},  {225, 365, 4}, {230, 300, 0},
        {245, 245, 5}, {430, 365, 5}, {100, 230, 0}, {431, 300, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("at " + std::to_string(c.h) + ", " + std::to_string(c.v));
        const int before = SpConNum;
        const int views = PanelViews();
        EXPECT_EQ(Click(SpeakerConnectionSheet, c.h, c.v), noErr);
        EXPECT_EQ(SpConNum, c.picked ? c.picked : before);
        EXPECT_EQ(PreSpCon, SpConNum);
        // The second case picks connection 1 when it is already chosen and still expects four new
        // labels, so a repeated pick is redrawn too.
        EXPECT_EQ(PanelViews(), views + (c.picked ? 4 : 0));
    }
    // Outside the band of the frames the sheet leaves the click alone.
    EXPECT_EQ(Click(SpeakerConnectionSheet, 100, 34), eventNotHandledErr);
    EXPECT_EQ(Click(SpeakerConnectionSheet, 100, 366), eventNotHandledErr);

    // A double click in the gap between the two lower frames, h 225 to 245, must not confirm the
    // current choice.
    Click(SpeakerConnectionSheet, 230, 300, 2);
    EXPECT_TRUE(SheetUp());
    // A double click arrives as a click with count 1 followed by one with count 2.
    Click(SpeakerConnectionSheet, 370, 120, 1);
    Click(SpeakerConnectionSheet, 370, 120, 2);
    EXPECT_FALSE(SheetUp());
    EXPECT_EQ(SpConNumBak, 3);
    EXPECT_EQ(RE, 12.0);
}

TEST_F(SpeakerConnectionTest, ArrowKeysStepThroughTheFiveAndWrap)
{
    StartWithDesign();
    OpenSheet();
    Grab(SpeakerConnectionSheet, "speaker_connection");
    // Starting from 1, left wraps to 5 and right wraps back to 1, then steps to 2. Up and down are
    // accepted as handled but change and redraw nothing.
    const std::pair<std::uint8_t, int> steps[] = {
        {CharCode::LeftArrow, 5}, {CharCode::RightArrow, 1}, {CharCode::RightArrow, 2},
        {CharCode::UpArrow, 2},   {CharCode::DownArrow, 2},
    };
    // Slot 0 is a filler that lets the connection number serve as the index.
    const char* names[] = {
        "", "Single", "Dual Parallel", "Dual Series", "Push-Pull Parallel", "Push-Pull Series"};
    for (const auto& [key, connection] : steps) {
        const int views = PanelViews();
        EXPECT_EQ(Key(SpeakerConnectionSheet, key), noErr);
        EXPECT_EQ(SpConNum, connection);
        EXPECT_EQ(s_SpConType, PString(names[connection]));
        EXPECT_EQ(PanelViews(), views + (key == CharCode::UpArrow || key == CharCode::DownArrow ? 0 : 4));
    }
    // Shown again (as after the window was hidden): all frames and pictures drawn anew.
    const int views = PanelViews();
    EventRecord shown;
    shown.eventClass = EventClass::Window;
    shown.kind = EventKind::WindowShown;
    EXPECT_EQ(seam::sendWindowEvent(SpeakerConnectionSheet, shown), noErr);
    // A pick adds four labels; showing the window adds eleven and leaves the choice at 2.
    EXPECT_EQ(PanelViews(), views + 11);
    EXPECT_EQ(PreSpCon, 2);

    EXPECT_EQ(Key(SpeakerConnectionSheet, CharCode::Enter), noErr);
    EXPECT_FALSE(SheetUp());
    EXPECT_EQ(SpConNumBak, 2);
}

// A new design starts as "Single" again, and so does the driver it is designed for.
TEST_F(SpeakerConnectionTest, ANewDesignStartsFromTheSingleDriver)
{
    StartWithDesign();
    OpenSheet();
    Click(SpeakerConnectionSheet, 235, 120);
    Hit(SpeakerConnectionSheet, 109);
    ASSERT_EQ(VAS, 200.0);

    ASSERT_TRUE(seam::chooseMenuItem(kFileMenu, 1));
    QCoreApplication::processEvents();
    EXPECT_EQ(SpConNum, 1);
    EXPECT_EQ(s_SpConType, PString("Single"));
    EXPECT_EQ(VAS, 100.0);
    EXPECT_EQ(RE, 6.0);
    // Confirming System Select must not scale the driver again: VAS stays at 100 in the new
    // design.
    Hit(SystemSelectWindow, 102);
    ASSERT_TRUE(FindWindowByNumber(ResponseWindow));
    EXPECT_EQ(VAS, 100.0);
    EXPECT_NE(seam::helpTag(ResponseWindow, 205)->text.find("Speaker Connect : Single"), std::string::npos);
}

} // namespace
