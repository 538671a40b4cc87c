#pragma once

#include <cstdint>

namespace orvanta {

// Windows and controls are addressed by number; a control number is unique within its window.
using WindowNumber = std::int32_t;
using ControlNumber = std::int32_t;

inline constexpr WindowNumber AboutWindow = 1;
inline constexpr WindowNumber InitialSetupSheet = 2;
inline constexpr WindowNumber VentInitialSetupSheet = 3;
inline constexpr WindowNumber ResponseWindow = 4;
inline constexpr WindowNumber SystemSelectWindow = 5;
inline constexpr WindowNumber SpeakerConnectionSheet = 6;
inline constexpr WindowNumber VentDesignSheet = 7;
inline constexpr WindowNumber DefaultParametersWindow = 8;
inline constexpr WindowNumber SaveChangesSheet = 9;
inline constexpr WindowNumber PreferencesWindow = 10;
inline constexpr WindowNumber UpdateWindow = 13;
// Opened and closed at once to make the focused window current again; never put on screen.
inline constexpr WindowNumber ScratchWindow = 600;

} // namespace orvanta
