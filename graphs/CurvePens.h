#pragma once

#include "graphs/DrawingState.h"

namespace orvanta {

// One pen per curve role; curves, legends and readouts take them from here so the colours of a
// curve, its legend line and its readout box always agree.
struct CurvePen {
    double red;
    double green;
    double blue;
    double width; // px
};

inline constexpr CurvePen TotalPen{1, 0.5294, 0, 2};                // box and filter together
inline constexpr CurvePen BoxPen{0, 0.7843, 0, 1};                  // box only
inline constexpr CurvePen FilterPen{0, 0.5112, 1, 1};               // boost filter alone
inline constexpr CurvePen ComparisonPen{0.6196, 0.2863, 0.6314, 1}; // infinite baffle, no filter
// Pointer markers are hairlines: width 0 leaves the context's default width.
inline constexpr CurvePen MarkerPen{0, 0.3, 1, 0};

// Colour and width of the next lines.
inline void SetCurvePen(const CurvePen& pen)
{
    RedCol = pen.red;
    GrnCol = pen.green;
    BleCol = pen.blue;
    LineW = pen.width;
}

} // namespace orvanta
