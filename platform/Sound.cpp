#include "platform/Sound.h"

#include "platform/PlatformInternal.h"
#include "platform/SoundOutput.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QLibrary>
#include <QTimer>

#include <optional>
#include <vector>

namespace orvanta {

namespace {

// Time for the output to start before the sound itself counts.
constexpr int kStartMarginMs = 250;

struct SoundState {
    int waiting = 0;
    std::vector<std::function<void()>> afterWait;
};

SoundState& soundState()
{
    static auto* s = new SoundState;
    return *s;
}

// Loaded once; none when the module is missing, which plays like a system without audio output.
platform::SoundOutput* soundOutput()
{
    static platform::SoundOutput* const output = []() -> platform::SoundOutput* {
        // The library stays loaded after the QLibrary object goes.
        QLibrary module(
            QString::fromStdString(platform::besideProgram(ORVANTA_SOUND_MODULE_NAME, ORVANTA_SOUND_MODULE)));
        const auto entry =
            reinterpret_cast<platform::SoundOutputEntry>(module.resolve(platform::kSoundOutputEntry));
        return entry ? entry() : nullptr;
    }();
    return output;
}

std::uint32_t le(const QByteArray& bytes, qsizetype at, int size)
{
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = (value << 8) | std::uint8_t(bytes[at + i]);
    return value;
}

// The length of a RIFF WAV file's samples; none for anything else.
std::optional<int> wavLengthMs(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = file.read(1 << 20);
    if (bytes.size() < 12 || !bytes.startsWith("RIFF") || bytes.mid(8, 4) != "WAVE")
        return std::nullopt;
    std::uint32_t byteRate = 0;
    for (qsizetype at = 12; at + 8 <= bytes.size();) {
        const QByteArray id = bytes.mid(at, 4);
        const std::uint32_t size = le(bytes, at + 4, 4);
        if (id == "fmt " && at + 20 <= bytes.size())
            byteRate = le(bytes, at + 16, 4);
        if (id == "data")
            return byteRate > 0 ? std::optional<int>(int(std::uint64_t(size) * 1000 / byteRate))
                                : std::nullopt;
        at += 8 + qsizetype(size) + (size & 1);
    }
    return std::nullopt;
}

// Waits in a loop that takes no user input, until done() or the clock reaches the bound.
void waitUntil(const std::function<bool()>& done, const QElapsedTimer& clock, int boundMs)
{
    while (!done() && clock.elapsed() < boundMs) {
        QEventLoop loop;
        QTimer::singleShot(5, &loop, &QEventLoop::quit);
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
}

void endWait()
{
    SoundState& s = soundState();
    if (--s.waiting > 0)
        return;
    std::vector<std::function<void()>> actions;
    actions.swap(s.afterWait);
    for (auto& action : actions)
        QTimer::singleShot(0, qApp, std::move(action));
}

} // namespace

OSStatus PlaySoundFile(const std::string& path)
{
    const QString file = QString::fromStdString(path);
    platform::hooks().sounds.push_back(QFileInfo(file).fileName().toStdString());
    const std::optional<int> length = wavLengthMs(file);
    if (!length)
        return fnfErr;
    platform::SoundOutput* output = soundOutput();
    if (!output || (!platform::hooks().assumeAudioOutput && !output->hasOutput()))
        return notEnoughHardwareErr;

    const QByteArray name = file.toUtf8();
    ++soundState().waiting;
    // Loading and playing together never take longer than the sound and the start margin: without
    // a working output Qt may report the sound as playing for ever.
    QElapsedTimer clock;
    clock.start();
    using Status = platform::SoundOutput::Status;
    waitUntil([&] { return output->prepare(name.constData()) != Status::Loading; }, clock, kStartMarginMs);
    OSStatus status = notEnoughHardwareErr;
    if (output->prepare(name.constData()) == Status::Ready) {
        output->play(name.constData());
        waitUntil([&] { return !output->isPlaying(name.constData()); }, clock, *length + kStartMarginMs);
        status = noErr;
    }
    endWait();
    return status;
}

void RunAfterSoundWait(std::function<void()> action)
{
    SoundState& s = soundState();
    if (s.waiting > 0)
        s.afterWait.push_back(std::move(action));
    else
        action();
}

} // namespace orvanta
