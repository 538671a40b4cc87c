/*
 * Draws text with one pen, which all windows share: switching the output window keeps the position
 * and font left by earlier calls. PrintText paints at the pen and advances it by the width
 * measured in the current style, so SetTextStyle affects both the look and the spacing of what
 * follows.
 */
#include "platform/WindowText.h"

#include "platform/Drawing.h"
#include "platform/Windows.h"

#include <string>

namespace orvanta {

namespace {

struct Pen {
    std::string fontName = "Lucida Grande";
    double size = 12;
    double h = 0;
    double v = 0;
};

Pen& pen()
{
    static Pen p;
    return p;
}

} // namespace

void SetTextStyle(int font, int size, int, int)
{
    pen().fontName = font == FontNumber::Monaco ? "Monaco" : "Lucida Grande";
    pen().size = size;
}

void MoveTo(double h, double v)
{
    pen().h = h;
    pen().v = v;
}

void PrintText(const PString& text)
{
    Pen& p = pen();
    DrawCall call;
    call.kind = DrawCall::Kind::Text;
    call.window = CurrentOutputWindow();
    call.x = p.h;
    call.y = p.v;
    call.text = text.bytes();
    call.fontName = p.fontName;
    call.fontSize = p.size;
    // Without an output window nothing is painted, yet the pen still advances.
    if (call.window != 0)
        paintDrawCall(call);
    p.h += drawingTextWidth(call.text, p.fontName, p.size);
}

void PrintNewLine()
{
    pen().h = 4;
    pen().v += FontLineHeight();
}

double FontLineHeight()
{
    return drawingLineHeight(pen().fontName, pen().size);
}

double CharWidth(char c)
{
    return drawingTextWidth(std::string(1, c), pen().fontName, pen().size);
}

} // namespace orvanta
