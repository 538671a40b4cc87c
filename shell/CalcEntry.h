#pragma once

#include <cstdint>

namespace orvanta {

// Shows the optimum alignment of the current system in the response window, building the window
// first for a new design. The caller redraws where it needs to.
void ResponseWndDisp();

// "Calc." of the Box Design tab (and Return or Enter there): the design from the fields, then the
// focus back.
void BoxTabCalcReturn();

// "Calc." of the Filter Design tab: the filter from its component values, then the focus back.
void FilterDesignCalcReturn();

// The box calculations from the fields. A value out of range or one the fields cannot show, or
// a result that is no finite design or whose resistors give no peak, restores the design as it
// was and beeps twice; either way the fields are refilled and the window redrawn.
void IBboxCalc();
void CBboxCalc();
void VBboxCalc();

// The Qa, Qb and "C1 Ref." popups: the chosen item's value, then the closed-box or vented-box
// calculation, or the resistors for the new capacitor. A refusal takes the choice back too.
void QaPopupCalc(std::int32_t item);
void QbPopupCalc(std::int32_t item);
void C1PopupCalc(std::int32_t item);

// Peak boost and frequency from C1, R1 and R2 as they will be stored, refused like a box input
// when a component is not positive, R2 is not above 2 x R1 (no peak), or the peak is not one
// that the box "Calc." accepts.
void FilterValueCalc2();

// A number the fields can show: scaled to the decimals of its field it is still finite. Written
// so that a NaN fails.
bool Showable(double value, double multiplier);

// What the calculations accept of the design they leave: a peak that the box "Calc." takes,
// resistors that give it, and the current system's box with values its fields can show.
bool CalculatedDesignAccepted();

} // namespace orvanta
