/*
 * Takes snapshots of the response window through the Response menu, through the buttons of both
 * tabs and through the real Qt sheet, then checks the files, the proposed names and the state left
 * behind. In tests without the real sheet, an answerer installed in the platform's test seam
 * replies with a path or a cancel. The end of a snapshot arrives through the event loop, so a test
 * starts one, runs the loop until a new dialog is on record and the File menu is enabled again,
 * and then reads the results. SnapNum, InterceptEvHnd and the preferences are globals shared with
 * the program.
 */
#include "tests/documents/SheetTestSupport.h"
#include "tests/platform/PlatformTestMain.h"
#include "tests/shell/ShellStart.h"

#include "documents/Snapshot.h"
#include "model/DriverParameters.h"
#include "platform/Menus.h"
#include "shell/InterfaceState.h"
#include "shell/Prefs.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <sys/resource.h>

#include <csignal>
#include <string>
#include <vector>

using namespace orvanta;
using namespace orvanta::testing;
namespace seam = orvanta::platform::test;

namespace {

class SnapshotTest : public ShellTest {
  protected:
    void SetUp() override
    {
        // The shell is set up first. If the folder check after it fails, GoogleTest skips the test
        // body, so no test runs without a place to save.
        ShellTest::SetUp();
        ASSERT_TRUE(folder.isValid());
    }

    // Answers the sheet with the name it proposes, in the test's folder, or cancels it.
    void AnswerWithProposedName(bool save = true)
    {
        // The lambda holds the fixture's pointer and its own copy of save, because it is called
        // after this method has returned.
        seam::setFileDialogAnswerer([this, save](const NavDialogCreationOptions& request) {
            std::optional<std::string> path;
            // An optional left empty stands for Cancel.
            if (save)
                path = folder.filePath(QString::fromStdString(request.saveFileName)).toStdString();
            return path;
        });
    }

    // The snapshot through the Response menu; true once the sheet is done.
    static bool Snap()
    {
        // Counted before the menu item is chosen. The File menu can still be enabled when the wait
        // begins, so without this count the wait could end before the new dialog was asked for.
        const std::size_t asked = seam::fileDialogs().size();
        if (!seam::chooseMenuItem(kResponseMenu, 16))
            return false;
        return ProcessUntil([asked] { return seam::fileDialogs().size() > asked && FileMenuEnabled(); });
    }

    // Needs at least one recorded dialog, which a true result from Snap guarantees.
    static std::string ProposedName() { return seam::fileDialogs().back().saveFileName; }

    QTemporaryDir folder;
};

TEST_F(SnapshotTest, TheRegionPreferenceDecidesTheSizeAndTheNamesCount)
{
    StartWithDesign();
    AnswerWithProposedName();
    struct Case {
        int region;
        const char* name;
        int height;
    };
    // The number in the name goes from 1 to 2 although the region changes between the passes: both
    // sizes share one count.
    const Case cases[] = {{0, "Test20-04_Amplitude_1.png", 405}, {1, "Test20-04_Amplitude_2.png", 690}};
    for (const Case& c : cases) {
        SnapRegionCheck = c.region;
        ASSERT_TRUE(Snap());
        EXPECT_EQ(ProposedName(), c.name);
        EXPECT_EQ(seam::fileDialogs().back().message, "Save This PNG File As...");
        EXPECT_EQ(seam::fileDialogs().back().parent, ResponseWindow);
        const QImage saved(folder.filePath(QString::fromLatin1(c.name)));
        // QImage is null when the file is missing or is no readable picture, so this covers both.
        ASSERT_FALSE(saved.isNull()) << c.name;
        EXPECT_EQ(saved.size(), QSize(540, c.height)) << c.name;
        saved.save(QStringLiteral(ORVANTA_TEST_OUTPUT_DIR "/snapshot_region_") + QString::number(c.region) +
                   QStringLiteral(".png"));
        // The graph is in the picture: the white page with the frame's grey top edge at y 50.
        EXPECT_LT(qGray(saved.pixel(275, 50)), 200);
        // Five pixels above the edge the page is still light. Together with the dark pixel at y 50
        // this shows a line, not a picture that is dark all over.
        EXPECT_GT(qGray(saved.pixel(275, 45)), 240);
        EXPECT_GT(qGray(saved.pixel(10, 380)), 240);
    }
    EXPECT_EQ(SnapNum, 2);
    // Back to 0 once the sheet is done; it is 1 while a snapshot waits for its answer.
    EXPECT_EQ(InterceptEvHnd, 0);
    EXPECT_TRUE(seam::prompts().empty());
}

TEST_F(SnapshotTest, CancelTakesTheNumberBack)
{
    StartWithDesign();
    AnswerWithProposedName(false);
    ASSERT_TRUE(Snap());
    EXPECT_EQ(ProposedName(), "Test20-04_Amplitude_1.png");
    // The name was proposed with number 1 and the counter is 0 again, so the next snapshot also
    // proposes 1, as the Phase name below shows.
    EXPECT_EQ(SnapNum, 0);
    EXPECT_EQ(InterceptEvHnd, 0);
    ASSERT_TRUE(seam::chooseMenuItem(kResponseMenu, 5));
    ASSERT_TRUE(Snap());
    EXPECT_EQ(ProposedName(), "Test20-04_Phase_1.png");
    EXPECT_TRUE(QDir(folder.path()).entryList(QDir::Files).isEmpty());
}

TEST_F(SnapshotTest, AModelNameWithASlashStaysInTheChosenFolder)
{
    StartWithDesign();
    // Each slash becomes a hyphen while dots and spaces stay: "AB/12 ../x" gives "AB-12 ..-x",
    // which can no longer name another folder.
    s_SP = "AB/12 ../x";
    AnswerWithProposedName();
    ASSERT_TRUE(Snap());
    EXPECT_EQ(ProposedName(), "AB-12 ..-x_Amplitude_1.png");
    EXPECT_TRUE(QFile::exists(folder.filePath(QStringLiteral("AB-12 ..-x_Amplitude_1.png"))));
}

// The real sheet, answered with the keyboard: it opens in the user's pictures folder, and after a
// save in the folder that the snapshot went to.
TEST_F(SnapshotTest, TheSheetOpensInThePicturesFolderThenWhereTheLastSnapshotWent)
{
    const QByteArray home = qgetenv("HOME");
    qputenv("HOME", folder.path().toLocal8Bit());
    // The guard puts HOME back even when an ASSERT leaves the test early; later tests in this
    // process would otherwise inherit a folder that is gone.
    const auto restore = qScopeGuard([&] { qputenv("HOME", home); });
    const QString pictures = folder.filePath(QStringLiteral("Pictures"));
    const QString elsewhere = folder.filePath(QStringLiteral("elsewhere"));
    ASSERT_TRUE(QDir().mkpath(pictures) && QDir().mkpath(elsewhere));
    StartWithDesign();
    SoundCheck = 0;
    int shots = 0;
    // The first pass expects Pictures but saves shot1.png in elsewhere; the second pass must
    // therefore open in elsewhere.
    for (const QString& expected : {pictures, elsewhere}) {
        SCOPED_TRACE(expected.toStdString());
        ASSERT_TRUE(seam::chooseMenuItem(kResponseMenu, 16));
        QFileDialog* sheet = nullptr;
        // The sheet appears during event processing, so the search is repeated until it is found
        // and visible. The pointer is set from inside the condition.
        ASSERT_TRUE(ProcessUntil([&] {
            sheet = seam::window(ResponseWindow)->findChild<QFileDialog*>();
            return sheet && sheet->isVisible();
        }));
        EXPECT_EQ(sheet->directory().absolutePath(), expected);
        // This and "buttonBox" below are the object names inside Qt's own file dialog, so the
        // lookup depends on that dialog being used and not a native one.
        auto* name = sheet->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_TRUE(name);
        // Set, not typed, so that no completion list lies over the buttons.
        const QString shot = elsewhere + QStringLiteral("/shot%1.png").arg(++shots);
        name->setText(shot);
        auto* buttons = sheet->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
        ASSERT_TRUE(buttons && buttons->button(QDialogButtonBox::Save));
        QTest::mouseClick(buttons->button(QDialogButtonBox::Save), Qt::LeftButton);
        ASSERT_TRUE(ProcessUntil(FileMenuEnabled));
        EXPECT_TRUE(QFile::exists(shot));
    }
}

TEST_F(SnapshotTest, TheSnapButtonsOfBothTabsSnap)
{
    StartWithDesign();
    AnswerWithProposedName(false);
    for (const ControlNumber button : {238, 259}) {
        EventRecord hit;
        hit.eventClass = EventClass::Control;
        hit.kind = EventKind::ControlHit;
        hit.window = ResponseWindow;
        hit.control = button;
        const std::size_t asked = seam::fileDialogs().size();
        EXPECT_EQ(seam::sendControlEvent(ResponseWindow, button, hit), noErr);
        // Checked before the loop runs again: the click has started a snapshot, and its answer has
        // not been handled yet.
        EXPECT_EQ(InterceptEvHnd, 1);
        ASSERT_TRUE(
            ProcessUntil([asked] { return seam::fileDialogs().size() > asked && FileMenuEnabled(); }));
    }
    // Two clicks and two dialogs, so neither button asks twice.
    EXPECT_EQ(seam::fileDialogs().size(), 2u);
}

// No audio device here: the sound is asked for and nothing waits for it; and where Qt believes in
// an output that never reports the sound's end, the sound's length bounds the wait.
TEST_F(SnapshotTest, TheShutterSoundWithoutAnAudioDeviceDoesNotHold)
{
    StartWithDesign();
    AnswerWithProposedName();
    struct Case {
        int sound;
        bool assumedOutput;
    };
    // Sound off, sound on, and sound on with an output that is only assumed to exist.
    for (const Case c : {Case{0, false}, Case{1, false}, Case{1, true}}) {
        SoundCheck = c.sound;
        seam::setAssumeAudioOutput(c.assumedOutput);
        // The record of sounds grows over the passes. Removing as many entries as it held before
        // leaves those of this pass: in the third pass one is removed and one remains.
        const std::vector<std::string> before = seam::counters().sounds;
        const std::int32_t number = SnapNum;
        QElapsedTimer clock;
        clock.start();
        ASSERT_TRUE(Snap());
        // Stricter than the 10 seconds that ProcessUntil allows, so a snapshot that ends but was
        // held up by the sound still fails.
        EXPECT_LT(clock.elapsed(), 5000);
        EXPECT_EQ(SnapNum, number + 1);
        std::vector<std::string> asked = seam::counters().sounds;
        asked.erase(asked.begin(), asked.begin() + long(before.size()));
        EXPECT_EQ(asked, c.sound == 1 ? std::vector<std::string>{"Shutter.wav"} : std::vector<std::string>{});
    }
}

// The file system refuses the new file part way: the old one stays as it was.
TEST_F(SnapshotTest, AFailedSaveLeavesTheOlderFileWhole)
{
    StartWithDesign();
    const QString path = folder.filePath(QStringLiteral("Test20-04_Amplitude_1.png"));
    const QByteArray old("an older file of that name");
    {
        // The inner block closes the file, and so writes its content out, before the snapshot
        // starts.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(old);
    }
    // Writes past 1 KiB fail (EFBIG) instead of ending the process, from the moment the name is
    // chosen until the sheet is done.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    seam::setFileDialogAnswerer([&](const NavDialogCreationOptions& request) -> std::optional<std::string> {
        // Only the soft limit is lowered. The hard limit stays, so the process may raise the soft
        // one again afterwards.
        rlimit small = saved;
        small.rlim_cur = 1024;
        setrlimit(RLIMIT_FSIZE, &small);
        return folder.filePath(QString::fromStdString(request.saveFileName)).toStdString();
    });
    // The result is kept and asserted after the limit is restored; an ASSERT here could return
    // with the 1 KiB limit still in force for later tests.
    const bool done = Snap();
    setrlimit(RLIMIT_FSIZE, &saved);
    ASSERT_TRUE(done);

    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), old);
    // The listing shows no second file either, such as a partly written one beside the old.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files),
              QStringList{QStringLiteral("Test20-04_Amplitude_1.png")});
    // The error prompt may come after the File menu is back, so it gets a wait of its own.
    ASSERT_TRUE(ProcessUntil([] { return !seam::prompts().empty(); }));
    EXPECT_EQ(seam::prompts().back().alertType, AlertType::Stop);
    EXPECT_EQ(seam::prompts().back().message, "SaveImageFile failed");
    EXPECT_EQ(seam::prompts().back().informative, "Line 5478");
    EXPECT_EQ(InterceptEvHnd, 0);
}

} // namespace
