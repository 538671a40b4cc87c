#pragma once

#include "platform/PlatformTypes.h"

#include <functional>
#include <string>

namespace orvanta {

inline constexpr OSStatus fnfErr = -43;
// No audio output to play on.
inline constexpr OSStatus notEnoughHardwareErr = -201;

// Plays a WAV file to its end. Meanwhile the event loop takes no user input and the program's
// timers wait, so nothing changes under the caller; the wait never exceeds the sound's own
// length and a short start margin. With no audio output nothing plays and nothing waits.
OSStatus PlaySoundFile(const std::string& path);

// Runs the action now, or once the sound being played has ended.
void RunAfterSoundWait(std::function<void()> action);

} // namespace orvanta
