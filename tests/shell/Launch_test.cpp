#include "tests/platform/PlatformTestMain.h"

#include <QProcess>
#include <QProcessEnvironment>

#include <optional>

namespace orvanta::testing {
namespace {

struct Ended {
    int status = -1;
    bool crashed = false;
    QByteArray errors;
};

// The program launched on the desktop's own platform with this display (none when not given).
Ended LaunchOn(const std::optional<QString>& display)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"QT_QPA_PLATFORM", "WAYLAND_DISPLAY", "XDG_SESSION_TYPE", "DISPLAY"})
        environment.remove(QString::fromLatin1(name));
    if (display)
        environment.insert(QStringLiteral("DISPLAY"), *display);
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(ORVANTA_PROGRAM), {});
    if (!program.waitForFinished(20000)) {
        program.kill();
        program.waitForFinished();
    }
    return {program.exitCode(), program.exitStatus() != QProcess::NormalExit, program.readAllStandardError()};
}

// Without a display to open, the program says so in one line and ends with status 1.
TEST(LaunchTest, WithoutADisplayOneLineSaysSo)
{
    struct Case {
        std::optional<QString> display;
        QByteArray line;
    };
    const std::vector<Case> cases{
        {QStringLiteral(":65533"), "orvanta: cannot open display \":65533\"\n"},
        {std::nullopt, "orvanta: no display to open (DISPLAY is not set)\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.display.value_or(QStringLiteral("no DISPLAY")).toStdString());
        const Ended ended = LaunchOn(c.display);
        EXPECT_FALSE(ended.crashed);
        EXPECT_EQ(ended.status, 1);
        EXPECT_EQ(ended.errors.toStdString(), c.line.toStdString());
    }
}

} // namespace
} // namespace orvanta::testing
