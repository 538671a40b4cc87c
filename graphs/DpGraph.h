#pragma once

#include <cstdint>

namespace orvanta {

// The input-power box under the plot, shared with the vent air-velocity frame.
std::int32_t dpPowerDisp();

// The cone-displacement frame: relative in dB, or absolute in mm with DPscale chosen from DP.
std::int32_t dpGraph();

} // namespace orvanta
