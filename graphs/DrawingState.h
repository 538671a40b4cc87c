#pragma once

#include "model/ResponsePoint.h"  // xx, yy: the first point is the evaluators' output pair
#include "model/ResponseView.h"   // yy1: shared with the peak searches
#include "model/SharedDefaults.h" // DoPrint
#include "platform/PString.h"

#include <cstdint>

namespace orvanta {

// What the next drawing primitive draws. Callers set the members a primitive reads right before
// calling it; only DashLineType and s_FrameFill fall back on their own after a call.
//
// xx, yy   first point: line start, rectangle's top left, arc centre, text baseline start
// xx1, yy1 second point: line end, rectangle's bottom right
inline double xx1 = 0;

inline double LineW = 0;  // px; lines and rectangles keep the default width 1 unless it is > 0
inline double RedCol = 0; // the one pen colour for strokes, fills and text, 0..1
inline double GrnCol = 0;
inline double BleCol = 0;

inline std::int32_t DashLineType = 0; // next line only: 0 solid, 1 dotted (1 on 3 off), 2 (1 on 1 off)
inline PString s_FrameFill;           // "Frame" strokes, "Fill" fills; reset to "Frame" after each shape

inline double radus = 0;  // arc radius, px
inline double cirBgn = 0; // arc start angle, radians
inline double cirEnd = 0; // arc end angle, radians

inline PString QuartzText;         // Mac Roman bytes
inline std::int32_t QzFontNum = 0; // 1..8, see QuartzDraw.cpp
inline double fontSize = 0;        // points, drawn as pixels

// 0 clips lines to the plot band x 45..505, y 0..331; anything else leaves them unclipped.
inline std::uint8_t ClippingFlag = 0;

// Start-up values; DoPrint belongs to the per-design defaults.
inline void ResetDrawingState()
{
    xx = yy = xx1 = yy1 = 0;
    LineW = RedCol = GrnCol = BleCol = 0;
    DashLineType = 0;
    s_FrameFill = "Frame";
    radus = cirBgn = cirEnd = 0;
    QuartzText = PString();
    QzFontNum = 0;
    fontSize = 0;
    ClippingFlag = 0;
}

} // namespace orvanta
