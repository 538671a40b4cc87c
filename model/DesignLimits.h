#pragma once

#include <cstdint>

namespace orvanta {

// Where a driver's total Q stands against the range its system is designed for.
enum class QtsFit { Fits, TooSmall, TooLarge };

// System Select's test of the total Q for a system; a value that is not a number is too small.
QtsFit QtsFitFor(std::int32_t systemType, double qts);

// A driver the calculations can work with: resonance, total Q and compliance volume positive
// and finite. The optional parameters (Qes, efficiency, Pemax, ...) may stay "not given".
bool DriverDesignable(double fs, double qts, double vas);

} // namespace orvanta
