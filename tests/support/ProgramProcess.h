#pragma once

// The program, or this test program in another role, started in a process of its own on the
// offscreen platform, with a configuration folder of its own where one is given.

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace orvanta::testing {

inline void StartOffscreen(QProcess& process, const QString& program, const QStringList& arguments,
                           const QString& configFolder = {})
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    if (!configFolder.isEmpty())
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), configFolder);
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
}

} // namespace orvanta::testing
