#pragma once

#include "graphs/CurvePens.h"

#include <cstdint>

namespace orvanta {

// The readout of the frequency graphs: above the plot's right end, the followed curve's value at
// the pointer's frequency and that frequency, in boxes framed in the curve's colour; a placed
// marker freezes it.

// DrawPointerValue while the readout is open on a frequency graph.
void DrawPointerContorol();
void SetPointerValueInit();
// The readout at ffpn for s_Resp and the followed curve.
void DrawPointerValue();
// Snaps ff to the readable grid; off the Nyquist view also moves CursorPosi onto it.
void PointNyqstffOptimum();
// The marker at CursorPosi.
void DrawVerticalLineMarker();

// The curve the readout follows: RespNum, or the total where the graph shown does not draw
// that curve.
std::int32_t FollowedCurve();
// The pen colour of the followed curve on the kind shown.
CurvePen ReadoutPen();

// The box frame of a readout in its pen, the erase of the readout strip before it.
void EraseReadoutStrip();
void DrawReadoutBox(double left, double right);

} // namespace orvanta
