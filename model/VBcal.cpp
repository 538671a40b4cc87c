/*
 * Evaluates a vented box one frequency at a time. VBcofCal turns the box and driver values into
 * coefficients, and the evaluators then form numerator and denominator at s = jf and leave their
 * results in shared variables. VBcofCal must run again after a change of box or driver, before the
 * next evaluation. The evaluators share one denominator and differ mainly in the numerator and the
 * final scaling.
 */
#include "model/VBcal.h"

#include "model/DriverParameters.h"
#include "model/EnclosureDesign.h"
#include "model/PointEval.h"
#include "model/ResponsePoint.h"
#include "model/ResponseView.h"
#include "model/SystemCoefficients.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>

namespace orvanta {

FrequencyPowers FrequencyPowers::Kept(double f)
{
    struct Entry {
        std::uint64_t bits;
        bool filled;
        FrequencyPowers powers;
    };
    static std::array<Entry, 4096> kept{};
    const auto bits = std::bit_cast<std::uint64_t>(f);
    // The multiplication spreads the bits of f and the shift keeps the top 12, an index of 0 to
    // 4095. The table size and the shift must change together. Two f that share a slot replace
    // each other.
    Entry& entry = kept[(bits * 0x9E3779B97F4A7C15ull) >> 52];
    // Comparing bits lets a NaN match itself and keeps 0 apart from -0. The bits of f = 0 equal
    // those of an empty slot, so filled has to tell them apart.
    if (!entry.filled || entry.bits != bits)
        entry = {bits, true, Of(f)};
    return entry.powers;
}

namespace {

// Real and imaginary part of the denominator at f, shared by every vented-box evaluator.
inline double DenReal(const FrequencyPowers& p)
{
    return A01 * p.f4 - A03 * p.f2 + 1;
}

// The first power comes from the shared f, so p must hold the powers of that same f.
inline double DenImag(const FrequencyPowers& p)
{
    return A04 * f - A02 * p.f3;
}

inline double Den2(const FrequencyPowers& p)
{
    return std::pow(DenReal(p), 2) + std::pow(DenImag(p), 2);
}

// |N|^2/|D|^2 of the cone displacement, with NU and DE stored.
double DisplacementRatio()
{
    NU = std::pow(1 - B01 * std::pow(f, 2), 2) + std::pow(B02 * f, 2);
    DE = Den2(FrequencyPowers::Kept(f));
    return NU / DE;
}

} // namespace

void VBcofCal()
{
    HH = FB1 / FS;
    AL = VAS / VB1;
    {
        // The block limits the lifetime of q to the formulas that read QTS.
        eval::QmsInPlaceOfQts q;
        // A box tuned to 30 Hz with FS = 40 Hz has HH = 0.75 and A01 = 1.78.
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
    const FrequencyPowers p = FrequencyPowers::Kept(f);
    LNR = B01 * p.f4;
    LNJ = 0;
    LDR = DenReal(p);
    LDJ = DenImag(p);
}

void VBFRcal()
{
    const FrequencyPowers p = FrequencyPowers::Kept(f);
    NU = std::pow(B01 * p.f4, 2);
    DE = Den2(p);
    // A ratio of 0.01 gives yy = 20. At f = 0 the ratio is 0 and yy becomes infinite.
    yy = -10 * std::log10(NU / DE);
}

void VBPwDpCofCal()
{
    const FrequencyPowers p = FrequencyPowers::Kept(f);
    LNR = 1 - B01 * std::pow(f, 2);
    LNJ = B02 * f;
    LDR = DenReal(p);
    LDJ = DenImag(p);
}

void VBPWcal()
{
    eval::PowerRating(DisplacementRatio());
}

void VBIMPcal()
{
    const FrequencyPowers p = FrequencyPowers::Kept(f);
    // This is the displacement numerator times jf, scaled by B03, so the motional part vanishes at
    // f = 0.
    NU = std::pow(B03, 2) * (std::pow(B02 * std::pow(f, 2), 2) + std::pow(f - B01 * p.f3, 2));
    DE = Den2(p);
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
    VBAScal(FrequencyPowers::Kept(f));
}

void VBDPcal()
{
    // With any other magni, yy, NU and DE keep the values of the previous evaluation.
    if (magni == 1 || magni == 2)
        eval::Displacement(DisplacementRatio());
}

void VBDPoptcal()
{
    yy = XD * std::pow(DisplacementRatio(), 0.5);
}

void VBPHcal()
{
    const FrequencyPowers p = FrequencyPowers::Kept(f);
    eval::UnwrapPhase(eval::WrappedPhase(DenReal(p), DenImag(p)));
}

// Differentiates atan(I/R) in closed form as (I'R - IR')/(I^2 + R^2), with NU1 = I'R and NU2 =
// IR'. The real numerator B01 f^4 adds no phase slope. Dividing by FS undoes the scaling f =
// ff/FS, and 1000 turns seconds into ms.
void VBGDcal()
{
    const FrequencyPowers p = FrequencyPowers::Kept(f);
    const double R = DenReal(p);
    const double I = DenImag(p);
    NU1 = (A04 - 3 * A02 * std::pow(f, 2)) * R;
    NU2 = I * (4 * A01 * p.f3 - 2 * A03 * f);
    DE = std::pow(I, 2) + std::pow(R, 2);
    yy = (NU1 - NU2) / DE / (FS * PI2) * 1000;
}

void VBNQcal()
{
    const FrequencyPowers p = FrequencyPowers::Kept(f);
    NU = std::pow(B01 * p.f4, 2);
    DE = Den2(p);
    gg = std::pow(NU / DE, 0.5);
    eval::NyquistPoint(eval::WrappedAngle(DenReal(p), DenImag(p)), true);
}

} // namespace orvanta
