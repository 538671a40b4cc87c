#pragma once

// Test designs and independent closed-form references for the per-point evaluators: each
// response is written here in its textbook form in physical frequency, not from the
// coefficients the code prepares.

#include "ModelTestSupport.h"
#include "model/DesignRecords.h"
#include "model/DriverParameters.h"
#include "model/EnclosureDesign.h"
#include "model/FilterDesign.h"
#include "model/PhysicalConstants.h"
#include "model/ResponseKind.h"
#include "model/ResponsePoint.h"
#include "model/SystemType.h"
#include "model/TotalCal.h"

#include <cmath>
#include <complex>
#include <numbers>

namespace orvanta::ref {

using cd = std::complex<double>;
constexpr double kPi = std::numbers::pi;

// The built-in test driver.
constexpr double kFs = 50, kVas = 100, kQts = 0.4, kQms = 5, kRe = 6;
// Closed box from a volume (CP 1 for QA 10) and the vented box of the +6 dB optimum.
constexpr double kVb = 50, kQa = 10;
constexpr double kVb1 = 86, kFb1 = 40, kQl = 7;
// Filter of PDB 6 dB at 45 Hz with C1 0.47 uF (whole ohms, python3 from the design formulas).
constexpr double kR1 = 2099, kR2 = 31175, kC = 0.47e-6;

// Test driver, one system, the filter above; coefficients prepared with cofCal.
inline void SetUpDesign(int system)
{
    StartWithTestDriver();
    s_Resp = "amp";
    SysSelBtnNum = system;
    CBBoxAlin = 1;
    VB = kVb;
    QA = kQa;
    VB1 = kVb1;
    FB1 = kFb1;
    QL = kQl;
    R1 = kR1;
    R2 = kR2;
    C10 = kC;
    cofCal();
}

// The caller's part of each point: k, then ff, f and f2.
inline void SetPoint(double logf)
{
    k = logf;
    ff = std::pow(10, k);
    f = ff / FS;
    f2 = ff * PI2;
}

// Reset the unwrapping state, then step down to F: F*10^(step*j) for j = J..1, then F,
// with J = floor((k0 - log10 F) / step).
template <class Eval> void Walk(double F, double k0, double step, Eval eval)
{
    ss = yy2 = fai = fai2 = QQ = PP = yy0 = 0;
    const double lf = std::log10(F);
    for (int j = static_cast<int>(std::floor((k0 - lf) / step)); j >= 1; --j) {
        SetPoint(lf + step * j);
        eval();
    }
    SetPoint(lf);
    eval();
}

inline cd S(double hz)
{
    return cd(0, 2 * kPi * hz);
}

// Denominators, each normalised so that the constant term is 1 or the leading term s^n.
inline cd IbDen(double hz, double q)
{
    const cd s = S(hz) / (2 * kPi * kFs);
    return s * s + s / q + 1.0;
}

inline double CbHh()
{
    return std::sqrt(1 + kVas / kVb);
}

// The closed box as a high-pass at FC with 1/Q = 1/(Q_driver HH) + 1/QA.
inline cd CbDen(double hz, double q)
{
    const double hh = CbHh();
    const cd s = S(hz) / (2 * kPi * kFs * hh);
    return s * s + s * (1 / (q * hh) + 1 / kQa) + 1.0;
}

// The vented box with leakage QL in the classic T0 = 1/sqrt(ws wb) form.
inline cd VbDen(double hz, double q)
{
    const double h = kFb1 / kFs, alpha = kVas / kVb1;
    const cd s = S(hz) / (2 * kPi * std::sqrt(kFs * kFb1));
    const double a1 = (kQl + h * q) / (std::sqrt(h) * kQl * q);
    const double a2 = (h + (alpha + 1 + h * h) * kQl * q) / (h * kQl * q);
    const double a3 = (h * kQl + q) / (std::sqrt(h) * kQl * q);
    return std::pow(s, 4) + a1 * std::pow(s, 3) + a2 * s * s + a3 * s + 1.0;
}

// Box response: the high-pass of order 2 or 4.
inline cd BoxH(int system, double hz)
{
    switch (system) {
    case 1: {
        const cd s = S(hz) / (2 * kPi * kFs);
        return s * s / IbDen(hz, kQts);
    }
    case 2: {
        const cd s = S(hz) / (2 * kPi * kFs * CbHh());
        return s * s / CbDen(hz, kQts);
    }
    default: {
        const cd s = S(hz) / (2 * kPi * std::sqrt(kFs * kFb1));
        return std::pow(s, 4) / VbDen(hz, kQts);
    }
    }
}

inline cd BoxDen(int system, double hz)
{
    return system == 1 ? IbDen(hz, kQts) : system == 2 ? CbDen(hz, kQts) : VbDen(hz, kQts);
}

inline int BoxOrder(int system)
{
    return system == 3 ? 4 : 2;
}

// |X/X(0)|^2 of the cone displacement; the vented box's cone is held by the port near FB.
inline double DisplacementRatio(int system, double hz)
{
    if (system == 1)
        return 1 / std::norm(IbDen(hz, kQts));
    if (system == 2)
        return 1 / std::norm(CbDen(hz, kQts));
    const cd s = S(hz) / (2 * kPi * kFb1);
    return std::norm(s * s + s / kQl + 1.0) / std::norm(VbDen(hz, kQts));
}

// The equal-capacitor high-pass: w0 = 1/(C sqrt(R1 R2)), Q = sqrt(R2/R1)/2.
inline cd FilterDen(double hz)
{
    const double w0 = 1 / (kC * std::sqrt(kR1 * kR2)), q = std::sqrt(kR2 / kR1) / 2;
    const cd s = S(hz) / w0;
    return s * s + s / q + 1.0;
}

inline cd FilterH(double hz)
{
    const double w0 = 1 / (kC * std::sqrt(kR1 * kR2));
    const cd s = S(hz) / w0;
    return s * s / FilterDen(hz);
}

// The phase lag of a stable polynomial on the j axis grows steadily from 0 to 90 degrees
// per order, so below two orders' worth it is std::arg taken into [0, 360).
inline double LagDeg(cd d)
{
    double a = std::arg(d) * 180 / kPi;
    return a < 0 ? a + 360 : a;
}

// Attenuation in dB, the sign the evaluators use.
inline double Att(cd h)
{
    return -10 * std::log10(std::norm(h));
}

// d(lag)/d(omega) in ms by a central difference.
template <class Den> double GroupDelayMs(Den den, double hz)
{
    const double h = hz * 1e-6;
    const double d = std::arg(den(hz + h)) - std::arg(den(hz - h));
    return std::remainder(d, 2 * kPi) / (2 * kPi * 2 * h) * 1000;
}

} // namespace orvanta::ref
