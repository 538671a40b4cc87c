#pragma once

// A session bus of the test program's own: every program started here owns the link's name, so
// test programs that run side by side on one session must not share it. Register it before the
// first use of the bus:
//     const ::testing::Environment* const kBus = ::testing::AddGlobalTestEnvironment(new PrivateBus);

#include <QByteArray>
#include <QProcess>
#include <QString>

#include <gtest/gtest.h>

#include <cstdlib>

namespace orvanta::testing {

class PrivateBus : public ::testing::Environment {
  public:
    void SetUp() override
    {
        daemon.start(QStringLiteral("dbus-daemon"), {QStringLiteral("--session"), QStringLiteral("--nofork"),
                                                     QStringLiteral("--print-address=1")});
        ASSERT_TRUE(daemon.waitForStarted());
        QByteArray address;
        while (!address.contains('\n') && daemon.waitForReadyRead(5000))
            address += daemon.readAllStandardOutput();
        address = address.trimmed();
        ASSERT_FALSE(address.isEmpty());
        setenv("DBUS_SESSION_BUS_ADDRESS", address.constData(), 1);
    }

    void TearDown() override
    {
        daemon.terminate();
        daemon.waitForFinished();
    }

    QProcess daemon;
};

} // namespace orvanta::testing
