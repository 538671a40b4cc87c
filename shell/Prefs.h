#pragma once

#include "graphs/SharedShellState.h"
#include "platform/Rect.h"

#include <cstdint>

namespace orvanta {

// The preferences: the program's only configuration, loaded once at start-up over the defaults
// and saved once on the way out through Quit. The system type lives with the model
// (SysSelBtnNum, model/SystemType.h) and is stored here too; RespWndBounds and PrintParamCheck,
// which the redisplay reads, live in graphs/SharedShellState.h.

// Window rectangles (top, left, bottom, right): only the origin places a window.
inline Rect SysSelWndBounds;
inline Rect PrefeBounds;

inline std::int32_t BoundsCheck = 0;     // 1: windows open at their saved origins
inline std::int32_t SnapRegionCheck = 0; // region of the PNG snapshot
inline std::int32_t SoundCheck = 0;      // shutter sound of the snapshot
inline std::int32_t SystemCheck = 0;     // 0: the system type is not remembered across runs
inline std::int32_t PrintDateCheck = 0;  // date line on printed pages
inline std::int32_t UpdateForCheck = 0;  // one automatic version check per run
inline std::int32_t InitSetupCheck = 0;  // 0: no Initial Setup sheet for new designs
inline double InputPower = 0;            // W, for new designs while InputPowerCheck is 0
inline double PortThickness = 0;         // mm, baffle thickness: the port length
inline std::int32_t InputPowerCheck = 0; // 1: a design's input power is the driver's Pemax

// The built-in defaults of the window rectangles and the preference values.
void SetPreferenceDefaults();

// Reads every stored key over the current values, then derives the values that follow from them.
// A stored value out of its range keeps the default.
int LoadPrefs();

// Writes every key and synchronises the store.
int SavePrefs();

} // namespace orvanta
