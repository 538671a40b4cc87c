/*
 * Turns a wanted peak boost and frequency into filter resistors, then evaluates that filter one
 * frequency at a time. Design runs peak, box, resistors; the evaluators rebuild the polynomial
 * from the rounded resistors, so curves show the filter as built. Results pass through shared
 * globals.
 */
#include "model/FilterFunc.h"

#include "model/AlertHook.h"
#include "model/AsAlinCal.h"
#include "model/CBcal.h"
#include "model/EnclosureDesign.h"
#include "model/FilterDesign.h"
#include "model/PhysicalConstants.h"
#include "model/PointEval.h"
#include "model/ResponsePoint.h"
#include "model/SystemCoefficients.h"
#include "model/SystemType.h"
#include "model/VBcal.h"

#include <cmath>

namespace orvanta {

void FilterPeakCalc()
{
    // For PDB = 6, PNU is 1.995, QPK 1.93 and FCC 0.93 FPK; a negative PDB makes the inner root
    // NaN.
    PNU = std::pow(10, PDB / 20);
    // The Q whose high-pass peak gain is PNU, and the natural frequency that puts it at FPK.
    QPK =
        std::pow((std::pow(PNU, 2) + std::pow(std::pow(PNU, 4) - 4 * 0.25 * std::pow(PNU, 2), 0.5)) / 2, 0.5);
    FCC = FPK * std::pow(1 - 1 / (2 * std::pow(QPK, 2)), 0.5);
}

bool FilterValueCalc1()
{
    bool vent = true;
    FilterPeakCalc();
    if (SysSelBtnNum == 2) {
        CBcofCal();
        if (CBAlart == 0) {
            QTC = std::rint(1000 * QTC) / 1000;
            CBcofCal();
            ShowCBQtcSmallAlert();
        }
        if (CBAlart == -1)
            ShowCBQtcLargeAlert();
        CBAlart = 1;
    } else if (SysSelBtnNum == 3) {
        VBcofCal();
        vent = AsVentOpt();
    }
    // Runs even when the vent was refused.
    R1R2Calc();
    return vent;
}

void R1R2Calc()
{
    C10 = C1 * std::pow(10, -6);
    R0 = 1 / (PI2 * FCC * C10);
    R1 = R0 / (2 * QPK);
    R2 = 2 * R0 * QPK;
    R1 = std::rint(R1);
    R2 = std::rint(R2);
}

void FilterCofCal()
{
    A11 = R1 * R2 * std::pow(C10, 2);
    A12 = R1 * C10 + R1 * C10;
    // The minus sign of s^2 is dropped here: squaring hides it in the magnitude, and the phase
    // fold restores the half turn.
    HNR = A11 * std::pow(f2, 2);
    HNJ = 0;
    HDR = 1 - A11 * std::pow(f2, 2);
    HDJ = A12 * f2;
}

void BoostFilterAmp()
{
    FilterCofCal();
    yy = -10 * std::log10(std::pow(HNR, 2) / (std::pow(HDR, 2) + std::pow(HDJ, 2)));
}

void BoostFilterPh()
{
    FilterCofCal();
    yy = eval::WrappedPhase(HDR, HDJ);
}

void BoostFilterGd()
{
    const double w = f2;
    yy = (A12 * (1 - A11 * std::pow(w, 2)) + 2 * A11 * A12 * std::pow(w, 2)) /
         (std::pow(A12 * w, 2) + std::pow(1 - A11 * std::pow(w, 2), 2)) * 1000;
}

void BoostFilterNq()
{
    FilterCofCal();
    // Must precede NyquistPoint, which scales by gg.
    gg = std::pow(std::pow(HNR, 2) / (std::pow(HDR, 2) + std::pow(HDJ, 2)), 0.5);
    eval::NyquistPoint(eval::WrappedAngle(HDR, HDJ), false);
}

} // namespace orvanta
