/*
 * Exercises the window where the kind of enclosure is chosen, from start-up through to the
 * response window, and the ways back to it. A test brings the program to System Select, sets or
 * clicks a system number from 1 to 3, then confirms or leaves. Confirming checks the driver's
 * limits and may show the Initial Setup sheet before the response window opens. Choices, flags and
 * design values are global variables, so the looping tests that start designs call Reset first,
 * and some tests write those variables directly to reach a case quickly. Preferences have to be
 * stored before start-up to take effect.
 */
#include "tests/dialogs/DialogsTestSupport.h"
#include "tests/platform/PlatformTestMain.h"

#include "dialogs/SystemSelect.h"
#include "model/DocumentState.h"
#include "model/DriverParameters.h"
#include "model/EnclosureDesign.h"
#include "model/FilterDesign.h"
#include "model/SharedDefaults.h"
#include "model/SystemType.h"
#include "model/VentDesign.h"
#include "platform/Menus.h"
#include "platform/PrefsStore.h"
#include "shell/AppLinkState.h"
#include "shell/InitMenu.h"
#include "shell/InterfaceState.h"

#include <QLabel>
#include <QTest>
#include <QWindow>

#include <functional>
#include <string>

using namespace orvanta;
namespace seam = orvanta::platform::test;

namespace {

// System 1 is the infinite baffle, 2 the closed box and 3 the vented box, and the expected design
// values differ accordingly.
class SystemSelectTest : public orvanta::testing::DialogTest {
  protected:
    // The image views in the group box of the three panels.
    static int PanelViews()
    {
        QWidget* group = seam::control(SystemSelectWindow, 10);
        return group ? int(group->findChildren<QLabel*>().size()) : -1;
    }

    // After "Select": the Initial Setup sheet of a first design, when it comes, is accepted as
    // it stands; the File menu is greyed while it is up.
    static void AcceptInitialSetup()
    {
        // The sheet is optional here because it depends on a preference and on whether a setup was
        // accepted before. Queued Qt events are run after Return so that a caller can look for the
        // response window straight away.
        if (FindWindowByNumber(InitialSetupSheet)) {
            EXPECT_FALSE(MenuEnabled(kFileMenu));
            orvanta::testing::PressReturn(InitialSetupSheet);
            QCoreApplication::processEvents();
        }
    }

    // The list of prompts keeps growing during a test, so callers compare its size before and
    // after an action.
    static std::size_t Prompts() { return seam::prompts().size(); }
};

// The middle of each panel, in window coordinates.
constexpr int kPanelH[] = {0, 95, 230, 365};

TEST_F(SystemSelectTest, NewDesignOfEachSystemFromStartUpToTheResponseWindow)
{
    for (int system : {1, 2, 3}) {
        SCOPED_TRACE("system " + std::to_string(system));
        Reset();
        StartToSystemSelect();
        ASSERT_TRUE(FindWindowByNumber(SystemSelectWindow));
        EXPECT_EQ(CopyWindowTitleAsCFString(FindWindowByNumber(SystemSelectWindow)).utf8(), "System Select");
        // ButtonTextString reads from the current output window, so that window has to be selected
        // first.
        SetOutputWindow(SystemSelectWindow);
        EXPECT_EQ(ButtonTextString(22), PString("Model Name : Test20-04"));
        // On this route from start-up the driver database button is disabled; the test that brings
        // in a driver from the database expects it enabled.
        EXPECT_FALSE(seam::control(SystemSelectWindow, 104)->isEnabled());

        // The click picks a panel although the handler reports it as not handled, so the pick is
        // judged by SysSelBtnNum and not by the result code.
        EXPECT_EQ(Click(SystemSelectWindow, kPanelH[system], 110), eventNotHandledErr);
        EXPECT_EQ(SysSelBtnNum, system);
        EXPECT_EQ(Hit(SystemSelectWindow, 102), noErr);
        AcceptInitialSetup();

        ASSERT_TRUE(FindWindowByNumber(ResponseWindow));
        EXPECT_FALSE(FindWindowByNumber(SystemSelectWindow));
        EXPECT_EQ(OpenWndNum, ResponseWindow);
        EXPECT_EQ(InitSetupFlag, 1);
        EXPECT_EQ(PIN, PEMX); // the preference "Input Power is Set Same as Pemax"
        EXPECT_EQ(PDB, 6.0);
        EXPECT_GT(R1, 0);
        if (system == 2) {
            EXPECT_GT(VB, 0);
        }
        // The comparison works both ways: a vented design needs both VB1 and FB1 above zero, and
        // the other two systems must not have both.
        EXPECT_EQ(system == 3, VB1 > 0 && FB1 > 0);
        EXPECT_EQ(CopyWindowTitleAsCFString(RespWndRef).utf8(), "Response");
        EXPECT_TRUE(MenuEnabled(kResponseMenu));
        EXPECT_TRUE(ItemEnabled(kFileMenu, 1));
        // The Vent menu belongs to the vented box, so it stays disabled for systems 1 and 2.
        EXPECT_EQ(MenuEnabled(kVentMenu), system == 3);
    }
}

TEST_F(SystemSelectTest, QtsAndVasOutsideTheirLimitsRaiseTheirAlerts)
{
    // The limits are tested on the unrounded value, but the alert shows it rounded to three
    // decimals. A Qts of 0.0899 is therefore refused while the text reads 0.09, and a Vas of
    // 0.0002 reads 0. The upper Qts limit depends on the system: 1.201 passes for system 3, while
    // 0.85 is already too large for system 2.
    struct Case {
        int system;
        double qts;
        double vas;
        const char* message; // none: accepted
        const char* informative;
    };
    // Values below 2^-7 are written in exponent form, without the blank.
    const Case cases[] = {
        {1, 0.09, 100, nullptr, nullptr},
        {1, 0.08, 100, "ALERT!   Uncalculate.  Qts is too small.",
         "Select larger Qts unit.  ( Available Qts  \u2265 0.09 )\rCurrent Qts =  0.08"},
        {3, 0.0899, 100, "ALERT!   Uncalculate.  Qts is too small.",
         "Select larger Qts unit.  ( Available Qts  \u2265 0.09 )\rCurrent Qts =  0.09"},
        {1, 0.801, 100, nullptr, nullptr},
        {1, 0.8012, 100, "ALERT!   Uncalculate.  Qts is too Large.",
         "Select smaller Qts unit.  ( Available Qts \u2264 0.8 )\rCurrent Qts =  0.801"},
        {2, 0.801, 100, nullptr, nullptr},
        {2, 0.85, 100, "ALERT!   Uncalculate.  Qts is too Large.",
         "Select smaller Qts unit.  ( Available Qts \u2264 0.8 )\rCurrent Qts =  0.85"},
        {3, 1.201, 100, nullptr, nullptr},
        {3, 1.25, 100, "ALERT!   Uncalculate.  Qts is too Large.",
         "Select smaller Qts unit.  ( Available Qts \u2264 1.2 )\rCurrent Qts =  1.25"},
        {2, 0.4, 0.0011, nullptr, nullptr},
        {2, 0.4, 0.001, "ALERT!   Uncalculate.  Vas is too small.",
         "Select larger Vas unit.  ( Available Vas  \u2265 0.001 Liter )\rCurrent Vas = 1e-03 Liter"},
        {3, 0.4, 0.0002, "ALERT!   Uncalculate.  Vas is too small.",
         "Select larger Vas unit.  ( Available Vas  \u2265 0.001 Liter )\rCurrent Vas =  0 Liter"},
        {1, 0.4, 0.0002, nullptr, nullptr}, // the infinite baffle has no box for Vas to fill
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("system " + std::to_string(c.system) + " Qts " + std::to_string(c.qts) + " Vas " +
                     std::to_string(c.vas));
        Reset();
        StartToDefaultParameters();
        // The driver values are written directly and must be in place before control 100 leaves
        // the default parameters for System Select.
        QTS2 = c.qts;
        VAS2 = c.vas;
        Hit(DefaultParametersWindow, 100);
        SysSelBtnNum = c.system;
        const std::size_t before = Prompts();
        Key(SystemSelectWindow, CharCode::Return);
        if (!c.message) {
            EXPECT_EQ(Prompts(), before);
            // Either window proves acceptance, since the setup sheet may come before the response
            // window.
            EXPECT_TRUE(FindWindowByNumber(InitialSetupSheet) || FindWindowByNumber(ResponseWindow));
            continue;
        }
        // This has to be an ASSERT: without a new prompt, back() would read an older one or an
        // empty list.
        ASSERT_EQ(Prompts(), before + 1);
        const PromptRequest alert = seam::prompts().back();
        EXPECT_EQ(alert.parent, SystemSelectWindow);
        EXPECT_EQ(alert.alertType, AlertType::Caution);
        EXPECT_EQ(alert.message, c.message);
        EXPECT_EQ(alert.informative, c.informative);
        EXPECT_EQ(alert.buttons, std::vector<std::string>{"OK"});
        // Nothing else changed: the window waits for another driver or system.
        EXPECT_TRUE(FindWindowByNumber(SystemSelectWindow));
        EXPECT_FALSE(FindWindowByNumber(ResponseWindow));
        EXPECT_FALSE(FindWindowByNumber(InitialSetupSheet));
        EXPECT_EQ(SysSelBtnNum, c.system);
        EXPECT_EQ(RespWndFlag, 0);
    }
}

TEST_F(SystemSelectTest, ClicksPickOnlyInsideThePanelsAndADoubleClickConfirms)
{
    StartToSystemSelect();
    // Both variables are set together, because the window keeps the previous choice equal to the
    // current one between clicks.
    SysSelBtnNum = PreSysSelBtnNum = 2;
    struct Case {
        int h, v;
        int picked; // 0: nothing picked, nothing redrawn
    };
    // Points on the edges count as inside: the first panel takes h from 35 to 155 and v from 35 to
    // 189. The gaps, such as h 160, and the rows 34 and 190 pick nothing.
    const Case cases[] = {
        {35, 35, 1},  {155, 189, 1}, {160, 100, 0}, {170, 35, 2},  {290, 100, 2}, {305, 189, 3},
        {425, 35, 3}, {300, 100, 0}, {100, 34, 0},  {100, 190, 0}, {430, 100, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("at " + std::to_string(c.h) + ", " + std::to_string(c.v));
        const int before = SysSelBtnNum;
        const int views = PanelViews();
        Click(SystemSelectWindow, c.h, c.v);
        EXPECT_EQ(SysSelBtnNum, c.picked ? c.picked : before);
        EXPECT_EQ(PreSysSelBtnNum, SysSelBtnNum);
        // A pick redraws two frames and two pictures on top of the others.
        EXPECT_EQ(PanelViews(), views + (c.picked ? 4 : 0));
        // A click within the rows 35 to 189 uses up the position even between two panels, leaving
        // mouseH at 0. At (100, 34) it keeps the value 100.
        EXPECT_EQ(mouseH, c.picked || (c.v >= 35 && c.v <= 189) ? 0 : c.h);
    }
    EXPECT_TRUE(FindWindowByNumber(SystemSelectWindow));

    // A double click between the panels does nothing; on a panel it picks and confirms.
    Click(SystemSelectWindow, 160, 100, 2);
    EXPECT_TRUE(FindWindowByNumber(SystemSelectWindow));
    Click(SystemSelectWindow, 230, 100, 1);
    Click(SystemSelectWindow, 230, 100, 2);
    // The double click flag must be cleared once used, so that it does not carry over to a later
    // click.
    EXPECT_EQ(DoubleClick, 0);
    AcceptInitialSetup();
    EXPECT_TRUE(FindWindowByNumber(ResponseWindow));
    EXPECT_EQ(SysSelBtnNum, 2);
}

TEST_F(SystemSelectTest, ArrowKeysStepAndWrap)
{
    StartToSystemSelect();
    SysSelBtnNum = PreSysSelBtnNum = 1;
    // From 1, left wraps to 3 and goes on to 2; right returns to 3 and wraps to 1. Up and down
    // leave the choice at 1.
    const std::pair<std::uint8_t, int> steps[] = {
        {CharCode::LeftArrow, 3},  {CharCode::LeftArrow, 2}, {CharCode::RightArrow, 3},
        {CharCode::RightArrow, 1}, {CharCode::UpArrow, 1},   {CharCode::DownArrow, 1},
    };
    for (const auto& [key, system] : steps) {
        const int views = PanelViews();
        EXPECT_EQ(Key(SystemSelectWindow, key), noErr);
        EXPECT_EQ(SysSelBtnNum, system);
        EXPECT_EQ(PreSysSelBtnNum, system);
        EXPECT_EQ(PanelViews(), views + (key == CharCode::UpArrow || key == CharCode::DownArrow ? 0 : 4));
    }
    // A letter is passed on as not handled, unlike the up and down arrows, which are taken without
    // any effect.
    EXPECT_EQ(Key(SystemSelectWindow, 'a'), eventNotHandledErr);
    Grab(SystemSelectWindow, "system_select");
}

TEST_F(SystemSelectTest, CancelEscapeAndTheCloseBoxLeaveWithoutADesign)
{
    // The routes are kept as functions so that the same checks on windows, menus and beeps run
    // after every one of them.
    const std::function<void()> ways[] = {
        [] { EXPECT_EQ(Hit(SystemSelectWindow, 103), noErr); },
        [] { EXPECT_EQ(Key(SystemSelectWindow, CharCode::Escape), noErr); },
        [] {
            EventRecord close;
            close.eventClass = EventClass::Window;
            close.kind = EventKind::WindowClose;
            EXPECT_EQ(seam::sendWindowEvent(SystemSelectWindow, close), noErr);
        },
        // File > Close by its key, which closes the design's windows.
        [] {
            // The shortcut is sent to the underlying QWindow, so it takes the route of a key press
            // in Qt instead of the Key helper used for Escape. In Qt, ControlModifier means the
            // Command key on macOS.
            QTest::keyClick(seam::window(SystemSelectWindow)->windowHandle(), Qt::Key_W, Qt::ControlModifier);
            QCoreApplication::processEvents();
        },
    };
    for (const auto& leave : ways) {
        Reset();
        StartToSystemSelect();
        leave();
        EXPECT_FALSE(FindWindowByNumber(SystemSelectWindow));
        EXPECT_FALSE(FindWindowByNumber(ResponseWindow));
        EXPECT_EQ(OpenWndNum, 0);
        EXPECT_EQ(Beeps(), 0);
        // The bar that offers a new design or a document.
        EXPECT_TRUE(ItemEnabled(kFileMenu, 1));
        EXPECT_TRUE(ItemEnabled(kFileMenu, 2));
        // Item 3 is Close, which has nothing to act on once the window is gone.
        EXPECT_FALSE(ItemEnabled(kFileMenu, 3));
        EXPECT_TRUE(ItemEnabled(kMiscMenu, 1));
        // And a new design starts from there.
        EXPECT_EQ(Command(kMiscMenu, 1), noErr);
        EXPECT_TRUE(FindWindowByNumber(SystemSelectWindow));
    }
}

// With no window of a design open, File > Close only beeps.
TEST_F(SystemSelectTest, CloseWithoutAWindowOfADesignBeeps)
{
    StartToSystemSelect();
    // The window is closed directly, and InitMenu12 then sets up a menu bar with Close enabled.
    // That gives the combination under test: an enabled item with no design window to close.
    CloseWindow(SystemSelectWindow);
    InitMenu12();
    QCoreApplication::processEvents();
    ASSERT_TRUE(ItemEnabled(kFileMenu, 3));
    // No design window is left to take the key, so it goes to the window that hosts the menus.
    QTest::keyClick(seam::menuHost()->windowHandle(), Qt::Key_W, Qt::ControlModifier);
    EXPECT_EQ(Beeps(), 1);
}

TEST_F(SystemSelectTest, ADesignIsLeftForANewOneByTheArrowNewAndSystemSelect)
{
    const std::function<void()> ways[] = {
        [] { EXPECT_EQ(Hit(ResponseWindow, 201), noErr); },
        [] { EXPECT_TRUE(seam::chooseMenuItem(kFileMenu, 1)); },
        [] { EXPECT_TRUE(seam::chooseMenuItem(kMiscMenu, 1)); },
    };
    for (const auto& leave : ways) {
        Reset();
        StartWithDesign();
        // The flags are raised beforehand so that finding them at 0 afterwards shows that leaving
        // the design cleared them.
        SaveAsFlag = 1;
        FileOpenFlag = 1;
        leave();
        QCoreApplication::processEvents();
        EXPECT_FALSE(FindWindowByNumber(ResponseWindow));
        ASSERT_TRUE(FindWindowByNumber(SystemSelectWindow));
        EXPECT_EQ(RespWndFlag, 0);
        EXPECT_EQ(SaveAsFlag, 0);
        EXPECT_EQ(FileOpenFlag, 0);
        EXPECT_TRUE(MenuEnabled(kFileMenu));
        EXPECT_FALSE(MenuEnabled(kResponseMenu));

        // The setup was accepted for the first design: the next one opens at once.
        SysSelBtnNum = 3;
        // There is no Reset between the two designs, so the accepted setup still counts, and VB1
        // above zero shows that the second design was computed as a vented box.
        Hit(SystemSelectWindow, 102);
        EXPECT_FALSE(FindWindowByNumber(InitialSetupSheet));
        EXPECT_TRUE(FindWindowByNumber(ResponseWindow));
        EXPECT_GT(VB1, 0);
    }

    // With unsaved changes the prompt decides first: the design stays for now.
    Reset();
    StartWithDesign();
    DirtyFlag = 1;
    // The event is sent directly, and the test runs no queued events before its checks. They
    // therefore see the moment at which the prompt has not been answered and both windows are
    // unchanged.
    EventRecord hit;
    hit.eventClass = EventClass::Control;
    hit.kind = EventKind::ControlHit;
    EXPECT_EQ(seam::sendControlEvent(ResponseWindow, 201, hit), noErr);
    EXPECT_TRUE(FindWindowByNumber(ResponseWindow));
    EXPECT_FALSE(FindWindowByNumber(SystemSelectWindow));
}

TEST_F(SystemSelectTest, WithoutTheSetupSheetTheFirstDesignTakesTheDefaultPower)
{
    // With 0 the stored power of 25 applies; with 1 the power follows the driver's Pemax of 100.
    for (std::int32_t pemax : {0, 1}) {
        Reset();
        // These preferences must be written and synchronized before StartToSystemSelect, because
        // the start reads them.
        CFPrefsSetLong("InitSetupCheck", 0);
        CFPrefsSetLong("InputPowerCheck", pemax);
        CFPrefsSetDbl("InputPower", 25.0);
        CFPrefsAppSynchronize();
        StartToSystemSelect();
        SysSelBtnNum = 3;
        Hit(SystemSelectWindow, 102);
        EXPECT_FALSE(FindWindowByNumber(InitialSetupSheet));
        ASSERT_TRUE(FindWindowByNumber(ResponseWindow));
        EXPECT_EQ(PIN, pemax == 1 ? 100.0 : 25.0);
        // The vent was sized for that power, not for none.
        EXPECT_GT(CircPortDV1 + CircDuctDV1, 0);
    }
}

TEST_F(SystemSelectTest, DriverFromTheDatabaseStartsANewDesign)
{
    Start();
    // Name and Qts are set as the pending driver after the start; opening System Select must then
    // copy QTS2 into the working QTS.
    s_SP2 = "Woofer 8";
    QTS2 = 0.35;
    SaveAsFlag = 1;
    // Opening the window by this function, without the default parameters before it, is what marks
    // the driver as coming from the database: AppClickOpnFlag becomes 1, and a SaveAsFlag left
    // from before is cleared.
    OpenSystemSelectWnd();
    ASSERT_TRUE(FindWindowByNumber(SystemSelectWindow));
    EXPECT_EQ(s_MasgMenu, PString("BootOrvn"));
    EXPECT_EQ(AppClickOpnFlag, 1);
    EXPECT_EQ(SaveAsFlag, 0);
    EXPECT_EQ(QTS, 0.35);
    SetOutputWindow(SystemSelectWindow);
    EXPECT_EQ(ButtonTextString(22), PString("Model Name : Woofer 8"));
    // The driver database can be asked for another driver now.
    EXPECT_TRUE(seam::control(SystemSelectWindow, 104)->isEnabled());
    EXPECT_TRUE(ItemEnabled(kMiscMenu, 3));
    EXPECT_EQ(Hit(SystemSelectWindow, 104), noErr);
}

} // namespace
