#pragma once

#include <cstdint>

namespace orvanta {

using OSStatus = std::int32_t;
inline constexpr OSStatus noErr = 0;
inline constexpr OSStatus paramErr = -50;
inline constexpr OSStatus eventNotHandledErr = -9874;
inline constexpr OSStatus controlPropertyNotFoundErr = -5603;

using FourCC = std::uint32_t;
using MenuID = std::int16_t;

// 'abcd' written as a string, so that codes read as they are spelled.
constexpr FourCC MakeFourCC(const char (&code)[5])
{
    return (FourCC(std::uint8_t(code[0])) << 24) | (FourCC(std::uint8_t(code[1])) << 16) |
           (FourCC(std::uint8_t(code[2])) << 8) | FourCC(std::uint8_t(code[3]));
}

// Top, left, bottom, right. Window bounds and stored rectangles use this order; control and
// window rectangles are written left, top, right, bottom, hence Rect::ltrb.
struct Rect {
    std::int16_t top = 0;
    std::int16_t left = 0;
    std::int16_t bottom = 0;
    std::int16_t right = 0;

    static constexpr Rect ltrb(int l, int t, int r, int b)
    {
        return {std::int16_t(t), std::int16_t(l), std::int16_t(b), std::int16_t(r)};
    }
    constexpr int width() const { return right - left; }
    constexpr int height() const { return bottom - top; }
    constexpr bool empty() const { return bottom <= top || right <= left; }
    friend bool operator==(const Rect&, const Rect&) = default;
};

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

}  // namespace orvanta
