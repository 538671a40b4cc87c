#pragma once

#include "platform/Drawing.h"
#include "platform/PString.h"

#include <cstdint>

namespace orvanta {

// Pens, lines and texts that the graph frames share.

// Grid pen: 0.534 grey, 0.5 wide on paper, the default width on screen.
void SetGridPen();
// Plot-frame pen: 0.229 grey, `printWidth` on paper, the default width on screen.
void SetFramePen(double printWidth);
// Black, font 1, 13 points: titles, units and labels.
void SetLabelText();
// Black, font 5, 12 points: the values of the views' boxes.
void SetValueText();

void SetGray(double level);
void DrawLineFromTo(double x0, double y0, double x1, double y1);
// A grid line across the plot, x 45 to 505.
void DrawGridLine(double y, std::int32_t dash = 0);
// `count` grid lines from `first` down in steps of `step`.
void DrawGridLines(double first, double step, int count);
// Grid lines at rint(y + 0.5) + 0.5 for a single-precision y from `start` while y <= `last`, the
// step added in double precision and stored back in single precision.
void DrawRoundedGridLines(float start, double step, double last, std::int32_t dash);
// The outline of a rectangle, in the pen that is set.
void DrawFrameRect(double left, double top, double right, double bottom);
// The rectangle filled in the pen's colour.
void FillRect(const DrawRect& r);
void DrawTextAt(const PString& text, double x, double y);

// The plot's outline, in window coordinates.
inline constexpr double kPlotLeft = 45.5;
inline constexpr double kPlotTop = 50.5;
inline constexpr double kPlotRight = 505.5;
inline constexpr double kPlotBottom = 330.5;

} // namespace orvanta
