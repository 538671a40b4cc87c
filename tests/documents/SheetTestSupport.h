#pragma once

// Runs the event loop until the answers of dialogs and sheets have arrived, and reads what the
// program wrote with Debian's PDF tools.

#include "platform/TestSeams.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

#include <optional>
#include <string>

namespace orvanta::testing {

template <class Done> bool ProcessUntil(Done done, int limitMs = 10000)
{
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < limitMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return done();
}

// The menus come back once a sheet's last step has run.
inline bool FileMenuEnabled()
{
    const auto file = platform::test::menu(1);
    return file && file->enabled;
}

// The output of a poppler tool, or none when it is not installed.
inline std::optional<std::string> Poppler(const QString& tool, const QStringList& arguments)
{
    if (QStandardPaths::findExecutable(tool).isEmpty())
        return std::nullopt;
    QProcess process;
    process.start(tool, arguments);
    if (!process.waitForFinished(20000))
        return std::nullopt;
    return process.readAllStandardOutput().toStdString();
}

} // namespace orvanta::testing
