#include "ResponseWindowTestSupport.h"

#include "graphs/CurvePens.h"
#include "graphs/PhaseCurves.h"
#include "graphs/ResponseCal.h"
#include "graphs/ResponsePlot.h"
#include "graphs/SharedShellState.h"
#include "graphs/StepReadout.h"
#include "model/DriverParameters.h"
#include "model/EnclosureDesign.h"
#include "model/FilterDesign.h"
#include "model/FilterFunc.h"
#include "model/PhysicalConstants.h"
#include "model/ResponseKind.h"
#include "model/ResponsePoint.h"
#include "model/ResponseView.h"
#include "model/SharedDefaults.h"
#include "model/StepResponse.h"
#include "model/SystemCoefficients.h"
#include "model/TotalCal.h"
#include "model/VBcal.h"
#include "model/VentDesign.h"
#include "platform/NumberText.h"
#include "shell/CalcEntry.h"
#include "tests/graphs/TextCheck.h"

#include <QDir>
#include <QFontMetrics>
#include <QLabel>
#include <QSlider>
#include <QTest>
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>

namespace {

using namespace orvanta;
using orvanta::test::ResponseWindowTest;

constexpr DrawRect kValueBox{438.5, 25.5, 505.5, 42.5};
constexpr DrawRect kFrequencyBox{380.5, 25.5, 438.5, 42.5};

class ReadoutTest : public ResponseWindowTest {
  protected:
    // The design, the kind shown and the readout opened with Option-D.
    static void OpenReadout(int system, const char* kind)
    {
        OpenDesign(system);
        s_Resp = kind;
        ReDispResposeWnd();
        ASSERT_EQ(Key(EventKind::RawKeyDown, CharCode::OptionD, Modifier::Option), noErr);
        ASSERT_EQ(DetailTriBtn, 1);
    }

    static std::vector<DrawCall> Recorded(const std::function<void()>& action)
    {
        DrawingRecorder::start();
        action();
        DrawingRecorder::stop();
        return DrawingRecorder::calls();
    }

    static std::vector<DrawCall> Move(int h, int v = 200)
    {
        return Recorded([&] { EXPECT_EQ(Mouse(EventKind::MouseMoved, h, v), noErr); });
    }

    // The readout's texts on their baseline y 39, the value first.
    static std::vector<DrawCall> ReadoutTexts(const std::vector<DrawCall>& calls, double y = 39)
    {
        std::vector<DrawCall> texts;
        for (const DrawCall& call : calls)
            if (call.kind == DrawCall::Kind::Text && call.y == y)
                texts.push_back(call);
        return texts;
    }

    static std::vector<DrawCall> Frames(const std::vector<DrawCall>& calls, double top)
    {
        std::vector<DrawCall> frames;
        for (const DrawCall& call : calls)
            if (call.kind == DrawCall::Kind::Rect && call.y == top)
                frames.push_back(call);
        return frames;
    }

    static void ExpectPen(const DrawCall& call, const CurvePen& pen)
    {
        EXPECT_EQ(call.red, pen.red);
        EXPECT_EQ(call.green, pen.green);
        EXPECT_EQ(call.blue, pen.blue);
    }

    // The point of the model at a frequency, as every evaluator takes it.
    static void AtFrequency(double hz)
    {
        ff = hz;
        f = hz / FS;
        f2 = hz * PI2;
    }

    static double Number(const DrawCall& text) { return TextToNumber(PString(text.text)); }

    // The pointer moved over the response window as a person moves it, from outside the plot.
    static std::vector<DrawCall> Pointer(int h, int v = 200)
    {
        QWindow* native = platform::test::window(ResponseWindow)->windowHandle();
        QTest::mouseMove(native, platform::test::windowPoint(ResponseWindow, {340, 20}));
        return Recorded([&] {
            QTest::mouseMove(native,
                             platform::test::windowPoint(ResponseWindow, {std::int16_t(v), std::int16_t(h)}));
        });
    }

    // An infinite baffle and filter of round values, so that each readout can be worked out from
    // the closed forms of the two responses (tests/shell/readout_reference.py).
    static void OwnInfiniteBaffle()
    {
        FS = 40;
        QTS = 0.5;
        QES = 0.55;
        QMS = 5.5;
        RE = 6.4;
        LE = 0.5;
        VAS = 60;
        VD = 50;
        SD = 200;
        EFI = 0.5;
        PEMX = 100;
        PIN = 10;
        R1 = 1500;
        R2 = 24000;
        C1 = 1;
        C10 = 1e-6;
        FPK = 30; // a step graph of 100 ms
    }

    // The vented box of the air-velocity readout on the same driver.
    static void OwnVentedBox()
    {
        OwnInfiniteBaffle();
        FB1 = 35;
        VB1 = 50;
        QL = 7;
        SV11 = 0.002;
    }

    struct PlacedText {
        const char* text;
        double x;
    };

    // The readout's value and its second text, each at its x, and every text inside its box.
    static void ExpectReadout(const std::vector<DrawCall>& calls, PlacedText value, PlacedText second)
    {
        const std::vector<DrawCall> texts = ReadoutTexts(calls);
        ASSERT_EQ(texts.size(), 2U);
        EXPECT_EQ(texts[0].text, value.text);
        EXPECT_NEAR(texts[0].x, value.x, 1e-9);
        EXPECT_EQ(texts[1].text, second.text);
        EXPECT_NEAR(texts[1].x, second.x, 1e-9);
        orvanta::test::ExpectTextsClear(calls, QSize(540, 405));
    }

    // The text of the Nyquist panel on baseline y.
    static DrawCall NyquistText(const std::vector<DrawCall>& calls, double y)
    {
        for (const DrawCall& call : calls)
            if (call.kind == DrawCall::Kind::Text && call.y == y && call.x > 415)
                return call;
        return DrawCall{};
    }

    static std::optional<DrawCall> MarkerLine(const std::vector<DrawCall>& calls)
    {
        for (const DrawCall& call : calls)
            if (call.kind == DrawCall::Kind::Line && call.y == 51 && call.y1 == 330 && call.blue == 1 &&
                call.green == 0.3)
                return call;
        return std::nullopt;
    }
};

// The pointer across the plot band, both edges included: the frequency snapped to its readable
// grid, the total's level there from the model, boxes in the total's orange, texts in them.
TEST_F(ReadoutTest, AmplitudeReadoutAcrossThePlotBand)
{
    OpenReadout(3, "amp");
    const struct {
        int h;
        double hz;
        const char* text;
        double x;
        int cursor;
    } points[] = {
        {45, 10, " 10.0Hz", 385.8, 0},      {46, 10.1, " 10.1Hz", 385.8, 0},
        {200, 47.5, " 47.5Hz", 385.8, 155}, {400, 352, " 352Hz", 385.9, 355},
        {505, 1000, " 1000Hz", 381.7, 460},
    };
    for (const auto& point : points) {
        SCOPED_TRACE(point.h);
        const std::vector<DrawCall> calls = Move(point.h);
        const std::vector<DrawCall> texts = ReadoutTexts(calls);
        ASSERT_EQ(texts.size(), 2U);
        EXPECT_EQ(texts[1].text, point.text);
        EXPECT_NEAR(texts[1].x, point.x, 1e-9);
        EXPECT_EQ(CursorPosi, static_cast<int>(std::trunc(230 * std::log10(point.hz) - 230)));
        EXPECT_EQ(CursorPosi, point.cursor);

        AtFrequency(point.hz);
        AmpTotalFreqCal();
        const double level = -yy;
        EXPECT_NEAR(Number(texts[0]), level, 0.011);
        EXPECT_EQ(texts[0].text.substr(texts[0].text.size() - 2), "dB");
        EXPECT_EQ(texts[0].text[texts[0].text.find('.') + 3], 'd') << "two decimals";

        const std::vector<DrawCall> frames = Frames(calls, 25.5);
        ASSERT_EQ(frames.size(), 2U);
        EXPECT_EQ((DrawRect{frames[0].x, frames[0].y, frames[0].x1, frames[0].y1}), kValueBox);
        EXPECT_EQ((DrawRect{frames[1].x, frames[1].y, frames[1].x1, frames[1].y1}), kFrequencyBox);
        for (const DrawCall& frame : frames)
            ExpectPen(frame, TotalPen);
        orvanta::test::ExpectTextsClear(calls, QSize(540, 405));
    }
}

// One row per rule of the pointer readout, through the pointer itself: each kind and curve with
// its unit and place, the caps, the values of 100 and more, each band of the frequency grid and
// both edges of the plot. Texts and places are worked out from the closed forms of the design's
// responses; every text lies inside its box.
TEST_F(ReadoutTest, PointerReadoutRules)
{
    const struct {
        const char* name;
        int system;
        void (*change)();
        const char* kind;
        int magni;
        int disp;
        int curve;
        int h;
        const char* value;
        double valueX;
        const char* frequency;
        double frequencyX;
    } rows[] = {
        {"amp relative, total", 1, [] {}, "amp", 1, 1, 1, 45, "-40.43dB", 442.0, " 10.0Hz", 385.8},
        {"amp relative, box", 1, [] {}, "amp", 1, 1, 2, 86, "-18.08dB", 442.0, " 15.1Hz", 385.8},
        {"amp relative, filter", 1, [] {}, "amp", 1, 1, 3, 137, " 5.40dB", 453.7, " 25.2Hz", 385.8},
        {"amp relative, infinite baffle compared", 1, [] {}, "amp", 1, 2, 2, 170, "-7.20dB", 450.2, " 35.2Hz",
         385.8},
        {"amp absolute, total", 1, [] {}, "amp", 2, 1, 1, 195, " 86.86dB", 445.5, " 45.2Hz", 385.8},
        {"amp absolute, box", 1, [] {}, "amp", 2, 1, 2, 215, " 85.35dB", 445.5, " 55.3Hz", 385.8},
        {"amp absolute, filter: no sensitivity", 1, [] {}, "amp", 2, 1, 3, 232, " 1.31dB", 453.7, " 65.4Hz",
         385.8},
        {"amp absolute of 100 dB and more", 1, [] { EFI = 10; }, "amp", 2, 1, 1, 505, " 102.1dB", 445.5,
         " 1000Hz", 381.7},
        {"pw, total", 1, [] {}, "pw", 1, 1, 1, 246, " 6.62W", 457.7, " 75.2Hz", 385.8},
        {"pw, box", 1, [] {}, "pw", 1, 1, 2, 86, " 0.53W", 457.7, " 15.1Hz", 385.8},
        {"pw capped at Pemax", 1, [] {}, "pw", 1, 1, 1, 400, " 100.00W", 441.3, " 352Hz", 385.9},
        {"pw without Pemax: the curve's value", 1, [] { PEMX = 0; }, "pw", 1, 1, 1, 259, " 10.61W", 449.5,
         " 85.7Hz", 385.8},
        {"pw without Pemax: capped at 999.9 W", 1, [] { PEMX = -5; }, "pw", 1, 1, 1, 505, " 999.90W", 441.3,
         " 1000Hz", 381.7},
        {"pw of 1000 W and more", 1, [] { PEMX = 5000; }, "pw", 1, 1, 1, 489, " 5000.0W", 441.3, " 857Hz",
         385.9},
        {"imp", 1, [] {}, "imp", 1, 1, 1, 270, " 12.6ohm", 443.5, " 95.4Hz", 385.8},
        {"imp of 100 ohm and more", 1, [] { QMS = 20; }, "imp", 1, 1, 1, 184, " 222.8ohm", 443.5, " 40.4Hz",
         385.8},
        {"imp of 1000 ohm and more", 1, [] { QMS = 100; }, "imp", 1, 1, 1, 183, " 1171ohm", 443.5, " 40.0Hz",
         385.8},
        {"dp relative, total", 1, [] {}, "dp", 1, 1, 1, 316, "-23.43dB", 442.0, " 151Hz", 385.9},
        {"dp relative, filter", 1, [] {}, "dp", 1, 1, 3, 137, " 5.39dB", 453.7, " 25.2Hz", 385.8},
        {"dp absolute, total", 1, [] {}, "dp", 2, 1, 1, 137, " 10.02mm", 437.5, " 25.2Hz", 385.8},
        {"dp absolute, box", 1, [] {}, "dp", 2, 1, 2, 367, " 0.19mm", 445.7, " 253Hz", 385.9},
        {"dp absolute of 100 mm and more", 1, [] { PIN = 1000; }, "dp", 2, 1, 1, 137, " 100.2mm", 437.5,
         " 25.2Hz", 385.8},
        {"ph, total", 1, [] {}, "ph", 1, 1, 1, 425, " 11.9\xA1", 463.5, " 452Hz", 385.9},
        {"ph, box", 1, [] {}, "ph", 1, 1, 2, 259, " 50.1\xA1", 463.5, " 85.7Hz", 385.8},
        {"ph, filter", 1, [] {}, "ph", 1, 1, 3, 445, " 1.4\xA1", 471.7, " 553Hz", 385.9},
        {"ph at 1 kHz", 1, [] {}, "ph", 1, 1, 1, 505, " 5.4\xA1", 471.7, " 1000Hz", 381.7},
        {"gd, total", 1, [] {}, "gd", 1, 1, 1, 462, " 0.04ms", 451.7, " 654Hz", 385.9},
        {"gd, total at 1 kHz", 1, [] {}, "gd", 1, 1, 1, 505, " 0.02ms", 451.7, " 1000Hz", 381.7},
        {"gd, box", 1, [] {}, "gd", 1, 1, 2, 476, " 0.03ms", 451.7, " 752Hz", 385.9},
        {"gd, filter", 1, [] {}, "gd", 1, 1, 3, 137, " 24.28ms", 443.5, " 25.2Hz", 385.8},
        {"as", 3, [] {}, "as", 1, 1, 1, 215, " 4.42m/s", 445.7, " 55.3Hz", 385.8},
        {"as of 100 m/s and more", 3, [] { SV11 = 0.0002; }, "as", 1, 1, 1, 170, " 147.1m/s", 437.5,
         " 35.2Hz", 385.8},
        {"as of 1000 m/s and more", 3, [] { SV11 = 0.00002; }, "as", 1, 1, 1, 170, " 1471m/s", 437.5,
         " 35.2Hz", 385.8},
    };
    int system = 0;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        if (row.system != system) {
            OpenDesign(row.system);
            ASSERT_EQ(Key(EventKind::RawKeyDown, CharCode::OptionD, Modifier::Option), noErr);
            system = row.system;
        }
        if (row.system == 3)
            OwnVentedBox();
        else
            OwnInfiniteBaffle();
        row.change();
        s_Resp = row.kind;
        magni = row.magni;
        disp = row.disp;
        RespNum = row.curve;
        ReDispResposeWnd();
        ExpectReadout(Pointer(row.h), {row.value, row.valueX}, {row.frequency, row.frequencyX});
    }
}

// Choosing a graph draws its readout before the graph, at the pointer's frequency: it shows the
// design shown, although that graph was never drawn for it.
TEST_F(ReadoutTest, ReadoutBeforeItsGraphWasDrawn)
{
    const struct {
        int item;
        bool absolute;
        const char* value;
        double x;
    } cases[] = {{2, false, " 13.78W", 449.5}, {4, true, " 1.29mm", 445.7}, {8, false, " 14.71m/s", 437.5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        OpenReadout(3, "amp");
        OwnVentedBox();
        ReDispResposeWnd();
        Pointer(170); // 35.2 Hz
        if (c.absolute) {
            ASSERT_TRUE(platform::test::chooseMenuItem(kViewMenu, 2));
        }
        const std::vector<DrawCall> texts = ReadoutTexts(
            Recorded([&] { ASSERT_TRUE(platform::test::chooseMenuItem(kResponseMenu, c.item)); }));
        ASSERT_EQ(texts.size(), 2U);
        EXPECT_EQ(texts[0].text, c.value);
        EXPECT_NEAR(texts[0].x, c.x, 1e-9);
        EXPECT_EQ(texts[1].text, " 35.2Hz");
        platform::test::reset();
    }
}

// A click places the marker and freezes the readout; a redisplay draws the marker on the snapped
// frequency; the next click releases it and reads out where it was made.
TEST_F(ReadoutTest, MarkerPlacedAndCleared)
{
    OpenReadout(2, "amp");
    Move(200);
    std::vector<DrawCall> calls = Recorded([] { EXPECT_EQ(Mouse(EventKind::MouseDown, 200, 200), noErr); });
    std::optional<DrawCall> marker = MarkerLine(calls);
    ASSERT_TRUE(marker);
    EXPECT_EQ(marker->x, 200.5);
    EXPECT_TRUE(
        Recorded([] { EXPECT_EQ(Mouse(EventKind::MouseMoved, 300, 200), eventNotHandledErr); }).empty());

    calls = Recorded([] { ReDispResposeWnd(); });
    marker = MarkerLine(calls);
    ASSERT_TRUE(marker);
    EXPECT_EQ(marker->x, std::trunc(230 * std::log10(47.5) - 230) + 45.5);
    ASSERT_EQ(ReadoutTexts(calls).size(), 2U);
    EXPECT_EQ(ReadoutTexts(calls)[1].text, " 47.5Hz");

    calls = Recorded([] { EXPECT_EQ(Mouse(EventKind::MouseDown, 400, 200), noErr); });
    EXPECT_EQ(MouseDown, 0);
    EXPECT_FALSE(MarkerLine(calls));
    ASSERT_EQ(ReadoutTexts(calls).size(), 2U);
    EXPECT_EQ(ReadoutTexts(calls)[1].text, " 352Hz");
    EXPECT_EQ(ReadoutTexts(Move(450)).size(), 2U) << "the readout follows the pointer again";
}

// At the right edge the phase is the one evaluation at 1 kHz, for each curve.
TEST_F(ReadoutTest, PhaseAtOneKilohertz)
{
    OpenReadout(3, "ph");
    const std::vector<std::pair<int, void (*)()>> curves{
        {1, PhTotalFreqCal}, {2, BoxPhPlot2}, {3, BoostFilterPh}};
    for (const auto& [curve, evaluate] : curves) {
        SCOPED_TRACE(curve);
        RespNum = curve;
        const std::vector<DrawCall> texts = ReadoutTexts(Move(505));
        ASSERT_EQ(texts.size(), 2U);
        ss = yy2 = 0;
        AtFrequency(1000);
        evaluate();
        EXPECT_NEAR(Number(texts[0]), yy, 0.1001);
        EXPECT_GE(Number(texts[0]), yy - 1e-9);
        EXPECT_EQ(texts[0].text.substr(texts[0].text.size() - 1), "\xA1");
    }
}

// The other kinds read the evaluator of their followed curve at the snapped frequency, with the
// unit of the graph; a curve the graph does not draw is not followed.
TEST_F(ReadoutTest, EachKindReadsItsCurve)
{
    const struct {
        const char* kind;
        int magni;
        int curve;
        std::function<double()> value;
        const char* unit;
        double tolerance;
        CurvePen pen;
    } cases[] = {
        {"pw", 1, 1,
         [] {
             PwTotalFreqCal();
             return std::min(yyLinea, PEMX);
         },
         "W", 0.011, TotalPen},
        {"pw", 1, 3,
         [] {
             PwTotalFreqCal();
             return std::min(yyLinea, PEMX);
         },
         "W", 0.011, TotalPen},
        {"dp", 2, 2,
         [] {
             BoxOnlyDpPlot2();
             return yy;
         },
         "mm", 0.011, BoxPen},
        {"dp", 2, 3,
         [] {
             DpTotalFreqCal();
             return yy;
         },
         "mm", 0.011, TotalPen},
        {"dp", 1, 3,
         [] {
             BoostFilterAmp();
             return -yy;
         },
         "dB", 0.011, FilterPen},
        {"gd", 1, 2,
         [] {
             BoxGdPlot2();
             return yy;
         },
         "ms", 0.011, BoxPen},
        {"gd", 1, 3,
         [] {
             BoostFilterGd();
             return yy;
         },
         "ms", 0.011, FilterPen},
        {"as", 1, 3,
         [] {
             VBAScal();
             return yy;
         },
         "m/s", 0.011, TotalPen},
    };
    OpenDesign(3);
    ASSERT_EQ(Key(EventKind::RawKeyDown, CharCode::OptionD, Modifier::Option), noErr);
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " curve " + std::to_string(c.curve));
        s_Resp = c.kind;
        magni = c.magni;
        ReDispResposeWnd();
        RespNum = c.curve;
        const std::vector<DrawCall> calls = Move(275); // 100 Hz
        const std::vector<DrawCall> texts = ReadoutTexts(calls);
        ASSERT_EQ(texts.size(), 2U);
        EXPECT_EQ(texts[1].text, " 100Hz");
        AtFrequency(100);
        const double expected = c.value();
        EXPECT_NEAR(Number(texts[0]), expected, c.tolerance);
        EXPECT_EQ(texts[0].text.substr(texts[0].text.size() - std::string(c.unit).size()), c.unit);
        ExpectPen(Frames(calls, 25.5).at(0), c.pen);
    }
}

// After a "Calc." on the impedance view the readout, drawn before the curve, shows the curve's
// value: both use the mechanical Q, although the design step used the total Q.
TEST_F(ReadoutTest, ImpedanceReadoutEqualsTheCurve)
{
    OpenReadout(2, "imp");
    Move(275); // 100 Hz
    const std::vector<DrawCall> calls = Recorded([] { BoxTabCalcReturn(); });
    const std::vector<DrawCall> texts = ReadoutTexts(calls);
    ASSERT_EQ(texts.size(), 2U);
    EXPECT_EQ(texts[1].text, " 100Hz");
    // The curve's point at 100 Hz, k 2, lies at x 275.
    std::optional<double> curveY;
    for (const DrawCall& call : calls)
        if (call.kind == DrawCall::Kind::Line && call.width == 2 && std::fabs(call.x - 275) < 1e-6)
            curveY = call.y;
    ASSERT_TRUE(curveY);
    const double curve = (330 - *curveY) / (2.8 * IMPscal);
    EXPECT_GE(Number(texts[0]), curve - 1e-6);
    EXPECT_LE(Number(texts[0]), curve + 0.1 + 1e-6);
    EXPECT_EQ(texts[0].text.substr(texts[0].text.size() - 3), "ohm");
}

// The Nyquist slider to both ends and one arrow step from each: the panel's frequency, the
// magnitude of the model there, the dot on the curve and the arrows' states.
TEST_F(ReadoutTest, NyquistSliderAndArrows)
{
    OpenReadout(3, "nq");
    auto* slider = qobject_cast<QSlider*>(Control(264));
    ASSERT_NE(slider, nullptr);
    const auto drag = [&](int value) {
        return Recorded([&] {
            slider->setSliderDown(true);
            slider->setSliderPosition(value);
            slider->setSliderDown(false);
        });
    };
    const auto panel = [](const std::vector<DrawCall>& calls, double y) {
        for (const DrawCall& call : calls)
            if (call.kind == DrawCall::Kind::Text && call.y == y && call.x > 415)
                return call;
        return DrawCall{};
    };
    const auto dot = [](const std::vector<DrawCall>& calls) {
        for (const DrawCall& call : calls)
            if (call.kind == DrawCall::Kind::Oval && call.radius == 4)
                return call;
        return DrawCall{};
    };
    const auto magnitude = [](double hz) {
        AtFrequency(hz);
        NqTotalFreqCal();
        return gg;
    };

    std::vector<DrawCall> calls = drag(460);
    EXPECT_EQ(CursorPosi, 460);
    EXPECT_EQ(panel(calls, 81).text, " 1000.0Hz");
    EXPECT_EQ(panel(calls, 81).x, 426.0);
    EXPECT_NEAR(Number(panel(calls, 115)), magnitude(1000), 0.0002);
    DrawCall point = dot(calls);
    EXPECT_NEAR(std::hypot(point.x - 270, point.y - 190), 70 * magnitude(1000), 0.05);
    EXPECT_EQ(point.red, 1);
    EXPECT_FALSE(Control(265)->isEnabled());
    EXPECT_TRUE(Control(266)->isEnabled());

    calls = Recorded([] { EXPECT_EQ(Hit(266), noErr); });
    EXPECT_EQ(CursorPosi, 459);
    EXPECT_EQ(slider->value(), 459);
    EXPECT_TRUE(Control(265)->isEnabled());
    EXPECT_EQ(panel(calls, 81).text, " 990.0Hz");

    calls = drag(0);
    EXPECT_EQ(CursorPosi, 0);
    EXPECT_EQ(panel(calls, 81).text, " 10.0Hz");
    EXPECT_EQ(panel(calls, 81).x, 442.4);
    EXPECT_NEAR(Number(panel(calls, 115)), magnitude(10), 0.0002);
    EXPECT_EQ(panel(calls, 115).text.size(), 7U) << "four decimals";
    point = dot(calls);
    EXPECT_NEAR(std::hypot(point.x - 270, point.y - 190), 70 * magnitude(10), 0.05);
    EXPECT_FALSE(Control(266)->isEnabled());

    calls = Recorded([] { EXPECT_EQ(Hit(265), noErr); });
    EXPECT_EQ(CursorPosi, 1);
    EXPECT_EQ(slider->value(), 1);
    EXPECT_EQ(panel(calls, 81).text, " 10.1Hz");
    EXPECT_TRUE(Control(266)->isEnabled());

    // The filter alone draws a blue dot and reads its own magnitude.
    RespNum = 3;
    calls = Recorded([] { EXPECT_EQ(Hit(262), noErr); });
    point = dot(calls);
    EXPECT_EQ(point.blue, 1);
    EXPECT_EQ(point.red, 0);

    // Closing the readout takes the slider, the arrows and the panel away.
    EXPECT_EQ(Key(EventKind::RawKeyDown, CharCode::OptionD, Modifier::Option), noErr);
    for (const ControlNumber n : {264, 265, 266})
        EXPECT_EQ(Control(n), nullptr) << n;
}

// The Nyquist panel at the slider's ends and middle for each curve: the texts and places worked out
// from the closed forms, the phase rounded up to its tenth, the level up to its thousandth and then
// to its hundredth (11.6 Hz and 15.6 Hz), and the dot.
TEST_F(ReadoutTest, NyquistPanelRules)
{
    const struct {
        int position;
        int curve;
        const char* frequency;
        double frequencyX;
        const char* magnitude;
        const char* level;
        double levelX;
        const char* phase;
        double phaseX;
        double dotX;
        double dotY;
    } rows[] = {
        {460, 2, " 1000.0Hz", 426.0, " 0.9985", "-0.01dB", 438.2, " 4.6\xA1", 454.7, 339.665, 184.418},
        {230, 2, " 100.0Hz", 434.2, " 0.8635", "-1.29dB", 438.2, " 43.4\xA1", 446.5, 313.932, 148.491},
        {0, 2, " 10.0Hz", 442.4, " 0.0589", "-24.61dB", 430.0, " 152.0\xA1", 438.3, 266.367, 188.062},
        {460, 3, " 1000.0Hz", 426.0, " 1.0007", " 0.00dB", 441.7, " 0.8\xA1", 454.7, 340.037, 189.07},
        {230, 3, " 100.0Hz", 434.2, " 1.0642", " 0.55dB", 441.7, " 8.1\xA1", 454.7, 343.752, 179.548},
        {0, 3, " 10.0Hz", 442.4, " 0.1619", "-15.82dB", 430.0, " 167.7\xA1", 438.3, 258.937, 187.569},
        {230, 1, " 100.0Hz", 434.2, " 0.9188", "-0.74dB", 438.2, " 51.5\xA1", 446.5, 310.088, 139.706},
        {0, 1, " 10.0Hz", 442.4, " 0.0096", "-40.43dB", 430.0, " 319.6\xA1", 438.3, 270.507, 190.432},
        {15, 2, " 11.6Hz", 442.4, " 0.0786", "-22.21dB", 430.0, " 147.5\xA1", 438.3, 265.364, 187.04},
        {44, 3, " 15.6Hz", 442.4, " 0.4804", "-6.34dB", 438.2, " 155.9\xA1", 438.3, 239.314, 176.247},
    };
    // Chosen after the impedance, whose curves are set up with the mechanical Q, the panel drawn
    // before the diagram shows the design as it is.
    OpenReadout(1, "imp");
    OwnInfiniteBaffle();
    ReDispResposeWnd();
    const std::vector<DrawCall> first =
        Recorded([] { ASSERT_TRUE(platform::test::chooseMenuItem(kResponseMenu, 7)); });
    ASSERT_EQ(s_Resp, PString("nq"));
    EXPECT_EQ(NyquistText(first, 115).text, " 0.0096");
    EXPECT_EQ(NyquistText(first, 149).text, "-40.43dB");
    EXPECT_EQ(NyquistText(first, 183).text, " 319.6\xA1");
    auto* slider = qobject_cast<QSlider*>(Control(264));
    ASSERT_NE(slider, nullptr);
    const auto panel = NyquistText;
    for (const auto& row : rows) {
        SCOPED_TRACE(std::to_string(row.position) + " curve " + std::to_string(row.curve));
        RespNum = row.curve;
        const std::vector<DrawCall> calls = Recorded([&] {
            slider->setSliderDown(true);
            slider->setSliderPosition(row.position);
            slider->setSliderDown(false);
        });
        ASSERT_EQ(CursorPosi, row.position);
        EXPECT_EQ(panel(calls, 81).text, row.frequency);
        EXPECT_NEAR(panel(calls, 81).x, row.frequencyX, 1e-9);
        EXPECT_EQ(panel(calls, 115).text, row.magnitude);
        EXPECT_NEAR(panel(calls, 115).x, 435, 1e-9);
        EXPECT_EQ(panel(calls, 149).text, row.level);
        EXPECT_NEAR(panel(calls, 149).x, row.levelX, 1e-9);
        EXPECT_EQ(panel(calls, 183).text, row.phase);
        EXPECT_NEAR(panel(calls, 183).x, row.phaseX, 1e-9);
        const auto dot = std::find_if(calls.begin(), calls.end(), [](const DrawCall& call) {
            return call.kind == DrawCall::Kind::Oval && call.radius == 4;
        });
        ASSERT_NE(dot, calls.end());
        EXPECT_NEAR(dot->x, row.dotX, 0.002);
        EXPECT_NEAR(dot->y, row.dotY, 0.002);
    }
}

// The step readout: the value of the followed step curve from the model and the time.
TEST_F(ReadoutTest, StepReadoutAtThePointerAndTheMarker)
{
    OpenReadout(2, "st");
    ReDispResposeWnd(); // the step graph's time scale, from now on
    std::vector<DrawCall> texts = ReadoutTexts(Move(45));
    ASSERT_EQ(texts.size(), 2U);
    EXPECT_EQ(texts[0].text, " 2.000");
    EXPECT_NEAR(texts[0].x, 461.8, 1e-9);
    EXPECT_EQ(texts[1].text, " 0.00ms");
    EXPECT_NEAR(texts[1].x, 398.0, 1e-9);

    const int x = 100;
    texts = ReadoutTexts(Move(45 + x));
    ASSERT_EQ(texts.size(), 2U);
    const float t = static_cast<float>(std::rint(FS * x / (690 * timeScale) * 460) / 460);
    cofCal();
    FilterCofCal();
    CBStepSubstitution();
    double expected = InverseLaplaceTransform(t);
    FilterStepSubstitution();
    expected += InverseLaplaceTransform(0.4262f * t);
    EXPECT_NEAR(Number(texts[0]), expected, 0.0011);
    EXPECT_NEAR(Number(texts[1]), CursorScale * x / 460, 0.006);

    const std::vector<DrawCall> calls =
        Recorded([] { EXPECT_EQ(Mouse(EventKind::MouseDown, 300, 200), noErr); });
    const std::optional<DrawCall> marker = MarkerLine(calls);
    ASSERT_TRUE(marker);
    EXPECT_EQ(marker->x, 300.5);
    ExpectPen(Frames(calls, 25.5).at(0), TotalPen);
    // The box-only curve in green, from the legend.
    const std::vector<DrawCall> box = Recorded([] { EXPECT_EQ(Hit(261), noErr); });
    ExpectPen(Frames(box, 25.5).at(0), BoxPen);
}

// The step readout through the pointer for each curve: the value with three decimals, the small
// ones cut after the third, the time across the 100 ms of this design's graph, and their places.
TEST_F(ReadoutTest, StepReadoutRules)
{
    const struct {
        int x;
        int curve;
        const char* value;
        double valueX;
        const char* time;
        double timeX;
    } rows[] = {
        {0, 1, " 2.000", 461.8, " 0.00ms", 398.0},    {5, 3, " 0.883", 461.8, " 1.09ms", 398.0},
        {20, 2, "-0.050", 458.4, " 4.35ms", 398.0},   {46, 1, "-0.433", 458.4, " 10.00ms", 389.8},
        {113, 1, " 0.006", 461.8, " 24.57ms", 389.8}, {150, 2, "-0.001", 458.4, " 32.61ms", 389.8},
        {200, 2, " 0.000", 461.8, " 43.48ms", 389.8}, {460, 3, " 0.009", 461.8, " 100.00ms", 381.6},
    };
    OpenReadout(1, "st");
    OwnInfiniteBaffle();
    ReDispResposeWnd();
    // A marker placed, then the impedance, whose curves are set up with the mechanical Q, and the
    // step graph again: the readout at the marker, drawn before the graph, shows the design as it is.
    QTest::mouseClick(platform::test::window(ResponseWindow)->windowHandle(), Qt::LeftButton, {},
                      platform::test::windowPoint(ResponseWindow, {200, 45 + 46}));
    ASSERT_EQ(StepMouseDown, 1);
    ASSERT_TRUE(platform::test::chooseMenuItem(kResponseMenu, 3));
    const std::vector<DrawCall> again =
        ReadoutTexts(Recorded([] { ASSERT_TRUE(platform::test::chooseMenuItem(kResponseMenu, 9)); }));
    ASSERT_EQ(again.size(), 4U) << "at x 0 and at the marker";
    EXPECT_EQ(again[2].text, "-0.433");
    EXPECT_EQ(again[3].text, " 10.00ms");
    QTest::mouseClick(platform::test::window(ResponseWindow)->windowHandle(), Qt::LeftButton, {},
                      platform::test::windowPoint(ResponseWindow, {200, 45 + 46}));
    ASSERT_EQ(StepMouseDown, 0);
    for (const auto& row : rows) {
        SCOPED_TRACE(std::to_string(row.x) + " curve " + std::to_string(row.curve));
        RespNum = row.curve;
        ExpectReadout(Pointer(45 + row.x), {row.value, row.valueX}, {row.time, row.timeX});
    }
}

// The window as a person sees it, with the legend and the readout open at a marker; every label
// of the legend fits its control and every readout text its box.
TEST_F(ReadoutTest, FrequencyGraphWithLegendAndReadout)
{
    const struct {
        const char* kind;
        int h;
        const char* file;
    } shots[] = {
        {"amp", 300, "amp_legend_readout"}, {"nq", 0, "nq_legend_readout"}, {"st", 250, "st_legend_readout"}};
    for (const auto& shot : shots) {
        SCOPED_TRACE(shot.kind);
        OpenReadout(3, shot.kind);
        std::vector<DrawCall> calls;
        if (shot.h > 0) {
            Move(shot.h);
            calls = Recorded([&] { EXPECT_EQ(Mouse(EventKind::MouseDown, shot.h, 200), noErr); });
            calls = Recorded([] { ReDispResposeWnd(); });
        }
        QCoreApplication::processEvents();
        for (const ControlNumber n : {71, 72, 73}) {
            auto* label = qobject_cast<QLabel*>(Control(n));
            ASSERT_NE(label, nullptr) << n;
            EXPECT_LE(QFontMetrics(label->font()).horizontalAdvance(label->text()),
                      label->contentsRect().width())
                << label->text().toStdString();
        }
        // The last readout drawn, from its two boxes on; the step graph draws one at x 0 first.
        std::vector<DrawCall> readout;
        std::size_t from = calls.size();
        for (int boxes = 0; from > 0 && boxes < 2;)
            boxes += calls[--from].kind == DrawCall::Kind::Rect && calls[from].y == 25.5;
        for (std::size_t i = from; i < calls.size(); ++i)
            if (calls[i].y >= 23 && calls[i].y1 <= 45 && calls[i].x >= 375)
                readout.push_back(calls[i]);
        orvanta::test::ExpectTextsClear(readout, QSize(540, 405));

        const QString dir = QStringLiteral(ORVANTA_TEST_OUTPUT_DIR "/graphs");
        ASSERT_TRUE(QDir().mkpath(dir));
        const QImage picture = platform::test::content(ResponseWindow)->grab().toImage().copy(0, 0, 540, 405);
        EXPECT_TRUE(picture.save(dir + "/" + shot.file + ".png"));
        platform::test::reset();
    }
}

} // namespace
