#include "tests/platform/PlatformTestMain.h"

#include "platform/Bundle.h"
#include "platform/Sound.h"
#include "platform/TestSeams.h"
#include "platform/Timers.h"

#include <QAudioDevice>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QMediaDevices>

#include <cstdint>
#include <string>

using namespace orvanta;
namespace seam = orvanta::platform::test;

namespace {

std::uint32_t LittleEndian(const QByteArray& bytes, int at, int size)
{
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = (value << 8) | std::uint8_t(bytes[at + i]);
    return value;
}

// The bundle's sounds are short PCM files that any output plays; their length bounds every wait.
TEST(BundleSounds, AreShortMonoPcmWaves)
{
    for (const char* name : {"Shutter.wav", "Alert.wav"}) {
        SCOPED_TRACE(name);
        const auto path = BundleResourcePath(name, "Images");
        ASSERT_TRUE(path);
        QFile file(QString::fromStdString(*path));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray wav = file.readAll();
        ASSERT_GE(wav.size(), 44);
        EXPECT_EQ(wav.left(4), "RIFF");
        EXPECT_EQ(wav.mid(8, 8), "WAVEfmt ");
        EXPECT_EQ(LittleEndian(wav, 20, 2), 1u); // PCM
        EXPECT_EQ(LittleEndian(wav, 22, 2), 1u); // mono
        EXPECT_EQ(LittleEndian(wav, 34, 2), 16u);
        EXPECT_EQ(wav.mid(36, 4), "data");
        const double seconds = double(LittleEndian(wav, 40, 4)) / LittleEndian(wav, 28, 4);
        EXPECT_EQ(LittleEndian(wav, 40, 4) + 44, std::uint32_t(wav.size()));
        EXPECT_GT(seconds, 0.1);
        EXPECT_LT(seconds, 0.5);
    }
}

TEST(SoundPlaying, AMissingFilePlaysNothing)
{
    EXPECT_EQ(PlaySoundFile("/nonexistent/Shutter.wav"), fnfErr);
}

// The beep is counted once whether or not a sound can be played, and never holds the program.
TEST(SoundPlaying, TheBeepIsCountedAndAsksForTheAlertSound)
{
    const bool noOutput = QMediaDevices::defaultAudioOutput().isNull();
    QElapsedTimer clock;
    clock.start();
    SysBeep(30);
    SysBeep(30);
    EXPECT_LT(clock.elapsed(), 2000);
    EXPECT_EQ(seam::counters().beeps, 2);
    EXPECT_EQ(seam::counters().sounds, (std::vector<std::string>{"Alert.wav", "Alert.wav"}));
    if (noOutput) {
        const auto alert = BundleResourcePath("Alert.wav", "Images");
        ASSERT_TRUE(alert);
        EXPECT_EQ(PlaySoundFile(*alert), notEnoughHardwareErr);
    }
}

int gTimerFirings = 0;

void CountFiring(TimerRef, std::int32_t)
{
    ++gTimerFirings;
}

// The wait for a sound's end blocks user input and the program's timers, and is bounded by the
// sound's length even when the output never reports the end.
TEST(SoundPlaying, TheWaitForTheEndIsBoundedAndTimersFireAfterIt)
{
    const auto shutter = BundleResourcePath("Shutter.wav", "Images");
    ASSERT_TRUE(shutter);
    seam::setAssumeAudioOutput(true);
    gTimerFirings = 0;
    InstallEventLoopTimer(0.02, 0, CountFiring, 0);
    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(PlaySoundFile(*shutter), noErr);
    const qint64 waited = clock.elapsed();
    EXPECT_LT(waited, 2000);
    // The timer came due during the wait and was held back.
    EXPECT_EQ(gTimerFirings, 0);
    for (int i = 0; i < 20 && gTimerFirings == 0; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_EQ(gTimerFirings, 1);
}

} // namespace
