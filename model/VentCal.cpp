/*
 * Converts between the size of a vent and the tuning it gives a box. The sizing routines first
 * copy the committed box through VentCofCal, then solve relation A for a diameter or a length and
 * leave the result in the shared working values.
 */
#include "model/VentCal.h"

#include "model/EnclosureDesign.h"
#include "model/PhysicalConstants.h"
#include "model/VentDesign.h"

#include <cmath>

namespace orvanta {

double VentLengthFactor(double F, double V)
{
    return C * C / (16 * pi) / (F * F * V);
}

double VentDiameterForLength(double b, double L, double endA)
{
    // Solves b D^2 - endA D - L = 0; L = 0 still gives the diameter endA/b.
    return (endA + std::sqrt(endA * endA + 4 * b * L)) / (2 * b);
}

double VentTuning(double aM2, double N, double V, double L, double endB)
{
    return 54.908 * std::sqrt(aM2 * N / ((V / 1000) * (L / 1000 + endB * std::sqrt(aM2))));
}

double VentAreaFactor(double F, double V)
{
    const double w = 2 * pi / C;
    return w * w * (F * F) * V;
}

double CircleArea(double D)
{
    const double r = D / 2;
    return pi * (r * r) / 100;
}

double CircleDiameter(double S)
{
    // The factor 20 doubles the radius and turns cm into mm, so 78.54 cm^2 gives 100 mm.
    return 20 * std::sqrt(S / pi);
}

double RoundUpToHundredth(double D)
{
    // 12.341 becomes 1234.6, rounds to 1235 and returns 12.35.
    return std::rint(100 * (D + 0.005)) / 100;
}

void VentCofCal()
{
    VB = VB1;
    FB = FB1;
}

namespace {

// One vent of the given length on the committed box: LV, and DV from relation A, unrounded.
void VentOfLength(double length, double endA)
{
    VentCofCal();
    LV = length;
    DV = VentDiameterForLength(VentLengthFactor(FB, VB), LV, endA);
    VentForm = 1;
}

} // namespace

void PortedVentLVPtoDV_Calc()
{
    VentOfLength(LVP, kPortEndA);
    CircPortLV = LV;
    CircPortDV = DV;
}

void DuctedVentLVDtoDV_Calc()
{
    VentOfLength(LVD, kDuctEndA);
    CircDuctLV = LV;
    CircDuctDV = RoundUpToHundredth(DV);
}

void DuctedVentDVtoLV_Calc()
{
    VentCofCal();
    const double b = VentLengthFactor(FB, VB);
    // Relation A solved for the length, with DV set by the caller beforehand. The result is
    // negative when DV is below kDuctEndA / b.
    LV = b * (DV * DV) - kDuctEndA * DV;
    CircDuctLV = LV;
    CircDuctDV = RoundUpToHundredth(DV);
    VentForm = 2;
}

} // namespace orvanta
