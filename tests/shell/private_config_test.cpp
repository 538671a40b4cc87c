#include "tests/shell/ShellStart.h"

#include "platform/PrefsStore.h"

#include <QDir>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using namespace orvanta;

// Run again in a child process by the tests below: each leaves a change to the preferences
// unwritten, the way that makes a removed folder come back when it is written at last.
TEST(PrivateConfigChild, PreferencesStayInThePrivateFolder)
{
    EXPECT_TRUE(
        PrefsFilePath().startsWith(QString::fromStdString(test::PrivateConfigEnvironment::folder() + "/")));
    CFPrefsSetLong("SysSelBtnNum", 3);
}

using PrivateConfigChildShell = orvanta::testing::ShellTest;

TEST_F(PrivateConfigChildShell, PreferencesStayInTheTestsFolder)
{
    EXPECT_TRUE(PrefsFilePath().startsWith(config.path() + "/"));
    CFPrefsSetLong("SysSelBtnNum", 2);
}

// Runs the child tests of this program with the given temporary folder and home, and gives
// its exit code (-1 when it did not end by itself).
int RunChildTests(const QString& temp, const QString& home)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("TMPDIR"), temp);
    environment.insert(QStringLiteral("HOME"), home);
    environment.remove(QStringLiteral("XDG_CONFIG_HOME"));
    QProcess child;
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QString::fromStdString(std::filesystem::read_symlink("/proc/self/exe").string()),
                {QStringLiteral("--gtest_filter=PrivateConfigChild*")});
    if (!child.waitForFinished(60000) || child.exitStatus() != QProcess::NormalExit)
        return -1;
    return child.exitCode();
}

TEST(PrivateConfig, IsRemovedWhenTheProgramEnds)
{
    QTemporaryDir temp;
    QTemporaryDir home;
    ASSERT_TRUE(temp.isValid() && home.isValid());
    EXPECT_EQ(RunChildTests(temp.path(), home.path()), 0);
    EXPECT_EQ(QDir(temp.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList());
    EXPECT_FALSE(QDir(home.path() + "/.config").exists());
}

// A temporary folder that does not exist, and one where nobody can make a folder.
TEST(PrivateConfig, NoFolderNoTestsAndNothingInTheUsersConfiguration)
{
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    for (const QString& temp : {home.path() + "/missing", QStringLiteral("/proc")}) {
        SCOPED_TRACE(temp.toStdString());
        EXPECT_NE(RunChildTests(temp, home.path()), 0);
        EXPECT_FALSE(QDir(home.path() + "/.config").exists());
    }
}

} // namespace
