#pragma once

#include <numbers>

namespace orvanta {

// Set once at start-up by SetPhysicalConstants, before any other model value.
inline double C = 0;   // speed of sound, m/s
inline double LO = 0;  // density of air, kg/m^3
inline double PI2 = 0; // two pi: Hz to rad/s
inline constexpr double pi = std::numbers::pi;

} // namespace orvanta
