#pragma once

#include <vector>

namespace orvanta {

// Load H(s)/s into StepPolynomials, replacing what was loaded before. The box polynomials
// need cofCal first and run in the time unit 1/(2 pi FS); the filter needs FilterCofCal and
// is rescaled to a time unit of 10 ms.
void IBStepSubstitution();
void CBStepSubstitution();
void VBStepSubstitution();
void FilterStepSubstitution();

// Euler weights from DIGT; they stay valid while DIGT is unchanged.
void EulerTransform();

// Step response at time t (unit of the loaded polynomials): Fourier-series inversion of
// H(s)/s on a vertical line, 8 plain terms and DIGT Euler-weighted ones. 1.0 at t = 0.
double InverseLaplaceTransform(float t);

// InverseLaplaceTransform(t * factor) at each of `times`. The samples of the last two
// polynomial sets (a box and a filter) are kept with their inputs, since a redraw of an unchanged
// design asks for the same ones again; any change of the polynomials, the weights, the times or
// the factor computes them afresh.
std::vector<double> StepSamples(const std::vector<float>& times, float factor);

// sign * (-Im N/D) at s = sigma + j omega for the loaded polynomials; h and scale are unused.
double SubroutineInverseLaplaceTransform(float sigma, float h, float omega, float scale, float sign);

} // namespace orvanta
