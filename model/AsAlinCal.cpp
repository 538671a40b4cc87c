#include "model/AsAlinCal.h"

#include "model/DesignRecords.h"
#include "model/DriverParameters.h"
#include "model/Efficiency.h"
#include "model/EnclosureDesign.h"
#include "model/FilterDesign.h"
#include "model/KeptValues.h"
#include "model/OptAlignment.h"
#include "model/PhysicalConstants.h"
#include "model/ResponsePoint.h"
#include "model/ResponseView.h"
#include "model/SameBits.h"
#include "model/SharedDefaults.h"
#include "model/SystemCoefficients.h"
#include "model/SystemType.h"
#include "model/VBcal.h"
#include "model/VentCal.h"
#include "model/VentDesign.h"
#include "model/VentParaChangeAndCal.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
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

// The working members a commit writes besides the committed copy.
struct WorkingChoices {
    KeptValues<std::int32_t> choices{&CircVentRadio,    &RectVentRadio,    &CircVentNum,     &RectVentNum,
                                     &CircDuctVentInit, &RectPortVentInit, &RectDuctVentInit};
    KeptValues<double> area{&SV11};

    void Restore() const
    {
        choices.Restore();
        area.Restore();
    }
};

// A velocity the sizing can judge: a peak that is not a number, or not finite, judges nothing.
bool VelocityComputed()
{
    return std::isfinite(ASmini);
}

// Everything a trial sizing (and the design of a stand-in box) writes, put back when it ends.
class SizingTrial {
  public:
    SizingTrial()
    {
        doubles_.Add(kSystemCoefficients);
        doubles_.Add(kResponsePoint);
    }
    ~SizingTrial()
    {
        doubles_.Restore();
        ints_.Restore();
        texts_.Restore();
        gdOpt_.Restore();
        RestoreCommittedVent(vent_);
        working_.Restore();
    }
    SizingTrial(const SizingTrial&) = delete;
    SizingTrial& operator=(const SizingTrial&) = delete;

  private:
    KeptValues<double> doubles_{&PIN,        &LVP,        &LVD,        &VB,     &FB, &DV,   &LV, &CircPortDV,
                                &CircPortLV, &CircDuctDV, &CircDuctLV, &ASmini, &k2, &G1,   &G2, &yy1,
                                &VB1,        &FB1,        &PDB,        &FPK,    &QL, &DIA,  &FS, &VAS,
                                &QTS,        &QES,        &QMS,        &EFI,    &RE, &PEMX, &SD, &XMAX,
                                &VD,         &LE,         &N0,         &SPL};
    KeptValues<std::int32_t> ints_{&VentForm, &SysSelBtnNum, &OptAlin};
    KeptValues<PString> texts_{&s_SP, &s_RANG};
    KeptValues<std::uint8_t> gdOpt_{&GdOptFlag};
    CommittedVent vent_ = KeepCommittedVent();
    WorkingChoices working_;
};

// The box a trial sizes when no vented design is shown: the one a new vented design of the
// driver starts with.
void StandInVentedBox()
{
    if (!(FS > 0))
        OriginalBoxParametersPass();
    SysSelBtnNum = 3;
    if (OptAlin != 1 && OptAlin != 2)
        OptAlin = 1;
    if (!(QL > 0))
        QL = 7.0;
    VBopt();
}

} // namespace

bool AsVentOpt()
{
    return AsVentOpt2();
}

bool AsVentOpt2()
{
    const CommittedVent kept = KeepCommittedVent();
    const WorkingChoices working;
    VentSizing outcome = VentSizing::Port;
    PortedVentLVPtoDV_Calc();
    AsMiniCal();
    if (VelocityComputed() && Fails()) {
        outcome = VentSizing::Duct;
        DuctedVentLVDtoDV_Calc();
        AsMiniCal();
        if (VelocityComputed() && Fails()) {
            outcome = VentSizing::EnlargedDuct;
            AsAlin3();
            DuctedVentDVtoLV_Calc();
        }
    }
    if (VelocityComputed()) {
        AsAlin(outcome);
        if (CommittedVentFinite() && std::isfinite(SV11))
            return true;
    }
    RestoreCommittedVent(kept);
    working.Restore();
    return false;
}

bool SetupValuesAcceptable(double power, double thickness)
{
    if (!(power > 0.4) || !(thickness >= 3.0))
        return false;
    const SizingTrial trial;
    if (!(RespWndFlag == 1 && SysSelBtnNum == 3))
        StandInVentedBox();
    PIN = power;
    LVP = thickness;
    LVD = std::max(LVD, thickness + 20);
    return AsVentOpt();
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
    bool computed = true;
    for (const VelocityPoint& point : grid.points) {
        k = point.k;
        ff = point.ff;
        f = point.f;
        VBAScal(point.powers);
        computed = computed && std::isfinite(yy);
        if (k == 1)
            yy1 = yy;
        else
            PeakSearchStep(GdOptFlag, yy);
    }
    k = grid.after;
    // A velocity that could not be computed at some point has no peak to judge.
    ASmini = computed ? G2 : std::numeric_limits<double>::quiet_NaN();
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

    // One vent of each kind, as sized, wherever the vent is shown or edited.
    CircVentNum1 = RectVentNum1 = CircVentNum = RectVentNum = 1;
    CircDuctVentInit1 = RectPortVentInit1 = RectDuctVentInit1 = 0;
    CircDuctVentInit = RectPortVentInit = RectDuctVentInit = 0;
}

} // namespace orvanta
