#pragma once

#include <cstdint>

namespace orvanta {

// The impedance frame: ten divisions whose full scale is 100 / IMPscal ohms.
std::int32_t impGraph();

} // namespace orvanta
