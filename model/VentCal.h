#pragma once

namespace orvanta {

// The relations between box volume V (litre), tuning F (Hz) and vent size that every vent
// calculation uses. Diameters, sides and lengths in mm, areas in cm^2 unless a name says m^2.

// End corrections: times the diameter in relation A, times the root of one vent's area in
// relation B.
inline constexpr double kPortEndA = 0.85;
inline constexpr double kDuctEndA = 0.732;
inline constexpr double kPortEndB = 0.958;
inline constexpr double kDuctEndB = 0.826;

// Relation A: one circular vent of diameter D needs the effective length b D^2; b in 1/mm.
double VentLengthFactor(double F, double V);
// Relation A solved for the diameter of a vent of physical length L: the positive root.
double VentDiameterForLength(double b, double L, double endA);

// Relation B: the tuning of N equal vents of area aM2 (m^2 each) and physical length L.
double VentTuning(double aM2, double N, double V, double L, double endB);

// Relation C: K (1/mm, times 100 cm^2) such that the total area tuning V to F with the
// effective length Le is K Le / 100.
double VentAreaFactor(double F, double V);

// Area of one circle of diameter D, and the diameter of the circle of area S.
double CircleArea(double D);
double CircleDiameter(double S);

// Raises a diameter that is not already a whole hundredth to the next hundredth (rint, so a
// whole hundredth keeps it or gains 0.01 as the tie falls).
double RoundUpToHundredth(double D);

// The automatic sizing's copies of the committed box: VB = VB1, FB = FB1.
void VentCofCal();
// One port of length LVP: DV, CircPortDV, CircPortLV; VentForm 1.
void PortedVentLVPtoDV_Calc();
// One duct of length LVD: DV unrounded, CircDuctDV rounded up to 0.01 mm; VentForm 1.
void DuctedVentLVDtoDV_Calc();
// The duct length for the diameter in DV, not raised to LVD; VentForm 2.
void DuctedVentDVtoLV_Calc();

} // namespace orvanta
