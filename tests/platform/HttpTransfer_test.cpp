#include "tests/platform/PlatformTestMain.h"

#include "platform/HttpTransfer.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QDBusVirtualObject>
#include <QSemaphore>
#include <QThread>

#include <atomic>
#include <string>
#include <utility>
#include <vector>

using namespace orvanta;

namespace {

const QString kNetworkManager = QStringLiteral("org.freedesktop.NetworkManager");

// NetworkManager's State property, answered from a thread of its own on its own connection, so that
// the program's blocking call really crosses the bus.
class FakeNetworkManager : public QDBusVirtualObject {
  public:
    explicit FakeNetworkManager(const std::atomic<uint>& state) : state(state) {}
    const std::atomic<uint>& state;

    QString introspect(const QString&) const override { return {}; }

    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override
    {
        if (message.member() != QLatin1String("Get") || message.arguments().size() != 2 ||
            message.arguments().at(0).toString() != kNetworkManager ||
            message.arguments().at(1).toString() != QLatin1String("State"))
            return false;
        connection.send(message.createReply(QVariant::fromValue(QDBusVariant(state.load()))));
        return true;
    }
};

class BusThread : public QThread {
  public:
    explicit BusThread(QString address) : address_(std::move(address)) {}
    std::atomic<uint> state{70};
    QSemaphore ready;
    bool serving = false;

  protected:
    void run() override
    {
        {
            // Made here, so that its messages are handled on this thread.
            FakeNetworkManager manager(state);
            QDBusConnection bus = QDBusConnection::connectToBus(address_, QStringLiteral("fake-nm"));
            serving =
                bus.isConnected() &&
                bus.registerVirtualObject(QStringLiteral("/org/freedesktop/NetworkManager"), &manager) &&
                bus.registerService(kNetworkManager);
            ready.release();
            if (serving)
                exec();
            bus.unregisterService(kNetworkManager);
            bus.unregisterObject(QStringLiteral("/org/freedesktop/NetworkManager"));
        }
        QDBusConnection::disconnectFromBus(QStringLiteral("fake-nm"));
    }

  private:
    QString address_;
};

// The "system bus" here is the test's private session bus, on which a fake NetworkManager answers.
TEST(Reachability, FollowsNetworkManagersStateAndCountsNoAnswerAsUp)
{
    const QByteArray session = qgetenv("DBUS_SESSION_BUS_ADDRESS");
    if (session.isEmpty())
        GTEST_SKIP() << "no session bus";
    qputenv("DBUS_SYSTEM_BUS_ADDRESS", session);

    // Nobody answers yet: up.
    EXPECT_TRUE(internetAvailable());

    BusThread thread{QString::fromLocal8Bit(session)};
    thread.start();
    thread.ready.acquire();
    ASSERT_TRUE(thread.serving);

    const struct {
        uint state;
        bool up;
    } cases[] = {
        {70, true},  // connected globally
        {60, false}, // a site only
        {50, false}, // the local network only
        {40, true},  // connecting: cannot tell
        {30, false}, // disconnecting
        {20, false}, // disconnected
        {10, false}, // asleep
        {0, true},   // unknown
    };
    for (const auto& c : cases) {
        thread.state = c.state;
        EXPECT_EQ(internetAvailable(), c.up) << "state " << c.state;
    }

    thread.quit();
    thread.wait();
    EXPECT_TRUE(internetAvailable());
}

} // namespace

// The digest a digest file names, however its tools separate the name.
TEST(DigestText, IsTheFirstWordInLowerCase)
{
    const std::vector<std::pair<std::string, std::string>> cases{
        {"0a1b\n", "0a1b"},
        {"0A1B  Orvanta.zip\n", "0a1b"},
        {"0a1b *Orvanta.zip", "0a1b"},
        {"0a1b\tOrvanta.zip\n", "0a1b"},
        {"  0a1b\r\n", "0a1b"},
        {"", ""},
    };
    for (const auto& [body, digest] : cases)
        EXPECT_EQ(digestOfText(body), digest) << body;
}
