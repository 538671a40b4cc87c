#pragma once

namespace orvanta {

// The filter-assisted total, box times boost filter, one point at a time, and the coefficient
// set-up of the current system. The box polynomial is chosen by SysSelBtnNum; the filter is
// evaluated at f2.

// IBcofCal, CBcofCal or VBcofCal by SysSelBtnNum.
void cofCal();

// NR + j NJ = box numerator times filter numerator, DR + j DJ likewise for the denominators.
void AmpTotalCofCal();

void AmpTotalFreqCal(); // amplitude, dB of attenuation, into yy
void PwTotalFreqCal();  // power rating: yyLinea in W, yy = log10 of it
void DpTotalFreqCal();  // displacement, dB (magni 1) or mm (magni 2)
void PhTotalFreqCal();  // phase, degrees, unwrapped across points (ss, yy2)
// Group delay in yy0 (ms) as the difference from the previous, higher point; the unwrapped
// phase is left in yy. Meaningful only for downward steps of 0.005 decade.
void GdTotalFreqCal();
void NqTotalFreqCal(); // Nyquist point, unwrapped both ways

} // namespace orvanta
