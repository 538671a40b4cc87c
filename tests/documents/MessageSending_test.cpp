/*
 * Checks which texts the program sends to its siblings over the session bus and when it launches a
 * sibling's program instead. A FakeSibling that owns a bus name plays a running sibling, while
 * SiblingProgram is a real script on disk that logs how it was started. The fixture starts a
 * design and lets the database report itself; the tests then use the menu, the arrow or an
 * incoming message and compare the texts or launches that follow. Settings and PATH have to be in
 * place before the start.
 */
#include "tests/documents/LinkTestSupport.h"
#include "tests/platform/PlatformTestMain.h"

#include "documents/link/MessageSending.h"
#include "graphs/SharedShellState.h"
#include "model/DocumentState.h"
#include "platform/Menus.h"
#include "platform/TestSeams.h"
#include "platform/Windows.h"
#include "shell/AppLinkState.h"
#include "shell/InitMenu.h"
#include "shell/Prefs.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <cstdlib>
#include <string>
#include <vector>

namespace orvanta::testing {
namespace {

namespace seam = platform::test;
using Texts = std::vector<std::string>;

// A sibling program that writes its arguments, one launch a line, next to itself.
class SiblingProgram {
  public:
    explicit SiblingProgram(const QString& name) : path_(dir_.filePath(name))
    {
        QFile script(path_);
        EXPECT_TRUE(script.open(QIODevice::WriteOnly));
        // printf repeats its format for each argument, so the arguments "a b" and "c" give the
        // line [a b][c], and a launch without arguments gives [].
        script.write("#!/bin/sh\nprintf '[%s]' \"$@\" >> \"$(dirname \"$0\")/launches\"\necho >> "
                     "\"$(dirname \"$0\")/launches\"\n");
        script.close();
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    QString path() const { return path_; }
    QString folder() const { return dir_.path(); }

    // The launches so far, after waiting up to waitMs for the count to reach expected.
    QStringList launches(int expected, int waitMs = 5000) const
    {
        auto read = [this] {
            QFile file(dir_.filePath(QStringLiteral("launches")));
            // The file appears with the first launch, so failing to open it means none so far.
            if (!file.open(QIODevice::ReadOnly))
                return QStringList();
            return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        };
        // Running out of time is no failure here: launches(2, 300) gives an unwanted second launch
        // 300 ms to show up, and the caller judges the list.
        static_cast<void>(QTest::qWaitFor([&] { return read().size() >= expected; }, waitMs));
        return read();
    }

  private:
    // Must stay declared before path_, which is built from it; the folder and its log go away with
    // this object.
    QTemporaryDir dir_;
    QString path_;
};

class MessageSendingTest : public LinkTest {
  protected:
    void StartWithDatabaseKnown()
    {
        StartWithDesign();
        UpdateForCheck = 0;
        database.sendToOrvanta(QStringLiteral("YesBootedSndl"));
        ASSERT_EQ(s_MasgMenu, PString("BootOrvn"));
    }

    Texts TextsAfterStart()
    {
        Texts texts = database.texts();
        // The greeting sent at the start is checked here and dropped, so tests list only what came
        // after it.
        EXPECT_EQ(texts.at(0), "BootedSndlFromOrvn");
        return {texts.begin() + 1, texts.end()};
    }
};

TEST_F(MessageSendingTest, SpeakerSelectLeavesTheDesignForTheDatabase)
{
    StartWithDatabaseKnown();
    // Values unlike those expected below, so that the checks prove a reset, such as 150 back to
    // 100.
    FileOpenFlag = 1;
    SaveAsFlag = 1;
    GPrintScale = 150;
    ASSERT_TRUE(seam::chooseMenuItem(kMiscMenu, 3));

    EXPECT_FALSE(FindWindowByNumber(ResponseWindow));
    EXPECT_EQ(FileOpenFlag, 0);
    EXPECT_EQ(SaveAsFlag, 0);
    EXPECT_EQ(GPrintScale, 100);
    EXPECT_FALSE(seam::menu(kFileMenu)->enabled);
    EXPECT_EQ(TextsAfterStart(), (Texts{"HideSndl", "ShowSndl"}));
}

TEST_F(MessageSendingTest, SpeakerSelectArrowAsksFirstWhenTheDesignHasChanges)
{
    StartWithDatabaseKnown();
    DirtyFlag = 1;
    QWidget* arrow = seam::control(ResponseWindow, 202);
    ASSERT_TRUE(arrow && arrow->isEnabled());
    QTest::mouseClick(arrow, Qt::LeftButton);
    EXPECT_TRUE(FindWindowByNumber(ResponseWindow));
    EXPECT_EQ(TextsAfterStart(), Texts{"HideSndl"});

    DirtyFlag = 0;
    QTest::mouseClick(arrow, Qt::LeftButton);
    EXPECT_FALSE(FindWindowByNumber(ResponseWindow));
    // The sibling keeps its texts between calls, so HideSndl is still the earlier one and the
    // second click added only ShowSndl.
    EXPECT_EQ(TextsAfterStart(), (Texts{"HideSndl", "ShowSndl"}));
}

TEST_F(MessageSendingTest, SiblingStartsFromItsCommandWithoutAShellAndOnlyWhileNotRunning)
{
    SiblingProgram pelmora(QStringLiteral("pelmora-test"));
    SetSetting(QStringLiteral("Siblings/Plmr/Program"), pelmora.path());
    // A shell would split the first argument at its blank and expand $HOME in the second; the log
    // must show both unchanged.
    SetSetting(QStringLiteral("Siblings/Plmr/Arguments"),
               QStringList{QStringLiteral("--from orvanta"), QStringLiteral("$HOME;touch x")});
    StartWithDesign();
    database.sendToOrvanta(QStringLiteral("ShowSaveFileMeOrvnFromPmra"));
    EXPECT_EQ(pelmora.launches(1), QStringList{QStringLiteral("[--from orvanta][$HOME;touch x]")});

    // Running: the message goes to it and no second copy starts.
    FakeSibling running("Plvo");
    ASSERT_TRUE(running.owned());
    database.sendToOrvanta(QStringLiteral("ShowSaveFileMeOrvnFromPmra"));
    EXPECT_EQ(running.texts(), Texts{"ShowSaveFilePlmrFromOrvn"});
    EXPECT_EQ(pelmora.launches(2, 300).size(), 1);
}

TEST_F(MessageSendingTest, DefaultCommandIsTheLowerCaseNameOnPath)
{
    SiblingProgram sindrel(QStringLiteral("sindrel"));
    // A copy, because setenv may invalidate the pointer that getenv returned.
    const std::string path = std::getenv("PATH");
    setenv("PATH", (sindrel.folder().toStdString() + ":" + path).c_str(), 1);
    StartWithDatabaseKnown();
    // The database is known but its name now has no owner, so the menu item has to launch it.
    database.leave();
    ASSERT_TRUE(seam::chooseMenuItem(kMiscMenu, 3));
    EXPECT_EQ(sindrel.launches(1), QStringList{QStringLiteral("[]")});
    setenv("PATH", path.c_str(), 1);
}

TEST_F(MessageSendingTest, DatabaseThatIsNotInstalledIsNotStartedAndTheMenusStayUsable)
{
    SetSetting(QStringLiteral("Siblings/Sndl/Program"), QStringLiteral("/nonexistent/sindrel"));
    StartWithDatabaseKnown();
    database.leave();
    ASSERT_TRUE(seam::chooseMenuItem(kMiscMenu, 3));
    EXPECT_FALSE(FindWindowByNumber(ResponseWindow));
    EXPECT_TRUE(seam::prompts().empty());
    // Nothing would bring the menus back: File and Quit stay usable.
    EXPECT_TRUE(seam::menu(kFileMenu)->enabled);
    EXPECT_TRUE(seam::chooseMenuItem(kApplicationMenu, 6));
    EXPECT_EQ(exitStatus, 0);
}

} // namespace
} // namespace orvanta::testing
