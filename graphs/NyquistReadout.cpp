/*
 * Turns the shared slider position CursorPosi into a frequency and shows the followed curve's
 * values there. A slider move sets logff and ffpn, then redraws the frame, the curves and last the
 * panel, so that the dot lies on top of the curves. The panel evaluates the level directly at the
 * rounded frequency, but gets magnitude, phase and dot from a walk down from 1 kHz. Evaluators and
 * drawing calls share xx and yy, so results are copied to locals before anything is drawn.
 */
#include "graphs/NyquistReadout.h"

#include "graphs/CurveSweep.h"
#include "graphs/DrawingState.h"
#include "graphs/FrameCommon.h"
#include "graphs/NqGraph.h"
#include "graphs/NumberCheck.h"
#include "graphs/PhaseCurves.h"
#include "graphs/PointerReadout.h"
#include "graphs/QuartzDraw.h"
#include "graphs/ResponseCal.h"
#include "graphs/SharedShellState.h"
#include "model/DriverParameters.h"
#include "model/FilterFunc.h"
#include "model/PhysicalConstants.h"
#include "model/ResponsePoint.h"
#include "model/ResponseView.h"
#include "model/TotalCal.h"
#include "platform/Bundle.h"
#include "platform/Controls.h"
#include "platform/Drawing.h"
#include "platform/NumberText.h"
#include "platform/Windows.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace orvanta {

namespace {

constexpr ControlNumber kSlider = 264;
constexpr ControlNumber kUpArrow = 265;
constexpr ControlNumber kDownArrow = 266;
// 1/230 decade, so positions 0 to 460 span the two decades from 10 Hz to 1 kHz. The constant is
// rounded up, which puts position 460 a hair above log 3.
constexpr double kDecadePerStep = 0.004347826087;

// The y of 1 kHz, 900 Hz, ... 100 Hz, 90 Hz, ... 10 Hz on the slider's scale.
constexpr std::array<double, 19> kTickY{50.5,  56.5,  63.5,  71.5,  81.5,  92.5,  105.5, 123.5, 148.5, 191.5,
                                        197.5, 204.5, 212.5, 222.5, 233.5, 246.5, 263.5, 288.5, 330.5};

// An arrow is inactive at its end of the slider.
int ArrowState(ControlNumber arrow)
{
    const bool canMove = arrow == kUpArrow ? CursorPosi < 460 : CursorPosi > 0;
    return canMove ? ControlState::Active : ControlState::Inactive;
}

void SetArrowStates()
{
    SetControlState(kUpArrow, ArrowState(kUpArrow));
    SetControlState(kDownArrow, ArrowState(kDownArrow));
}

void MakeArrow(ControlNumber n, const Rect& rect, const PString& help, const char* picture)
{
    // Defined in the state that SetArrowStates gives it, so that a redraw does not switch an
    // arrow off and on again (each switch repaints it).
    DefineControl(n, {.state = ArrowState(n),
                      .value = 0,
                      .minimum = 0,
                      .maximum = 0,
                      .rect = rect,
                      .kind = ControlKind::BevelButtonSmall});
    SetButtonData(n, 0, ControlDataTag::BevelKind, 15);
    ButtonHelpSetText(n, help);
    BevelButtonSetCGImage(n, CreateCGImageFromBundleResource(picture, "Images"));
    // The hook may be unset; the arrow is then defined without a handler.
    if (InstallViewControlHandler)
        InstallViewControlHandler(n);
}

void RedrawDiagram()
{
    // Stops at x 415, where the panel begins; DrawNyquistValue erases that part itself.
    eraseBackingRect(ResponseWindow, DrawRect{0, 0, 415, 335});
    BackingPainterScope painter(ResponseWindow);
    nqGraph();
    nqPlot();
    DrawNyquistValue();
}

void FollowedNyquistPoint(std::int32_t curve)
{
    if (curve == 1)
        NqTotalFreqCal();
    else if (curve == 2)
        BoxNqPlot2();
    else
        BoostFilterNq();
}

// Moves a text right by 8.2 for each place its point lies left of `place`.
double PointShift(const PString& t, int place)
{
    // With place 4, "-6.02" has its point at 3 and moves right by 8.2, while "-120.5" has it at 5
    // and moves left by 8.2. This keeps the points in one column.
    const int point = CommaCheck(t);
    return point == 0 ? 0 : 8.2 * (place - point);
}

} // namespace

// Small values are scaled up before conversion and their digits cut out from the fifth character,
// after the sign place, "0.0" and the like. 0.0005 becomes " 0.05", gives "5" and ends as "
// 0.0005"; 0.0042 becomes " 0.042", gives "42" and ends as " 0.0042". The final padding covers a
// dropped zero: 0.001 gives only "1", hence " 0.001" and then " 0.0010".
PString MagnitudeText(float M)
{
    PString t;
    const double m = M;
    if (m < 0.0009)
        t = " 0.000" + PStringMid(NumberToText(std::rint(100 * (100 * m)) / 100), 5, 1);
    else if (m < 0.009)
        t = " 0.00" + PStringMid(NumberToText(std::rint(1000 * (10 * m)) / 1000), 5, 2);
    else
        t = NumberToText(std::rint(10000.0 * M) / 10000);
    return PlusCommaZero(t, 4);
}

void SliderControlAction(ControlNumber control, std::int16_t part)
{
    // Parts other than the thumb leave position and diagram alone.
    if (part != kControlIndicatorPart)
        return;
    CursorPosi = GetControlInfo(control, ControlInfo::Value);
    NyquistSliderPushControl();
}

void DispNyquistOtherBtn()
{
    // Must agree with the limit 460 in ArrowState and with kDecadePerStep.
    SlidMax = 460;
    // Defined again in place when they exist: a new slider and arrows at every redraw cost a
    // millisecond of widgets made, painted and deleted.
    DefineControl(kSlider,
                  {.state = ControlState::Active,
                   .minimum = 0,
                   .maximum = SlidMax,
                   .rect = RectLTRB(510, 44, 530, 338),
                   .kind = ControlKind::Slider + ControlKind::SliderLive + ControlKind::SliderReverse});
    SetControlValue(kSlider, CursorPosi);
    SetButtonData(kSlider, 0, ControlDataTag::Size, ControlSize::Small);
    ButtonHelpSetText(kSlider, "Frequency Variable Slider\\@B");
    InstallSliderControlAction(kSlider, SliderControlAction);

    MakeArrow(kUpArrow, RectLTRB(470, 267, 495, 292), "Moved to Upper Slider Position\\@R", "UpArrow.png");
    MakeArrow(kDownArrow, RectLTRB(470, 307, 495, 332), "Moved to Lower Slider Position\\@R",
              "DownArrow.png");
    SetArrowStates();

    // The ticks at x 506 to 511 lie right of the clipped plot band, which ends at 505, so clipping
    // is off while they are drawn.
    ClippingFlag = 1;
    LineW = 0;
    SetGray(0.35);
    for (const double y : kTickY)
        DrawLineFromTo(506, y, 511, y);
    ClippingFlag = 0;
}

void NyquistSliderPushControl()
{
    SetArrowStates();
    // Position 230 gives logff 2 and ffpn 100 Hz. Both must be set before the redraw: the panel
    // takes its frequency from ffpn and ends its walk at logff.
    logff = kDecadePerStep * CursorPosi + 1;
    ffpn = std::pow(10, logff);
    OpenWindow(ResponseWindow);
    RedrawDiagram();
}

void SetNyquistSliderPushInit()
{
    // Keeps logff and ffpn, so the newly chosen curve is read at the same frequency.
    RedrawDiagram();
}

void DrawNyquistValue()
{
    // Rounding works on ff only; ffpn and logff keep the slider's exact frequency, and in the "nq"
    // view CursorPosi stays as it is.
    ff = ffpn;
    PointNyqstffOptimum();
    eraseBackingRect(ResponseWindow, DrawRect{415, 47, 505, 260});

    LineW = 0;
    SetGray(0.4);
    for (const double y : {67.5, 101.5, 135.5, 169.5})
        DrawFrameRect(421.5, y, 497.5, y + 17);

    SetLabelText();
    fontSize = 11;
    DrawTextAt("Frequency", 423, 63);
    DrawTextAt("Magnitude", 423, 97);
    DrawTextAt("Relative Level", 423, 131);
    DrawTextAt("Phase", 423, 165);
    fontSize = 13;

    PString t = PlusCommaZero(NumberToText(std::rint(10 * ff) / 10), 1);
    const int length = CharactCheck(t);
    // One character is 8.2 px wide: " 20.0", " 100.0" and " 1000.0" have 5, 6 and 7 characters and
    // end at the same x.
    const double fx = length == 5 ? 442.4 : length == 6 ? 434.2 : 426.0;
    DrawTextAt(t + "Hz", fx, 81);

    const std::int32_t curve = FollowedCurve();
    // The panel is drawn before the diagram, after whatever graph was drawn last.
    cofCal();
    f = ff / FS;
    f2 = ff * PI2;
    if (curve == 1)
        AmpTotalFreqCal();
    else if (curve == 2)
        BoxAmpPlot2();
    else
        BoostFilterAmp();
    // Taken before the walk, which overwrites yy. The evaluator's level counts downwards, hence
    // the minus sign when it is shown: 6.0204 becomes 6.021, then 6.02, and reads "-6.02dB".
    float L = static_cast<float>(std::rint(1000 * yy + 0.5) / 1000);
    L = static_cast<float>(std::rint(100.0 * L) / 100);

    // Down from 1 kHz, so that the angle unwraps as along the curve; the point at 1 kHz is always
    // taken, also at the slider's top, which lies a hair beyond it.
    ClearPointStateForWalk();
    static KeptSweep kept;
    kept.walk(logff, curve, [curve] {
        // The walk's last point is the one less than a step of 0.0025 decade above logff, or at
        // it.
        const double end = std::min(logff, 3.0);
        for (k = 3.0; k >= end; k = k - 0.0025) {
            const float q = static_cast<float>(std::pow(10.0, k));
            f = q / FS;
            f2 = q * PI2;
            FollowedNyquistPoint(curve);
        }
    });
    // The real and imaginary parts must be saved here, because the text calls below use xx and yy
    // as their position.
    const auto re = static_cast<float>(xx);
    const auto im = static_cast<float>(yy);
    const auto M = static_cast<float>(std::rint(10000 * gg + 0.5) / 10000);

    DrawTextAt(MagnitudeText(M), 435, 115);

    t = PlusCommaZero(NumberToText(std::rint(100.0 * -L) / 100), 2);
    double x = 430.0 + PointShift(t, 4);
    // A blank in the sign place needs a different offset from a minus, so unsigned texts start 3.5
    // px further right.
    if (MinusCheck(t) == 0)
        x += 3.5;
    DrawTextAt(t + "dB", x, 149);

    const auto P = static_cast<float>(std::rint(10 * (180 * fai / std::numbers::pi) + 0.5) / 10);
    t = PlusCommaZero(NumberToText(std::rint(10.0 * P) / 10), 1);
    x = 443.0 + PointShift(t, 4);
    if (MinusCheck(t) == 0)
        x += 3.5;
    // Byte A1 is the degree sign in Mac Roman.
    DrawTextAt(t + "\xA1", x, 183);

    RedCol = curve == 1 ? 1 : 0;
    GrnCol = curve == 2 ? 1 : 0;
    BleCol = curve == 3 ? 1 : 0;
    LineW = 1.0;
    radus = 4;
    cirBgn = -std::numbers::pi;
    cirEnd = std::numbers::pi;
    // The same mapping as NqCorvePlot, so the dot falls on the curve: re 1 and im 0 give (340,
    // 190).
    xx = 270 + 70 * re;
    yy = 190 - 70 * im;
    // Set for each dot, since the mode falls back to "Frame" after a shape.
    s_FrameFill = "Fill";
    QuartzDrawOval(ResponseWindow);
}

} // namespace orvanta
