#pragma once

#include "platform/PlatformTypes.h"

#include <cstdint>
#include <string_view>

namespace orvanta {

// Brings up the application object (unless one exists), the menu bar and its host window.
void InitPlatformLayer(int& argc, char** argv);

// Nothing to switch on: text always uses the platform's glyphs and metrics, and there is no
// second toolkit to load.
inline void QDSwapTextFlags(std::uint32_t) {}
inline void NSApplicationLoad() {}

// Runs until QuitApplicationEventLoop.
void RunApplicationEventLoop();
void QuitApplicationEventLoop();

// Ends the process with the status; nothing is saved on the way. Returns only while a test
// has replaced the exit.
void ExitProcess(int status);

// Opens a file, web or mail address with the desktop's application for it: only file:, http:,
// https: and mailto: addresses, and never through a shell. paramErr for anything else.
OSStatus OpenURL(std::string_view url);
// OpenURL of the file's address.
OSStatus OpenFileURL(std::string_view path);

} // namespace orvanta
