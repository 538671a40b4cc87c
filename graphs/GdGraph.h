#pragma once

#include <cstdint>

namespace orvanta {

// The group-delay frame: ten divisions of 2 x GDscl ms around 0 ms.
std::int32_t gdGraph();

} // namespace orvanta
