#pragma once

#include "graphs/SharedShellState.h"

namespace orvanta {

// Text of the second Help item when the bundle names no second manual.
inline constexpr const char* kMissingManualText = "Second Manual";

// Whether the design allows the Response item: power needs Vd, impedance Re and Qms, the vent's
// views a vented box.
bool ResponseItemEnabled(int item);

// Removes every menu of the bar but the application menu.
int DelMenu();

// The whole bar for no design (also puts the program's items into the application menu), for
// after the driver database's hide message, and for the design window.
int InitMenu11();
int InitMenu12();
int MenuResponseWnd();

// The no-design bar with File and Help usable: after the design was closed, and while the
// System Select window is the working window.
int MenuAfterCloseWnd();
int MenuSysSelWnd();

// The bar of the working main window (OpenWndNum): none, Default Parameters, System Select or the
// design window; after a window that MenuDisable greyed the bar for.
int MenuOfWorkingWindow();

// Greys everything but Edit while a modal window or sheet is up; the next builder restores it.
// The View menu's check marks are SetItemMarkOnViewMenu (graphs/ResponsePlot.h).
int MenuDisable();

} // namespace orvanta
