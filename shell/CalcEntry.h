#pragma once

namespace orvanta {

// Shows the optimum alignment of the current system in the response window, building the window
// first for a new design. The caller redraws where it needs to.
void ResponseWndDisp();

// "Calc." of the Box Design tab (and Return or Enter there): the design from the fields, then the
// focus back.
void BoxTabCalcReturn();

// "Calc." of the Filter Design tab: the filter from its component values, then the focus back.
void FilterDesignCalcReturn();

// The box calculations from the fields. A value out of range restores the design as it was and
// beeps twice; either way the fields are refilled and the window redrawn.
void IBboxCalc();
void CBboxCalc();
void VBboxCalc();

// Peak boost and frequency from C1, R1 and R2, refused like a box input when a component is not
// positive, R2 is not above 2 x R1 (no peak) or the result is not a finite, positive peak.
void FilterValueCalc2();

} // namespace orvanta
