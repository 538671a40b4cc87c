#pragma once

#include "platform/PString.h"

#include <ctime>
#include <optional>
#include <string_view>

namespace orvanta {

// Fixed point with 10 - trunc(12e/39) decimals (e = floor(log2 |x|) - 1), trailing zeros and point
// removed, one leading blank unless negative; |x| below 2^-7 or from 2^32 on in exponent form with
// at most 9 significant digits and no blank. Independent of the locale.
PString NumberToText(double x);

// The decimal number at the start of the text after leading blanks: an optional sign, digits with
// at most one point, and an optional exponent. Reading stops at the first character that does not
// fit; no number, or one out of the double range, gives 0. Never NaN or infinity.
double TextToNumber(const PString& text);

// The whole text (leading blanks allowed) as one number of the form TextToNumber reads, or nothing.
std::optional<double> WholeTextToNumber(std::string_view text);

// "#" places digits, the first "." is the decimal point, other characters are copied. The value is
// rounded to the "#" places after the point (half to even), its integer digits right-aligned in
// the places before it with blanks in front; when they do not fit, every "#" shows "?".
PString FormatUsing(double x, const PString& pattern);

// A date pattern: runs of y, M, d, H, h, m, s (yy two year digits, MM two month digits, ...),
// text in single quotes, other characters copied. Digits only, so no locale is needed.
PString FormatDateTime(const PString& pattern, const std::tm& when);

// FormatDateTime of the local time now.
PString FormatCurrentDateTime(const PString& pattern);

} // namespace orvanta
