#pragma once

// The message link under test: a session bus of the test program's own, so that parallel test
// programs never see each other's messages, and fake siblings on their own connections that
// record every text they receive.

#include "documents/link/MessageSending.h"
#include "platform/LinkService.h"
#include "platform/PrefsStore.h"
#include "tests/documents/PrivateBus.h"
#include "tests/shell/ShellStart.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QSettings>
#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace orvanta::testing {

inline const ::testing::Environment* const kPrivateBus = ::testing::AddGlobalTestEnvironment(new PrivateBus);

// A sibling program: owns orvanta.link.<code> and records each Text it receives.
class FakeSibling : public QDBusVirtualObject {
  public:
    explicit FakeSibling(const std::string& code)
        : name_(QStringLiteral("orvanta.link.") + QString::fromStdString(code)),
          bus_(QDBusConnection::connectToBus(QDBusConnection::SessionBus, name_))
    {
        bus_.registerVirtualObject(QStringLiteral("/orvanta/link"), this);
        owned_ = bus_.registerService(name_);
    }
    ~FakeSibling() override
    {
        bus_.unregisterObject(QStringLiteral("/orvanta/link"));
        bus_.unregisterService(name_);
        QDBusConnection::disconnectFromBus(name_);
    }

    bool owned() const { return owned_; }
    // The sibling quits: its name has no owner any more.
    void leave()
    {
        bus_.unregisterService(name_);
        owned_ = false;
    }
    QDBusConnection& bus() { return bus_; }

    // Every text received so far, once the messages sent before this call have arrived.
    std::vector<std::string> texts()
    {
        const std::string marker = "--marker--";
        QDBusMessage call =
            QDBusMessage::createMethodCall(name_, QStringLiteral("/orvanta/link"),
                                           QStringLiteral("orvanta.link.Messages"), QStringLiteral("Text"));
        call << QString::fromStdString(marker);
        QDBusConnection::sessionBus().send(call);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !texts_.empty() && texts_.back() == marker; }, 5000));
        texts_.pop_back();
        return texts_;
    }

    // Sends a Text to our program as this sibling without waiting for an answer.
    void postToOrvanta(const QString& text)
    {
        QDBusMessage call = QDBusMessage::createMethodCall(
            QStringLiteral("orvanta.link.Orvn"), QStringLiteral("/orvanta/link"),
            QStringLiteral("orvanta.link.Messages"), QStringLiteral("Text"));
        call << text;
        bus_.send(call);
    }

    // Sends a Text to our program as this sibling, waits for its answer and lets the program act
    // on it.
    QDBusMessage sendToOrvanta(const QString& text)
    {
        QDBusMessage call = QDBusMessage::createMethodCall(
            QStringLiteral("orvanta.link.Orvn"), QStringLiteral("/orvanta/link"),
            QStringLiteral("orvanta.link.Messages"), QStringLiteral("Text"));
        call << text;
        const QDBusMessage reply = bus_.call(call, QDBus::BlockWithGui, 5000);
        QCoreApplication::processEvents();
        return reply;
    }

    QString introspect(const QString&) const override { return {}; }
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override
    {
        if (message.member() != QLatin1String("Text") || message.arguments().size() != 1)
            return false;
        texts_.push_back(message.arguments().at(0).toString().toStdString());
        if (!message.isReplyRequired())
            return true;
        connection.send(message.createReply());
        return true;
    }

  private:
    QString name_;
    QDBusConnection bus_;
    bool owned_ = false;
    std::vector<std::string> texts_;
};

// The program started in the test process with the driver database running beside it.
class LinkTest : public ShellTest {
  protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        ASSERT_TRUE(database.owned());
    }

    // Sets platform settings before the start, as a user's configuration file would hold them.
    void SetSetting(const QString& key, const QVariant& value)
    {
        QSettings(PrefsFilePath(), QSettings::IniFormat).setValue(key, value);
        CFPrefsAppSynchronize();
    }

    FakeSibling database{"Sndl"};
};

// A driver-parameter message: every field followed by two blanks.
inline std::string ParameterMessage(const std::vector<std::string>& fields)
{
    std::string text;
    for (const std::string& field : fields)
        text += field + "  ";
    return text;
}

} // namespace orvanta::testing
