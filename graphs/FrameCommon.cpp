/*
 * Fills in the shared drawing state and passes it to the line, rectangle and text primitives of
 * the response window. The pen and text helpers only store colour, width and font, so callers run
 * them first and the drawing helpers after. Strokes, fills and text share one colour, so going
 * from grey lines to black labels needs a new setup call.
 */
#include "graphs/FrameCommon.h"

#include "graphs/DrawingState.h"
#include "graphs/QuartzDraw.h"
#include "platform/WindowNumbers.h"

#include <cmath>

namespace orvanta {

void SetGray(double level)
{
    RedCol = GrnCol = BleCol = level;
}

void SetGridPen()
{
    LineW = DoPrint != 0 ? 0.5 : 0;
    SetGray(0.534);
}

void SetFramePen(double printWidth)
{
    LineW = DoPrint != 0 ? printWidth : 0;
    SetGray(0.229);
}

void SetLabelText()
{
    SetGray(0);
    QzFontNum = 1;
    fontSize = 13;
}

void SetValueText()
{
    SetGray(0);
    QzFontNum = 5;
    fontSize = 12;
}

void DrawLineFromTo(double x0, double y0, double x1, double y1)
{
    xx = x0;
    yy = y0;
    xx1 = x1;
    yy1 = y1;
    QuartzDrawLine(ResponseWindow);
}

void DrawGridLine(double y, std::int32_t dash)
{
    // Must be set for each line, as the dash type falls back to solid after one.
    DashLineType = dash;
    DrawLineFromTo(45, y, 505, y);
}

void DrawGridLines(double first, double step, int count)
{
    for (int i = 0; i < count; ++i)
        DrawGridLine(first + step * i);
}

void DrawRoundedGridLines(float start, double step, double last, std::int32_t dash)
{
    // Rounding affects only the drawn position, not the running y: 50.2 is drawn at rint(50.7) +
    // 0.5 = 51.5. The step must be positive for the loop to end.
    for (float y = start; y <= last; y = static_cast<float>(y + step))
        DrawGridLine(std::rint(y + 0.5) + 0.5, dash);
}

void DrawFrameRect(double left, double top, double right, double bottom)
{
    xx = left;
    yy = top;
    xx1 = right;
    yy1 = bottom;
    s_FrameFill = "Frame";
    QuartzDrawRect(ResponseWindow);
}

void FillRect(const DrawRect& r)
{
    xx = r.left;
    yy = r.top;
    xx1 = r.right;
    yy1 = r.bottom;
    s_FrameFill = "Fill";
    QuartzDrawRect(ResponseWindow);
}

void DrawTextAt(const PString& text, double x, double y)
{
    QuartzText = text;
    xx = x;
    yy = y;
    QuartzDrawText(ResponseWindow);
}

} // namespace orvanta
