#include "SheetTestSupport.h"

#include "tests/model/VentRelations.h"

#include "dialogs/VentDesign.h"
#include "graphs/SharedShellState.h"
#include "model/DocumentState.h"
#include "model/DriverParameters.h"
#include "model/EnclosureDesign.h"
#include "model/SharedDefaults.h"
#include "model/VentDesign.h"
#include "platform/NumberText.h"
#include "shell/CalcEntry.h"
#include "shell/InitMenu.h"

#include <QRect>

#include <string>

namespace orvanta::testing {
namespace {

std::string Rounded(double v)
{
    return NumberToText(std::rint(100 * v) / 100).bytes();
}

class InitialSetupTest : public SheetTest {
  protected:
    // The position is relative to the parent widget. A missing control yields a null rectangle, so
    // the comparison fails with a message instead of the test crashing.
    static QRect Geometry(WindowNumber w, ControlNumber n)
    {
        QWidget* control = platform::test::control(w, n);
        return control ? control->geometry() : QRect();
    }

    // An edit field's frame lies outside its rectangle.
    static QRect FieldRect(int left, int top, int right, int bottom)
    {
        // QRect takes a width and a height, so the edges 115, 52, 185, 67 become 70 by 15 at (115,
        // 52), and the frame 76 by 21 at (112, 49).
        return QRect(left, top, right - left, bottom - top).adjusted(-3, -3, 3, 3);
    }

    // Right and bottom are exclusive here: the edges 40, 215, 110, 235 give 70 wide and 20 high.
    static QRect Rect(int left, int top, int right, int bottom)
    {
        return QRect(left, top, right - left, bottom - top);
    }

    // A missing control counts as disabled, so a false answer alone does not show that the control
    // exists.
    static bool Enabled(WindowNumber w, ControlNumber n)
    {
        QWidget* control = platform::test::control(w, n);
        return control && control->isEnabled();
    }

    // The default QSize is -1 by -1, which no expected size equals, so a closed window fails the
    // comparison.
    static QSize ContentSize(WindowNumber w)
    {
        QWidget* content = platform::test::content(w);
        return content ? content->size() : QSize();
    }

    // Misc. > "Initial Setup..." on the design in the response window.
    static void OpenFromMenu()
    {
        MenuDisable();
        InitialSetupWnd();
        QCoreApplication::processEvents();
    }
};

TEST_F(InitialSetupTest, FirstSetupOfADesignIsASheetOnSystemSelect)
{
    OpenFirstSetup(3, 10);
    ASSERT_TRUE(IsOpen(InitialSetupSheet));
    EXPECT_EQ(platform::test::window(InitialSetupSheet)->parentWidget(),
              platform::test::window(SystemSelectWindow));
    EXPECT_EQ(ContentSize(InitialSetupSheet), QSize(300, 255));
    SetOutputWindow(InitialSetupSheet);
    EXPECT_EQ(ButtonTextString(21), PString("Enter Current Electrical Input Power"));
    EXPECT_EQ(ButtonTextString(23), PString("Enter Thickness of Port cut in Baffle"));
    EXPECT_EQ(Geometry(InitialSetupSheet, 107), FieldRect(115, 52, 185, 67));
    EXPECT_EQ(Geometry(InitialSetupSheet, 108), FieldRect(115, 157, 185, 172));
    EXPECT_EQ(Geometry(InitialSetupSheet, 12), FieldRect(115, 87, 185, 102));
    EXPECT_EQ(Geometry(InitialSetupSheet, 25), Rect(38, 88, 135, 104));
    EXPECT_EQ(Geometry(InitialSetupSheet, 105), Rect(190, 215, 260, 235));
    EXPECT_EQ(Geometry(InitialSetupSheet, 106), Rect(40, 215, 110, 235));
    EXPECT_EQ(FieldText(InitialSetupSheet, 107), " 10");
    EXPECT_EQ(FieldText(InitialSetupSheet, 108), " 20");
    EXPECT_EQ(FieldText(InitialSetupSheet, 12), " 100");
    EXPECT_FALSE(Enabled(InitialSetupSheet, 12));
    // edtFldID holds the number of the field being edited. InterceptEvHnd is 1 while the sheet is
    // up and must be back at 0 once it has closed.
    EXPECT_EQ(edtFldID, 107);
    EXPECT_EQ(InterceptEvHnd, 1);
    Grab(InitialSetupSheet, "initial_setup_first");

    // Accepted: the sheet and System Select give way to the response window of the design.
    Type(InitialSetupSheet, 107, "12.5");
    Type(InitialSetupSheet, 108, "18");
    Key(InitialSetupSheet, CharCode::Return);
    // Work queued by the key has to be delivered before the windows are checked.
    QCoreApplication::processEvents();
    EXPECT_FALSE(IsOpen(InitialSetupSheet));
    EXPECT_FALSE(IsOpen(SystemSelectWindow));
    ASSERT_TRUE(IsOpen(ResponseWindow));
    EXPECT_EQ(CopyWindowTitleAsCFString(FindWindowByNumber(ResponseWindow)), CFString("Response"));
    EXPECT_EQ(PIN, 12.5);
    EXPECT_EQ(LVP, 18);
    EXPECT_EQ(LVD, 40); // the duct's minimum length stays with the vent's own setup
    EXPECT_EQ(InitSetupFlag, 1);
    EXPECT_EQ(InterceptEvHnd, 0);
    EXPECT_TRUE(platform::test::menu(kVentMenu)->enabled);
}

// One refused entry: what is typed, what PIN and LVP must hold afterwards, and the exact text of
// field 107. The thickness field has no column because its text follows from LVP through Rounded.
struct Refusal {
    const char* power;
    const char* thickness;
    double pin; // after the refusal
    double lvp;
    const char* shownPower;
};

// Only the refused value goes back, to the value the sheet opened with; one beep and no alert;
// the sheet stays.
TEST_F(InitialSetupTest, FirstSetupRefusesTooSmallValues)
{
    // The rows run on one open sheet, so their order matters. Row one leaves 5 in PIN, yet row two
    // expects 10, which shows that the sheet's opening value is restored and not the last accepted
    // one. 2.999 passes as a power but not as a thickness, so the two limits differ.
    const Refusal refusals[] = {
        {"5", "2", 5, 20, " 5"},
        {"0.4", "20", 10, 20, " 10"},
        {"abc", "25", 10, 25, " 10"},
        {"-3", "25", 10, 25, " 10"},
        {"1e400", "25", 10, 25, " 10"},
        {"5.4567", "abc", 5.4567, 20, " 5.46"},
        {"2.999", "2.999", 2.999, 20, " 3"},
    };
    OpenFirstSetup(3, 10);
    for (const Refusal& r : refusals) {
        // Beeps and prompts add up over the rows, so each row is measured against the counts taken
        // just before it.
        const int beeps = Beeps();
        const std::size_t prompts = Prompts().size();
        Type(InitialSetupSheet, 107, r.power);
        Type(InitialSetupSheet, 108, r.thickness);
        Hit(InitialSetupSheet, 105);
        QCoreApplication::processEvents();
        ASSERT_TRUE(IsOpen(InitialSetupSheet)) << r.power << " " << r.thickness;
        EXPECT_EQ(Beeps(), beeps + 1);
        EXPECT_EQ(Prompts().size(), prompts);
        // PIN keeps the full 5.4567 while the field shows 5.46: rounding is for display and must
        // not leak back into the model.
        EXPECT_EQ(PIN, r.pin) << r.power << " " << r.thickness;
        EXPECT_EQ(LVP, r.lvp) << r.power << " " << r.thickness;
        EXPECT_EQ(FieldText(InitialSetupSheet, 107), r.shownPower);
        EXPECT_EQ(FieldText(InitialSetupSheet, 108), Rounded(LVP));
        EXPECT_FALSE(IsOpen(ResponseWindow));
    }
}

// Cancel puts nothing back and returns to System Select; Escape is Cancel.
TEST_F(InitialSetupTest, CancelReturnsToSystemSelect)
{
    OpenFirstSetup(2, 10);
    Type(InitialSetupSheet, 107, "30");
    Key(InitialSetupSheet, CharCode::Escape);
    QCoreApplication::processEvents();
    EXPECT_FALSE(IsOpen(InitialSetupSheet));
    EXPECT_TRUE(IsOpen(SystemSelectWindow));
    EXPECT_EQ(CurrentOutputWindow(), SystemSelectWindow);
    EXPECT_EQ(InterceptEvHnd, 0);
    EXPECT_EQ(PIN, 10);
    // Still 0, so the design counts as not yet set up and asking again gives a first setup.
    EXPECT_EQ(InitSetupFlag, 0);
}

TEST_F(InitialSetupTest, PowerTiedToPemax)
{
    // The preference has to be in place before the sheet opens, so the vented design is built step
    // by step here instead of through OpenFirstSetup.
    Start();
    InputPowerCheck = 1;
    SysSelBtnNum = 3;
    OriginalBoxParametersPass();
    InitItemBoxParameters();
    // None of this window's controls is used in the test, so an empty one of 460 by 300 is enough
    // for the sheet to hang on.
    OpenWindow(SystemSelectWindow, {.title = PString("System Select"),
                                    .content = RectLTRB(100, 100, 560, 400),
                                    .windowClass = WindowClass::Document});
    InitialSetupWnd();
    EXPECT_EQ(FieldText(InitialSetupSheet, 107), " 100");
    EXPECT_FALSE(Enabled(InitialSetupSheet, 107));
    EXPECT_FALSE(Enabled(InitialSetupSheet, 21));
    // With field 107 locked, editing starts in 108.
    EXPECT_EQ(edtFldID, 108);
    Type(InitialSetupSheet, 108, "22");
    Hit(InitialSetupSheet, 105);
    EXPECT_TRUE(IsOpen(ResponseWindow));
    EXPECT_EQ(PIN, PEMX);
    EXPECT_EQ(LVP, 22);
}

// Once a design has its setup, the sheet hangs on the response window: the power alone for an
// infinite baffle or a closed box, the power and the port for a vented box.
TEST_F(InitialSetupTest, LaterSetupsOnTheResponseWindow)
{
    OpenDesign(2, 10);
    OpenFromMenu();
    ASSERT_TRUE(IsOpen(InitialSetupSheet));
    EXPECT_EQ(platform::test::window(InitialSetupSheet)->parentWidget(),
              platform::test::window(ResponseWindow));
    EXPECT_EQ(ContentSize(InitialSetupSheet), QSize(300, 180));
    EXPECT_EQ(platform::test::control(InitialSetupSheet, 108), nullptr);
    SetOutputWindow(InitialSetupSheet);
    EXPECT_EQ(ButtonTextString(23), PString("Pemax Ref."));
    EXPECT_EQ(Geometry(InitialSetupSheet, 105), Rect(190, 140, 260, 160));
    EXPECT_EQ(Geometry(InitialSetupSheet, 51), Rect(0, 117, 300, 127));
    Grab(InitialSetupSheet, "initial_setup_power");
    Type(InitialSetupSheet, 107, "abc");
    Hit(InitialSetupSheet, 105);
    EXPECT_TRUE(IsOpen(InitialSetupSheet));
    EXPECT_EQ(FieldText(InitialSetupSheet, 107), " 10");
    Type(InitialSetupSheet, 107, "20");
    Key(InitialSetupSheet, CharCode::Enter);
    EXPECT_FALSE(IsOpen(InitialSetupSheet));
    EXPECT_EQ(PIN, 20);
    EXPECT_TRUE(platform::test::menu(kResponseMenu)->enabled);
    platform::test::reset();

    OpenDesign(3, 10);
    OpenFromMenu();
    EXPECT_EQ(ContentSize(InitialSetupSheet), QSize(300, 290));
    SetOutputWindow(InitialSetupSheet);
    EXPECT_EQ(ButtonTextString(53), PString("Vent design is initialized !"));
    EXPECT_EQ(Geometry(InitialSetupSheet, 105), Rect(190, 250, 260, 270));
    Grab(InitialSetupSheet, "initial_setup_power_and_port");
    Type(InitialSetupSheet, 107, "30");
    Type(InitialSetupSheet, 108, "25");
    Hit(InitialSetupSheet, 106);
    EXPECT_FALSE(IsOpen(InitialSetupSheet));
    EXPECT_EQ(PIN, 10);
    EXPECT_EQ(LVP, 20);
    EXPECT_TRUE(platform::test::menu(kResponseMenu)->enabled);
    OpenFromMenu();
    Type(InitialSetupSheet, 108, "25");
    Hit(InitialSetupSheet, 105);
    EXPECT_EQ(LVP, 25);
    // The duct is never shorter than the baffle, and the vent is sized again for the new port.
    EXPECT_EQ(LVD, 45);
    EXPECT_EQ(CircPortLV1, 25);
    EXPECT_EQ(RectPortLV1, 25);
}

// With the preference off a design starts without the sheet; asked for later, the first setup
// hangs on the response window, since System Select is closed by then.
TEST_F(InitialSetupTest, FirstSetupAskedForFromTheDesign)
{
    Start();
    SysSelBtnNum = 3;
    OriginalBoxParametersPass();
    InitItemBoxParameters();
    // No sheet has run to fill PIN, so it is taken from the preferred power before the response
    // window is shown.
    PIN = InputPower;
    ResponseWndDisp();
    MenuResponseWnd();
    // Precondition: once the flag is 1, the 290 high later setup opens instead of the 255 high
    // first one expected below.
    ASSERT_EQ(InitSetupFlag, 0);
    OpenFromMenu();
    ASSERT_TRUE(IsOpen(InitialSetupSheet));
    EXPECT_TRUE(platform::test::window(InitialSetupSheet)->isVisible());
    EXPECT_EQ(platform::test::window(InitialSetupSheet)->parentWidget(),
              platform::test::window(ResponseWindow));
    EXPECT_EQ(ContentSize(InitialSetupSheet), QSize(300, 255));
    Type(InitialSetupSheet, 108, "24");
    Key(InitialSetupSheet, CharCode::Return);
    EXPECT_FALSE(IsOpen(InitialSetupSheet));
    EXPECT_EQ(LVP, 24);
    EXPECT_EQ(InitSetupFlag, 1);
    EXPECT_EQ(InterceptEvHnd, 0);
    EXPECT_TRUE(platform::test::menu(kResponseMenu)->enabled);
}

class VentSetupTest : public InitialSetupTest {
  protected:
    // Menu item 1 opens the Vent Design sheet, and its button 324 puts the setup sheet on top. A
    // failing ASSERT leaves only this helper, not the test that called it.
    void OpenVentSetup(double power)
    {
        OpenDesign(3, power);
        ASSERT_TRUE(Choose(kVentMenu, 1));
        Hit(VentDesignSheet, 324);
        QCoreApplication::processEvents();
        ASSERT_TRUE(IsOpen(VentInitialSetupSheet));
    }
};

// Both values go back, with a beep and the alert on the setup sheet.
TEST_F(VentSetupTest, RefusesTooSmallValuesWithAnAlert)
{
    OpenVentSetup(2);
    EXPECT_EQ(platform::test::window(VentInitialSetupSheet)->parentWidget(),
              platform::test::window(VentDesignSheet));
    EXPECT_EQ(ContentSize(VentInitialSetupSheet), QSize(300, 290));
    SetOutputWindow(VentInitialSetupSheet);
    EXPECT_EQ(ButtonTextString(21), PString("Enter Electrical Input Power"));
    EXPECT_EQ(Geometry(VentInitialSetupSheet, 21), Rect(67, 20, 250, 36));
    EXPECT_NE(platform::test::control(VentInitialSetupSheet, 52), nullptr);
    Grab(VentInitialSetupSheet, "initial_setup_vent");

    // The power is at fault first, then the thickness, then both. The valid partner, 25 or 5, is
    // dropped too, whereas the first setup keeps it. Two bad values still give one beep.
    for (const auto& [power, thickness] :
         {std::pair{"0.4", "25"}, std::pair{"5", "2.99"}, std::pair{"abc", "abc"}}) {
        const int beeps = Beeps();
        Type(VentInitialSetupSheet, 107, power);
        Type(VentInitialSetupSheet, 108, thickness);
        Key(VentInitialSetupSheet, CharCode::Return);
        QCoreApplication::processEvents();
        ASSERT_TRUE(IsOpen(VentInitialSetupSheet));
        EXPECT_EQ(Beeps(), beeps + 1);
        EXPECT_EQ(PIN, 2);
        EXPECT_EQ(LVP, 20);
        EXPECT_EQ(FieldText(VentInitialSetupSheet, 107), " 2");
        EXPECT_EQ(FieldText(VentInitialSetupSheet, 108), " 20");
        const PromptRequest alert = Prompts().back();
        EXPECT_EQ(alert.parent, VentInitialSetupSheet);
        EXPECT_EQ(alert.message, "ALERT!   Entered numerical value is too small.");
        EXPECT_EQ(alert.informative, "Enter larger value.");
    }

    // 7 is large enough to be accepted, so the unchanged PIN comes from the cancel and not from a
    // refusal.
    Type(VentInitialSetupSheet, 107, "7");
    Hit(VentInitialSetupSheet, 106);
    EXPECT_FALSE(IsOpen(VentInitialSetupSheet));
    EXPECT_TRUE(IsOpen(VentDesignSheet));
    EXPECT_EQ(CurrentOutputWindow(), VentDesignSheet);
    EXPECT_EQ(PIN, 2);
    EXPECT_EQ(LVP, 20);
}

// Every setup sheet takes a power or a thickness only when the automatic sizing gives a finite
// vent for it, and refuses it like a too small one otherwise: the first setup (layout A), a later
// one on a vented design (layout C) and the Vent Design sheet's own (window 3). The level of
// 1e300 W from the test driver's 2.501 % overflows, so no air velocity can be judged; a port of
// 1e308 mm in the 86 L box tuned to 40 Hz has no finite area, one of 1e300 mm has.
TEST_F(VentSetupTest, ValuesWithoutAFiniteVentAreRefusedEverywhere)
{
    const double b = 345.0 * 345.0 / (16 * vent_check::kPi) / (40.0 * 40.0 * 86.0);
    const auto portArea = [b](double L) {
        return vent_check::CircleArea((0.85 + std::sqrt(0.85 * 0.85 + 4 * b * L)) / (2 * b));
    };
    ASSERT_FALSE(std::isfinite(1e300 * 0.02501 / 1e-12 / (2 * vent_check::kPi)));
    ASSERT_FALSE(std::isfinite(portArea(1e308)));
    ASSERT_TRUE(std::isfinite(portArea(1e300)));

    enum Route { FirstSetup, LaterSetup, VentSetup };
    const struct {
        const char* power;
        const char* thickness;
        bool accepted;
    } values[] = {{"1e300", "20", false}, {"1e308", "20", false}, {"nan", "20", false},
                  {"10", "1e308", false}, {"10", "nan", false},   {"10", "1e300", true}};
    for (const Route route : {FirstSetup, LaterSetup, VentSetup})
        for (const auto& v : values) {
            SCOPED_TRACE(std::to_string(route) + ": " + v.power + " W, " + v.thickness + " mm");
            Reset();
            WindowNumber sheet = InitialSetupSheet;
            if (route == FirstSetup) {
                OpenFirstSetup(3, 10);
            } else if (route == LaterSetup) {
                OpenDesign(3, 10);
                OpenFromMenu();
            } else {
                OpenVentSetup(10);
                sheet = VentInitialSetupSheet;
            }
            ASSERT_TRUE(IsOpen(sheet));
            const int beeps = Beeps();
            Type(sheet, 107, v.power);
            Type(sheet, 108, v.thickness);
            Key(sheet, CharCode::Return);
            QCoreApplication::processEvents();
            if (!v.accepted) {
                EXPECT_TRUE(IsOpen(sheet));
                EXPECT_EQ(Beeps(), beeps + 1);
                EXPECT_EQ(PIN, 10);
                EXPECT_EQ(LVP, 20);
                EXPECT_EQ(InputPower, 10);
                continue;
            }
            EXPECT_FALSE(IsOpen(sheet));
            EXPECT_EQ(LVP, 1e300);
            EXPECT_EQ(LVD, 1e300);
            // The design's vent was sized for the thick baffle, and is finite.
            EXPECT_EQ(CircPortLV1, 1e300);
            EXPECT_TRUE(std::isfinite(CircPortSV1) && std::isfinite(RectPortWV1) &&
                        std::isfinite(CircDuctSV1));
        }
}

// An accepted setup keeps the power as the preferred one, sets the duct's minimum length and
// sizes the committed vent again before the Vent Design sheet opens on it.
TEST_F(VentSetupTest, AcceptedSetupSizesTheVentAgain)
{
    OpenVentSetup(2);
    // Three vents are chosen in the working copy only. The count of 1 after the setup shows that
    // the working copy is filled again from the committed vent, so this choice is lost.
    Choose(VentDesignSheet, 313, 3);
    Type(VentInitialSetupSheet, 107, "1.5");
    Type(VentInitialSetupSheet, 108, "30");
    Hit(VentInitialSetupSheet, 105);
    QCoreApplication::processEvents();
    EXPECT_FALSE(IsOpen(VentInitialSetupSheet));
    ASSERT_TRUE(IsOpen(VentDesignSheet));
    EXPECT_EQ(PIN, 1.5);
    EXPECT_EQ(InputPower, 1.5);
    EXPECT_EQ(LVP, 30);
    EXPECT_EQ(LVD, 50);
    EXPECT_EQ(CircVentNum, 1);
    EXPECT_EQ(CircVentNum1, 1);
    EXPECT_EQ(VentForm1, 1);
    // The port through the 30 mm baffle passes at 1.5 W: relation A for one port of that length.
    EXPECT_EQ(CircVentRadio1, 1);
    // The tolerance covers the rounding of committed sizes to the hundredth, which moves the
    // diameter by at most 0.005 mm.
    EXPECT_NEAR(CircPortDV1, vent_check::RelationADiameter(30, 0.85), 0.01);
    EXPECT_EQ(CircPortLV1, 30);
    EXPECT_EQ(CircDuctLV1, 50);
    EXPECT_EQ(InterceptEvHnd, 1);

    // The sheet's Cancel keeps the new sizing: it belongs to the accepted setup.
    const double port = CircPortDV1;
    Key(VentDesignSheet, CharCode::Escape);
    EXPECT_EQ(CircPortDV1, port);
    EXPECT_EQ(CircVentNum1, 1);
}

} // namespace
} // namespace orvanta::testing
