#pragma once

#include "platform/CFStrings.h"
#include "platform/Handles.h"

namespace orvanta {

// A caution sheet with one OK button on the window the user works in; it closes itself on OK
// and does not stop the calculation that raised it.
void ShowSheetAlert(WindowRef parent, const CFString& message, const CFString& informative);

// The closed-box sheets on the response window, with the clamped Qtc in the text.
void ShowCBQtcLargeSheet();
void ShowCBQtcSmallSheet();

// Lets the model's alerts reach their sheets.
void ConnectModelAlertHook();

} // namespace orvanta
