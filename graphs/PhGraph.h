#pragma once

#include <cstdint>

namespace orvanta {

// The phase frame over 0 to 360 degrees.
std::int32_t phGraph();

} // namespace orvanta
