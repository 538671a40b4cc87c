#pragma once

#include "platform/PString.h"

namespace orvanta {

// The System Select window (window 5): every new design picks its system type here.
void SystemSelectWnd();

// The three frames with the selected one, the three pictures, and the redraw after a new pick.
void SysSelBottan();
void GetPictSysSel();
void BoxSelDispAfter();

// The hit test of a mouse-down at (mouseH, mouseV), and what follows a pick by click or arrow key.
void DoEventSystemSelect();
void SystemSelectDoEvent();

// "Select", Return, Enter or a double click: the driver's Qts and Vas checked for the system, then
// the Initial Setup sheet or the response window.
void InitialSetupSelect();
void CheckVas();
void InitialSetupSelectCommon();

// Caution sheets on window 5 naming the limit (at most 63 characters used) and the current value.
void ShowQtsSmallAlert(const PString& limit);
void ShowQtsLargeAlert(const PString& limit);
void ShowVasAlert(const PString& limit);

// "Cancel", Escape or the close box: no design, and the bar that offers a new one.
void CloseSystemSelectWnd();

// Leaves the current design for a new one in the System Select window.
void ChangeToSystemSelect();

// A new design from the driver set the driver database sent.
void OpenSystemSelectWnd();

} // namespace orvanta
