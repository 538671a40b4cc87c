#pragma once

namespace orvanta {

// The boost filter: A11 s^2 / (A11 s^2 + A12 s + 1) in s = j f2 (rad/s), a unity-gain
// equal-capacitor high-pass section whose peak fills the box's low-frequency shortfall.

// Designs the filter for PDB and FPK (PNU, QPK, FCC), prepares the box of the current system
// (closed box: raises the Qtc alerts; vented box: sizes the vent), then the resistors. False
// when the vent sizing refused.
bool FilterValueCalc1();

// Its first part alone: PNU, QPK and FCC from PDB and FPK; the box is not touched.
void FilterPeakCalc();

// C10, R0 and R1, R2 in whole ohms from C1, FCC and QPK.
void R1R2Calc();

// Per point at f2: A11, A12 and the filter polynomial HNR, HNJ, HDR, HDJ.
void FilterCofCal();

void BoostFilterAmp(); // amplitude, dB of attenuation, into yy
void BoostFilterPh();  // phase, degrees
void BoostFilterGd();  // group delay, ms, from the A11 and A12 of the last FilterCofCal
void BoostFilterNq();  // Nyquist point: xx, yy, gg, fai

} // namespace orvanta
