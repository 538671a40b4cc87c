#pragma once

namespace orvanta {

// Amplitude curves of the current disp.
void ampPlot();
void BoxAmpPlot();
void BoxAmpPlot2(); // one box-only amplitude point for the current system
void BoostAmpPlot();
void TotalAmpPlot();
void IBAmpPlot();
void AmpCorvePlot();

// Power-rating curves.
void pwPlot();
// The power constant and the set-up of the power curves.
void PowerConstants();
void BoxPwPlot();
void BoxPwPlot2(); // one box-only power point for the current system
void TotalPwPlot();
void PwCorvePlot();
// PEMX, or 999.9 W when no Pemax is given; the power frame picks its labels from the same value.
double EffectivePemax();

// Impedance scale and curve.
void impOpt();
void impSetScale();
void impPlot2(); // one impedance point for the current system
// The impedance's own coefficients: motional resistance, coil reactance and the set-up with QMS
// for QTS; the caller holds the impedance scope.
void ImpedanceConstants();
void impPlot();

// Displacement scale and curves.
void dpOpt();
void dpOptMaxCal();    // one step of the peak search with the new value in yy
void BoxOnlyDpPlot2(); // one box-only displacement point for the current system
void BoxOnlyDpPlot();
void TotalDpPlot();
void DpCorvePlot();
void dpPlot();

// The peak search shared by the displacement, group-delay and air-velocity scales: reset before a
// scan, yy1 = the first value, then one step per later point with the new value v. The peak is G2.
void ResetPeakSearch();
void PeakSearchStep(double v);
// Resets the search and scans 10 Hz to 1 kHz with one evaluator (inputs: CurveSweep.h); gives G2.
double PeakScan(unsigned inputs, void (*point)());

} // namespace orvanta
