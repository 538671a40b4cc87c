#pragma once

#include <cstdint>

namespace orvanta {

// The step graph's readout: the followed step curve's value at the pointer's time and that time.

// The readout at the pointer offset x from the plot's left edge, 0..460.
void DrawStepRespnseValue(float x);
// The readout at x 0 while it is open on a graph.
void DrawStepPointerContorol();
// The step marker at StepCursPoint.
void DrawStepVerticalLineMarker();

} // namespace orvanta
