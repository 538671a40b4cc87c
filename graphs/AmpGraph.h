#pragma once

#include "platform/PString.h"

#include <cstdint>

namespace orvanta {

// The vertical frequency grid (10 Hz to 1 kHz, 230 px per decade) in the pen the caller set,
// then the plot frame.
std::int32_t freqDrawLine();

// The frequency labels under the plot.
std::int32_t freqScale();

// The system title above every graph and view.
std::int32_t DrawSystemNameFont();

// What the frequency frames share after their horizontal grid: the frequency grid in the grid
// pen, the plot frame, the title at (titleX, 20), the system title and the frequency labels.
void DrawFrequencyFrame(const PString& title, double titleX);

// The amplitude frame; with the absolute scale it also sets sift from SPL.
std::int32_t ampGraph();

// The unit "dB" and the eight relative level labels for 5 or 10 dB per division; nothing for
// another scale. The displacement frame shows the same labels.
void DrawRelativeLevelLabels();

} // namespace orvanta
