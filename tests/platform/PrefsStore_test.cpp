/*
 * Checks typed preferences against the text of the settings file, both by writing values and
 * reading them back and by reading files prepared by hand. XDG_CONFIG_HOME is pointed at a
 * temporary directory before the store is used, which decides where PrefsFilePath leads. Setters
 * are followed by CFPrefsAppSynchronize before the file is examined. Getters fill a destination
 * and fall back to the given default when the key is missing or its text is of another kind.
 */
#include "platform/PrefsStore.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

using namespace orvanta;

namespace {

class PrefsStoreTest : public ::testing::Test {
  protected:
    void SetUp() override
    {
        ASSERT_TRUE(config.isValid());
        // The variable belongs to the whole process; the final 1 overwrites the value an earlier
        // test left.
        setenv("XDG_CONFIG_HOME", qPrintable(config.path()), 1);
    }

    // Asks for the path at each call, so it follows a test that changes XDG_CONFIG_HOME. A missing
    // file gives empty text.
    QByteArray fileText() const
    {
        QFile f(PrefsFilePath());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    QTemporaryDir config;
};

TEST_F(PrefsStoreTest, ValuesRoundTripThroughTheConfigurationFile)
{
    EXPECT_EQ(PrefsFilePath(), config.path() + QStringLiteral("/Orvanta/Orvanta.conf"));

    CFPrefsSetLong("BoundsCheck", 1);
    CFPrefsSetLong("Offset", -7);
    CFPrefsSetDbl("ThicknessPort", 12.5);
    CFPrefsSetPString("Name", "Caf\x8E");
    CFPrefsSetRect("RespWndBounds", Rect{44, 10, 734, 550});
    CFPrefsSetRect("PrefeBounds", Rect{-22, 10, 443, -1});
    CFPrefsAppSynchronize();

    const QByteArray text = fileText();
    // A number that is not negative has a blank where the minus sign would stand: 44 becomes " 44"
    // and -1 stays "-1". The quotes keep the commas from splitting the value into a list.
    EXPECT_TRUE(text.contains("\" 44, 10, 734, 550\"")) << text.constData();
    EXPECT_TRUE(text.contains("\"-22, 10, 443,-1\"")) << text.constData();

    std::int32_t bounds = 0, offset = 0;
    double thickness = 0;
    PString name;
    Rect resp, prefe;
    // The defaults differ from the stored values, so a getter that fell back would be noticed.
    CFPrefsGetLong("BoundsCheck", bounds, 0);
    CFPrefsGetLong("Offset", offset, 0);
    CFPrefsGetDbl("ThicknessPort", thickness, 20.0);
    CFPrefsGetPString("Name", name, "x");
    CFPrefsGetRect("RespWndBounds", resp, Rect{});
    CFPrefsGetRect("PrefeBounds", prefe, Rect{});
    EXPECT_EQ(bounds, 1);
    EXPECT_EQ(offset, -7);
    EXPECT_EQ(thickness, 12.5);
    EXPECT_EQ(name.bytes(), "Caf\x8E");
    EXPECT_EQ(resp, (Rect{44, 10, 734, 550}));
    EXPECT_EQ(prefe, (Rect{-22, 10, 443, -1}));
}

TEST_F(PrefsStoreTest, MissingKeysAndOtherKindsKeepTheDefault)
{
    // QFile creates no folders, so the one for the settings file has to exist first.
    ASSERT_TRUE(QDir(config.path()).mkpath(QStringLiteral("Orvanta")));
    QFile f(PrefsFilePath());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // Refused as whole numbers are abc, 2.5 and 99999999999, which exceeds the 32-bit maximum of
    // 2147483647; 12.5.3 is no number at all. A rectangle needs exactly four whole numbers, so
    // three, or a last one of 4.5, will not do. The unquoted comma makes List a list instead of a
    // text. Accepted are -3, 1.5e+01, which is 15, and the rectangle 10, 20, 320, 480.
    f.write("[General]\n"
            "BoundsCheck=abc\n"
            "SysSelBtnNum=2.5\n"
            "SoundCheck=99999999999\n"
            "InputPower=12.5.3\n"
            "ThicknessPort=1.5e+01\n"
            "UpdateForCheck=-3\n"
            "RespWndBounds=\" 1, 2, 3\"\n"
            "PrefeBounds=\" 1, 2, 3, 4.5\"\n"
            "SysSelWndBounds=\" 10, 20, 320, 480\"\n"
            "List=a, b\n");
    // Closing flushes the text to disk before the getters look for it.
    f.close();

    const Rect fallback{0, 0, 690, 540};
    std::int32_t boundsCheck = 7, sysSel = 1, sound = 1, update = 1, missing = 4;
    double power = 10, thickness = 20, missingDbl = 2.5;
    // Rectangles and texts start with values other than their defaults, so the checks below show
    // that a getter stores the default in its destination.
    Rect resp{}, prefe{}, sysSelBounds{}, missingRect{};
    PString list = "x", missingText = "x";

    CFPrefsGetLong("BoundsCheck", boundsCheck, 7);
    CFPrefsGetLong("SysSelBtnNum", sysSel, 1);
    CFPrefsGetLong("SoundCheck", sound, 1);
    CFPrefsGetLong("UpdateForCheck", update, 1);
    CFPrefsGetLong("NoSuchKey", missing, 4);
    CFPrefsGetDbl("InputPower", power, 10);
    CFPrefsGetDbl("ThicknessPort", thickness, 20);
    CFPrefsGetDbl("NoSuchKey", missingDbl, 2.5);
    CFPrefsGetRect("RespWndBounds", resp, fallback);
    CFPrefsGetRect("PrefeBounds", prefe, fallback);
    CFPrefsGetRect("SysSelWndBounds", sysSelBounds, fallback);
    CFPrefsGetRect("NoSuchKey", missingRect, fallback);
    CFPrefsGetPString("List", list, "default");
    CFPrefsGetPString("NoSuchKey", missingText, "default");

    EXPECT_EQ(boundsCheck, 7);
    EXPECT_EQ(sysSel, 1);
    EXPECT_EQ(sound, 1);
    EXPECT_EQ(update, -3);
    EXPECT_EQ(missing, 4);
    EXPECT_EQ(power, 10);
    EXPECT_EQ(thickness, 15);
    EXPECT_EQ(missingDbl, 2.5);
    EXPECT_EQ(resp, fallback);
    EXPECT_EQ(prefe, fallback);
    EXPECT_EQ(sysSelBounds, (Rect{10, 20, 320, 480}));
    EXPECT_EQ(missingRect, fallback);
    EXPECT_EQ(list.bytes(), "default");
    EXPECT_EQ(missingText.bytes(), "default");
}

} // namespace

// A file that cannot be read as settings at all gives the defaults, and is kept under another name
// beside the one that the next save writes.
TEST_F(PrefsStoreTest, ABrokenFileIsKeptBesideTheNewOne)
{
    // An unclosed section header, a line without an equals sign, binary bytes, and three zero
    // bytes. The last needs its length given, as the text would otherwise end at the first zero.
    const std::vector<QByteArray> broken{QByteArray("[General\nBoundsCheck=1\n"),
                                         QByteArray("BoundsCheck=1\nSoundCheck\n"),
                                         QByteArray("\x01\x02\xff\xfe junk\n"), QByteArray("\0\0\0", 3)};
    for (const QByteArray& bytes : broken) {
        SCOPED_TRACE(bytes.toStdString());
        // A new folder for each sample, so that no settings or .broken file from the one before is
        // found.
        QTemporaryDir folder;
        ASSERT_TRUE(folder.isValid());
        setenv("XDG_CONFIG_HOME", qPrintable(folder.path()), 1);
        ASSERT_TRUE(QDir(folder.path()).mkpath(QStringLiteral("Orvanta")));
        QFile f(PrefsFilePath());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        f.close();

        std::int32_t bounds = 0;
        CFPrefsGetLong("BoundsCheck", bounds, 7);
        // The first two samples contain BoundsCheck=1, yet the default 7 comes back: nothing is
        // salvaged from a broken file.
        EXPECT_EQ(bounds, 7);
        CFPrefsSetLong("SoundCheck", 1);
        CFPrefsAppSynchronize();

        QFile kept(PrefsFilePath() + QStringLiteral(".broken"));
        ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
        EXPECT_EQ(kept.readAll(), bytes);
        // Only the value that was set is saved; neither the default just read nor any of the
        // broken text gets in.
        EXPECT_EQ(fileText(), QByteArray("[General]\nSoundCheck=1\n"));
    }
    // The sample folders are deleted at the end of each pass, so the variable is turned back to
    // the fixture's directory.
    setenv("XDG_CONFIG_HOME", qPrintable(config.path()), 1);
}
