#include "model/AsAlinCal.h"

#include "model/DriverParameters.h"
#include "model/Efficiency.h"
#include "model/PhysicalConstants.h"
#include "model/ResponsePoint.h"
#include "model/ResponseView.h"
#include "model/SameBits.h"
#include "model/VBcal.h"
#include "model/VentCal.h"
#include "model/VentDesign.h"

#include <cmath>
#include <cstdint>
#include <vector>

namespace orvanta {

namespace {

bool Fails()
{
    return ASmini >= kVentVelocityLimit;
}

bool Passes()
{
    return ASmini < kVentVelocityLimit;
}

// Moves DV in steps of `step` (from the whole millimetre when `onGrid`) towards the limit, up
// to 100 steps down or 1000 up, and stops on the first diameter on the other side of it. A
// velocity that is not a number leaves DV alone.
void DiameterSearch(double step, bool onGrid)
{
    const auto start = [onGrid] { return onGrid ? std::rint(DV) : DV; };
    if (Passes()) {
        for (k2 = 1; k2 <= 100; k2 = k2 + 1) {
            DV = start() - step;
            AsMiniCal();
            if (Fails())
                break;
        }
    } else if (Fails()) {
        for (k2 = 1; k2 <= 1000; k2 = k2 + 1) {
            DV = start() + step;
            AsMiniCal();
            if (Passes())
                break;
        }
    }
}

// The points of the velocity sweep, k = 1, 1.01, ... by repeated addition while k <= 3, with
// everything that depends on the frequency alone. A diameter search sweeps them up to 2,002
// times for one driver, so they are worked out once for its FS.
struct VelocityPoint {
    double k, ff, f;
    FrequencyPowers powers;
};

struct VelocityGrid {
    double fs = 0;
    std::vector<VelocityPoint> points;
    double after = 0; // the k that ends the accumulation, left in k as the loop leaves it
};

const VelocityGrid& VelocityGridFor(double fs)
{
    static VelocityGrid grid;
    // Compared as bits, so that a grid is never taken for another FS (NaN builds a new one).
    if (grid.points.empty() || !SameBits(grid.fs, fs)) {
        grid.fs = fs;
        grid.points.clear();
        double g = 1;
        for (; g <= 3; g = g + 0.01) {
            const double pf = std::pow(10, g);
            const double nf = pf / fs;
            grid.points.push_back({g, pf, nf, FrequencyPowers::Of(nf)});
        }
        grid.after = g;
    }
    return grid;
}

void SetVentRadios(std::int32_t radio)
{
    CircVentRadio = RectVentRadio = CircVentRadio1 = RectVentRadio1 = radio;
}

} // namespace

void AsVentOpt()
{
    AsVentOpt2();
}

void AsVentOpt2()
{
    VentSizing outcome = VentSizing::Port;
    PortedVentLVPtoDV_Calc();
    AsMiniCal();
    // A velocity that is not a number passes.
    if (Fails()) {
        outcome = VentSizing::Duct;
        DuctedVentLVDtoDV_Calc();
        AsMiniCal();
        if (Fails()) {
            outcome = VentSizing::EnlargedDuct;
            AsAlin3();
            DuctedVentDVtoLV_Calc();
        }
    }
    AsAlin(outcome);
}

void AsMiniCal()
{
    const double r = DV / 2;
    SV11 = pi * (r * r) / (1000.0 * 1000.0);
    // Level and pressure at PIN, the coefficients and VEL for the trial area: the sizing runs
    // for vented boxes only, where this is exactly the air-velocity graph's set-up.
    asPlot3();

    GdOptFlag = 0;
    G1 = 0;
    G2 = 0;
    const VelocityGrid& grid = VelocityGridFor(FS);
    for (const VelocityPoint& point : grid.points) {
        k = point.k;
        ff = point.ff;
        f = point.f;
        VBAScal(point.powers);
        if (k == 1)
            yy1 = yy;
        else
            PeakSearchStep(GdOptFlag, yy);
    }
    k = grid.after;
    ASmini = G2;
}

void AsAlin2()
{
    DiameterSearch(10, true);
}

void AsAlin3()
{
    AsAlin2();
    DiameterSearch(1, false);
}

void AsAlin(VentSizing outcome)
{
    VentParameterChange1(outcome);
}

void VentParameterChange1(VentSizing outcome)
{
    VentForm1 = VentForm;

    CircPortDV1 = CircPortDVmin1 = CircPortDV;
    CircPortLV1 = CircPortLV;
    CircPortSV1 = CircPortSVmin1 = CircleArea(CircPortDV);

    if (VentForm1 == 1) {
        // The duct members are to hold the duct of length LVD whichever trial passed.
        DuctedVentLVDtoDV_Calc();
        SetVentRadios(outcome == VentSizing::Port ? 1 : 2);
    } else if (VentForm1 == 2) {
        SetVentRadios(2);
    }

    CircDuctDV1 = CircDuctDVmin1 = CircDuctDV;
    CircDuctLV1 = CircDuctLV;
    CircDuctSV1 = CircDuctSVmin1 = CircleArea(CircDuctDV);

    RectPortWV1 = RectPortHV1 = std::sqrt(100 * CircPortSV1);
    RectPortLV1 = CircPortLV;
    RectPortSV1 = RectPortSVmin1 = CircPortSV1;

    RectDuctWV1 = RectDuctHV1 = std::sqrt(100 * CircDuctSV1);
    RectDuctLV1 = CircDuctLV;
    RectDuctSV1 = RectDuctSVmin1 = CircDuctSV1;
}

} // namespace orvanta
