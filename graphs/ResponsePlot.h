#pragma once

#include <cstdint>

namespace orvanta {

// The one redisplay of the response window: erase, resize for the system profile, draw the
// current kind, set the View menu and, for a design tied to its file, look for changes. Does
// nothing while window 4 does not exist.
void ReDispResposeWnd();

// Gives window 4 the height of the current kind: 810 for the system profile, else 690.
std::int32_t ResizeResponseWnd();

// The current kind into window 4; only the redisplay calls it.
void ResponsePlot();

// The current kind onto the page being printed (DoPrint 1).
void ResponsePrint();

// The View menu's state and marks for the current kind.
void MenuPlotForResponse();

// The View menu's check marks from magni, scale and disp; the menu-bar builders call it too.
int SetItemMarkOnViewMenu();

// The date line at the foot of the printed page.
void DrawDateTime();

// How far down the printed page's drawing reaches in window units: the lowest baselines, the
// date line's and the system figure's, are at 780, and their descenders go a little below.
inline constexpr double kPrintedPageBottom = 785;

} // namespace orvanta
