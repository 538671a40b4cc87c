#pragma once

#include "platform/PString.h"
#include "platform/Rect.h"

#include <cstdint>

namespace orvanta {

struct DrawCall;

// The five drawing primitives. Each draws one thing from the drawing state (DrawingState.h)
// into the window with the given number, or onto the page being printed while DoPrint is set,
// and returns 0. Coordinates are window coordinates, origin top left, y downwards.

// A line from (xx, yy) to (xx1, yy1), clipped to the plot band while ClippingFlag is 0; the
// dash of DashLineType applies to this line only.
std::int32_t QuartzDrawLine(std::int32_t window);

// The rectangle with corners (xx, yy) and (xx1, yy1), outlined ("Frame") or filled ("Fill").
std::int32_t QuartzDrawRect(std::int32_t window);

// The arc of radius radus around (xx, yy) from cirBgn to cirEnd, outlined or filled.
std::int32_t QuartzDrawOval(std::int32_t window);

// QuartzText in font QzFontNum at fontSize, its baseline starting at (xx, yy); never clipped.
std::int32_t QuartzDrawText(std::int32_t window);

// The bundle image scaled into the rectangle; a missing image draws nothing.
std::int32_t DrawCGImageFromBandleResource(std::int32_t window, const Rect& rect, const PString& name,
                                           const PString& folder);

// Adds the line primitive's clip, the plot band x 45..505, y 0..331, to the call.
std::int32_t ClippingDrawArea(DrawCall& call);

} // namespace orvanta
