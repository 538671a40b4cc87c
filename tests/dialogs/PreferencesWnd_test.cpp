/*
 * Runs the Preferences window in the started program and checks what a person's input does to the
 * preference variables, the stored file, the menu bar and the design. Each test starts the
 * program, opens the window by its menu command and then clicks, types or sends keys through the
 * real handlers. Control 516 holds the input power, 517 the port thickness and 518 is OK.
 * Preferences that must be in force from the start are written to the store before the program is
 * started.
 */
#include "tests/dialogs/DialogsTestSupport.h"
#include "tests/platform/PlatformTestMain.h"

#include "documents/SavePrompts.h"
#include "model/DriverParameters.h"
#include "model/EnclosureDesign.h"
#include "model/SystemType.h"
#include "model/VentDesign.h"
#include "platform/Menus.h"
#include "platform/PrefsStore.h"
#include "shell/InterfaceState.h"
#include "shell/Prefs.h"

#include <QCheckBox>
#include <QSettings>

#include <string>

using namespace orvanta;
namespace seam = orvanta::platform::test;

namespace {

class PreferencesTest : public orvanta::testing::DialogTest {
  protected:
    // A failed ASSERT leaves only this helper, not the test that called it, so later expectations
    // still run and may fail as a consequence.
    static void OpenPreferences()
    {
        ASSERT_EQ(Command(kApplicationMenuCommandID, 4), noErr);
        ASSERT_TRUE(FindWindowByNumber(PreferencesWindow));
    }

    static bool WindowUp() { return bool(FindWindowByNumber(PreferencesWindow)); }

    static QCheckBox* Box(ControlNumber n)
    {
        return qobject_cast<QCheckBox*>(seam::control(PreferencesWindow, n));
    }

    static QVariant Stored(const char* key)
    {
        return QSettings(PrefsFilePath(), QSettings::IniFormat).value(QString::fromLatin1(key));
    }
};

TEST_F(PreferencesTest, OpensWithTheStoredValuesOverAGreyedBar)
{
    StartWithDesign();
    OpenPreferences();
    EXPECT_EQ(CopyWindowTitleAsCFString(FindWindowByNumber(PreferencesWindow)).utf8(), "Orvanta Preferences");
    EXPECT_EQ(InterceptEvHnd, 1);
    for (MenuID menu : {kFileMenu, kResponseMenu, kViewMenu, kMiscMenu, kHelpMenu})
        EXPECT_FALSE(MenuEnabled(menu)) << menu;
    EXPECT_TRUE(MenuEnabled(kEditMenu));
    // The window writes its numbers with a leading space, and the table of the OK test has a case
    // showing that such text is read back.
    EXPECT_EQ(FieldText(PreferencesWindow, 516), " 10");
    EXPECT_EQ(FieldText(PreferencesWindow, 517), " 20");
    // hasFocus is true only in an active window, which a test run may not have; focusWidget names
    // the field that would get the focus there.
    EXPECT_TRUE(Field(PreferencesWindow, 516)->hasFocus() ||
                seam::window(PreferencesWindow)->focusWidget() == Field(PreferencesWindow, 516));
    EXPECT_FALSE(Box(502)->isChecked()); // BoundsCheck
    EXPECT_TRUE(Box(503)->isChecked());  // SoundCheck
    EXPECT_TRUE(Box(510)->isChecked());  // InputPowerCheck
    Grab(PreferencesWindow, "preferences");
}

TEST_F(PreferencesTest, CheckBoxesTakeEffectAtOnce)
{
    StartWithDesign();
    OpenPreferences();
    const std::pair<ControlNumber, std::int32_t*> boxes[] = {
        {502, &BoundsCheck},    {509, &SnapRegionCheck}, {503, &SoundCheck},
        {504, &SystemCheck},    {505, &InitSetupCheck},  {506, &PrintParamCheck},
        {507, &PrintDateCheck}, {508, &UpdateForCheck},  {510, &InputPowerCheck},
    };
    for (const auto& [n, preference] : boxes) {
        // The preferences are 0 or 1, so 1 - before is the flipped value. The second click
        // restores it, which leaves the next box the state the program started with. OK is not
        // pressed at any point.
        const std::int32_t before = *preference;
        Box(n)->click();
        QCoreApplication::processEvents();
        EXPECT_EQ(*preference, 1 - before) << n;
        Box(n)->click();
        QCoreApplication::processEvents();
        EXPECT_EQ(*preference, before) << n;
    }
}

TEST_F(PreferencesTest, OkAcceptsOnlyValuesInRangeAndRefusedOnesAreFoundNowhere)
{
    // The stored values are read for accepted rows only; refused rows carry 0 as filler. The
    // neighbouring rows mark the limits: a thickness of 3.0 passes and 2.99 does not, a power of
    // 0.41 passes and 0.4 does not.
    struct Case {
        const char* power;
        const char* thickness;
        bool accepted;
        double storedPower;
        double storedThickness;
    };
    const Case cases[] = {
        {"10", "3.0", true, 10, 3},
        {"10", "2.99", false, 0, 0},
        {"0.4", "20", false, 0, 0},
        {"0.41", "20", true, 0.41, 20},
        {"abc", "20", false, 0, 0},
        {"10", "abc", false, 0, 0},
        {"1e400", "20", false, 0, 0},
        {"10", "1e400", false, 0, 0},
        {"-5", "20", false, 0, 0},
        {"25", "-20", false, 0, 0},
        {" 12.5", "12.345", true, 12.5, 12.345},
        // No automatic sizing gives a finite vent for these: refused like too small values. The
        // level of 1e300 W overflows; a port of 1e308 mm has no finite area, one of 1e300 mm has.
        {"1e300", "20", false, 0, 0},
        {"1e308", "20", false, 0, 0},
        {"10", "1e308", false, 0, 0},
        {"10", "1e300", true, 10, 1e300},
        {"10", "35", true, 10, 35},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.power) + " W, " + c.thickness + " mm");
        // Each row starts the program afresh, so a value accepted in one row cannot be the opening
        // value of the next.
        Reset();
        StartWithDesign();
        OpenPreferences();
        const int beeps = Beeps();
        Type(PreferencesWindow, 516, c.power);
        Type(PreferencesWindow, 517, c.thickness);
        // Return goes through the window's key route, while the other tests press control 518.
        EXPECT_EQ(Key(PreferencesWindow, CharCode::Return), noErr);
        // Expected on both outcomes: InterceptEvHnd is cleared even when a refusal leaves the
        // window up.
        EXPECT_EQ(InterceptEvHnd, 0);
        if (c.accepted) {
            EXPECT_FALSE(WindowUp());
            EXPECT_EQ(Beeps(), beeps);
            EXPECT_EQ(InputPower, c.storedPower);
            EXPECT_EQ(PortThickness, c.storedThickness);
            // LVP is the baffle and LVD the duct. A thickness of 35 gives a duct of 55, while 3
            // and 20 both give 40; at 1e300 the added 20 is lost in rounding, and the expected
            // value is rounded the same way.
            EXPECT_EQ(LVP, c.storedThickness);
            // A duct is never shorter than the baffle: 40 mm until the baffle is thicker than 20.
            EXPECT_EQ(LVD, c.storedThickness > 20 ? c.storedThickness + 20 : 40.0);
            EXPECT_TRUE(MenuEnabled(kResponseMenu));
            continue;
        }
        // One beep, the values the window opened with back in the fields, and nothing stored.
        EXPECT_TRUE(WindowUp());
        EXPECT_EQ(Beeps(), beeps + 1);
        EXPECT_EQ(FieldText(PreferencesWindow, 516), " 10");
        EXPECT_EQ(FieldText(PreferencesWindow, 517), " 20");
        EXPECT_EQ(InputPower, 10.0);
        EXPECT_EQ(PortThickness, 20.0);
        EXPECT_EQ(LVP, 20.0);
        EXPECT_EQ(LVD, 40.0);
        // 100 and not 10, because InputPowerCheck is on at the start and PIN then follows PEMX
        // instead of InputPower.
        EXPECT_EQ(PIN, 100.0);
        // Not even a quit while the window is up saves them.
        QuitMenuSelect(0);
        EXPECT_EQ(exitStatus, 0);
        EXPECT_EQ(Stored("InputPower").toDouble(), 10.0);
        EXPECT_EQ(Stored("ThicknessPort").toDouble(), 20.0);
        // The restore points are accepted as they stand.
        exitStatus.reset();
        EXPECT_EQ(Hit(PreferencesWindow, 518), noErr);
        EXPECT_FALSE(WindowUp());
        EXPECT_EQ(Beeps(), beeps + 1);
    }
}

TEST_F(PreferencesTest, AThicknessTheVentCannotBeSizedForIsRefused)
{
    // Written before the start, since start-up is what reads the stored preferences; the ASSERT
    // below confirms that the system type arrived.
    CFPrefsSetLong("SysSelBtnNum", 3);
    CFPrefsAppSynchronize();
    StartWithDesign();
    ASSERT_EQ(SysSelBtnNum, 3);
    // Kept from before the window opens, to show at the end that accepting a new thickness did not
    // resize the vent.
    const double port = CircPortDV1;
    OpenPreferences();
    const int beeps = Beeps();
    Type(PreferencesWindow, 517, "1e308");
    Hit(PreferencesWindow, 518);
    EXPECT_TRUE(WindowUp());
    EXPECT_EQ(Beeps(), beeps + 1);
    EXPECT_EQ(LVP, 20.0);
    EXPECT_EQ(FieldText(PreferencesWindow, 517), " 20");

    // A thick baffle that still gives finite vents is taken; the vent on show keeps its size
    // until it is designed again.
    Type(PreferencesWindow, 517, "1e100");
    Hit(PreferencesWindow, 518);
    EXPECT_FALSE(WindowUp());
    EXPECT_EQ(LVP, 1e100);
    EXPECT_EQ(CircPortDV1, port);
}

TEST_F(PreferencesTest, AThicknessIsKeptWholeAndShownToTwoDecimals)
{
    StartWithDesign();
    OpenPreferences();
    Type(PreferencesWindow, 517, "12.345");
    Hit(PreferencesWindow, 518);
    // The variable keeps all three decimals; only the text of the reopened window is rounded.
    EXPECT_EQ(PortThickness, 12.345);
    OpenPreferences();
    // 1234.5 is a tie in double precision and rint rounds it to even.
    EXPECT_EQ(FieldText(PreferencesWindow, 517), " 12.34");
}

TEST_F(PreferencesTest, PemaxAsInputPowerTakesEffectOnTheDesign)
{
    // Starting with the box off and 25 W stored makes PIN 25, so a change to PEMX, shown as 100
    // Watts in the tag, cannot be mistaken for the opening value.
    CFPrefsSetLong("InputPowerCheck", 0);
    CFPrefsSetDbl("InputPower", 25.0);
    CFPrefsAppSynchronize();
    StartWithDesign();
    ASSERT_EQ(PIN, 25.0);
    OpenPreferences();
    Box(510)->click();
    QCoreApplication::processEvents();
    ASSERT_EQ(InputPowerCheck, 1);
    // The click above has already switched InputPowerCheck; the effect on PIN and on the help tag
    // is checked after OK.
    Hit(PreferencesWindow, 518);
    EXPECT_EQ(PIN, PEMX);
    EXPECT_NE(seam::helpTag(ResponseWindow, 205)->text.find("Input Power  : 100 Watts"), std::string::npos);
}

TEST_F(PreferencesTest, OkGivesBackTheBarOfTheWorkingWindow)
{
    // Over the Default Parameters window: the no-design bar, and no design worked out for the
    // Info tag of a window that is not there.
    StartToDefaultParameters();
    SysSelBtnNum = 2;
    OpenPreferences();
    Hit(PreferencesWindow, 518);
    EXPECT_EQ(OpenWndNum, DefaultParametersWindow);
    // FC still at 0 shows that OK ran no design calculation.
    EXPECT_EQ(FC, 0.0);
    EXPECT_FALSE(MenuEnabled(kFileMenu));
    EXPECT_TRUE(MenuEnabled(kMiscMenu));
    EXPECT_FALSE(ItemEnabled(kMiscMenu, 1));

    // Over the System Select window: File and Help.
    Hit(DefaultParametersWindow, 100);
    OpenPreferences();
    Hit(PreferencesWindow, 518);
    EXPECT_TRUE(MenuEnabled(kFileMenu));
    EXPECT_TRUE(MenuEnabled(kHelpMenu));
    EXPECT_FALSE(MenuEnabled(kResponseMenu));
}

TEST_F(PreferencesTest, AMoveStoresTheBoundsOfThePreferencesWindow)
{
    StartToSystemSelect();
    OpenPreferences();
    // Another window is made current on purpose: the stored bounds must come from the window the
    // event was sent to, not from the current one.
    SetOutputWindow(SystemSelectWindow);
    EventRecord moved;
    moved.eventClass = EventClass::Window;
    moved.kind = EventKind::WindowBoundsChanged;
    EXPECT_EQ(seam::sendWindowEvent(PreferencesWindow, moved), noErr);
    const Rect bounds = GetWindowBounds(FindWindowByNumber(PreferencesWindow), WindowRegion::Content);
    EXPECT_EQ(PrefeBounds, bounds);
    // The fixed size of 330 by 525 ties the stored bounds to the Preferences window, beyond their
    // being equal to what GetWindowBounds returns.
    EXPECT_EQ(bounds.right - bounds.left, 330);
    EXPECT_EQ(bounds.bottom - bounds.top, 525);
}

} // namespace
