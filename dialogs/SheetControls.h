#pragma once

#include "platform/Controls.h"
#include "platform/PString.h"
#include "platform/PlatformTypes.h"
#include "platform/WindowNumbers.h"

namespace orvanta {

// Controls of the dialogs, defined in the current output window. A container of 0 is the
// window's content; rectangles are in the container's coordinates.

void SheetText(ControlNumber n, ControlNumber container, const Rect& rect, const PString& text,
               int state = ControlState::Active);

// An edit field in "Lucida Grande" 13, plain, centred.
void SheetField(ControlNumber n, ControlNumber container, const Rect& rect, const PString& text, int state);

// A push button with the program's control handler and, when given, a help tag.
void SheetButton(ControlNumber n, ControlNumber container, const Rect& rect, const PString& title, int state,
                 const PString& help = PString());

void SheetSeparator(ControlNumber n, ControlNumber container, const Rect& rect);

// The text of field n, kept in `text`, and the number it starts with (0 when none).
double ReadTypedField(ControlNumber n, PString& text);

// A group box in the small system font.
void SheetGroup(ControlNumber n, ControlNumber container, const Rect& rect, const PString& title, int kind);

} // namespace orvanta
