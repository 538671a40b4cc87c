#include "model/TotalCal.h"

#include "model/CBcal.h"
#include "model/FilterFunc.h"
#include "model/IBcal.h"
#include "model/PointEval.h"
#include "model/ResponsePoint.h"
#include "model/SystemType.h"
#include "model/VBcal.h"

#include <cmath>

namespace orvanta {

namespace {

// Runs the operation of the current system; an unknown system runs none.
void BySystem(void (*ib)(), void (*cb)(), void (*vb)())
{
    if (SysSelBtnNum == 1)
        ib();
    else if (SysSelBtnNum == 2)
        cb();
    else if (SysSelBtnNum == 3)
        vb();
}

// Box polynomial of the current system times the filter at this point. An unknown system
// loads no box polynomial and keeps what the previous evaluation left.
void TotalProduct(void (*ib)(), void (*cb)(), void (*vb)())
{
    BySystem(ib, cb, vb);
    FilterCofCal();
    AmpTotalCofCal();
}

void AmplitudeProduct()
{
    TotalProduct(IBAmpCofCal, CBAmpCofCal, VBAmpCofCal);
}

void DisplacementProduct()
{
    TotalProduct(IBPwDpCofCal, CBPwDpCofCal, VBPwDpCofCal);
}

double ProductRatio()
{
    NU = std::pow(NR, 2) + std::pow(NJ, 2);
    DE = std::pow(DR, 2) + std::pow(DJ, 2);
    return NU / DE;
}

// Unwrapped total phase into yy.
void TotalPhase()
{
    AmplitudeProduct();
    PH1 = NJ / NR;
    PH2 = DJ / DR;
    double w = (std::atan(PH1) - std::atan(PH2)) * 180 / pi;
    if (w < 0)
        w = w + 180;
    eval::UnwrapPhase(w);
}

} // namespace

void cofCal()
{
    BySystem(IBcofCal, CBcofCal, VBcofCal);
}

void AmpTotalCofCal()
{
    NR = LNR * HNR - LNJ * HNJ;
    NJ = LNR * HNJ + LNJ * HNR;
    DR = LDR * HDR - LDJ * HDJ;
    DJ = LDR * HDJ + LDJ * HDR;
}

void AmpTotalFreqCal()
{
    AmplitudeProduct();
    yy = -10 * std::log10((std::pow(NR, 2) + std::pow(NJ, 2)) / (std::pow(DR, 2) + std::pow(DJ, 2)));
}

void PwTotalFreqCal()
{
    DisplacementProduct();
    eval::PowerRating(ProductRatio());
}

void DpTotalFreqCal()
{
    DisplacementProduct();
    eval::Displacement((std::pow(NR, 2) + std::pow(NJ, 2)) / (std::pow(DR, 2) + std::pow(DJ, 2)));
}

void PhTotalFreqCal()
{
    TotalPhase();
}

void GdTotalFreqCal()
{
    TotalPhase();
    // 23.85 * 10, not the 239.9 of an exact 0.005-decade quotient: delays read as they always have.
    MM = (QQ - yy) / ff * 23.85 * 10;
    NN = PP - MM;
    yy0 = yy0 + NN;
    PP = MM;
    QQ = yy;
}

void NqTotalFreqCal()
{
    AmplitudeProduct();
    gg = std::pow(ProductRatio(), 0.5);
    double a = std::atan(NJ / NR) - std::atan(DJ / DR);
    if (a < 0)
        a = a + pi;
    eval::NyquistPoint(a, true);
}

} // namespace orvanta
