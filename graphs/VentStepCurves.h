#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace orvanta {

// Vent air velocity: the peak over the band into AS0, then the curve on the frame's ASscale.
void asDispOpt();
void asOpt2();
void asPlot();

// A step curve has at most this many segments: about nine to a pixel of the 460-pixel plot.
inline constexpr std::size_t kMostStepIntervals = 4096;

// Step responses of the box, the boost filter and their sum over the step frame's time window.
void StepPlot();
// One curve of the polynomials loaded: 0 the box at t, nonzero the filter at 0.4262 t; the value
// of each grid point is put in `values` when given.
void StepResponsePlot(std::int16_t filter, std::vector<double>* values = nullptr);
// The total curve from the values of the box and filter curves over the same grid: each point
// is their sum, which is TotalStepResponsePlot2 of its time.
void TotalStepResponsePlot(const std::vector<double>& box, const std::vector<double>& filter);
// Box step at t plus filter step at 0.4262 t; the filter polynomials stay loaded.
double TotalStepResponsePlot2(float t);

} // namespace orvanta
