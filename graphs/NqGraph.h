#pragma once

#include <cstdint>

namespace orvanta {

// The Nyquist frame: a square complex plane of -2 to +2 around (270.5, 190.5), 70 px per unit.
std::int32_t nqGraph();

} // namespace orvanta
