/*
 * Checks that preferences live in global variables while the program runs, go to an INI file when
 * saved, and come back at the next start only if each stored value is acceptable. The tests
 * prepare the stored side either through the CFPrefs setters or by writing the file by hand, then
 * start the shell and compare the globals with the built-in defaults or with the stored values.
 * Storing has to come before the start, because the start is what loads the globals. One test
 * makes the full round trip through the Quit menu item and a restart, and another saves the
 * defaults without starting the shell.
 */
#include "tests/platform/PlatformTestMain.h"
#include "tests/shell/ShellStart.h"

#include "model/SystemType.h"
#include "model/VentDesign.h"
#include "platform/Menus.h"
#include "platform/PrefsStore.h"
#include "platform/Windows.h"
#include "shell/InterfaceState.h"
#include "shell/Prefs.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QSettings>

#include <functional>
#include <string>

using namespace orvanta;
namespace seam = orvanta::platform::test;

namespace {

class PrefsTest : public orvanta::testing::ShellTest {
  protected:
    // A missing key gives an empty string. So does an unquoted value with commas, which QSettings
    // reads as a list of several strings, so a rectangle matches here only if it was stored as a
    // single string.
    QString StoredText(const char* key) const
    {
        return QSettings(PrefsFilePath(), QSettings::IniFormat).value(QString::fromLatin1(key)).toString();
    }

    // Every preference at its built-in default.
    static void ExpectEveryDefault()
    {
        // Rectangles are top, left, bottom, right, so this one is 690 high and 540 wide.
        EXPECT_EQ(RespWndBounds, (Rect{0, 0, 690, 540}));
        EXPECT_EQ(SysSelWndBounds, (Rect{0, 0, 300, 460}));
        EXPECT_EQ(PrefeBounds, (Rect{0, 0, 465, 330}));
        EXPECT_EQ(BoundsCheck, 0);
        EXPECT_EQ(SnapRegionCheck, 0);
        EXPECT_EQ(SoundCheck, 1);
        EXPECT_EQ(SystemCheck, 1);
        EXPECT_EQ(SysSelBtnNum, 1);
        EXPECT_EQ(PrintDateCheck, 1);
        EXPECT_EQ(UpdateForCheck, 1);
        EXPECT_EQ(InitSetupCheck, 1);
        EXPECT_EQ(InputPower, 10.0);
        EXPECT_EQ(PortThickness, 20.0);
        EXPECT_EQ(PrintParamCheck, 1);
        EXPECT_EQ(InputPowerCheck, 1);
        // These two follow from PortThickness: LVP equals it and LVD is 20 more, hence 20 and 40
        // here.
        EXPECT_EQ(LVP, 20.0);
        EXPECT_EQ(LVD, 40.0);
    }

    // Synchronizes after the writes, so a test can call Start straight afterwards and have it load
    // them.
    void Store(const std::function<void()>& writes)
    {
        writes();
        CFPrefsAppSynchronize();
    }
};

TEST_F(PrefsTest, FirstRunKeepsEveryDefault)
{
    Start();
    ExpectEveryDefault();
    // The flag is the opposite of InitSetupCheck: 0 while the check is 1, and 1 once the check is
    // stored as 0.
    EXPECT_EQ(InitSetupFlag, 0);
}

TEST_F(PrefsTest, QuitAndStartAgainFindsThePreferences)
{
    StartWithDesign();
    ASSERT_TRUE(RespWndRef);
    // Each value set here differs from its default, so a preference that was not saved or not
    // loaded would show up after the restart. SystemCheck is left at 1, since with 0 the system
    // type 3 would not be kept.
    BoundsCheck = 1;
    SnapRegionCheck = 1;
    SoundCheck = 0;
    SysSelBtnNum = 3;
    PrintDateCheck = 0;
    UpdateForCheck = 0;
    InitSetupCheck = 0;
    InputPower = 25.5;
    PortThickness = 12.5;
    PrintParamCheck = 0;
    InputPowerCheck = 0;
    // Both rectangles keep their default size and only move: 278 - (-22) = 300 high and 470 - 10 =
    // 460 wide. The negative top also exercises the sign in the text form.
    SysSelWndBounds = Rect{-22, 10, 278, 470};
    PrefeBounds = Rect{30, 40, 495, 370};
    // Taken while the window is still open. RespWndBounds is not set by the test, so after the
    // restart it must equal the real window's content bounds.
    const Rect window = GetWindowBounds(RespWndRef, WindowRegion::Content);

    ASSERT_TRUE(seam::chooseMenuItem(kApplicationMenu, 6));
    ASSERT_EQ(exitStatus, 0);
    // Written top, left, bottom, right; a negative number carries no blank.
    EXPECT_EQ(StoredText("SysSelWndBounds"), QStringLiteral("-22, 10, 278, 470"));

    Restart();
    EXPECT_EQ(RespWndBounds, window);
    EXPECT_EQ(SysSelWndBounds, (Rect{-22, 10, 278, 470}));
    EXPECT_EQ(PrefeBounds, (Rect{30, 40, 495, 370}));
    EXPECT_EQ(BoundsCheck, 1);
    EXPECT_EQ(SnapRegionCheck, 1);
    EXPECT_EQ(SoundCheck, 0);
    EXPECT_EQ(SysSelBtnNum, 3);
    EXPECT_EQ(PrintDateCheck, 0);
    EXPECT_EQ(UpdateForCheck, 0);
    EXPECT_EQ(InitSetupCheck, 0);
    EXPECT_EQ(InputPower, 25.5);
    EXPECT_EQ(PortThickness, 12.5);
    EXPECT_EQ(PrintParamCheck, 0);
    EXPECT_EQ(InputPowerCheck, 0);
    // Derived from the loaded values.
    EXPECT_EQ(InitSetupFlag, 1);
    EXPECT_EQ(LVP, 12.5);
    EXPECT_EQ(LVD, 32.5);
}

TEST_F(PrefsTest, DefaultsAreStoredInTheirTextForms)
{
    SetPreferenceDefaults();
    SavePrefs();
    EXPECT_EQ(StoredText("RespWndBounds"), QStringLiteral(" 0, 0, 690, 540"));
    EXPECT_EQ(StoredText("PrefeBounds"), QStringLiteral(" 0, 0, 465, 330"));
    // Compared as a number, so the test does not depend on how many decimals the text carries.
    EXPECT_EQ(StoredText("ThicknessPort").toDouble(), 20.0);
    EXPECT_EQ(StoredText("InputPowerCheck"), QStringLiteral("1"));
}

TEST_F(PrefsTest, SystemTypeIsForgottenWhenNotRemembered)
{
    Store([] {
        CFPrefsSetLong("SystemCheck", 0);
        // 3 is a valid type, so the 1 expected below comes from SystemCheck being 0 and not from
        // the range check.
        CFPrefsSetLong("SysSelBtnNum", 3);
    });
    Start();
    EXPECT_EQ(SysSelBtnNum, 1);
}

TEST_F(PrefsTest, StoredValuesOutOfRangeKeepTheirDefaults)
{
    struct Case {
        const char* name;
        std::function<void()> store;
        std::function<bool()> isDefault;
    };
    const Case cases[] = {
        {"system type 0", [] { CFPrefsSetLong("SysSelBtnNum", 0); }, [] { return SysSelBtnNum == 1; }},
        {"system type 4", [] { CFPrefsSetLong("SysSelBtnNum", 4); }, [] { return SysSelBtnNum == 1; }},
        {"input power 0", [] { CFPrefsSetDbl("InputPower", 0); }, [] { return InputPower == 10.0; }},
        {"input power -3", [] { CFPrefsSetDbl("InputPower", -3); }, [] { return InputPower == 10.0; }},
        {"input power 0.4", [] { CFPrefsSetDbl("InputPower", 0.4); }, [] { return InputPower == 10.0; }},
        {"input power nan", [] { CFPrefsSetPString("InputPower", "nan"); },
         [] { return InputPower == 10.0; }},
        {"thickness 2.99", [] { CFPrefsSetDbl("ThicknessPort", 2.99); },
         [] { return PortThickness == 20.0 && LVP == 20.0 && LVD == 40.0; }},
        {"thickness text", [] { CFPrefsSetPString("ThicknessPort", "abc"); },
         [] { return PortThickness == 20.0; }},
        {"thickness inf", [] { CFPrefsSetPString("ThicknessPort", "inf"); },
         [] { return PortThickness == 20.0; }},
        // Values no automatic sizing gives a finite vent for: the level of 1e300 W overflows, a
        // port of 1e308 mm has no finite area.
        {"input power 1e300", [] { CFPrefsSetDbl("InputPower", 1e300); }, [] { return InputPower == 10.0; }},
        {"input power 1e308", [] { CFPrefsSetDbl("InputPower", 1e308); }, [] { return InputPower == 10.0; }},
        {"thickness 1e308", [] { CFPrefsSetDbl("ThicknessPort", 1e308); },
         [] { return PortThickness == 20.0 && LVP == 20.0 && LVD == 40.0; }},
        {"flag 2", [] { CFPrefsSetLong("BoundsCheck", 2); }, [] { return BoundsCheck == 0; }},
        {"flag -1", [] { CFPrefsSetLong("SoundCheck", -1); }, [] { return SoundCheck == 1; }},
        {"flag 7", [] { CFPrefsSetLong("InitSetupCheck", 7); },
         [] { return InitSetupCheck == 1 && InitSetupFlag == 0; }},
        {"flag text", [] { CFPrefsSetPString("InputPowerCheck", "yes"); },
         [] { return InputPowerCheck == 1; }},
        {"rectangle of three", [] { CFPrefsSetPString("RespWndBounds", " 1, 2, 3"); },
         [] {
             // With the fourth number absent the whole rectangle is refused; 1, 2 and 3 are not
             // taken as a partial one.
             return RespWndBounds == Rect{0, 0, 690, 540};
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Removing the file keeps one case's bad value from reaching the next, so each result
        // belongs to a single stored key.
        QFile::remove(PrefsFilePath());
        Store(c.store);
        Start();
        EXPECT_TRUE(c.isDefault());
    }
    // In range, the same keys are taken.
    QFile::remove(PrefsFilePath());
    Store([] {
        CFPrefsSetLong("SysSelBtnNum", 2);
        // Just inside the limits: 0.41 is taken where 0.4 was refused, and 3.0 where 2.99 was. The
        // exact comparison below also needs the stored text to give back the same double.
        CFPrefsSetDbl("InputPower", 0.41);
        CFPrefsSetDbl("ThicknessPort", 3.0);
        CFPrefsSetLong("BoundsCheck", 1);
    });
    Start();
    EXPECT_EQ(SysSelBtnNum, 2);
    EXPECT_EQ(InputPower, 0.41);
    EXPECT_EQ(PortThickness, 3.0);
    EXPECT_EQ(BoundsCheck, 1);
}

// Every key holds a value of another kind: texts where numbers belong, numbers where rectangles
// belong, lists and stored objects; nothing of it is taken.
TEST_F(PrefsTest, AFileWithEveryKeyOfTheWrongKindKeepsEveryDefault)
{
    QFile::remove(PrefsFilePath());
    // Opening a file for writing does not create its folder, which may not exist before anything
    // has been saved.
    QDir().mkpath(QFileInfo(PrefsFilePath()).path());
    QFile file(PrefsFilePath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // QSettings reads keys under [General] without a group prefix, so these are the same keys the
    // program uses. Unquoted commas make a list, and the @ forms are QSettings' own notation for
    // typed values.
    file.write("[General]\n"
               "RespWndBounds=12\n"
               "SysSelWndBounds=a, b, c, d\n"
               "PrefeBounds=@Rect(0 0 10 10)\n"
               "BoundsCheck=yes\n"
               "SnapRegionCheck=1.5\n"
               "SoundCheck=@Variant(\\0\\0\\0\\x7f\\0\\0\\0\\0)\n"
               "SystemCheck=1, 0\n"
               "SysSelBtnNum=two\n"
               "PrintDateCheck=\n"
               "UpdateForCheck=@Invalid()\n"
               "InitSetupCheck=0x1\n"
               "InputPower=ten\n"
               "ThicknessPort=20, 30\n"
               "PrintParamCheck=@ByteArray(1)\n"
               "InputPowerCheck=true\n");
    // Closing flushes the buffered text to disk before Start reads it.
    file.close();
    Start();
    ExpectEveryDefault();
}

TEST_F(PrefsTest, SavedOriginOffEveryScreenOpensTheWindowCentred)
{
    Store([] {
        CFPrefsSetLong("BoundsCheck", 1);
        // The default size, 690 by 540, moved far up and to the left, so only the position is
        // unusable.
        CFPrefsSetRect("RespWndBounds", Rect{-5000, -5000, -4310, -4460});
    });
    StartWithDesign();
    ASSERT_TRUE(RespWndRef);
    const Rect at = GetWindowBounds(RespWndRef, WindowRegion::Content);
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // Asks that a strip 20 high along the top of the content overlaps the primary screen's
    // available area; it does not pin the exact centre, which depends on the screen.
    EXPECT_TRUE(screen.intersects(QRect(at.left, at.top, 540, 20)))
        << "content at " << at.left << ", " << at.top;
}

} // namespace
