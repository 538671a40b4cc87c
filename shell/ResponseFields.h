#pragma once

#include "platform/PString.h"
#include "platform/WindowNumbers.h"

namespace orvanta {

// The text of value rounded to the nearest 1 / multiplier (ties to even), as the fields show it.
PString RoundedText(double value, double multiplier);

// Rounds the design values in place and writes them into the fields of the response window,
// which must be the current output window; renews the Info tag and puts the focus back.
int ValueDisp();

// The driver summary on the "Info" button 205 of the current output window. Also replaces an
// input power of 0.4 W or less by the preferred one.
int SetInfoBtnHelpTag();

// Focus into the field last worked in on the selected tab.
int ButtonFocus();

// Makes field n the one ButtonFocus returns to on the selected tab.
void SetRefocusField(ControlNumber n);

// Words for generated names: the title of s_Resp and of the system type; empty for a code
// outside their tables.
PString SetResponseTitle();
PString SetSystemTitle();

} // namespace orvanta
