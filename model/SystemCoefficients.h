#pragma once

#include "model/ResponseKind.h"

#include <array>

namespace orvanta {

// Coefficients of the current box and boost filter, prepared before a sweep and read by
// every per-point evaluator. Box models are in f = ff/FS, the filter in rad/s.
inline double A01inf = 0; // infinite baffle: 1/QTS
inline double A01 = 0;
inline double A02 = 0;
inline double A03 = 0;
inline double A04 = 0;
inline double B01 = 0;
inline double B02 = 0;
inline double B03 = 0;
inline double HH = 0;  // closed box FC/FS, vented box FB1/FS
inline double AL = 0;  // vented box VAS/VB1
inline double AL1 = 0; // closed box VAS/VAB
inline double AL2 = 0; // closed box VAS/VAT
inline double VAB = 0; // closed box effective volume, litre
inline double VAT = 0; // closed box total compliance volume, litre
inline double A11 = 0; // filter s^2 coefficient
inline double A12 = 0; // filter s coefficient
inline double QTSbak = 0;
inline double siftUpDwn = 0; // level offset, dB
inline double P1 = 0;        // power constant, W
inline double XD = 0;        // displacement scale, mm
inline double VEL = 0;       // vent velocity scale, m/s
inline double RES = 0;       // motional resistance at resonance, ohm
inline double ZL = 0;        // inductive reactance per Hz, ohm/Hz
inline double PA = 0;
inline double ADB = 0;
inline double SPL1 = 0;

// The impedance uses the mechanical Q. Only the impedance curves and readout open this
// scope; a design run while the impedance graph is shown must still see QTS.
inline bool ImpedanceCoefficients = false;

class ImpedanceCoefficientsScope {
  public:
    ImpedanceCoefficientsScope() : saved_(ImpedanceCoefficients) { ImpedanceCoefficients = true; }
    ~ImpedanceCoefficientsScope() { ImpedanceCoefficients = saved_; }
    ImpedanceCoefficientsScope(const ImpedanceCoefficientsScope&) = delete;
    ImpedanceCoefficientsScope& operator=(const ImpedanceCoefficientsScope&) = delete;

  private:
    bool saved_;
};

// True when a coefficient set-up is to put QMS in the place of QTS.
inline bool QmsForQts()
{
    return ImpedanceCoefficients && s_Resp == PString("imp");
}

// Every coefficient above, for keeping a set-up, telling whether it is the same and clearing it.
inline constexpr std::array kSystemCoefficients{&A01inf, &A01, &A02, &A03, &A04, &B01, &B02, &B03, &HH,
                                                &AL,     &AL1, &AL2, &VAB, &VAT, &A11, &A12, &QTSbak,
                                                &siftUpDwn, &P1, &XD, &VEL, &RES, &ZL, &PA, &ADB, &SPL1};

inline void ResetSystemCoefficients()
{
    for (double* value : kSystemCoefficients)
        *value = 0;
    ImpedanceCoefficients = false;
}

} // namespace orvanta
