#pragma once

namespace orvanta {

// The legend row under the graph that names its curves in their pens: picture controls 260 to
// 262 with texts 71 to 73 on screen (clickable curve selectors while the readout is open),
// coloured lines with labels on the printed page.

// The legend of the kind shown; none for "imp", "as" and the views.
void UnderExplanation();

void ExplanationDisp3();        // total, box only, filter
void ExplanationDisp2();        // total, box only
void ExplanationComparisonIB(); // total, infinite baffle
void ExplanationDispNQ();       // total, box, filter under the Nyquist diagram

// Removes the transient controls of the current output window. Its legend controls are kept
// for the redraw to define again; EndRedefinition, after drawing, removes those it did not.
void ButtonClose();

// A scratch window opened and closed at once, after which the response window is the current
// output window again.
void ButtonCloseCorrect();

} // namespace orvanta
