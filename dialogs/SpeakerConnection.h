#pragma once

namespace orvanta {

// The Speaker Connection sheet (window 6) on the response window.
void SpConSelectWnd();

// The five frames with the current connection's selected, the five pictures, and the redraw of
// the previous and the new pick.
void SpConSelBottan();
void GetPictSpConSel();
void SpConInitAfter();

// The hit test of a mouse-down at (mouseH, mouseV): a click shows the pick, a double click
// confirms it.
void DoEventSpConSelect();
void SpConSelectDoEvent();

// After an arrow key has stepped SpConNum.
void SpConSelectByCursorKey();

// Every way out of the sheet: the working driver set for SpConNum and its optimum design.
void SpConSelectDoDialg();

} // namespace orvanta
