#pragma once

#include "platform/PString.h"

#include <cstdint>

namespace orvanta {

// The step graph's readout: the followed step curve's value at the pointer's time and that time.

// The readout at the pointer offset x from the plot's left edge, 0..460.
void DrawStepRespnseValue(float x);
// The readout at x 0 while it is open on a graph.
void DrawStepPointerContorol();
// The value text with three decimals, never in the exponent form: below 0.01 it is built from a
// fixed prefix and the third decimal, which is cut, not rounded; -1 and -2 keep their decimals.
PString StepValueText(double v);
// The step marker at StepCursPoint.
void DrawStepVerticalLineMarker();

} // namespace orvanta
