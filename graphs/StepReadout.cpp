/*
 * Turns a pointer offset on the step graph into a value box and a time box, and draws the vertical
 * marker. The offset becomes a time on the curves' own axis, StepValue evaluates the followed
 * curve there and StepValueText formats it. The time box is scaled separately, by CursorScale, so
 * it agrees with the value only when CursorScale and timeScale describe the same window.
 */
#include "graphs/StepReadout.h"

#include "graphs/CurveSweep.h"
#include "graphs/FrameCommon.h"
#include "graphs/NumberCheck.h"
#include "graphs/PointerReadout.h"
#include "graphs/VentStepCurves.h"
#include "model/DriverParameters.h"
#include "model/FilterFunc.h"
#include "model/ResponseKind.h"
#include "model/ResponseView.h"
#include "model/StepResponse.h"
#include "model/TotalCal.h"
#include "platform/NumberText.h"
#include "platform/Windows.h"

#include <cmath>

namespace orvanta {

namespace {

double StepValue(float t)
{
    // InverseLaplaceTransform works on whichever polynomials were loaded last, so each case loads
    // its own first.
    switch (FollowedCurve()) {
    case 2:
        ForSystem(IBStepSubstitution, CBStepSubstitution, VBStepSubstitution);
        return InverseLaplaceTransform(t);
    case 3:
        FilterStepSubstitution();
        return InverseLaplaceTransform(0.4262f * t);
    default:
        return TotalStepResponsePlot2(t);
    }
}

} // namespace

PString StepValueText(double v)
{
    // Adding 0.5 before rint rounds upwards at the fourth decimal: 0.00562 gives 56.7, then 57, so
    // 0.0057.
    const auto w = static_cast<float>(std::rint(10000 * v + 0.5) / 10000);
    const double wd = w;
    PString text;
    if (wd > -0.001 && wd < 0.001) {
        text = " 0.000";
    } else if (wd > -0.01 && wd < 0.01) {
        const float thousandths = 1000 * w;
        const PString s =
            NumberToText(static_cast<double>(std::rint(static_cast<float>(10 * thousandths))) / 10);
        text = (MinusCheck(s) == 1 ? "-0.00" : " 0.00") + PStringMid(s, 2, 1);
    } else {
        text = NumberToText(std::rint(1000 * v) / 1000);
    }
    text = PlusCommaZero(text, 3);
    // A negative whole value (-1 or -2) keeps its three decimals too.
    if (CommaCheck(text) == 0)
        text = text + ".000";
    return text;
}

void DrawStepRespnseValue(float x)
{
    OpenWindow(ResponseWindow);
    if (timeScale == 0)
        timeScale = 2.0;
    // The right edge, x 460, is 2 FS / 3 / timeScale, as in the plotted curves: FS 30, timeScale 2
    // and x 230 give t = 5.
    const auto t = static_cast<float>(std::rint(((2 * FS / 3 / timeScale) * x / 460) * 460) / 460);
    // The readout is drawn before the curves, after whatever graph was drawn last.
    cofCal();
    FilterCofCal();
    double v = StepValue(t);
    // Without this, 0.00096 would be rounded up and shown as 0.001.
    if (std::fabs(v) <= 0.001)
        v = 0;

    EraseReadoutStrip();
    DrawReadoutBox(453.5, 505.5);
    DrawReadoutBox(380.5, 453.5);

    const PString value = StepValueText(v);
    const int point = CommaCheck(value);
    // Each further character before the point starts the text 8.2 further left, keeping the
    // decimal point in place.
    double vx = point == 3 ? 458.4 : point == 4 ? 450.2 : 442.0;
    if (MinusCheck(value) == 0)
        vx += 3.4;
    SetLabelText();
    DrawTextAt(value, vx, 39);

    const auto m = static_cast<float>(std::rint(CursorScale * x / 460 * 460) / 460);
    const PString time =
        PlusCommaZero(NumberToText(static_cast<double>(std::rint(static_cast<float>(100 * m))) / 100), 2);
    const int length = CharactCheck(time);
    const double tx = length <= 4 ? 406.2 : length == 5 ? 398.0 : length == 6 ? 389.8 : 381.6;
    DrawTextAt(time + "ms", tx, 39);
}

void DrawStepPointerContorol()
{
    if (DetailTriBtn == 1 && s_Resp != PString("nq") && s_Resp != PString("sys") &&
        s_Resp != PString("vent") && s_Resp != PString("filetr"))
        DrawStepRespnseValue(0);
}

void DrawStepVerticalLineMarker()
{
    SetCurvePen(MarkerPen);
    const double x = StepCursPoint + 45.5;
    DrawLineFromTo(x, 51, x, 330);
}

} // namespace orvanta
