#pragma once

namespace orvanta {

// Builds and shows the response window (window 4) for the current design and system type.
int ResponseWnd();

// Makes the closed-box field that the box alignment designs from editable: the volume (221) or
// the Qtc (223).
int ShowCBBoxAlignEditField();

// Opens or closes the detail readout from the keyboard.
int DetailTriBtnHandler();

// Puts the readout state in step with DetailTriBtn (0 closed, 1 open) and redraws.
void DetailTriBtnChanged();

} // namespace orvanta
