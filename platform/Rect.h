#pragma once

#include <cstdint>

namespace orvanta {

// A rectangle in 16-bit coordinates, stored in the order top, left, bottom, right.
struct Rect {
    std::int16_t top = 0;
    std::int16_t left = 0;
    std::int16_t bottom = 0;
    std::int16_t right = 0;
    friend bool operator==(const Rect&, const Rect&) = default;
};

} // namespace orvanta
