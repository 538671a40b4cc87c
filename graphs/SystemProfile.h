#pragma once

#include <cstdint>

namespace orvanta {

// The "sys" view: the driver's parameters in boxes, the figure of the system with the names of
// its parameters, the speaker connection and, for a box, the box parameters.
void SystemProfile();

// The shortened parameter block under a printed graph; only ever run while printing.
void PrintSystemProfile();

// Pieces of both, every y moved by `offset`.
void DrawSystemParameter(std::int16_t offset);
void DrawSystemSpconImageBackGroundColor(std::int16_t offset);
void GetSysImageForSystemProfile(std::int16_t offset);
void DrawParamFontForSystemProfile(std::int16_t offset);
void GetSpConImageForSystemProfile(std::int16_t offset);

} // namespace orvanta
