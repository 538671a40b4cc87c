// Curves of every response kind for the test driver in a closed box (50 L) and a vented box
// (86 L at 40 Hz), checked through the drawing-call recorder against closed-form responses.

#include "tests/graphs/GraphsTestSupport.h"
#include "tests/model/ResponseReference.h"

#include "graphs/DrawingState.h"
#include "graphs/PhaseCurves.h"
#include "graphs/QuartzDraw.h"
#include "graphs/ResponseCal.h"
#include "graphs/VentStepCurves.h"
#include "model/DriverParameters.h"
#include "model/Efficiency.h"
#include "model/ResponseView.h"
#include "model/StepPolynomials.h"
#include "model/SystemCoefficients.h"
#include "model/VentDesign.h"
#include "platform/Drawing.h"
#include "platform/WindowNumbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace orvanta {
namespace {

using namespace ref;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kPin = 10;
constexpr double kSv11 = 3.5e-3; // m^2, about one 67 mm port

struct Pen {
    double red, green, blue, width;
};
// The curve pens as the graphs show them.
constexpr Pen kTotal{1, 0.5294, 0, 2};
constexpr Pen kBox{0, 0.7843, 0, 1};
constexpr Pen kFilter{0, 0.5112, 1, 1};
constexpr Pen kComparison{0.6196, 0.2863, 0.6314, 1};

struct Curve {
    Pen pen;
    int segments;
};

// Consecutive lines of one pen form one curve.
std::vector<Curve> Curves(const std::vector<DrawCall>& lines)
{
    std::vector<Curve> runs;
    for (const DrawCall& l : lines) {
        const Pen pen{l.red, l.green, l.blue, l.width};
        if (runs.empty() || runs.back().pen.red != pen.red || runs.back().pen.green != pen.green ||
            runs.back().pen.blue != pen.blue || runs.back().pen.width != pen.width)
            runs.push_back({pen, 0});
        ++runs.back().segments;
    }
    return runs;
}

// The sweep grid: k accumulated from its start, as the graphs step it.
std::vector<double> GridK(double from, double step)
{
    std::vector<double> ks;
    for (double logf = from; step > 0 ? logf <= 3 : logf >= 1; logf += step)
        ks.push_back(logf);
    return ks;
}

std::vector<double> GridHz(double from, double step)
{
    std::vector<double> hz;
    for (double logf : GridK(from, step))
        hz.push_back(std::pow(10, logf));
    return hz;
}

// What the scales take as the peak of a scan: the first local maximum of |v|, raised by any later
// rise to the value one point before its top; a scan that never falls gives its second-to-last.
double ScanPeak(const std::vector<double>& v)
{
    std::size_t top = 0;
    while (top + 1 < v.size() && std::abs(v[top + 1]) >= std::abs(v[top]))
        ++top;
    if (top + 1 == v.size())
        return std::abs(v[v.size() - 2]);
    double peak = std::abs(v[top]);
    for (std::size_t i = top + 2; i < v.size(); ++i)
        if (std::abs(v[i]) > std::abs(v[i - 1]))
            peak = std::max(peak, std::abs(v[i - 1]));
    return peak;
}

// Sound pressure at 1 m in half space for PIN, with an extra level in dB.
double PressurePa(double extraDb)
{
    const double n0 = 2.501 / 100;
    const double level = 10 * std::log10(kPin * n0 / (1e-12 * 2 * kPi)) + extraDb;
    return 2e-5 * std::pow(10, level / 20);
}

// Cone excursion in mm that radiates the 1 Hz pressure of the infinite baffle.
double XdMm()
{
    const double f = 1 / kFs;
    const double ibAt1Hz = 10 * std::log10(std::pow(f, 4) / (std::pow(1 - f * f, 2) + std::pow(f / kQts, 2)));
    return PressurePa(ibAt1Hz) / (2 * kPi * 1.18 * 200e-4) * 1000;
}

// Input impedance magnitude with the mechanical Q: coil, motional part, coil inductance.
double ImpedanceOhm(int system, double hz)
{
    const double f = hz / kFs;
    double zvc = 0;
    if (system == 2) {
        zvc = f / kQms / (CbHh() * CbHh() * std::abs(CbDen(hz, kQms)));
    } else {
        const double h = kFb1 / kFs;
        zvc = f / kQms * std::abs(cd(1 - std::pow(f / h, 2), f / (h * kQl))) / std::abs(VbDen(hz, kQms));
    }
    return kRe + kRe * kQms / 0.435 * zvc + 2 * kPi * 1e-3 * hz;
}

double ImpedanceScaleFor(double ohm)
{
    constexpr double limits[] = {10, 25, 50, 100, 149, 199, 299, 499};
    constexpr double scales[] = {10, 4, 2, 1, 0.666666, 0.5, 0.333333, 0.2};
    for (int i = 0; i < 8; ++i)
        if (ohm < limits[i])
            return scales[i];
    return 0.1;
}

// Phase in 0..180 degrees of a response whose numerator is real: minus the lag, folded by half turns.
double FoldedPhase(cd den)
{
    const double lag = -std::arg(den) * 180 / kPi;
    return lag - 180 * std::floor(lag / 180);
}

class CurvesTest : public test::DrawingTest {
  protected:
    // The lines one drawing step paints.
    static std::vector<DrawCall> RecordLines(void (*draw)())
    {
        DrawingRecorder::clear();
        draw();
        return callsOf(DrawCall::Kind::Line);
    }

    static void Design(int system, const char* resp)
    {
        SetUpDesign(system);
        ResetDrawingState();
        s_Resp = resp;
        magni = 1;
        scale = 5;
        disp = 1;
        PIN = kPin;
        SV11 = kSv11;
    }
};

struct KindCase {
    const char* resp;
    int magni;
    int disp;
    void (*before)(); // what the dispatch runs before the frame, and the frame's scale
    void (*curves)();
    std::vector<Curve> runs;
    bool ventedOnly;
};

void Nothing() {}

TEST_F(CurvesTest, EachSweepDrawsItsCurvesInOrderWithTheirPens)
{
    const std::vector<KindCase> cases = {
        {"amp", 1, 1, SPLcal, ampPlot, {{kBox, 200}, {kFilter, 200}, {kTotal, 200}}, false},
        {"amp", 1, 2, SPLcal, ampPlot, {{kTotal, 200}, {kComparison, 200}}, false},
        {"pw", 1, 1, Nothing, pwPlot, {{kBox, 200}, {kTotal, 200}}, false},
        {"imp", 1, 1, impOpt, impPlot, {{kTotal, 200}}, false},
        {"dp", 1, 1, dpOpt, dpPlot, {{kBox, 200}, {kFilter, 200}, {kTotal, 200}}, false},
        {"dp",
         2,
         1,
         [] {
             dpOpt();
             DPscale = 2;
         },
         dpPlot,
         {{kBox, 200}, {kTotal, 200}},
         false},
        {"ph", 1, 1, Nothing, phPlot, {{kBox, 200}, {kFilter, 200}, {kTotal, 200}}, false},
        // Group delay draws from 1 kHz down only; the total steps by half the box's step.
        {"gd", 1, 1, gdOpt, gdPlot, {{kBox, 200}, {kFilter, 200}, {kTotal, 400}}, false},
        {"nq", 1, 1, Nothing, nqPlot, {{kBox, 300}, {kFilter, 300}, {kTotal, 300}}, false},
        {"as",
         1,
         1,
         [] {
             asDispOpt();
             ASscale = 1;
         },
         asPlot,
         {{kTotal, 200}},
         true},
        // FS 50 Hz on the 50 ms window: 334 time points.
        {"st", 1, 1, [] { timeScale = 2; }, StepPlot, {{kBox, 333}, {kFilter, 333}, {kTotal, 333}}, false},
    };
    for (int system : {2, 3}) {
        for (const KindCase& c : cases) {
            if (c.ventedOnly && system != 3)
                continue;
            Design(system, c.resp);
            magni = c.magni;
            disp = c.disp;
            c.before();
            const std::vector<DrawCall> lines = RecordLines(c.curves);
            const std::string what = std::string(c.resp) + " system " + std::to_string(system) + " magni " +
                                     std::to_string(c.magni) + " disp " + std::to_string(c.disp);
            const std::vector<Curve> runs = Curves(lines);
            ASSERT_EQ(runs.size(), c.runs.size()) << what;
            for (std::size_t i = 0; i < runs.size(); ++i) {
                EXPECT_EQ(runs[i].segments, c.runs[i].segments) << what << " curve " << i;
                EXPECT_EQ(runs[i].pen.red, c.runs[i].pen.red) << what << " curve " << i;
                EXPECT_EQ(runs[i].pen.green, c.runs[i].pen.green) << what << " curve " << i;
                EXPECT_EQ(runs[i].pen.blue, c.runs[i].pen.blue) << what << " curve " << i;
                EXPECT_EQ(runs[i].pen.width, c.runs[i].pen.width) << what << " curve " << i;
            }
            for (const DrawCall& l : lines) {
                EXPECT_TRUE(l.dash.empty()) << what;
                ASSERT_TRUE(l.clip.has_value()) << what;
                EXPECT_EQ(*l.clip, (DrawRect{45, 0, 505, 331})) << what;
                EXPECT_EQ(l.window, 4);
                EXPECT_EQ(l.target, DrawCall::Target::Window);
            }
        }
    }
}

// The first segment of a curve ends at its first point, (x1, y1).
void ExpectStart(const DrawCall& line, double x, double y, const std::string& what, double tolerance = 1e-6)
{
    EXPECT_NEAR(line.x1, x, tolerance) << what;
    EXPECT_NEAR(line.y1, y, tolerance) << what;
}

TEST_F(CurvesTest, CurvesStartAtTheirModelValues)
{
    for (int system : {2, 3}) {
        const std::string sys = " system " + std::to_string(system);

        Design(system, "amp");
        SPLcal();
        std::vector<DrawCall> lines = RecordLines(ampPlot);
        ASSERT_EQ(lines.size(), 600u);
        ExpectStart(lines[0], 45, 130 + 8 * Att(BoxH(system, 10)), "box amplitude" + sys);
        ExpectStart(lines[200], 45, 130 + 8 * Att(FilterH(10)), "filter amplitude" + sys);
        ExpectStart(lines[400], 45, 130 + 8 * Att(BoxH(system, 10) * FilterH(10)), "total amplitude" + sys);
        EXPECT_NEAR(lines[599].x, 505, 1e-9);

        Design(system, "imp");
        impOpt();
        lines = RecordLines(impPlot);
        ASSERT_EQ(lines.size(), 200u);
        ExpectStart(lines[0], 45, 330 - 2.8 * IMPscal * ImpedanceOhm(system, 10), "impedance" + sys);

        // Phase runs down from 1 kHz with the unwrapping reset for every curve.
        Design(system, "ph");
        lines = RecordLines(phPlot);
        ASSERT_EQ(lines.size(), 600u);
        ExpectStart(lines[0], 505, 330 - 0.7777777777777778 * FoldedPhase(BoxDen(system, 1000)),
                    "box phase" + sys);
        ExpectStart(lines[400], 505,
                    330 - 0.7777777777777778 * FoldedPhase(BoxDen(system, 1000) * FilterDen(1000)),
                    "total phase" + sys);
        for (std::size_t i = 400; i < 600; ++i)
            EXPECT_TRUE(lines[i].y >= 50 && lines[i].y <= 330) << "total phase folded into 0..360" << sys;
        if (system == 3) {
            // The vented box turns through a whole turn: near 0 degrees at 1 kHz, near 360 at 10 Hz.
            EXPECT_NEAR(lines[199].y, 330 - 0.7777777777777778 * (360 - LagDeg(VbDen(10, kQts))), 1e-6);
        }

        // Nyquist: the box locus from 10 kHz (near (1, 0)) down to 10 Hz (near the centre).
        Design(system, "nq");
        lines = RecordLines(nqPlot);
        ASSERT_EQ(lines.size(), 900u);
        const cd top = BoxH(system, 10000);
        const cd bottom = BoxH(system, 10);
        ExpectStart(lines[0], 270 + 70 * top.real(), 190 - 70 * top.imag(), "Nyquist start" + sys);
        const cd filterTop = FilterH(10000);
        ExpectStart(lines[300], 270 + 70 * filterTop.real(), 190 - 70 * filterTop.imag(),
                    "filter Nyquist" + sys);
        const cd totalTop = top * filterTop;
        ExpectStart(lines[600], 270 + 70 * totalTop.real(), 190 - 70 * totalTop.imag(),
                    "total Nyquist" + sys);
        EXPECT_NEAR(lines[299].x, 270 + 70 * bottom.real(), 1e-6) << sys;
        EXPECT_NEAR(lines[299].y, 190 - 70 * bottom.imag(), 1e-6) << sys;

        // Power rating of the box on the 0.1 W to 100 W scale of a 100 W Pemax, capped at Pemax.
        Design(system, "pw");
        lines = RecordLines(pwPlot);
        ASSERT_EQ(lines.size(), 400u);
        const double p1 = 0.00044 * kFs * 0.435 * 100 * 100 / kVas;
        const double watts = p1 / static_cast<float>(DisplacementRatio(system, 10));
        const double capped = std::max(330 - 93.33333333333333 * std::log10(watts), 330 - 186.66666666666666);
        ExpectStart(lines[0], 45, capped - 93.33333333333333, "box power" + sys, 1e-4);
        EXPECT_EQ(PEMX, 100);

        // Step curves: the box and the filter start from F = 1, the total from F = 2.
        Design(system, "st");
        timeScale = 2;
        lines = RecordLines(StepPlot);
        ASSERT_EQ(lines.size(), 999u);
        ExpectStart(lines[0], 46, 120, "box step" + sys);
        ExpectStart(lines[333], 46, 120, "filter step" + sys);
        ExpectStart(lines[666], 46, 50, "total step" + sys);
        EXPECT_NEAR(lines[332].x, 505.54, 0.005) << "last point at t = 16.65";
    }

    Design(3, "as");
    asDispOpt();
    ASscale = 1;
    const std::vector<DrawCall> lines = RecordLines(asPlot);
    ASSERT_EQ(lines.size(), 200u);
    const double vel = PressurePa(0) / (1.18 * kSv11 * kFb1);
    ExpectStart(lines[0], 45, 330 - 18.666666666666668 * vel / std::abs(VbDen(10, kQts)), "air velocity");
}

TEST_F(CurvesTest, ImpedanceScaleFollowsTheLargestMagnitudeWithTheMechanicalQ)
{
    for (int system : {2, 3}) {
        Design(system, "imp");
        double largest = 0;
        for (double hz : GridHz(1, 0.01))
            largest = std::max(largest, ImpedanceOhm(system, hz));
        IMPscal = 0;
        impOpt();
        EXPECT_NEAR(G1, largest, 1e-9 * largest) << "system " << system;
        EXPECT_EQ(IMPscal, ImpedanceScaleFor(largest)) << "system " << system;
        // The design itself still sees the total Q.
        EXPECT_EQ(QTS, kQts);
        EXPECT_FALSE(ImpedanceCoefficients);
    }
}

TEST_F(CurvesTest, DisplacementPeaksOfBoxAndTotal)
{
    for (int system : {2, 3}) {
        Design(system, "dp");
        magni = 2;
        std::vector<double> box;
        std::vector<double> total;
        for (double hz : GridHz(1, 0.01)) {
            box.push_back(XdMm() * std::sqrt(DisplacementRatio(system, hz)));
            total.push_back(box.back() * std::abs(FilterH(hz)));
        }
        dpOpt();
        const double dp1 = ScanPeak(box);
        const double dp2 = ScanPeak(total);
        EXPECT_NEAR(DP1, dp1, 1e-9 * dp1) << "system " << system;
        EXPECT_NEAR(DP2, dp2, 1e-9 * dp2) << "system " << system;
        EXPECT_EQ(DP, std::max(DP1, DP2));
    }
}

TEST_F(CurvesTest, GroupDelayScaleFollowsThePeakTotalDelay)
{
    for (int system : {2, 3}) {
        Design(system, "gd");
        // Delay of each downward step: phase gained since the previous, higher point, 238.5/ff.
        const std::vector<double> ks = GridK(3.2, -0.005);
        const std::vector<double> hz = GridHz(3.2, -0.005);
        std::vector<double> delays;
        for (std::size_t i = 1; i < hz.size(); ++i) {
            const cd dPrev = BoxDen(system, hz[i - 1]) * FilterDen(hz[i - 1]);
            const cd d = BoxDen(system, hz[i]) * FilterDen(hz[i]);
            const double delay = std::arg(dPrev / d) * 180 / kPi * 238.5 / hz[i];
            // The scan starts with the last point at or above 1 kHz.
            if (ks[i] < 3 || (i + 1 < ks.size() && ks[i + 1] < 3))
                delays.push_back(delay);
        }
        const double peak = ScanPeak(delays);
        GDscl = 0;
        gdOpt();
        EXPECT_NEAR(G2, peak, 1e-6 * peak) << "system " << system;
        const double expected = peak < 5 ? 0.5 : peak < 10 ? 1 : peak < 25 ? 2.5 : peak < 50 ? 5 : 10;
        EXPECT_EQ(GDscl, expected) << "system " << system << " peak " << peak;
    }
}

TEST_F(CurvesTest, AirVelocityPeakOfTheVent)
{
    Design(3, "as");
    const double vel = PressurePa(0) / (1.18 * kSv11 * kFb1);
    std::vector<double> v;
    for (double hz : GridHz(1, 0.01))
        v.push_back(vel / std::abs(VbDen(hz, kQts)));
    asDispOpt();
    EXPECT_NEAR(AS0, ScanPeak(v), 1e-9 * AS0);
}

// A redraw keeps one painter: the curves' clip must not reach the unclipped legend lines after
// them, nor the erase of the next redraw.
TEST_F(CurvesTest, OnePainterRedrawKeepsEachCallsOwnClipAndPen)
{
    const auto line = [](double x, double y, double x1, double y1) {
        xx = x;
        yy = y;
        xx1 = x1;
        yy1 = y1;
        QuartzDrawLine(ResponseWindow);
    };
    BackingPainterScope painter(ResponseWindow);
    ClippingFlag = 0;
    RedCol = 1, GrnCol = 0.5294, BleCol = 0, LineW = 2;
    line(20, 100, 520, 100);
    ClippingFlag = 1;
    RedCol = 0, GrnCol = 0.7843, BleCol = 0, LineW = 0;
    line(510, 200.5, 530, 200.5);
    EXPECT_FALSE(inked(30, 100));
    EXPECT_TRUE(inked(100, 100));
    EXPECT_TRUE(inked(520, 200));
    EXPECT_GT(qGreen(window().pixel(520, 200)), qRed(window().pixel(520, 200)));
    EXPECT_FALSE(inked(520, 201)) << "the legend line has its own width";
    eraseBackingRect(ResponseWindow, DrawRect{0, 0, 540, 405});
    EXPECT_FALSE(inked(100, 100));
    EXPECT_FALSE(inked(520, 200));
}

TEST_F(CurvesTest, NonFinitePointLeavesAGap)
{
    // An undamped infinite baffle whose resonance falls exactly on the 51st point: the amplitude
    // there is infinite, and the two segments that touch it are left out.
    Design(1, "amp");
    double logf = 1;
    for (int i = 0; i < 50; ++i)
        logf += 0.01;
    FS = std::pow(10, logf);
    QTS = kInf;
    const std::vector<DrawCall> lines = RecordLines(BoxAmpPlot);
    ASSERT_EQ(lines.size(), 198u);
    const double gapX = 230 * logf - 230 + 45;
    for (const DrawCall& l : lines) {
        EXPECT_TRUE(std::isfinite(l.y) && std::isfinite(l.y1));
        EXPECT_NE(l.x, gapX);
        EXPECT_NE(l.x1, gapX);
    }
}

TEST_F(CurvesTest, TotalStepCurveIsTheBoxStepPlusTheFilterStepAtEachTime)
{
    for (int system : {1, 2, 3}) {
        Design(system, "st");
        timeScale = 2;
        const std::vector<DrawCall> lines = RecordLines(StepPlot);
        ASSERT_EQ(lines.size(), 999u);
        // The filter polynomials (numerator degree 2, denominator 3) stay loaded.
        EXPECT_EQ(NUO, 2) << "system " << system;
        EXPECT_EQ(DEO, 3) << "system " << system;
        // Every point as the step readout takes it: both transforms afresh at its time.
        float t = 0;
        for (std::size_t i = 666; i < lines.size(); ++i) {
            t = static_cast<float>(t + 0.05);
            ASSERT_EQ(lines[i].y, -TotalStepResponsePlot2(t) * 140 / 2 + 190)
                << "system " << system << " t " << t;
        }
    }
}

TEST_F(CurvesTest, StepCurvesNeedAFinitePositiveTimeScale)
{
    // No step frame chose a window yet, or its fm was not a number: nothing to draw, and no end.
    for (double ts : {0.0, -2.0, kNaN, kInf}) {
        Design(2, "st");
        timeScale = ts;
        EXPECT_TRUE(RecordLines(StepPlot).empty()) << "timeScale " << ts;
    }
    Design(2, "st");
    timeScale = 2;
    FS = kNaN;
    EXPECT_TRUE(RecordLines(StepPlot).empty());
}

// A huge but finite resonance frequency stretches the time window to millions of 0.05 steps; the
// plot still gets at most its bound of segments per curve, running from the left edge to the right.
TEST_F(CurvesTest, StepCurvesOfAHugeWindowStayWithinTheirBound)
{
    struct Case {
        double fs, timeScale;
    };
    for (const Case c : {Case{1e4, 0.5}, Case{1e9, 100}, Case{1e9, 0.5}, Case{1e20, 1}, Case{1e30, 0.5}}) {
        SCOPED_TRACE("FS " + std::to_string(c.fs) + " timeScale " + std::to_string(c.timeScale));
        Design(2, "st");
        FS = c.fs;
        timeScale = c.timeScale;
        const std::vector<DrawCall> lines = RecordLines(StepPlot);
        ASSERT_FALSE(lines.empty());
        EXPECT_LE(lines.size(), 3 * kMostStepIntervals);
        // More than a few hundred segments: the curves are still drawn at the plot's resolution.
        EXPECT_GE(lines.size(), 3 * (kMostStepIntervals - 1));
        double left = 1e9;
        double right = -1e9;
        for (const DrawCall& line : lines) {
            left = std::min(left, line.x1);
            right = std::max(right, line.x);
        }
        EXPECT_NEAR(left, 46, 1e-6);
        EXPECT_NEAR(right, 506, 0.5);
    }
}

struct AmpCase {
    int scale, magni;
    double spl, sift, attenuation, y;
};

TEST_F(CurvesTest, AmplitudeLevelsLandOnTheFrameScale)
{
    const AmpCase cases[] = {
        {5, 1, 0, 0, 0, 130},    // 0 dB line
        {5, 1, 0, 0, 35, 410},   // below the plot; the clip cuts it
        {10, 1, 0, 0, 10, 170},  // 4 px per dB
        {5, 2, 90, 0, 0, 130},   // 90 dB SPL on the line labelled 90
        {5, 2, 96, 10, 2, 178},  // 94 dB on a scale whose 130 line is 100 dB: 6 dB down, 8 px each
        {10, 2, 96, 10, 0, 146}, // 96 dB: 4 dB below 100, 4 px each
        {7, 1, 0, 0, 3, 3},      // a scale without a frame leaves the value
        {5, 3, 0, 0, 3, 3},
    };
    for (const AmpCase& c : cases) {
        scale = c.scale;
        magni = c.magni;
        SPL = c.spl;
        sift = c.sift;
        k = 2;
        yy = c.attenuation;
        AmpCorvePlot();
        EXPECT_NEAR(yy, c.y, 1e-9) << "scale " << c.scale << " magni " << c.magni;
        EXPECT_EQ(xx, 275);
    }
}

struct MappingCase {
    const char* what;
    void (*map)();
    int magni, scale, dpScale;
    double gdScale, k, value, x, y;
};

// One point of each frame's mapping: the value goes into yy (yy0 for the total delay, the real
// part into xx for Nyquist) and comes back as the pixel of the frame's scale.
TEST_F(CurvesTest, DisplacementPhaseDelayAndNyquistLandOnTheirFrameScales)
{
    const MappingCase cases[] = {
        {"dB displacement", DpCorvePlot, 1, 5, 0, 0, 2, 3, 275, 154},
        {"dB displacement 10 dB", DpCorvePlot, 1, 10, 0, 0, 2, -5, 275, 110},
        {"10 mm of 20", DpCorvePlot, 2, 5, 2, 0, 2, 10, 275, 190},
        {"100 mm of 100", DpCorvePlot, 2, 10, 10, 0, 2, 100, 275, 50},
        {"mm without a frame scale", DpCorvePlot, 2, 7, 2, 0, 2, 4, 275, 4},
        {"displacement without a view", DpCorvePlot, 3, 5, 2, 0, 2, 4, 275, 4},
        {"phase 90", PhCorvePlot, 1, 5, 0, 0, 1.5, 90, 160, 260},
        {"phase 360", PhCorvePlot, 1, 5, 0, 0, 1.5, 360, 160, 50},
        {"box delay +5 of 25", GdCorvePlotBoxFilter, 1, 5, 0, 2.5, 2, 5, 275, 162},
        {"total delay -100 of 100", GdCorvePlotTotal, 1, 5, 0, 10, 2, -100, 275, 330},
        {"total delay +5 of 5", GdCorvePlotTotal, 1, 5, 0, 0.5, 2, 5, 275, 50},
        {"Nyquist -1j", NqCorvePlot, 1, 5, 0, 0, 2, -1, 270, 260},
    };
    for (const MappingCase& c : cases) {
        magni = c.magni;
        scale = c.scale;
        DPscale = c.dpScale;
        GDscl = c.gdScale;
        k = c.k;
        xx = 0;
        yy = c.value;
        yy0 = c.value;
        // Leave the drawn segment out of this check.
        xx1 = yy1 = kNaN;
        c.map();
        EXPECT_NEAR(xx, c.x, 1e-9) << c.what;
        EXPECT_NEAR(yy, c.y, 1e-9) << c.what;
    }
    // The Nyquist x comes from the real part.
    k = 2;
    xx = 1;
    yy = 0;
    NqCorvePlot();
    EXPECT_EQ(xx, 340);
    EXPECT_EQ(yy, 190);
}

// Delay points at and above 1 kHz are only stored; the first drawn segment ends at the last of
// them.
TEST_F(CurvesTest, GroupDelaySegmentsStartBelowOneKilohertz)
{
    GDscl = 1;
    DrawingRecorder::clear();
    for (double logf : {3.01, 3.005}) {
        k = logf;
        yy = 0;
        GdCorvePlotBoxFilter();
    }
    EXPECT_TRUE(callsOf(DrawCall::Kind::Line).empty());
    k = 2.995;
    yy = 1;
    GdCorvePlotBoxFilter();
    const std::vector<DrawCall> lines = callsOf(DrawCall::Kind::Line);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NEAR(lines[0].x1, 230 * 3.005 - 185, 1e-9);
    EXPECT_EQ(lines[0].y1, 190);
    EXPECT_EQ(lines[0].y, 176);
}

struct PowerCase {
    double pemx, pe1, log10Watts, y;
};

TEST_F(CurvesTest, PowerRatingsAreShiftedByDecadesAndCappedAtPemax)
{
    const PowerCase cases[] = {
        {50, 171.4295, 0, 236.667},  // 1 W on the 0.01 W .. 10 W graph of a 50 W driver
        {50, 171.4295, 3, 78.096},   // far above Pemax: drawn on the Pemax level
        {0, 50.0042, 3, 50.0042},    // no Pemax: 999.9 W, no shift
        {2000, 21.8969, 0, 423.333}, // 10 W .. 10 kW graph
    };
    for (const PowerCase& c : cases) {
        PEMX = c.pemx;
        PE1 = c.pe1;
        k = 1.5;
        yy = c.log10Watts;
        PwCorvePlot();
        EXPECT_NEAR(yy, c.y, 1e-3) << "Pemax " << c.pemx;
    }
}

TEST_F(CurvesTest, ImpedanceScaleRows)
{
    const std::pair<double, double> cases[] = {
        {9.99, 10},   {10, 4},      {24.9, 4},  {49, 2},    {99.9, 1},   {100, 0.666666},
        {149.5, 0.5}, {198.9, 0.5}, {299, 0.2}, {499, 0.1}, {5000, 0.1},
    };
    for (const auto& [ohm, expected] : cases) {
        G1 = ohm;
        impSetScale();
        EXPECT_EQ(IMPscal, expected) << ohm << " ohm";
    }
    G1 = kNaN;
    impSetScale();
    EXPECT_EQ(IMPscal, 0.1) << "NaN keeps the scale";
}

TEST_F(CurvesTest, GroupDelayScaleRows)
{
    const std::pair<double, double> cases[] = {{4.9, 0.5}, {5, 1},    {24.9, 2.5}, {49, 5},
                                               {60, 10},   {150, 10}, {kNaN, 10}};
    for (const auto& [ms, expected] : cases) {
        G2 = ms;
        gdOpt2();
        EXPECT_EQ(GDscl, expected) << ms << " ms";
    }
}

TEST_F(CurvesTest, PeakSearchTakesTheFirstMaximum)
{
    const std::pair<std::vector<double>, double> cases[] = {
        {{1, 2, 3, 4}, 3},       // only rising: the second-to-last value
        {{4, 3, 2, 1}, 4},       // only falling: the first
        {{1, 5, 2, 1}, 5},       // one peak
        {{1, -5, 2, 1}, 5},      // by magnitude
        {{1, 5, 2, 6, 8, 3}, 6}, // a later rise above it: one point before its top
        {{1, 5, 2, 3, 4, 1}, 5}, // a later rise that stays below
    };
    for (const auto& [values, peak] : cases) {
        ResetPeakSearch();
        yy1 = values[0];
        for (std::size_t i = 1; i < values.size(); ++i)
            PeakSearchStep(values[i]);
        EXPECT_EQ(G2, peak);
    }
}

// The Nyquist and group delay curves keep their points between drawings: drawn after another
// graph they are the curves drawn first, to the bit; they follow a change of the filter and come
// back with it, and the box curve, which has no filter in it, stays.
TEST_F(CurvesTest, KeptCurvesDoNotDependOnWhatWasDrawnBefore)
{
    const struct {
        const char* resp;
        void (*draw)();
        std::size_t lines;
        std::size_t boxLines;
    } kinds[] = {
        {"nq", nqPlot, 900, 300},
        {"gd", [] { gdOpt(), gdPlot(); }, 800, 200},
    };
    const auto ends = [](const std::vector<DrawCall>& lines) {
        std::vector<double> v;
        for (const DrawCall& l : lines)
            v.insert(v.end(), {l.x, l.y, l.x1, l.y1});
        return v;
    };
    for (const auto& kind : kinds) {
        for (const int system : {1, 2, 3}) {
            const std::string name = std::string(kind.resp) + " system " + std::to_string(system);
            Design(system, kind.resp);
            const std::vector<double> first = ends(RecordLines(kind.draw));
            ASSERT_EQ(first.size(), 4 * kind.lines) << name;

            Design(system, "ph");
            RecordLines(phPlot);
            s_Resp = kind.resp;
            EXPECT_EQ(ends(RecordLines(kind.draw)), first) << "after the phase, " << name;

            R1 = R1 * 2;
            const std::vector<double> changed = ends(RecordLines(kind.draw));
            const auto box = [&](const std::vector<double>& v) {
                return std::vector<double>(v.begin(), v.begin() + 4 * kind.boxLines);
            };
            EXPECT_EQ(box(changed), box(first)) << name;
            EXPECT_NE(changed, first) << "the filter and total curves follow R1, " << name;
            R1 = R1 / 2;
            EXPECT_EQ(ends(RecordLines(kind.draw)), first) << "back with R1, " << name;
        }
    }
}

} // namespace
} // namespace orvanta
