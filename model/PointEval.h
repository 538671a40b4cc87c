#pragma once

// Steps shared by the per-point evaluators of the three boxes, the filter and the total.

#include "model/DriverParameters.h"
#include "model/PhysicalConstants.h"
#include "model/ResponsePoint.h"
#include "model/ResponseView.h"
#include "model/SystemCoefficients.h"

#include <cmath>

namespace orvanta::eval {

// Held across a coefficient set-up: while the impedance curves are prepared, QTS is parked in
// QTSbak and QMS stands in its place; QTS is back when the set-up ends.
class QmsInPlaceOfQts {
  public:
    QmsInPlaceOfQts() : active_(QmsForQts())
    {
        if (active_) {
            QTSbak = QTS;
            QTS = QMS;
        }
    }
    ~QmsInPlaceOfQts()
    {
        if (active_)
            QTS = QTSbak;
    }
    QmsInPlaceOfQts(const QmsInPlaceOfQts&) = delete;
    QmsInPlaceOfQts& operator=(const QmsInPlaceOfQts&) = delete;

  private:
    bool active_;
};

// Phase of a response whose numerator is positive real, in 0..180 degrees: -atan(I/R) folded
// up by half a turn. atan of an infinite ratio gives the 90 degrees at resonance.
inline double WrappedPhase(double R, double I)
{
    double w = -std::atan(I / R) * 180 / pi;
    if (w < 0)
        w = w + 180;
    return w;
}

// Carries the phase across the half turns that WrappedPhase folds away; the sweeps step in
// small intervals, so a jump of more than 160 degrees is a fold, not a real change.
inline void UnwrapPhase(double w)
{
    const double d = yy2 - w;
    if (d > 160)
        ss = ss + 180;
    else if (d < -160)
        ss = ss - 180;
    yy2 = w;
    yy = w + ss;
}

inline double WrappedAngle(double R, double I)
{
    double a = -std::atan(I / R);
    if (a < 0)
        a = a + pi;
    return a;
}

// Unwraps the Nyquist angle a and leaves the point of magnitude gg in xx, yy. Second-order
// curves only ever fold upward; the vented box and the total fold both ways.
inline void NyquistPoint(double a, bool bothDirections)
{
    const double d = fai2 - a;
    if (d > 2.7925)
        ss = ss + pi;
    else if (bothDirections && d < -2.7925)
        ss = ss - pi;
    fai2 = a;
    fai = a + ss;
    xx = gg * std::cos(fai);
    yy = gg * std::sin(fai);
}

// Power rating from the squared displacement ratio, which is taken in single precision.
inline void PowerRating(double ratio)
{
    const float R = static_cast<float>(ratio);
    yyLinea = P1 / R;
    yy = std::log10(P1 / R);
}

// Cone displacement from the squared ratio: dB below the low-frequency value, or mm.
inline void Displacement(double ratio)
{
    if (magni == 1)
        yy = -10 * std::log10(ratio);
    else if (magni == 2)
        yy = XD * std::pow(ratio, 0.5);
}

// The infinite baffle and the closed box share one second-order box: denominator
// (b - f^2) + j a f, with a, b = A01inf, 1 or A01, A02.
namespace second_order {

inline double Real(double b)
{
    return b - std::pow(f, 2);
}

inline double Den2(double a, double b)
{
    return std::pow(Real(b), 2) + std::pow(a * f, 2);
}

inline double Attenuation(double a, double b)
{
    return -10 * std::log10(std::pow(f, 4) / Den2(a, b));
}

// |N|^2/|D|^2 of the displacement, numerator b.
inline double DisplacementRatio(double a, double b)
{
    return std::pow(b, 2) / Den2(a, b);
}

// Normalised motional impedance, numerator n f.
inline double Zvc(double n, double a, double b)
{
    return std::pow(std::pow(n * f, 2) / Den2(a, b), 0.5);
}

inline double GroupDelay(double a, double b)
{
    return (a * Real(b) + 2 * a * std::pow(f, 2)) / (std::pow(a * f, 2) + std::pow(Real(b), 2)) / (FS * PI2) *
           1000;
}

inline void Phase(double a, double b)
{
    yy = WrappedPhase(Real(b), a * f);
}

inline void Nyquist(double a, double b)
{
    gg = std::pow(std::pow(f, 4) / Den2(a, b), 0.5);
    NyquistPoint(WrappedAngle(Real(b), a * f), false);
}

} // namespace second_order

} // namespace orvanta::eval
