#pragma once

#include <cstdint>

namespace orvanta {

// Vent air velocity: the peak over the band into AS0, then the curve on the frame's ASscale.
void asDispOpt();
void asOpt2();
void asPlot();

// Step responses of the box, the boost filter and their sum over the step frame's time window.
void StepPlot();
void StepResponsePlot(std::int16_t filter); // 0 the box, nonzero the filter polynomials loaded
void TotalStepResponsePlot();
// Box step at t plus filter step at 0.4262 t; the filter polynomials stay loaded.
double TotalStepResponsePlot2(float t);

} // namespace orvanta
