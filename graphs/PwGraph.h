#pragma once

#include <cstdint>

namespace orvanta {

// The power-rating frame: a three-decade watt scale whose labels follow the effective Pemax.
std::int32_t pwGraph();

} // namespace orvanta
