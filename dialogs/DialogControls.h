#pragma once

#include "platform/Controls.h"
#include "platform/PString.h"
#include "platform/PlatformTypes.h"
#include "platform/Windows.h"

#include <span>
#include <string_view>

namespace orvanta {

// What the selection windows and the Preferences window add to dialogs/SheetControls.h: a control
// of any kind in the current output window (rectangle as left, top, right, bottom), their
// placement and their pick panels.

void DialogControl(ControlNumber n, int kind, const Rect& rect, int state, const PString& title = PString());

// The window's settings for a dialog at its content size: centred on the main screen, or at the
// origin of saved when savedOrigin holds. The caller resets the position method after creating
// the window.
WindowSettings DialogPlacement(WindowSettings settings, int width, int height, bool savedOrigin,
                               const Rect& saved);

// A pick panel: framed pictures in a group box, one of which is selected. Frame and picture
// rectangles are x, y, width, height in the group box's coordinates.
struct PickSlot {
    double frame[4];
    const char* unselectedFrame;
    const char* selectedFrame;
    double picture[4];
    const char* pictureImage;
};

// Every frame unselected, then the frame of the selected slot (1-based) again, selected.
void DrawPickFrames(ControlNumber group, std::span<const PickSlot> slots, int selected);
void DrawPickPictures(ControlNumber group, std::span<const PickSlot> slots);
// After a change of pick: the previous frame unselected, the new one selected, then both pictures
// back on top. A slot outside the table draws nothing.
void RedrawPick(ControlNumber group, std::span<const PickSlot> slots, int previous, int current);

// An area of a pick panel that a click selects, bounds inclusive, window coordinates.
struct PickArea {
    int left;
    int top;
    int right;
    int bottom;
};
// The 1-based slot whose area holds (h, v), the first in the table; 0 for none.
int PickAt(std::span<const PickArea> areas, int h, int v);

} // namespace orvanta
