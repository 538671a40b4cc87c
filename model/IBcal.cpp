/*
 * Evaluates the infinite-baffle curves at one frequency ratio with second-order formulas damped by
 * A01inf. IBcofCal must run before a sweep, and again when switching to or from impedance, which
 * needs another damping value.
 */
#include "model/IBcal.h"

#include "model/DriverParameters.h"
#include "model/PointEval.h"
#include "model/ResponsePoint.h"
#include "model/SystemCoefficients.h"

#include <cmath>

namespace orvanta {

namespace so = eval::second_order;

void IBcofCal()
{
    {
        eval::QmsInPlaceOfQts q;
        A01inf = 1 / QTS;
    }
    siftUpDwn = 0;
}

void IBAmpCofCal()
{
    LNR = std::pow(f, 2);
    LNJ = 0;
    LDR = 1 - std::pow(f, 2);
    LDJ = A01inf * f;
}

void IBFRcal()
{
    yy = so::Attenuation(A01inf, 1);
}

void IBPwDpCofCal()
{
    LNR = 1;
    LNJ = 0;
    LDR = 1 - std::pow(f, 2);
    LDJ = A01inf * f;
}

void IBPWcal()
{
    // At f = 1 the ratio is 1 / A01inf^2: a QTS of 0.5 gives 0.25, so the rating is 4 x P1.
    eval::PowerRating(so::DisplacementRatio(A01inf, 1));
}

void IBIMPcal()
{
    // Numerator and damping share one coefficient, so ZVC peaks at 1 at f = 1, where RES counts in
    // full.
    ZVC = so::Zvc(A01inf, A01inf, 1);
    yyLinea = RE + RES * ZVC + ZL * ff;
}

void IBDPcal()
{
    eval::Displacement(so::DisplacementRatio(A01inf, 1));
}

void IBDPoptcal()
{
    yy = XD * std::pow(so::DisplacementRatio(A01inf, 1), 0.5);
}

void IBPHcal()
{
    so::Phase(A01inf, 1);
}

void IBGDcal()
{
    yy = so::GroupDelay(A01inf, 1);
}

void IBNQcal()
{
    so::Nyquist(A01inf, 1);
}

} // namespace orvanta
