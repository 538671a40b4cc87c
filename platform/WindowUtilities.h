#pragma once

#include "platform/Handles.h"
#include "platform/PlatformTypes.h"
#include "platform/WindowNumbers.h"

namespace orvanta {

// Shows the pane of the selected tab of tab control n (its i-th embedded control for tab i) and
// hides the others. Returns 0.
OSStatus HandleTabs(ControlNumber n);

// Binds the flagged sides of the view to its parent (left and top to its minimum edges, right and
// bottom to its maximum edges) with the current distances; sides not flagged keep their binding.
OSStatus BindToParent(ViewRef view, bool left, bool top, bool right, bool bottom);
OSStatus ViewBindToParent(ViewRef view);

// Hides the sheet with that number and closes it.
OSStatus SheetWndClose(WindowNumber n);

} // namespace orvanta
