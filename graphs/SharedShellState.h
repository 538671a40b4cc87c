#pragma once

#include "platform/PlatformTypes.h"
#include "platform/Rect.h"
#include "platform/WindowNumbers.h"

#include <cstdint>

namespace orvanta {

// What the redisplay and the printed page share with the shell: the menus of the bar, the
// response window's stored bounds and the preference for the parameter block. They live here,
// below their owners, so that the redisplay can use them; shell/InitMenu.h and shell/Prefs.h
// include this header.

// The menus of the bar; the application menu is addressed as kApplicationMenu.
inline constexpr MenuID kFileMenu = 1;
inline constexpr MenuID kEditMenu = 2;
inline constexpr MenuID kResponseMenu = 7;
inline constexpr MenuID kViewMenu = 9;
inline constexpr MenuID kVentMenu = 21;
inline constexpr MenuID kMiscMenu = 22;
inline constexpr MenuID kWindowMenu = 100;
inline constexpr MenuID kHelpMenu = 50;

// Content bounds of window 4 (top, left, bottom, right): its origin opens the next window.
inline Rect RespWndBounds;
inline std::int32_t PrintParamCheck = 0; // driver-parameter block on printed pages

// The shell's control handler, which the legend pictures, the readout triangle and the Nyquist
// arrows of the response window carry; the shell sets it with its event routes.
inline OSStatus (*InstallViewControlHandler)(ControlNumber n) = nullptr;

} // namespace orvanta
