/*
 * Places dialogs and their controls, and draws and hit-tests panels of framed pictures. PickAt
 * turns a point into a 1-based slot, or 0 for a miss, and the drawing functions take slots in the
 * same numbering. No selection is remembered here: the caller keeps it and passes the old and the
 * new slot to RedrawPick.
 */
#include "dialogs/DialogControls.h"

#include "platform/Bundle.h"
#include "platform/Rect.h"
#include "shell/EventHandlers.h"

namespace orvanta {

void DialogControl(ControlNumber n, int kind, const Rect& rect, int state, const PString& title)
{
    DefineControl(n, {.state = state, .title = title, .rect = rect, .kind = kind});
}

WindowSettings DialogPlacement(WindowSettings settings, int width, int height, bool savedOrigin,
                               const Rect& saved)
{
    // Only the saved origin counts, not the saved size: an origin of (100, 50) with 330 by 525
    // gives 100, 50, 430, 575.
    if (savedOrigin) {
        settings.content = RectLTRB(saved.left, saved.top, saved.left + width, saved.top + height);
    } else {
        settings.content = RectLTRB(0, 0, width, height);
        NewWindowPositionMethod(1);
    }
    return settings;
}

namespace {

bool InTable(std::span<const PickSlot> slots, int slot)
{
    return slot >= 1 && slot <= int(slots.size());
}

void Frame(ControlNumber group, const PickSlot& slot, bool selected)
{
    SetHIViewImageEmbedBtn(group, slot.frame[0], slot.frame[1], slot.frame[2], slot.frame[3],
                           selected ? slot.selectedFrame : slot.unselectedFrame, "Images");
}

void Picture(ControlNumber group, const PickSlot& slot)
{
    SetHIViewImageEmbedBtn(group, slot.picture[0], slot.picture[1], slot.picture[2], slot.picture[3],
                           slot.pictureImage, "Images");
}

} // namespace

void DrawPickFrames(ControlNumber group, std::span<const PickSlot> slots, int selected)
{
    // This pass draws frames alone, so DrawPickPictures has to follow for the pictures to lie on
    // top.
    for (const PickSlot& slot : slots)
        Frame(group, slot, false);
    if (InTable(slots, selected))
        Frame(group, slots[std::size_t(selected - 1)], true);
}

void DrawPickPictures(ControlNumber group, std::span<const PickSlot> slots)
{
    for (const PickSlot& slot : slots)
        Picture(group, slot);
}

void RedrawPick(ControlNumber group, std::span<const PickSlot> slots, int previous, int current)
{
    // When previous equals current, the frame is drawn unselected and then selected, so it still
    // ends up selected.
    if (InTable(slots, previous))
        Frame(group, slots[std::size_t(previous - 1)], false);
    if (InTable(slots, current))
        Frame(group, slots[std::size_t(current - 1)], true);
    if (InTable(slots, previous))
        Picture(group, slots[std::size_t(previous - 1)]);
    if (InTable(slots, current))
        Picture(group, slots[std::size_t(current - 1)]);
}

int PickAt(std::span<const PickArea> areas, int h, int v)
{
    for (std::size_t i = 0; i < areas.size(); ++i) {
        const PickArea& a = areas[i];
        if (h >= a.left && h <= a.right && v >= a.top && v <= a.bottom)
            return int(i) + 1;
    }
    return 0;
}

} // namespace orvanta
