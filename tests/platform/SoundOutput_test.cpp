/*
 * Checks that the audio libraries are loaded only when a sound is really about to play, by looking
 * at the process's own memory map before and after.
 */
#include "tests/platform/PlatformTestMain.h"

#include "platform/Bundle.h"
#include "platform/Sound.h"
#include "platform/TestSeams.h"

#include <QFile>

using namespace orvanta;
namespace seam = orvanta::platform::test;

namespace {

bool Mapped(const char* library)
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains(library);
}

// This program does not link the audio libraries itself, as the application does not.
TEST(SoundOutput, TheAudioLibrariesComeWithTheFirstSound)
{
    // This has to come before any sound plays, since it needs a process without the libraries.
    EXPECT_FALSE(Mapped("libQt6Multimedia"));
    EXPECT_EQ(PlaySoundFile("/nonexistent/Shutter.wav"), fnfErr);
    EXPECT_FALSE(Mapped("libQt6Multimedia"));

    const auto shutter = BundleResourcePath("Shutter.wav", "Images");
    ASSERT_TRUE(shutter);
    // Lets the sound be tried on a machine without an audio device.
    seam::setAssumeAudioOutput(true);
    EXPECT_EQ(PlaySoundFile(*shutter), noErr);
    EXPECT_TRUE(Mapped("libQt6Multimedia"));
    EXPECT_TRUE(Mapped("orvanta-sound.so"));
}

} // namespace
