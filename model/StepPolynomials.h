#pragma once

#include <array>
#include <cstdint>

namespace orvanta {

// H(s)/s of the box or the boost filter for the step transform, coefficients from index 1,
// highest power first; index 0 is unused.
inline std::int32_t NUO = 0; // numerator degree
inline std::array<double, 21> NUT{};
inline std::int32_t DEO = 0; // denominator degree, the 1/s of the step included
inline std::array<double, 21> DET{};

// Number of Euler-weighted terms and their weights Euler[0..DIGT], Euler[DIGT + 1] = 0.
inline std::int32_t DIGT = 6;
inline std::array<double, 21> Euler{};

inline void ResetStepPolynomials()
{
    NUO = 0;
    NUT.fill(0);
    DEO = 0;
    DET.fill(0);
    DIGT = 6;
    Euler.fill(0);
}

} // namespace orvanta
