#pragma once

#include "platform/PString.h"

#include <cstdint>

namespace orvanta {

// Helpers that place and pad number texts (NumberToText results, a blank or "-" first). Each
// judges only the first 63 bytes of its text.

// The number of bytes.
int CharactCheck(const PString& text);

// The 1-based position of the first "."; 0 when there is none.
int CommaCheck(const PString& text);

// The 1-based position of the first "-"; 0 when there is none.
int MinusCheck(const PString& text);

// Pads with zeros to n decimals (n 1 to 4); never cuts digits. A text without a point gets three
// or four decimals only when it is not negative. Any other n leaves the text as it is.
PString PlusCommaZero(const PString& text, std::int16_t n);

// NumberToText of v rounded to `decimals` places, halves to even.
PString RoundedText(double v, int decimals);

// Baseline x that centres a value in the box 410.5..476.5.
double ValueBoxX(const PString& text);

} // namespace orvanta
