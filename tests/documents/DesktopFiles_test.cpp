// The program's place on the desktop: its entry, the two document types and the icon, installed
// into the XDG folders.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Two folders up from this source file. A relative __FILE__ would be resolved against the working
// directory.
const QString kSource = QFileInfo(QStringLiteral(__FILE__)).absoluteDir().filePath(QStringLiteral("../.."));
// The build has to define this macro as a string literal, since QStringLiteral accepts nothing
// else.
const QString kBuild = QStringLiteral(ORVANTA_BUILD_DIR);

// Exit status and output of a tool.
std::pair<int, QString> RunTool(const QString& program, const QStringList& arguments)
{
    QProcess process;
    // Error output joins the normal output, so warnings also break a check for empty output.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    // The limit is 60 seconds. A tool that cannot be started ends up here too, since
    // waitForFinished then returns false.
    if (!process.waitForFinished(60000))
        return {-1, QStringLiteral("did not finish")};
    // The exit code means something only after a normal exit, so a crash is reported as -1.
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromLocal8Bit(process.readAll())};
}

TEST(DesktopFilesTest, TheDesktopEntryIsValid)
{
    const QString entry = kSource + QStringLiteral("/resources/orvanta.desktop");
    const auto [status, output] = RunTool(QStringLiteral("desktop-file-validate"), {entry});
    EXPECT_EQ(status, 0) << output.toStdString();
    EXPECT_TRUE(output.isEmpty()) << output.toStdString();
    // A desktop entry has the shape of an INI file, with groups and key=value lines, so QSettings
    // can read it.
    QSettings desktop(entry, QSettings::IniFormat);
    desktop.beginGroup(QStringLiteral("Desktop Entry"));
    EXPECT_EQ(desktop.value(QStringLiteral("Exec")).toString(), QStringLiteral("orvanta %F"));
}

TEST(DesktopFilesTest, InstallPutsEntryTypesAndIconIntoTheXdgFolders)
{
    // Installing below a temporary folder leaves the real system alone, and the folder is removed
    // with the object.
    QTemporaryDir prefix;
    ASSERT_TRUE(prefix.isValid());
    const auto [status, output] =
        RunTool(QStringLiteral("cmake"),
                {QStringLiteral("--install"), kBuild, QStringLiteral("--prefix"), prefix.path()});
    ASSERT_EQ(status, 0) << output.toStdString();
    const QDir root(prefix.path());
    for (const char* file : {"share/applications/orvanta.desktop", "share/mime/packages/orvanta.xml",
                             "share/icons/hicolor/256x256/apps/orvanta.png", "libexec/orvanta/orvanta",
                             "libexec/orvanta/resources/Info.ini", "libexec/orvanta/resources/Images"})
        EXPECT_TRUE(QFileInfo::exists(root.filePath(QString::fromLatin1(file)))) << file;
    const QFileInfo program(root.filePath(QStringLiteral("bin/orvanta")));
    EXPECT_TRUE(program.isSymLink());
    // Both paths are resolved through links before comparing. A path that does not exist resolves
    // to an empty string, so the check of libexec/orvanta/orvanta above is what keeps two empty
    // results from passing as equal.
    EXPECT_EQ(program.canonicalFilePath(),
              QFileInfo(root.filePath(QStringLiteral("libexec/orvanta/orvanta"))).canonicalFilePath());

    // The shared MIME database built from the package knows both extensions, letter case and all.
    QFile globs(root.filePath(QStringLiteral("share/mime/globs2")));
    // globs2 is generated from the installed packages, so it is there only if the install also
    // brought the MIME database up to date.
    ASSERT_TRUE(globs.open(QIODevice::ReadOnly));
    const QString known = QString::fromUtf8(globs.readAll());
    // The "cs" flag marks the pattern as case-sensitive. The weight that starts such a line is
    // left out of the search.
    EXPECT_TRUE(known.contains(QStringLiteral("application/x-orvanta-design:*.orvnx:cs")));
    EXPECT_TRUE(known.contains(QStringLiteral("application/x-orvanta-stationery:*.orvnxsta:cs")));
}

} // namespace
