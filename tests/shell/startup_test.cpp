/*
 * Launches the shell in the test process and checks the state it leaves: global design records,
 * menus, windows, pending timers, prompts and stored preferences. Preferences that a test depends
 * on are written before the launch, because start-up is what loads them. Start-up itself ends with
 * no design shown; a pending timer then opens the parameters window, and walking through that
 * leads to the response window. Tests therefore stop at the stage they need: Start leaves the
 * timer pending, while StartWithDesign carries on to a finished design. The seam functions fire
 * the timers and read menus and prompts, so no event loop is run here.
 */
#include "tests/platform/PlatformTestMain.h"
#include "tests/shell/ShellStart.h"

#include "documents/SavePrompts.h"
#include "model/AlertHook.h"
#include "model/DocumentState.h"
#include "model/DriverParameters.h"
#include "model/EnclosureDesign.h"
#include "model/FilterDesign.h"
#include "model/FilterFunc.h"
#include "model/PhysicalConstants.h"
#include "model/ResponseKind.h"
#include "model/ResponseView.h"
#include "model/SharedDefaults.h"
#include "model/SystemType.h"
#include "model/VentDesign.h"
#include "platform/Bundle.h"
#include "platform/Controls.h"
#include "platform/Drawing.h"
#include "platform/Menus.h"
#include "platform/NumberText.h"
#include "platform/PrefsStore.h"
#include "platform/Windows.h"
#include "shell/AppLinkState.h"
#include "shell/InitMenu.h"
#include "shell/InterfaceState.h"
#include "shell/Prefs.h"

#include <QApplication>
#include <QSettings>

#include <cmath>
#include <functional>

#include <string>

using namespace orvanta;
namespace seam = orvanta::platform::test;

namespace {

class StartupTest : public orvanta::testing::ShellTest {
  protected:
    static bool MenuEnabled(MenuID id) { return seam::menu(id).value_or(seam::MenuInfo{}).enabled; }

    // Items are numbered from 1, so item 1 reads items[0]. The caller must pass at least 1; an
    // absent menu or a number past the end gives false.
    static bool ItemEnabled(MenuID id, int item)
    {
        const auto menu = seam::menu(id);
        return menu && item <= int(menu->items.size()) && menu->items[std::size_t(item - 1)].itemEnabled;
    }

    static bool AnyChecked(MenuID id)
    {
        const auto menu = seam::menu(id);
        // The loop's range is a member of the temporary that value_or returns, which keeps that
        // whole temporary alive until the loop ends. An absent menu counts as having nothing
        // checked.
        for (const auto& item : menu.value_or(seam::MenuInfo{}).items)
            if (item.checked)
                return true;
        return false;
    }
};

// The platform is set up once, before start-up: start-up does not set it up again, which would
// replace the style under the windows that exist.
TEST_F(StartupTest, StartUpLeavesThePlatformAsItWasSetUp)
{
    Start();
    // The pointer is compared, not the look, so even a new style of the same kind would fail the
    // test.
    const QStyle* style = QApplication::style();
    RestoreStartupState();
    StartUp();
    EXPECT_EQ(QApplication::style(), style);
}

TEST_F(StartupTest, StartUpLeavesTheNoDesignStateAndOneTimer)
{
    // Stored before Start, since the vent item checked below depends on the value that start-up
    // loads.
    CFPrefsSetLong("SysSelBtnNum", 3);
    CFPrefsAppSynchronize();
    Start();

    EXPECT_EQ(C, 345.0);
    EXPECT_EQ(LO, 1.18);
    EXPECT_EQ(s_SP2, PString("Test20-04"));
    EXPECT_EQ(s_Masg, PString("null"));
    EXPECT_EQ(OpenWndNum, 0);
    EXPECT_EQ(DocFileNameCF, "Response");
    EXPECT_FALSE(FindWindowByNumber(ResponseWindow));
    // The one pending timer is what later opens the first window, so until it fires no design is
    // on show.
    EXPECT_EQ(seam::pendingTimerCount(), 1);

    // The menu bar is built after the preferences are loaded (the stored vented box offers its
    // vent item) and before the per-design defaults (no kind carries the mark yet).
    EXPECT_FALSE(MenuEnabled(kFileMenu));
    EXPECT_FALSE(MenuEnabled(kResponseMenu));
    EXPECT_TRUE(ItemEnabled(kVentMenu, 1));
    EXPECT_FALSE(AnyChecked(kResponseMenu));
    EXPECT_EQ(respID, 1);
    EXPECT_EQ(s_Resp, PString("amp"));
    for (MenuID popup : {200, 210, 220, 230, 240, 250})
        EXPECT_TRUE(seam::menu(popup).has_value()) << popup;

    // Help item 2 names the bundle's second manual without its extension.
    const QString manual =
        QSettings(QString::fromStdString(ResourcesDirectory()) + QStringLiteral("/Info.ini"),
                  QSettings::IniFormat)
            .value(QStringLiteral("JapaneseString-1"))
            .toString();
    // Four characters are chopped off below, which is right only for a name that ends in .pdf:
    // "Guide.pdf" gives "Guide".
    ASSERT_TRUE(manual.endsWith(QStringLiteral(".pdf")));
    const auto help = seam::menu(kHelpMenu);
    ASSERT_TRUE(help.has_value());
    EXPECT_EQ(help->items[1].text, manual.chopped(4).toStdString());
    EXPECT_TRUE(help->items[1].itemEnabled);

    // The command handler is in place.
    EventRecord relative;
    relative.eventClass = EventClass::Command;
    relative.kind = EventKind::CommandProcess;
    relative.command.menuID = kViewMenu;
    relative.command.menuItem = 2;
    EXPECT_EQ(seam::sendCommand(relative), noErr);
    // The command's effect is read from the global it sets: item 2 of the View menu leaves magni
    // at 2.
    EXPECT_EQ(magni, 2);
}

TEST_F(StartupTest, StartUpTimerShowsTheFirstDesignOfEachSystem)
{
    for (std::int32_t system : {1, 2, 3}) {
        SCOPED_TRACE("system " + std::to_string(system));
        CFPrefsSetLong("SysSelBtnNum", system);
        CFPrefsAppSynchronize();
        // The system number just stored takes effect only through a new launch.
        Restart();
        EXPECT_EQ(seam::firePendingTimers(), 1);
        // The timer opens the parameters window only. The response window comes after
        // WalkNewDesign, whose failure ends the test because the checks below need that window.
        EXPECT_TRUE(FindWindowByNumber(DefaultParametersWindow));
        EXPECT_FALSE(FindWindowByNumber(ResponseWindow));
        ASSERT_TRUE(orvanta::testing::WalkNewDesign());

        ASSERT_TRUE(FindWindowByNumber(ResponseWindow));
        EXPECT_EQ(RespWndRef, FindWindowByNumber(ResponseWindow));
        EXPECT_EQ(OpenWndNum, ResponseWindow);
        EXPECT_EQ(AppClickOpnFlag, 1);
        EXPECT_EQ(s_SP, PString("Test20-04"));
        // With no power preference stored by this test, the design takes PEMX; the next test
        // covers a stored power.
        EXPECT_EQ(PIN, PEMX);
        EXPECT_EQ(PDB, 6.0);
        EXPECT_GT(FPK, 0);
        EXPECT_GT(R1, 0);
        if (system == 2) {
            EXPECT_GT(VB, 0);
        }
        if (system == 3) {
            EXPECT_GT(VB1, 0);
            EXPECT_GT(FB1, 0);
        }
        // Chosen before the text of control 235 is read, so that the reading refers to the
        // response window.
        SetOutputWindow(ResponseWindow);
        EXPECT_EQ(ButtonTextString(235), PString(" 6"));

        EXPECT_TRUE(MenuEnabled(kFileMenu));
        EXPECT_TRUE(MenuEnabled(kResponseMenu));
        EXPECT_TRUE(MenuEnabled(kViewMenu));
        EXPECT_EQ(MenuEnabled(kVentMenu), system == 3);
        EXPECT_TRUE(seam::menu(kResponseMenu)->items[0].checked);
    }
}

TEST_F(StartupTest, FirstDesignTakesThePreferredPowerWhenNotPemax)
{
    CFPrefsSetLong("InputPowerCheck", 0);
    CFPrefsSetDbl("InputPower", 25.0);
    CFPrefsAppSynchronize();
    StartWithDesign();
    EXPECT_EQ(PIN, 25.0);
}

TEST_F(StartupTest, StartUpTimerStandsBackForAMessageOrADocument)
{
    // Three separate signals that something else came first. Any one of them must be enough to
    // keep the timer from opening a window.
    const std::function<void()> firstCame[] = {
        [] { s_Masg = "StopActivateOrvnFromSndl"; },
        [] { FileOpenFlag = 1; },
        [] { AppClickOpnFlag = 1; },
    };
    for (const auto& came : firstCame) {
        Start();
        // Set after the launch and before the timer fires, since the timer looks at these globals
        // when it runs.
        came();
        seam::firePendingTimers();
        EXPECT_FALSE(FindWindowByNumber(DefaultParametersWindow));
        EXPECT_FALSE(FindWindowByNumber(ResponseWindow));
        EXPECT_FALSE(MenuEnabled(kResponseMenu));
    }
}

TEST_F(StartupTest, TimerInstallersKeepOnePendingTimerEach)
{
    StartWithDesign();
    // Starting from zero makes the count below come from the four installs alone: two calls for
    // each of two timers must leave 2 pending, not 4.
    ASSERT_EQ(seam::pendingTimerCount(), 0);
    InstallCarbonTimerShowResponse(0.001, 0);
    InstallCarbonTimerShowResponse(0.001, 0);
    InstallCarbonTimerSelfOpen(1.2, 0);
    InstallCarbonTimerSelfOpen(1.2, 0);
    EXPECT_EQ(seam::pendingTimerCount(), 2);

    // The self-open timer finds the first window shown and does nothing.
    DrawingRecorder::start();
    EXPECT_EQ(seam::firePendingTimers(), 2);
    EXPECT_FALSE(DrawingRecorder::calls().empty());
    DrawingRecorder::stop();
}

TEST_F(StartupTest, RedisplayTimerLeavesTheSystemProfileAlone)
{
    StartWithDesign();
    for (const char* kind : {"amp", "sys"}) {
        s_Resp = kind;
        InstallCarbonTimerShowResponse(0.001, 0);
        DrawingRecorder::start();
        seam::firePendingTimers();
        // Both sides are compared as booleans: for "amp" the record must not be empty (false
        // equals false), for "sys" it must be empty (true equals true).
        EXPECT_EQ(DrawingRecorder::calls().empty(), std::string(kind) == "sys") << kind;
        DrawingRecorder::stop();
    }
}

TEST_F(StartupTest, ModelAlertsReachSheetsOnTheResponseWindow)
{
    StartWithDesign();
    struct Case {
        void (*raise)();
        double qtc;
        const char* message;
        const char* informative;
    };
    // The limit in the text is QTC rounded to three decimals: 1.23456 shows as 1.235 and 0.4014 as
    // 0.401.
    const Case cases[] = {
        {ShowCBQtcLargeAlert, 1.23456, "ALERT!   Unavailable alignment.  Qtc is too Large.",
         "Enter smaller Qtc.  ( Possible Qtc  \u2264  1.235 )"},
        {ShowCBQtcSmallAlert, 0.4014, "ALERT!   Impossible alignment.  Qtc is too small.",
         "Enter larger Qtc.  ( Possible Qtc  \u2265  0.401 )"},
    };
    for (const Case& c : cases) {
        QTC = c.qtc;
        c.raise();
        const auto prompts = seam::prompts();
        ASSERT_FALSE(prompts.empty());
        // Prompts accumulate over the test, so the sheet just raised is the last one.
        const PromptRequest& sheet = prompts.back();
        EXPECT_EQ(sheet.parent, ResponseWindow);
        EXPECT_EQ(sheet.alertType, AlertType::Caution);
        EXPECT_EQ(sheet.message, c.message);
        EXPECT_EQ(sheet.informative, c.informative);
        EXPECT_EQ(sheet.buttons, std::vector<std::string>{"OK"});
    }
}

TEST_F(StartupTest, UnrealisableQtcRaisesItsSheetAndTheDesignGoesOn)
{
    CFPrefsSetLong("SysSelBtnNum", 2);
    CFPrefsAppSynchronize();
    StartWithDesign();
    // Counted first because the launch may already have left prompts; the calculation must add
    // exactly one.
    const std::size_t before = seam::prompts().size();
    CBBoxAlin = 2;
    QTC = 5;
    FilterValueCalc1();
    const auto prompts = seam::prompts();
    ASSERT_EQ(prompts.size(), before + 1);
    EXPECT_EQ(prompts.back().message, "ALERT!   Unavailable alignment.  Qtc is too Large.");
    // Clamped to 1.0, the box of that target (HH 2.7372, 15.40 litres) has a Qtc of 1.00000002.
    EXPECT_EQ(prompts.back().informative, "Enter smaller Qtc.  ( Possible Qtc  \u2264  1 )");
    // An exact comparison would fail, as 1.00000002 is off by 2e-8. The sheet still shows it as 1,
    // since three decimals leave nothing after the point.
    EXPECT_NEAR(QTC, 1.0, 1e-6);
    EXPECT_NEAR(VB, 15.403, 0.001);
    EXPECT_GT(R1, 0);
}

TEST_F(StartupTest, QuitStoresTheWindowBoundsAndThePreferences)
{
    StartWithDesign();
    // The taller layout of the system profile is stored with the graphs' height.
    ASSERT_TRUE(seam::chooseMenuItem(kResponseMenu, 11));
    // Read before quitting, as the expected stored bounds are worked out from the window while it
    // is still open.
    const Rect tall = GetWindowBounds(RespWndRef, WindowRegion::Content);
    ASSERT_EQ(tall.bottom - tall.top, 810);
    QuitMenuSelect(1);

    EXPECT_EQ(exitStatus, 0);
    // Only the bottom edge differs from the window on screen. With a top of 50, the window's
    // bottom is 860, but 740 is stored. The sum is an int, so it needs the cast inside the braces.
    EXPECT_EQ(RespWndBounds, (Rect{tall.top, tall.left, std::int16_t(tall.top + 690), tall.right}));
    // Reads the file through a settings object of its own, and as one string: QSettings would take
    // an unquoted value with commas for a list, and toString would then give an empty text.
    const QString stored =
        QSettings(PrefsFilePath(), QSettings::IniFormat).value(QStringLiteral("RespWndBounds")).toString();
    EXPECT_EQ(stored.toStdString(),
              std::string((NumberToText(tall.top) + "," + NumberToText(tall.left) + "," +
                           NumberToText(tall.top + 690) + "," + NumberToText(tall.right))
                              .bytes()));
}

} // namespace
