#pragma once

#include "platform/PString.h"
#include "platform/WindowNumbers.h"

#include <cstdint>

namespace orvanta {

// The Nyquist view's readout: a frequency slider with two arrows at the plot's right edge and a
// panel with the followed curve's frequency, magnitude, level and phase, with a dot on the curve.

// The slider 264, the arrows 265 and 266 and the slider's ticks.
void DispNyquistOtherBtn();
// Follows the slider at CursorPosi: arrows, frequency, diagram and panel.
void NyquistSliderPushControl();
// The diagram and the panel again, after another curve was chosen.
void SetNyquistSliderPushInit();
// The panel and the dot at ffpn.
void DrawNyquistValue();

// The magnitude text with four decimals, never in the exponent form: a small one is built from
// a fixed prefix and the digits that exist.
PString MagnitudeText(float M);

// The live action of the slider while its thumb is dragged.
void SliderControlAction(ControlNumber control, std::int16_t part);

} // namespace orvanta
