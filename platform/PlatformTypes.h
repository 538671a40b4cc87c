#pragma once

#include "platform/Rect.h"

#include <cstdint>
#include <string>

namespace orvanta {

using OSStatus = std::int32_t;
inline constexpr OSStatus noErr = 0;
inline constexpr OSStatus paramErr = -50;
inline constexpr OSStatus eventNotHandledErr = -9874;

using FourCC = std::uint32_t;
using MenuID = std::int16_t;

// 'abcd' written as a string, so that codes read as they are spelled.
constexpr FourCC MakeFourCC(const char (&code)[5])
{
    return (FourCC(std::uint8_t(code[0])) << 24) | (FourCC(std::uint8_t(code[1])) << 16) |
           (FourCC(std::uint8_t(code[2])) << 8) | FourCC(std::uint8_t(code[3]));
}

// The four characters of a code, "Sndl" for MakeFourCC("Sndl").
inline std::string FourCCText(FourCC code)
{
    std::string text;
    for (int shift = 24; shift >= 0; shift -= 8)
        text.push_back(char((code >> shift) & 0xFF));
    return text;
}

// Control and window rectangles are written left, top, right, bottom; Rect stores top first.
constexpr Rect RectLTRB(int left, int top, int right, int bottom)
{
    return {std::int16_t(top), std::int16_t(left), std::int16_t(bottom), std::int16_t(right)};
}

// v down, h right.
struct Point {
    std::int16_t v = 0;
    std::int16_t h = 0;
    friend bool operator==(const Point&, const Point&) = default;
};

// 16-bit channels, 65535 full.
struct RGBColor {
    std::uint16_t red = 0;
    std::uint16_t green = 0;
    std::uint16_t blue = 0;
    friend bool operator==(const RGBColor&, const RGBColor&) = default;
};

} // namespace orvanta
