#pragma once

#include <cstdint>

namespace orvanta {

// Where a driver's total Q stands against the range its system is designed for.
enum class QtsFit { Fits, TooSmall, TooLarge };

// System Select's test of the total Q for a system; a value that is not a number is too small.
QtsFit QtsFitFor(std::int32_t systemType, double qts);

// A driver value the calculations can work with (Fs, Vas, Qes, Qms, Re): above 0 and at most
// 1000000. Beyond that the model's powers of them no longer stay finite everywhere; no driver
// comes near it.
bool DriverValueDesignable(double value);

// A driver the calculations can work with: resonance and compliance volume designable, total Q
// positive and finite. The optional parameters (Qes, efficiency, Pemax, ...) may stay "not given".
bool DriverDesignable(double fs, double qts, double vas);

} // namespace orvanta
