#include "graphs/PointerReadout.h"

#include "graphs/CurveSweep.h"
#include "graphs/DrawingState.h"
#include "graphs/FrameCommon.h"
#include "graphs/NumberCheck.h"
#include "graphs/PhaseCurves.h"
#include "graphs/ResponseCal.h"
#include "model/DriverParameters.h"
#include "model/Efficiency.h"
#include "model/FilterFunc.h"
#include "model/IBcal.h"
#include "model/PhysicalConstants.h"
#include "model/ResponseKind.h"
#include "model/ResponsePoint.h"
#include "model/ResponseView.h"
#include "model/SystemCoefficients.h"
#include "model/TotalCal.h"
#include "model/VBcal.h"
#include "platform/Drawing.h"
#include "platform/NumberText.h"
#include "platform/WindowNumbers.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace orvanta {

namespace {

// A row covers the frequencies under its limit that the rows before it did not take, so the rows
// must ascend. a and b stretch and shift the frequency, then N and c round it to a multiple of
// 1/N.
struct SnapRow {
    double below;
    double a;
    double b;
    double N;
    double c;
};

// Up to 100 Hz the snapped value ends on 0.1 Hz, above on whole Hz.
constexpr std::array<SnapRow, 18> kSnapRows{{
    {19.9, 1.004763, -0.0476257, 69, 0.346},
    {29.7, 1.017646, -0.304683, 40, 0.201},
    {39.8, 0.99686, +0.31431, 29, 0.146},
    {49.6, 1.019493, -0.586718, 22, 0.111},
    {59.4, 1.020637, -0.643512, 18, 0.1},
    {69.7, 0.968795, +2.43681, 16, 0.09},
    {79.4, 1.03163, -1.945241, 13, 0.07},
    {89.5, 0.986242, +1.660042, 12, 0.07},
    {100, 0.958984, +4.101576, 11, 0.06},
    {199, 1.004761, -0.476056, 69, 0.346},
    {297, 1.017648, -3.047449, 40, 0.201},
    {398, 0.996859, +3.143395, 29, 0.146},
    {496, 1.019497, -5.868938, 22, 0.111},
    {594, 1.020632, -6.432227, 18, 0.1},
    {697, 0.968797, +24.366794, 16, 0.09},
    {794, 1.031628, -19.450927, 13, 0.07},
    {895, 0.986241, +16.600999, 12, 0.07},
    {1002, 0.958987, +41.013, 11, 0.06},
}};

bool Is(const char* code)
{
    return s_Resp == PString(code);
}

// The point of the walk at k: the frequency 10^k taken in single precision.
void WalkPoint()
{
    const float q = static_cast<float>(std::pow(10.0, k));
    f = q / FS;
    f2 = q * PI2;
}

// The phase is followed down from 1 kHz so that its unwrapping matches the curve; the walk always
// takes the point at 1 kHz, also when the pointer sits a hair beyond it.
void PhaseWalk(std::int32_t curve)
{
    ClearPointStateForWalk();
    static KeptSweep kept;
    kept.walk(logff, curve, [curve] {
        const double end = std::min(logff, 3.0);
        for (k = 3.0; k >= end; k = k - 0.0025) {
            WalkPoint();
            if (curve == 1)
                PhTotalFreqCal();
            else if (curve == 2)
                BoxPhPlot2();
            else
                BoostFilterPh();
        }
    });
}

void DelayWalk()
{
    // Starts at 4.2 in steps of 0.005 like TotalGdPlot, so the difference quotient has the same
    // history as on the drawn curve; the result stays in yy0.
    ClearPointStateForWalk();
    static KeptSweep kept;
    kept.walk(logff, 1, [] {
        for (k = 4.2; k >= logff; k = k - 0.005) {
            WalkPoint();
            GdTotalFreqCal();
        }
    });
}

// The impedance readout runs with the impedance curve's own set-up (QMS in the place of QTS),
// whatever the last calculation left in the coefficients.
void ImpedancePoint()
{
    ImpedanceCoefficientsScope qms;
    ImpedanceConstants();
    f = ff / FS;
    impPlot2();
}

// One value ready for DrawValueText: v is already rounded, and shift moves the text right by that
// many px.
struct Reading {
    double v = 0;
    const char* unit = "";
    std::int16_t decimals = 0;
    double shift = 0;
};

// The set-up that the followed curve gets before its sweep, so that the readout shows the design
// shown also when it is drawn before its graph, or before that graph was ever drawn. The impedance
// gets its own inside its scope.
void PrepareCurve(std::int32_t curve)
{
    if (Is("amp")) {
        SPLcal();
        if (curve == 2 && disp == 2)
            IBcofCal();
    } else if (Is("pw")) {
        PowerConstants();
    } else if (Is("dp")) {
        dpParaCal();
    } else if (Is("as")) {
        asPlot3();
    } else if (!Is("imp")) {
        cofCal();
    }
    // The filter's delay reads the filter coefficients of the last filter evaluation.
    FilterCofCal();
}

// rint(x + 0.5): up to the next unit of the last decimal.
double Up(double x, double scale)
{
    return std::rint(scale * x + 0.5) / scale;
}

bool Evaluate(std::int32_t curve, Reading& r)
{
    if (Is("amp")) {
        if (curve == 1)
            AmpTotalFreqCal();
        else if (curve == 2 && disp == 2)
            IBFRcal();
        else if (curve == 2)
            BoxAmpPlot2();
        else
            BoostFilterAmp();
        yy = Up(yy, 1000);
        yy = std::rint(100 * yy) / 100;
        r.v = magni == 2 && curve != 3 ? SPL - yy : -yy;
        r.v = std::rint(100 * r.v) / 100;
        r = {r.v, "dB", 2, 0};
    } else if (Is("pw")) {
        if (curve == 1)
            PwTotalFreqCal();
        else
            BoxPwPlot2();
        r = {std::min(Up(yyLinea, 100), EffectivePemax()), "W", 2, 4.0};
        if (r.v >= 1000) {
            r.v = std::rint(10 * r.v) / 10;
            r.decimals = 1;
        }
    } else if (Is("imp")) {
        ImpedancePoint();
        r = {Up(yyLinea, 10), "ohm", 1, -2.0};
    } else if (Is("dp")) {
        if (curve == 1)
            DpTotalFreqCal();
        else if (curve == 2)
            BoxOnlyDpPlot2();
        else
            BoostFilterAmp();
        yy = Up(yy, 100);
        r = magni == 2 ? Reading{yy, "mm", 2, -8.0} : Reading{-yy, "dB", 2, 0};
    } else if (Is("ph")) {
        PhaseWalk(curve);
        r = {Up(yy, 10), "\xA1", 1, 18.0};
    } else if (Is("gd")) {
        if (curve == 1)
            DelayWalk();
        else if (curve == 2)
            BoxGdPlot2();
        else
            BoostFilterGd();
        r = {Up(curve == 1 ? yy0 : yy, 100), "ms", 2, -2.0};
    } else if (Is("as")) {
        VBAScal();
        r = {Up(yy, 100), "m/s", 2, -8.0};
    } else {
        return false;
    }
    // A value of 100 or more has a digit more before the point, one of 1000 or more two: where the
    // text does not already sit right of the usual place, they cost it its decimals and move it right
    // by a digit, so that it stays inside its box.
    if (r.shift <= 0 && std::fabs(r.v) >= 100) {
        if (r.decimals > 1)
            r.v = Up(r.v, 10);
        r.decimals = 1;
        r.shift += 8.2;
        if (std::fabs(r.v) >= 1000) {
            r.v = Up(r.v, 1);
            r.decimals = 0;
        }
    }
    return true;
}

void DrawValueText(const Reading& r)
{
    PString t = NumberToText(static_cast<double>(std::rint(static_cast<float>(100 * r.v))) / 100);
    t = PlusCommaZero(t, r.decimals);
    const int point = CommaCheck(t);
    // The later the decimal point comes in the text, the further left the text starts, 8.2 px a
    // character, so that the points line up.
    double x = point == 3 ? 450.2 : point == 4 ? 442.0 : 433.8;
    x += r.shift;
    if (MinusCheck(t) == 0)
        x += 3.5;
    SetLabelText();
    DrawTextAt(t + r.unit, x, 39);
}

void DrawFrequencyText()
{
    // Relies on the text settings that DrawValueText made just before.
    PString u = ff < 100 ? NumberToText(std::rint(10 * ff) / 10) : NumberToText(std::rint(ff));
    u = PlusCommaZero(u, ff < 99.5 ? 1 : 0);
    double x = CharactCheck(u) <= 4 ? 390.0 : 385.8;
    if (CommaCheck(u) == 0)
        x -= 4.1;
    DrawTextAt(u + "Hz", x, 39);
}

} // namespace

std::int32_t FollowedCurve()
{
    if (Is("imp") || Is("as"))
        return 1;
    // These graphs have no filter curve to follow, so a choice of 3 reads the total.
    const bool twoCurves = Is("pw") || (Is("dp") && magni == 2) || (Is("amp") && disp == 2);
    if (twoCurves && RespNum == 3)
        return 1;
    return RespNum >= 1 && RespNum <= 3 ? RespNum : 1;
}

CurvePen ReadoutPen()
{
    switch (FollowedCurve()) {
    case 2:
        // With disp 2 the second amplitude curve comes from IBFRcal instead of BoxAmpPlot2, hence
        // its own pen.
        return Is("amp") && disp == 2 ? ComparisonPen : BoxPen;
    case 3:
        return FilterPen;
    default:
        return TotalPen;
    }
}

void EraseReadoutStrip()
{
    eraseBackingRect(ResponseWindow, DrawRect{375, 23, 510, 45});
}

void DrawReadoutBox(double left, double right)
{
    SetCurvePen(ReadoutPen());
    LineW = 0;
    DrawFrameRect(left, 25.5, right, 42.5);
}

void PointNyqstffOptimum()
{
    for (const SnapRow& row : kSnapRows) {
        if (!(ff < row.below))
            continue;
        // Example: 316.23 Hz falls in the row below 398, g becomes 318.378, rounds to 9233/29 =
        // 318.379 and ends as 318 Hz. From 1002 Hz on no row fits and ff stays as it is.
        double g = row.a * ff + row.b;
        g = std::rint(row.N * g + row.c) / row.N;
        ff = row.below <= 100 ? std::rint(10 * g) / 10 : std::rint(g);
        break;
    }
    // Inverse of the slider's law: 318 Hz gives 345.56, cut to 345. On the Nyquist view the slider
    // sets CursorPosi, so it is left alone.
    if (!Is("nq"))
        CursorPosi = static_cast<std::int32_t>(std::trunc(230 * std::log10(ff) - 230));
}

void DrawPointerValue()
{
    ff = ffpn;
    PointNyqstffOptimum();
    const std::int32_t curve = FollowedCurve();
    PrepareCurve(curve);
    f = ff / FS;
    f2 = ff * PI2;
    Reading reading;
    if (!Evaluate(curve, reading))
        return;
    EraseReadoutStrip();
    DrawReadoutBox(438.5, 505.5);
    DrawReadoutBox(380.5, 438.5);
    DrawValueText(reading);
    DrawFrequencyText();
}

void DrawPointerContorol()
{
    if (DetailTriBtn == 1 && !Is("nq") && !Is("sys") && !Is("vent") && !Is("filetr"))
        DrawPointerValue();
}

void SetPointerValueInit()
{
    DrawPointerContorol();
}

void DrawVerticalLineMarker()
{
    SetCurvePen(MarkerPen);
    // The plot's 10 Hz edge is at 45.5 and a step is one px: 100 Hz, step 230, lies at 275.5.
    const double x = CursorPosi + 45.5;
    DrawLineFromTo(x, 51, x, 330);
}

} // namespace orvanta
