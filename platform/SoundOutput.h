#pragma once

// The audio half of PlaySoundFile, built as a module of its own that the program loads when it
// first plays a sound, so that a run which plays none never maps the audio libraries (Qt
// Multimedia, the sound server's client and its codecs).

namespace orvanta::platform {

class SoundOutput {
  public:
    enum class Status { Loading, Ready, Failed };

    virtual ~SoundOutput() = default;
    // Whether the system has a default audio output.
    virtual bool hasOutput() = 0;
    // Starts loading the file on its first call; the state of that loading.
    virtual Status prepare(const char* path) = 0;
    virtual void play(const char* path) = 0;
    virtual bool isPlaying(const char* path) = 0;
};

// The module's one entry point, with C linkage: the output, made on the first call.
using SoundOutputEntry = SoundOutput* (*)();
inline constexpr const char* kSoundOutputEntry = "orvantaSoundOutput";

} // namespace orvanta::platform
