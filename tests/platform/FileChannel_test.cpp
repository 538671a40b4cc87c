/*
 * Drives numbered file channels through open, seek, typed reads or writes and close, then checks
 * the bytes on disk, the returned flags and the number of error alerts. The fixture gives each
 * test a temporary directory and a file error handler that records what is reported. After a
 * failed open or write the channel's close returns false, and one alert stands for the whole run
 * of calls. An output is expected to take the place of the named file only through a successful
 * CloseFile, so the tests that break a save look for the old contents afterwards.
 */
#include "platform/FileChannel.h"

#include "tests/platform/PlatformTestMain.h"
#include "tests/support/PipeWatch.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

using namespace orvanta;

namespace {

class FileChannelTest : public ::testing::Test {
  protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // The handler captures this fixture, so it must not outlive it; TearDown removes it for
        // that reason.
        SetFileErrorHandler([this](const std::string& message, const std::string& detail) {
            EXPECT_EQ(message, kFileErrorMessage);
            details.push_back(detail);
            ++alerts;
        });
    }
    void TearDown() override { SetFileErrorHandler({}); }

    std::string path(const char* name) const { return dir.filePath(QString::fromLatin1(name)).toStdString(); }

    // Creates or truncates the file without going through a channel. The QFile closes as it goes
    // out of scope, so the bytes are on disk on return. A failed ASSERT leaves only this helper,
    // not the calling test.
    static void writeRaw(const std::string& file, const QByteArray& bytes)
    {
        QFile f(QString::fromStdString(file));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

    // A file that cannot be opened reads as empty, so callers compare with contents that are not
    // empty.
    static QByteArray readRaw(const std::string& file)
    {
        QFile f(QString::fromStdString(file));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    QTemporaryDir dir;
    int alerts = 0;
    std::vector<std::string> details;
};

TEST_F(FileChannelTest, WritesBigEndianFieldsAndReplacesALongerFile)
{
    const std::string file = path("d.orvnx");
    // The old file has 100 bytes and the new one 4 + 4 + 8 + 8 + 5 + 3 = 32, so any tail left from
    // the old one would show in the comparison.
    writeRaw(file, QByteArray(100, 'x'));

    ASSERT_TRUE(OpenFileForOutput(1, file));
    EXPECT_TRUE(SeekRecord(1, 0));
    EXPECT_TRUE(WriteInt32BE(1, 0x01020304));
    EXPECT_TRUE(WriteInt32BE(1, -2));
    EXPECT_TRUE(WriteFloat64BE(1, 1.0));
    EXPECT_TRUE(WriteFloat64BE(1, -0.1));
    EXPECT_TRUE(WriteFixedText(1, "ab", 5));
    EXPECT_TRUE(WriteFixedText(1, "abcdefg", 3));
    ASSERT_TRUE(CloseFile(1));

    // High bytes come first: -2 is stored as fffffffe and 1.0 as 3ff0000000000000. Text has no
    // length byte: "ab" in a width of 5 gets three blanks, and "abcdefg" in a width of 3 is cut to
    // "abc".
    const QByteArray expected = QByteArray::fromHex("01020304"
                                                    "fffffffe"
                                                    "3ff0000000000000"
                                                    "bfb999999999999a") +
                                "ab   abc";
    EXPECT_EQ(readRaw(file).toHex(), expected.toHex());

    ASSERT_TRUE(OpenFileForInput(1, file));
    std::int32_t a = 0, b = 0;
    double c = 0, d = 0;
    PString e, f;
    // The && stops at the first failed read, as later fields would then be taken from the wrong
    // position.
    EXPECT_TRUE(ReadInt32BE(1, a) && ReadInt32BE(1, b) && ReadFloat64BE(1, c) && ReadFloat64BE(1, d));
    EXPECT_TRUE(ReadFixedText(1, e, 5) && ReadFixedText(1, f, 3));
    EXPECT_TRUE(CloseFile(1));
    EXPECT_EQ(a, 0x01020304);
    EXPECT_EQ(b, -2);
    EXPECT_EQ(c, 1.0);
    EXPECT_EQ(d, -0.1);
    // Reading keeps the padding; the caller gets all five bytes.
    EXPECT_EQ(e.bytes(), "ab   ");
    EXPECT_EQ(f.bytes(), "abc");
    EXPECT_EQ(alerts, 0);
}

TEST_F(FileChannelTest, ReadPastTheEndLeavesTheDestinationQuietly)
{
    const std::string file = path("short");
    // Six bytes: the first four are the number 42, which leaves two, too few for any of the reads
    // that follow.
    writeRaw(file, QByteArray::fromHex("0000002a0102"));

    ASSERT_TRUE(OpenFileForInput(1, file));
    std::int32_t n = 7;
    double x = 3.5;
    PString t = "kept";
    EXPECT_TRUE(ReadInt32BE(1, n));
    EXPECT_EQ(n, 42);
    EXPECT_FALSE(ReadFloat64BE(1, x)); // two bytes left
    EXPECT_FALSE(ReadInt32BE(1, n));
    EXPECT_FALSE(ReadFixedText(1, t, 63));
    // A short read does not spoil the channel: it can still be moved back to the start. There the
    // 63 bytes asked for are again more than the file has, and the text is refused whole rather
    // than handed over in part.
    EXPECT_TRUE(SeekRecord(1, 0));
    EXPECT_FALSE(ReadFixedText(1, t, 63));
    EXPECT_TRUE(CloseFile(1));
    EXPECT_EQ(n, 42);
    EXPECT_EQ(x, 3.5);
    EXPECT_EQ(t.bytes(), "kept");
    EXPECT_EQ(alerts, 0);
}

TEST_F(FileChannelTest, FailedSaveKeepsTheOldFileAndAlertsOnce)
{
    const std::string file = path("d.orvnx");
    writeRaw(file, "old design");

    // Writes beyond 16 bytes fail (EFBIG) even for root, which ignores permissions.
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    // Crossing the size limit raises SIGXFSZ, which ends the process by default. Ignored, it lets
    // the write fail with EFBIG instead.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    // Only the soft limit is lowered, since an unprivileged process could not raise the hard limit
    // again.
    small.rlim_cur = 16;
    setrlimit(RLIMIT_FSIZE, &small);

    const bool opened = OpenFileForOutput(1, file);
    // 20 records of 63 bytes make 1260 bytes, far over the limit of 16. Their results are ignored
    // here because the failure has to show in CloseFile.
    for (int i = 0; i < 20; ++i)
        WriteFixedText(1, "new", 63);
    const bool closed = CloseFile(1);

    // The limit holds for the whole process, so it is lifted before the expectations, whose
    // reports may themselves go to a file.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_TRUE(opened);
    EXPECT_FALSE(closed);
    EXPECT_EQ(alerts, 1);
    EXPECT_EQ(readRaw(file), QByteArray("old design"));
    // Nothing else may stay in the folder, such as a partly written file under another name.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("d.orvnx")});
}

TEST_F(FileChannelTest, ASaveCutShortByTheProcessDyingLeavesTheOldFileWhole)
{
    const std::string file = path("d.orvnx");
    writeRaw(file, "old design");
    // A child process writes most of a new document and is killed before it can close it.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    // The child must never return into the test runner, or the remaining tests would run twice.
    if (child == 0) {
        OpenFileForOutput(1, file);
        for (int i = 0; i < 1000; ++i)
            WriteFixedText(1, "new", 63);
        // SIGKILL cannot be caught, so no destructor, exit handler or buffer flush gets a chance
        // to tidy up or finish the save.
        raise(SIGKILL);
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // Shows that the child died by a signal and did not reach _exit.
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(readRaw(file), QByteArray("old design"));
}

TEST_F(FileChannelTest, FailedOpenAlertsOnceForTheWholeChannel)
{
    EXPECT_FALSE(OpenFileForInput(1, path("missing.orvnx")));
    std::int32_t n = 5;
    EXPECT_FALSE(ReadInt32BE(1, n));
    EXPECT_FALSE(SeekRecord(1, 0));
    // The close also ends the failed run on channel 1, so the next failed open on it raises a
    // second alert.
    EXPECT_FALSE(CloseFile(1));
    EXPECT_EQ(n, 5);
    EXPECT_EQ(alerts, 1);

    EXPECT_FALSE(OpenFileForOutput(1, path("no-such-folder/d.orvnx")));
    EXPECT_FALSE(WriteInt32BE(1, 1));
    EXPECT_FALSE(CloseFile(1));
    EXPECT_EQ(alerts, 2);

    EXPECT_FALSE(WriteInt32BE(3, 1)); // never opened
    EXPECT_EQ(alerts, 3);
}

// Only regular files are read or replaced; anything else is refused at once, never waited on.
TEST_F(FileChannelTest, OnlyRegularFilesAreReadOrReplaced)
{
    const std::string pipe = path("pipe.orvnx");
    ASSERT_TRUE(orvanta::testing::MakePipe(pipe));
    const std::string folder = path("folder.orvnx");
    ASSERT_TRUE(QDir().mkdir(QString::fromStdString(folder)));
    struct Case {
        std::string path;
        bool output;
    };
    for (const Case& c : {Case{pipe, false}, Case{"/dev/null", false}, Case{folder, false}, Case{pipe, true},
                          Case{"/dev/null", true}, Case{folder, true}}) {
        SCOPED_TRACE(c.path + (c.output ? " for output" : " for input"));
        // All six cases share one fixture, so the record is cleared to count each case alone.
        alerts = 0;
        details.clear();
        orvanta::testing::PipeWatch watch(pipe);
        const bool opened = c.output ? OpenFileForOutput(1, c.path) : OpenFileForInput(1, c.path);
        EXPECT_FALSE(watch.stop()) << "the open waited for a writer";
        EXPECT_FALSE(opened);
        // Closing after the refused open readies channel 1 for the next case.
        EXPECT_FALSE(CloseFile(1));
        EXPECT_EQ(alerts, 1);
        ASSERT_EQ(details.size(), 1u);
        EXPECT_NE(details[0].find(c.path), std::string::npos) << details[0];
    }
    // A save that put a new file in the pipe's place would leave a regular file under this name.
    EXPECT_TRUE(QFileInfo(QString::fromStdString(pipe)).exists());
    EXPECT_FALSE(QFileInfo(QString::fromStdString(pipe)).isFile()) << "the pipe was replaced";
}

// Without a handler of the program's own, the platform shows its stop alert, once per channel.
TEST(FileChannel, AFailureShowsTheStopAlertByDefault)
{
    namespace test = platform::test;
    int answered = 0;
    test::setPromptAnswerer([&](const PromptRequest&) { return ++answered; });
    std::int32_t n = 9;
    EXPECT_FALSE(OpenFileForInput(1, "/nonexistent/d.orvnx"));
    EXPECT_FALSE(ReadInt32BE(1, n));
    EXPECT_FALSE(CloseFile(1));
    ASSERT_EQ(test::prompts().size(), 1u);
    EXPECT_EQ(test::prompts()[0].alertType, AlertType::Stop);
    EXPECT_EQ(test::prompts()[0].message, "The program returned a file error.");
    EXPECT_NE(test::prompts()[0].informative.find("/nonexistent/d.orvnx"), std::string::npos);
    // Lets the waiting prompt be answered; a second alert for the later calls would raise the
    // count above 1.
    QCoreApplication::processEvents();
    EXPECT_EQ(answered, 1);
    EXPECT_EQ(n, 9);
}

} // namespace
