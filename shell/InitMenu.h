#pragma once

#include "platform/PlatformTypes.h"

namespace orvanta {

// The menus of the menu bar; the application menu is addressed as kApplicationMenu.
inline constexpr MenuID kFileMenu = 1;
inline constexpr MenuID kEditMenu = 2;
inline constexpr MenuID kResponseMenu = 7;
inline constexpr MenuID kViewMenu = 9;
inline constexpr MenuID kVentMenu = 21;
inline constexpr MenuID kMiscMenu = 22;
inline constexpr MenuID kWindowMenu = 100;
inline constexpr MenuID kHelpMenu = 50;

// Text of the second Help item when the bundle names no second manual.
inline constexpr const char* kMissingManualText = "Second Manual";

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

// Greys everything but Edit while a modal window or sheet is up; the next builder restores it.
int MenuDisable();

// Check marks of the View menu from magni, scale and disp.
int SetItemMarkOnViewMenu();

} // namespace orvanta
