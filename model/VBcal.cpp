#include "model/VBcal.h"

#include "model/DriverParameters.h"
#include "model/EnclosureDesign.h"
#include "model/PointEval.h"
#include "model/ResponsePoint.h"
#include "model/ResponseView.h"
#include "model/SystemCoefficients.h"

#include <cmath>

namespace orvanta {

namespace {

// Real and imaginary part of the denominator at f, shared by every vented-box evaluator.
inline double DenReal(const FrequencyPowers& p)
{
    return A01 * p.f4 - A03 * p.f2 + 1;
}

inline double DenImag(const FrequencyPowers& p)
{
    return A04 * f - A02 * p.f3;
}

// The powers nobody reads are not computed: std::pow sets no errno here.
inline double DenReal()
{
    return DenReal(FrequencyPowers::Of(f));
}

inline double DenImag()
{
    return DenImag(FrequencyPowers::Of(f));
}

inline double Den2(const FrequencyPowers& p)
{
    return std::pow(DenReal(p), 2) + std::pow(DenImag(p), 2);
}

inline double Den2()
{
    return Den2(FrequencyPowers::Of(f));
}

// |N|^2/|D|^2 of the cone displacement, with NU and DE stored.
double DisplacementRatio()
{
    NU = std::pow(1 - B01 * std::pow(f, 2), 2) + std::pow(B02 * f, 2);
    DE = Den2();
    return NU / DE;
}

} // namespace

void VBcofCal()
{
    HH = FB1 / FS;
    AL = VAS / VB1;
    {
        eval::QmsInPlaceOfQts q;
        A01 = 1 / std::pow(HH, 2);
        A02 = 1 / (std::pow(HH, 2) * QTS) + 1 / (HH * QL);
        A03 = AL / std::pow(HH, 2) + 1 / std::pow(HH, 2) + 1 / (HH * QTS * QL) + 1;
        A04 = 1 / (HH * QL) + 1 / QTS;
        B01 = 1 / std::pow(HH, 2);
        B02 = 1 / (HH * QL);
        B03 = 1 / QTS;
    }
    siftUpDwn = 0;
}

void VBAmpCofCal()
{
    LNR = B01 * std::pow(f, 4);
    LNJ = 0;
    LDR = DenReal();
    LDJ = DenImag();
}

void VBFRcal()
{
    NU = std::pow(B01 * std::pow(f, 4), 2);
    DE = Den2();
    yy = -10 * std::log10(NU / DE);
}

void VBPwDpCofCal()
{
    LNR = 1 - B01 * std::pow(f, 2);
    LNJ = B02 * f;
    LDR = DenReal();
    LDJ = DenImag();
}

void VBPWcal()
{
    eval::PowerRating(DisplacementRatio());
}

void VBIMPcal()
{
    NU = std::pow(B03, 2) * (std::pow(B02 * std::pow(f, 2), 2) + std::pow(f - B01 * std::pow(f, 3), 2));
    DE = Den2();
    ZVC = std::pow(NU / DE, 0.5);
    yyLinea = RE + RES * ZVC + ZL * ff;
}

void VBAScal(const FrequencyPowers& p)
{
    NU = 1;
    DE = Den2(p);
    yy = VEL * std::pow(NU / DE, 0.5);
}

void VBAScal()
{
    VBAScal(FrequencyPowers::Of(f));
}

void VBDPcal()
{
    if (magni == 1 || magni == 2)
        eval::Displacement(DisplacementRatio());
}

void VBDPoptcal()
{
    yy = XD * std::pow(DisplacementRatio(), 0.5);
}

void VBPHcal()
{
    eval::UnwrapPhase(eval::WrappedPhase(DenReal(), DenImag()));
}

void VBGDcal()
{
    const double R = DenReal();
    const double I = DenImag();
    NU1 = (A04 - 3 * A02 * std::pow(f, 2)) * R;
    NU2 = I * (4 * A01 * std::pow(f, 3) - 2 * A03 * f);
    DE = std::pow(I, 2) + std::pow(R, 2);
    yy = (NU1 - NU2) / DE / (FS * PI2) * 1000;
}

void VBNQcal()
{
    NU = std::pow(B01 * std::pow(f, 4), 2);
    DE = Den2();
    gg = std::pow(NU / DE, 0.5);
    eval::NyquistPoint(eval::WrappedAngle(DenReal(), DenImag()), true);
}

} // namespace orvanta
