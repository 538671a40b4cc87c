#pragma once

#include <cstdint>

namespace orvanta {

// The vent air-velocity frame: fifteen divisions up to 15 x ASscale m/s, ASscale chosen from AS0.
std::int32_t asGraph();

} // namespace orvanta
