#pragma once

namespace orvanta {

// The save-changes sheet for a context 1 to 5.
void NavAskWind(int context);

// Builds and shows the Save/Don't Save sheet (window 9).
void NavAskSaveDontWnd();

// Closes the current design.
void ResposeWindowClose();

// Closes every design window.
void CloseWindows();

// Ends the program: tells the driver database to quit when fromMenu is 1, stores the response
// window's bounds, saves the preferences and exits with status 0.
void QuitMenuSelect(int fromMenu);

} // namespace orvanta
