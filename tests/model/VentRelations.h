#pragma once

// The vent relations, written out for the tests independently of the code under test, for the
// box of the working vent (VB10, FB10).

#include "model/VentDesign.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace orvanta::vent_check {

inline constexpr double kPi = std::numbers::pi;

inline double RelationAFactor()
{
    return 345.0 * 345.0 / (16 * kPi) / (FB10 * FB10 * VB10);
}

inline double RelationADiameter(double L, double k)
{
    const double b = RelationAFactor();
    return (k + std::sqrt(k * k + 4 * b * L)) / (2 * b);
}

// Tuning of N vents of total area S (cm^2) and length L (mm); k = 0.958 ported, 0.826 ducted.
inline double Tuning(double S, int N, double L, double k)
{
    const double a = S / 10000 / N;
    return 54.908 * std::sqrt(a * N / ((VB10 / 1000) * (L / 1000 + k * std::sqrt(a))));
}

// Relation B solved for the length: the duct length that tunes to FB10 exactly.
inline double ExactDuctLength(double S, int N)
{
    const double a = S / 10000 / N;
    return 1000 * (54.908 * 54.908 * a * N / ((VB10 / 1000) * FB10 * FB10) - 0.826 * std::sqrt(a));
}

inline double CircleArea(double D)
{
    return kPi * (D / 2) * (D / 2) / 100;
}

// Strictly inside FB10 +- 0.0025 Hz, as the searches stop.
inline ::testing::AssertionResult Tuned(double fb)
{
    if (FB10 - 0.0025 < fb && fb < FB10 + 0.0025)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << fb << " Hz is outside " << FB10 << " +- 0.0025 Hz";
}

} // namespace orvanta::vent_check
