/*
 * Turns the global drawing state into DrawCall records and hands them to paintDrawCall. newCall
 * fills in what the kinds share, the target, window and colour, and each primitive adds its own
 * geometry, so callers have to set the state first. Two settings are used up by a single drawing:
 * a line clears the dash, and a shape puts the mode back to Frame.
 */
#include "graphs/QuartzDraw.h"

#include "graphs/DrawingState.h"
#include "platform/Drawing.h"

#include <array>

namespace orvanta {

namespace {

// Fonts by QzFontNum; a number outside 1..8 takes the first.
constexpr std::array<const char*, 8> kFontNames{
    "Lucida Grande", "Monaco",     "Monaco",    "Lucida Grande Bold",
    "Geneva",        "Arial Bold", "Helvetica", "Helvetica Bold",
};

const char* fontName(std::int32_t number)
{
    // Numbers count from 1, so 4 picks index 3; 0 or 9 falls back to index 0 instead of reading
    // outside the array.
    return number >= 1 && number <= 8 ? kFontNames[static_cast<std::size_t>(number - 1)] : kFontNames[0];
}

// The target, the window and the pen that every primitive takes from the state.
DrawCall newCall(DrawCall::Kind kind, std::int32_t window)
{
    DrawCall call;
    call.kind = kind;
    call.window = window;
    // While printing, the window number is still passed on, but the target is the page.
    call.target = DoPrint != 0 ? DrawCall::Target::Page : DrawCall::Target::Window;
    call.red = RedCol;
    call.green = GrnCol;
    call.blue = BleCol;
    return call;
}

void setCorners(DrawCall& call)
{
    call.x = xx;
    call.y = yy;
    call.x1 = xx1;
    call.y1 = yy1;
}

// A width of 0 or less keeps the context's default width of 1.
double strokeWidth()
{
    return LineW > 0 ? LineW : 1;
}

// "Frame" strokes, "Fill" fills, any other text draws nothing; the next shape is a frame again.
void paintShape(DrawCall& call)
{
    if (s_FrameFill == PString("Frame")) {
        call.paint = DrawCall::Paint::Stroke;
        paintDrawCall(call);
    } else if (s_FrameFill == PString("Fill")) {
        call.paint = DrawCall::Paint::Fill;
        paintDrawCall(call);
    }
    // Put back even when nothing was drawn, so a caller that wants filled shapes sets Fill before
    // each one.
    s_FrameFill = "Frame";
}

} // namespace

std::int32_t ClippingDrawArea(DrawCall& call)
{
    call.clip = DrawRect{45, 0, 505, 331};
    return 0;
}

std::int32_t QuartzDrawLine(std::int32_t window)
{
    DrawCall call = newCall(DrawCall::Kind::Line, window);
    // Drawing outside the plot band needs a nonzero ClippingFlag beforehand, and the caller has to
    // put it back, as nothing here resets it.
    if (ClippingFlag == 0)
        ClippingDrawArea(call);
    call.width = strokeWidth();
    if (DashLineType == 1)
        call.dash = {1, 3};
    else if (DashLineType == 2)
        call.dash = {1, 1};
    setCorners(call);
    paintDrawCall(call);
    DashLineType = 0;
    return 0;
}

std::int32_t QuartzDrawRect(std::int32_t window)
{
    DrawCall call = newCall(DrawCall::Kind::Rect, window);
    call.width = strokeWidth();
    setCorners(call);
    paintShape(call);
    return 0;
}

std::int32_t QuartzDrawOval(std::int32_t window)
{
    DrawCall call = newCall(DrawCall::Kind::Oval, window);
    call.width = strokeWidth();
    // (xx, yy) is the centre here, not a corner, so setCorners does not apply.
    call.x = xx;
    call.y = yy;
    call.radius = radus;
    call.startAngle = cirBgn;
    call.endAngle = cirEnd;
    paintShape(call);
    return 0;
}

std::int32_t QuartzDrawText(std::int32_t window)
{
    if (QuartzText.empty())
        return 0;
    DrawCall call = newCall(DrawCall::Kind::Text, window);
    call.x = xx;
    call.y = yy;
    call.text = QuartzText.bytes();
    call.fontName = fontName(QzFontNum);
    call.fontSize = fontSize;
    paintDrawCall(call);
    return 0;
}

std::int32_t DrawCGImageFromBandleResource(std::int32_t window, const Rect& rect, const PString& name,
                                           const PString& folder)
{
    DrawCall call = newCall(DrawCall::Kind::Image, window);
    // The position comes from rect, so xx and yy play no part.
    call.x = rect.left;
    call.y = rect.top;
    call.x1 = rect.right;
    call.y1 = rect.bottom;
    call.imageName = name.bytes();
    call.imageFolder = folder.bytes();
    paintDrawCall(call);
    return 0;
}

} // namespace orvanta
