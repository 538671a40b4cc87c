#pragma once

#include <cstdint>
#include <optional>

namespace orvanta {

// The Mac Roman character set: bytes 0x00-0x7F are ASCII, 0x80-0xFF map to one Unicode code
// point each, so every byte converts both ways.
char32_t MacRomanToUnicode(std::uint8_t byte);

// The Mac Roman byte of a code point, or nothing when the set has no such character.
std::optional<std::uint8_t> UnicodeToMacRoman(char32_t codePoint);

} // namespace orvanta
