#include "model/VentRecalc.h"

#include "model/PhysicalConstants.h"
#include "model/VentCal.h"
#include "model/VentDesign.h"

#include <algorithm>
#include <cmath>

namespace orvanta {

namespace {

constexpr double kWindow = 0.0025; // Hz either side of FB10, both bounds strict
constexpr double kStep = 0.0001;   // cm^2 for areas, mm for lengths

double SheetLengthFactor()
{
    return VentLengthFactor(FB10, VB10);
}

// Splits one vent of the given length into n circles of the same total area: DV10 is the
// diameter of each, SV10 their total area.
void SplitVent(double length, double endA, double n)
{
    DV10 = VentDiameterForLength(SheetLengthFactor(), length, endA) / std::sqrt(n);
    SV10 = CircleArea(DV10) * n;
}

enum class SearchEnd {
    Tuned,     // a trial inside the window
    Floor,     // moving down, the next trial left the sizes the search may take
    NoTuning,  // a tuning that is not a number, or halving found no trial inside
    Exhausted, // no trial as far as the steps can count stops the search
};

struct SearchResult {
    double x;
    SearchEnd end;
};

// Beyond this many steps a step no longer moves x exactly.
constexpr long long kMaxTrials = 1LL << 52;

// The trials x0 + dir kStep i, i = 1, 2, ..., until relation B tunes within the window. The
// tuning falls as x moves in the direction `falling` (-1 or +1): the search sets off that way and
// turns round when its first trial already tunes below the window, so a start on either side
// reaches the window. The trial it stops on is found by doubling and halving the step count, so
// the count the window needs costs a few dozen trials; it is the one stepping would stop on. A
// step over the window is narrowed down by halving. Moving down, a trial that `allowed` refuses
// ends the search on the trial before it.
template <class Tuning, class Allowed>
SearchResult TuningSearch(double x0, double falling, Tuning tuning, Allowed allowed)
{
    const double lo = FB10 - kWindow;
    const double hi = FB10 + kWindow;
    const auto inside = [&](double fb) { return lo < fb && fb < hi; };

    double x = x0 + falling * kStep;
    if (falling < 0 && !allowed(x))
        return {x0, SearchEnd::Floor};
    double fb = tuning(x);
    if (inside(fb))
        return {x, SearchEnd::Tuned};
    if (!(fb > hi) && !(fb < lo))
        return {x0, SearchEnd::NoTuning};

    const bool high = fb > hi;
    const double dir = high ? falling : -falling;
    const long long first = high ? 2 : 1;
    const double before = x;
    const auto trial = [&](long long i) { return x0 + dir * kStep * static_cast<double>(i); };
    // Whether stepping would stop at trial i; past the first such trial every one would.
    const auto stops = [&](long long i) {
        const double xi = trial(i);
        if (dir < 0 && !allowed(xi))
            return true;
        const double fi = tuning(xi);
        return inside(fi) || !(fi > hi || fi < lo) || (fi > hi) != high;
    };

    long long last = first - 1; // the last trial known to go on
    long long stop = first;
    for (long long stride = 1; !stops(stop); stride *= 2) {
        last = stop;
        if (stop == kMaxTrials)
            return {trial(kMaxTrials), SearchEnd::Exhausted};
        stop = std::min(kMaxTrials, stop + stride);
    }
    while (stop - last > 1) {
        const long long mid = last + (stop - last) / 2;
        (stops(mid) ? stop : last) = mid;
    }

    const double prev = last < first ? before : trial(last);
    x = trial(stop);
    if (dir < 0 && !allowed(x))
        return {prev, SearchEnd::Floor};
    fb = tuning(x);
    if (inside(fb))
        return {x, SearchEnd::Tuned};
    if (!(fb > hi) && !(fb < lo))
        return {prev, SearchEnd::NoTuning};
    // Stepped over the window: halve the bracket between prev and x.
    double near = prev;
    double far = x;
    for (int n = 0; n < 200; ++n) {
        const double mid = near + (far - near) / 2;
        if (mid == near || mid == far)
            break;
        fb = tuning(mid);
        if (inside(fb))
            return {mid, SearchEnd::Tuned};
        if (!(fb > hi) && !(fb < lo))
            break;
        ((fb > hi) == high ? near : far) = mid;
    }
    return {near, SearchEnd::NoTuning};
}

// Total area S of n ports of length L that tunes VB10 to FB10, from the stored area S0.
// The area never reaches 0.
double PortAreaSearch(double S0, double L, double n)
{
    const auto tuning = [&](double S) { return VentTuning(S / 10000 / n, n, VB10, L, kPortEndB); };
    const SearchResult r = TuningSearch(S0, -1, tuning, [](double S) { return S > 0; });
    VentSearchFailed = r.end != SearchEnd::Tuned;
    return r.x;
}

// Length of n ducts of total area S that tunes VB10 to FB10, from the stored length L0, at
// least LVD. A search that would end below LVD stops there and the length is raised to LVD;
// DuctLVRaised tells that the ducts tune at a length shorter than LVD: the search tuned them
// there, or they still tune below the window at LVD.
double DuctLengthSearch(double L0, double S, double n)
{
    const double a = S / 10000 / n;
    const auto tuning = [&](double L) { return VentTuning(a, n, VB10, L, kDuctEndB); };
    const SearchResult r = TuningSearch(L0, +1, tuning, [](double L) { return L >= LVD; });
    VentSearchFailed = r.end == SearchEnd::NoTuning || r.end == SearchEnd::Exhausted;
    DuctLVRaised = 0;
    if (r.end == SearchEnd::Floor || r.x < LVD) {
        const double fb = tuning(LVD);
        VentSearchFailed = std::isnan(fb);
        DuctLVRaised = r.end == SearchEnd::Tuned || !(FB10 - kWindow < fb);
        return LVD;
    }
    return r.x;
}

double SquareSide(double S, double n)
{
    return std::sqrt(100 * S / n);
}

void CircPortedRecalc()
{
    VentSearchFailed = 0;
    CircPortLVPtoDV_Calc();
    if (CircVentNum > 1)
        CircPortedVentOptLVP_Calc();
    CircPortDVmin10 = CircPortDV10;
    CircPortSV10 = CircleArea(CircPortDV10) * CircVentNum;
    CircPortSVmin10 = CircPortSV10;
}

} // namespace

void CircPortLVPtoDV_Calc()
{
    SplitVent(LVP, kPortEndA, CircVentNum);
    CircPortDV10 = DV10;
    CircPortLV10 = LVP;
    CircPortSV10 = CircPortSVmin10 = SV10;
}

void CircDuctLVDtoDV_Calc()
{
    SplitVent(LVD, kDuctEndA, CircVentNum);
    CircDuctDV10 = DV10;
    CircDuctLV10 = LVD;
    CircDuctSV10 = CircDuctSVmin10 = SV10;
}

void CircDuctDVtoLV_Calc()
{
    const double D1 = CircDuctDV10 * std::sqrt(CircVentNum);
    LV10 = SheetLengthFactor() * (D1 * D1) - kDuctEndA * D1;
    SV10 = CircleArea(D1);
    CircDuctLV10 = LV10;
    CircDuctSV10 = SV10;
}

void CircPortedVentOptLVP_Calc()
{
    const double n = CircVentNum;
    const double S = PortAreaSearch(CircPortSV10, CircPortLV10, n);
    CircPortDV10 = CircleDiameter(S / n);
}

void CircDuctedVentOptLV_Calc()
{
    CircDuctDVtoLV_Calc();
    const double n = CircVentNum;
    CircDuctLV10 = DuctLengthSearch(CircDuctLV10, CircDuctSV10, n);
    CircDuctDV10 = CircleDiameter(CircDuctSV10) / std::sqrt(n);
    CircDuctSV10 = CircleArea(CircDuctDV10) * n;
}

void CircVentRadioClick()
{
    if (CircVentRadio == 1) {
        CircPortedRecalc();
    } else if (CircVentRadio == 2) {
        CircDuctLVDtoDV_Calc();
        if (CircVentNum > 1)
            CircDuctedVentOptLV_Calc();
    }
}

void CircVentNumCalc()
{
    if (CircVentRadio == 1) {
        CircPortedRecalc();
    } else if (CircVentRadio == 2 && (VentForm10 == 1 || VentForm10 == 2)) {
        // The total areas stay; they are shared among the new number of ducts.
        const double rootN = std::sqrt(CircVentNum);
        CircDuctDV10 = CircleDiameter(CircDuctSV10) / rootN;
        CircDuctDVmin10 = CircleDiameter(CircDuctSVmin10) / rootN;
        CircDuctedVentOptLV_Calc();
    }
}

void RectPortLVPtoWVandWH_Calc()
{
    SplitVent(LVP, kPortEndA, CircVentNum);
    const double S = SV10;
    RectPortWV10 = RectPortHV10 = SquareSide(S, RectVentNum);
    RectPortLV10 = LVP;
    RectPortSV10 = RectPortSVmin10 = S;
}

void RectDuctLVDtoWVandWH_Calc()
{
    SplitVent(LVD, kDuctEndA, RectVentNum);
    const double S = SV10;
    RectDuctWV10 = RectDuctHV10 = SquareSide(S, RectVentNum);
    RectDuctLV10 = LVD;
    RectDuctSV10 = S;
}

void RectPortWVtoWH_Calc()
{
    const double W = RectPortWV10;
    const double n = RectVentNum;
    const double K = VentAreaFactor(FB10, VB10);
    // Which side of the tuned port is the smaller one decides how relation C reads, whatever
    // height the last entry left: the width, when the port it gives is at least as high.
    double S = K * (LVP + kPortEndB * W) / 100;
    double H = 100 * S / (W * n);
    if (!(H >= W)) {
        // The height is the smaller side: W H n = K (LVP + 0.958 H). Lowered by the last bits of
        // rounding until the port is no longer than LVP needs.
        H = K * LVP / (W * n - kPortEndB * K);
        S = W * H * n / 100;
        for (int ulp = 0; ulp < 64 && H > 0 && LVP < 100 * S / K - kPortEndB * H; ++ulp) {
            H = std::nextafter(H, 0.0);
            S = W * H * n / 100;
        }
    }
    VentSearchFailed = !(H > 0) || !std::isfinite(H) || !std::isfinite(S);
    if (VentSearchFailed)
        return;
    RectPortHV10 = H;
    RectPortSV10 = S;
}

void RectPortedVentOptLVP_Calc()
{
    const double n = RectVentNum;
    const double a = PortAreaSearch(RectPortSV10, LVP, n) / 10000 / n;
    const double S = a * n * 10000;
    RectPortWV10 = RectPortHV10 = SquareSide(S, n);
    RectPortLV10 = LVP;
    RectPortSV10 = RectPortSVmin10 = S;
}

void RectDuctWVandWHtoLV_Calc()
{
    const double W = RectDuctWV10;
    const double H = RectDuctHV10;
    const double s = H < W ? H : W;
    if (VentOkFlag == 0)
        RectDuctSV10 = W * H * RectVentNum / 100;
    DV10 = CircleDiameter(RectDuctSV10);
    RectDuctLV10 = SheetLengthFactor() * (DV10 * DV10) - kDuctEndB * s;
    if (RectDuctLV10 < LVD)
        RectDuctLV10 = LVD;
}

void RectDuctedVentOptLV_Calc()
{
    RectDuctWVandWHtoLV_Calc();
    const double n = RectVentNum;
    RectDuctLV10 = DuctLengthSearch(RectDuctLV10, RectDuctSV10, n);
    if (VentOkFlag == 1)
        RectDuctWV10 = RectDuctHV10 = SquareSide(RectDuctSV10, n);
}

void RectVentRadioClick()
{
    if (RectVentRadio == 1) {
        RectPortLVPtoWVandWH_Calc();
        if (RectVentNum > 1)
            RectPortedVentOptLVP_Calc();
    } else if (RectVentRadio == 2) {
        RectDuctLVDtoWVandWH_Calc();
        RectDuctedVentOptLV_Calc();
    }
}

void RectVentNumCalc()
{
    if (RectVentRadio == 1) {
        RectVentRadioClick();
    } else if (RectVentRadio == 2 && (VentForm10 == 1 || VentForm10 == 2)) {
        RectDuctLVDtoWVandWH_Calc();
        RectDuctSV10 = RectDuctSVmin10;
        RectDuctedVentOptLV_Calc();
    }
}

} // namespace orvanta
