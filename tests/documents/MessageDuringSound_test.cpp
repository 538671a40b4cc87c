// A message that arrives while the program waits for a sound to end (the snapshot's shutter) is
// acted on after the wait, never in the middle of what the sound accompanies.

#include "tests/documents/PrivateBus.h"
#include "tests/platform/PlatformTestMain.h"

#include "platform/Bundle.h"
#include "platform/LinkService.h"
#include "platform/Sound.h"
#include "platform/TestSeams.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QTimer>

#include <gtest/gtest.h>

namespace orvanta::testing {
namespace {

const ::testing::Environment* const kBus = ::testing::AddGlobalTestEnvironment(new PrivateBus);

int gReceived = 0;

OSStatus CountText(const AppleEvent&, std::int32_t)
{
    ++gReceived;
    return noErr;
}

TEST(MessageDuringSound, WaitsForTheSoundToEnd)
{
    const auto shutter = BundleResourcePath("Shutter.wav", "Images");
    ASSERT_TRUE(shutter);
    platform::test::setAssumeAudioOutput(true);
    ASSERT_EQ(AEInstallEventHandler(kOrvnEventClass, kTextEventID, CountText, 0, false), noErr);
    // The message is on its way when the sound starts.
    QTimer::singleShot(10, [] {
        QDBusMessage call = QDBusMessage::createMethodCall(
            QStringLiteral("orvanta.link.Orvn"), QStringLiteral("/orvanta/link"),
            QStringLiteral("orvanta.link.Messages"), QStringLiteral("Text"));
        call << QStringLiteral("YesBootedSndl");
        QDBusConnection::sessionBus().send(call);
    });
    EXPECT_EQ(PlaySoundFile(*shutter), noErr);
    EXPECT_EQ(gReceived, 0);
    for (int i = 0; i < 50 && gReceived == 0; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_EQ(gReceived, 1);
}

} // namespace
} // namespace orvanta::testing
