#pragma once

#include "platform/PString.h"

namespace orvanta {

// Text written line by line into the current output window, as a listing: a pen that each text
// moves on. It paints on the window's backing image, which the window shows at every expose.

namespace FontNumber {
inline constexpr int System = 0;
inline constexpr int Monaco = 4;
} // namespace FontNumber

// Font, size in pixels, face and transfer mode of the texts that follow; only plain black text
// in copy mode is drawn here, so face and mode are taken as given.
void SetTextStyle(int font, int size, int face, int mode);

// Puts the pen's baseline start at (h, v) of the window's content.
void MoveTo(double h, double v);

// Draws the text at the pen and moves the pen to its end.
void PrintText(const PString& text);

// The pen to x 4 on the next line.
void PrintNewLine();

// Distance between baselines, and the advance of one character, in the current style.
double FontLineHeight();
double CharWidth(char c);

} // namespace orvanta
