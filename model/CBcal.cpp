/*
 * Derives the closed-box coefficients and evaluates the response curves from them at the current
 * frequency. CBcofCal has to run first, because the evaluators read A01, A02 and B01 without
 * setting them.
 */
#include "model/CBcal.h"

#include "model/DriverParameters.h"
#include "model/EnclosureDesign.h"
#include "model/OptAlignment.h"
#include "model/PointEval.h"
#include "model/ResponsePoint.h"
#include "model/SystemCoefficients.h"

#include <cmath>

namespace orvanta {

namespace so = eval::second_order;

void CBcofCal()
{
    CPopt();
    if (CBBoxAlin == 1)
        CBBValin();
    else if (CBBoxAlin == 2)
        CBQTCalin();
    {
        // The substitution is confined to this block: the design calls above need the driver's own
        // QTS.
        eval::QmsInPlaceOfQts q;
        A01 = 1 / QTS + AL2 / (HH * QA);
        A02 = 1 + AL1;
        B01 = 1 / QTS;
    }
    siftUpDwn = 0;
}

void CBAmpCofCal()
{
    LNR = std::pow(f, 2);
    LNJ = 0;
    LDR = A02 - std::pow(f, 2);
    LDJ = A01 * f;
}

void CBFRcal()
{
    yy = so::Attenuation(A01, A02);
}

void CBPwDpCofCal()
{
    // With A02 as numerator the ratio is A02 / A02 = 1 at f = 0.
    LNR = A02;
    LNJ = 0;
    LDR = A02 - std::pow(f, 2);
    LDJ = A01 * f;
}

void CBPWcal()
{
    eval::PowerRating(so::DisplacementRatio(A01, A02));
}

void CBIMPcal()
{
    ZVC = so::Zvc(B01, A01, A02);
    yyLinea = RE + RES * ZVC + ZL * ff;
}

void CBDPcal()
{
    eval::Displacement(so::DisplacementRatio(A01, A02));
}

void CBDPoptcal()
{
    yy = XD * std::pow(so::DisplacementRatio(A01, A02), 0.5);
}

void CBPHcal()
{
    so::Phase(A01, A02);
}

void CBGDcal()
{
    yy = so::GroupDelay(A01, A02);
}

void CBNQcal()
{
    so::Nyquist(A01, A02);
}

} // namespace orvanta
