/*
 * Draws the axes, grid, titles and labels of the response graphs into a call recorder and compares
 * what was recorded with exact pixel positions, colours and widths. A test sets the global design
 * and view values, runs a frame function through the fixture's redraw, then filters the recorded
 * calls by kind, position or dash. The globals are shared and outlive a redraw, so several tests
 * end by checking that a scale chosen by an earlier case has stayed. Later tests design a real
 * driver first and run the scale step before the frame, which ties the chosen scale to the labels
 * drawn.
 */
#include "GraphsTestSupport.h"

#include "graphs/AmpGraph.h"
#include "graphs/AsGraph.h"
#include "graphs/DpGraph.h"
#include "graphs/GdGraph.h"
#include "graphs/ImpGraph.h"
#include "graphs/NqGraph.h"
#include "graphs/PhGraph.h"
#include "graphs/PhaseCurves.h"
#include "graphs/PwGraph.h"
#include "graphs/ResponseCal.h"
#include "graphs/StepGraph.h"
#include "graphs/VentStepCurves.h"
#include "model/AsAlinCal.h"
#include "model/Efficiency.h"
#include "model/model.h"

#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace orvanta::test {
namespace {

// A text with the position it was drawn at. Equality is exact on all three fields, so the expected
// coordinates must be the very doubles the frame passes, not rounded ones.
struct Placed {
    std::string text;
    double x;
    double y;
    friend bool operator==(const Placed&, const Placed&) = default;
};

// Lets a failed expectation print the text and its position instead of raw bytes. It sits in the
// namespace of Placed, where googletest finds it by argument lookup.
std::ostream& operator<<(std::ostream& out, const Placed& p)
{
    return out << '"' << p.text << "\" at (" << p.x << ", " << p.y << ")";
}

// Fixture whose helpers query the recorder afresh on every call. They see what was drawn since the
// last clear, in drawing order, so comparing whole vectors also checks the order.
class FramesTest : public DrawingTest {
  protected:
    // The base set-up goes first, so that these three values are the ones a test starts with:
    // closed box, relative view, 5 dB per division.
    void SetUp() override
    {
        DrawingTest::SetUp();
        SysSelBtnNum = 2;
        magni = 1;
        scale = 5;
    }

    static std::vector<Placed> texts()
    {
        std::vector<Placed> out;
        for (const DrawCall& call : callsOf(DrawCall::Kind::Text))
            out.push_back({call.text, call.x, call.y});
        return out;
    }

    // Texts on one baseline, left to right as drawn.
    static std::vector<Placed> textsAt(double y)
    {
        // The baseline is compared with ==, which works because the frames place labels on fixed
        // values such as 347.
        std::vector<Placed> out;
        for (const Placed& p : texts())
            if (p.y == y)
                out.push_back(p);
        return out;
    }

    // The labels left of the plot, top to bottom as drawn.
    static std::vector<std::string> leftLabels()
    {
        // The bounds pick the scale labels alone: y above 45 drops the unit at y 35 or 40, y below
        // 340 drops the axis labels at 347, some of which also start left of x 45 ("10" at 37),
        // and x below 45 drops titles.
        std::vector<std::string> out;
        for (const Placed& p : texts())
            if (p.x < 45 && p.y > 45 && p.y < 340)
                out.push_back(p.text);
        return out;
    }

    // Text and both coordinates must match, so a label that is right but shifted by one pixel
    // counts as not drawn.
    static bool drawn(const Placed& p)
    {
        const std::vector<Placed> all = texts();
        return std::find(all.begin(), all.end(), p) != all.end();
    }

    // The y of every line across the plot, x 45 to 505.
    static std::vector<double> horizontalLines()
    {
        // Ticks and shorter lines fail the end point test and drop out, as do lines drawn from
        // right to left. Dotted lines are kept, since the dash is not looked at.
        std::vector<double> out;
        for (const DrawCall& call : callsOf(DrawCall::Kind::Line))
            if (call.y == call.y1 && call.x == 45 && call.x1 == 505)
                out.push_back(call.y);
        return out;
    }

    // The x of the lines that run the full plot height, from y 50 to y 330, in drawing order.
    static std::vector<double> verticalLines()
    {
        std::vector<double> out;
        for (const DrawCall& call : callsOf(DrawCall::Kind::Line))
            if (call.x == call.x1 && call.y == 50 && call.y1 == 330)
                out.push_back(call.x);
        return out;
    }

    // Clears the record before drawing, so the queries that follow see this one frame. The globals
    // are not reset: a scale set or chosen earlier is still in force. A frame reports success with
    // 0.
    static void redraw(const std::function<std::int32_t()>& frame)
    {
        DrawingRecorder::clear();
        EXPECT_EQ(frame(), 0);
    }
};

// Two decades from 10 Hz to 1 kHz over 460 px, so 230 px per decade: 20 Hz lies at 45 + 230 x
// 0.301 = 114.2, drawn at 114.5. A decade draws ten lines from its start to its end, which is why
// 275.5 (100 Hz) appears twice.
const std::vector<double> kFrequencyGridX{45.5,  114.5, 154.5, 183.5, 205.5, 223.5, 239.5,
                                          252.5, 264.5, 275.5, 275.5, 344.5, 384.5, 413.5,
                                          435.5, 453.5, 469.5, 482.5, 494.5, 505.5};

// Listed in drawing order, unit first, because the result of textsAt is compared as a whole
// vector.
const std::vector<Placed> kFrequencyLabels{{"[ Hz ]", 340, 347}, {"10", 37, 347},   {"50", 198, 347},
                                           {"100", 263, 347},    {"500", 423, 347}, {"1k", 498, 347}};

// Runs the seven frames with a logarithmic frequency axis through the same checks; just the title
// and its x differ from case to case.
TEST_F(FramesTest, EveryFrequencyFrameSharesGridFrameTitlesAndLabels)
{
    struct Case {
        const char* name;
        std::function<std::int32_t()> frame;
        Placed title;
    };
    const std::vector<Case> cases{
        {"amp", ampGraph, {"Amplitude", 238, 20}},
        {"pw", pwGraph, {"Power Rating", 230, 20}},
        {"imp", impGraph, {"Impedance", 235, 20}},
        {"dp", dpGraph, {"Displacement", 227, 20}},
        {"ph", phGraph, {"Phase", 251, 20}},
        {"gd", gdGraph, {"Group Delay", 231, 20}},
        {"as", asGraph, {"Air Vibration in Vent", 208, 20}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        redraw(c.frame);
        EXPECT_EQ(verticalLines(), kFrequencyGridX);
        EXPECT_TRUE(drawn(c.title));
        // The vent graph gets the closed box title too: the name follows SysSelBtnNum, which the
        // fixture set to 2, and not the kind of graph.
        EXPECT_TRUE(drawn({"'Closed Box System'", 208, 40}));
        EXPECT_EQ(textsAt(347), kFrequencyLabels);
        const std::vector<DrawCall> rects = callsOf(DrawCall::Kind::Rect);
        ASSERT_FALSE(rects.empty());
        // The plot frame is the first rectangle. The displacement and air velocity frames add a
        // second one for the input power, so the count is not checked here.
        EXPECT_EQ(rects[0].x, 45.5);
        EXPECT_EQ(rects[0].y, 50.5);
        EXPECT_EQ(rects[0].x1, 505.5);
        EXPECT_EQ(rects[0].y1, 330.5);
        EXPECT_EQ(rects[0].paint, DrawCall::Paint::Stroke);
        EXPECT_DOUBLE_EQ(rects[0].red, 0.229);
        // Frames are drawn with the clip on: lines keep to the band, texts are never clipped.
        for (const DrawCall& call : calls()) {
            if (call.kind == DrawCall::Kind::Line) {
                EXPECT_EQ(call.clip, (DrawRect{45, 0, 505, 331}));
                EXPECT_DOUBLE_EQ(call.red, 0.534);
            } else {
                // This branch covers rectangles as well as texts.
                EXPECT_FALSE(call.clip.has_value());
            }
            if (call.kind == DrawCall::Kind::Text) {
                // Colour parts are not negative, so a sum of 0 means that all three are 0: black.
                EXPECT_EQ(call.red + call.green + call.blue, 0) << call.text;
            }
        }
    }
}

// Draws the name step alone. The whole vector is compared, so a second text would fail, and index
// 0 is the title itself. The longer infinite baffle title starts 8 px further left to stay
// centred.
TEST_F(FramesTest, SystemTitleFollowsTheSystemType)
{
    const std::vector<std::pair<std::int32_t, Placed>> cases{
        {1, {"'Infinite Baffle System'", 200, 40}},
        {2, {"'Closed Box System'", 208, 40}},
        {3, {"'Vented Box System'", 208, 40}},
    };
    for (const auto& [system, title] : cases) {
        SysSelBtnNum = system;
        redraw(DrawSystemNameFont);
        EXPECT_EQ(texts(), std::vector<Placed>{title});
        EXPECT_EQ(calls()[0].fontName, "Lucida Grande");
        EXPECT_EQ(calls()[0].fontSize, 13);
    }
}

TEST_F(FramesTest, PrintedFramesUseHalfPointGridAndOnePointFrame)
{
    // The order matters: the loop ends with DoPrint at 1, and the step frame after it relies on
    // that to be drawn as a printed one.
    for (std::uint8_t print : {0, 1}) {
        DoPrint = print;
        redraw(ampGraph);
        for (const DrawCall& call : callsOf(DrawCall::Kind::Line)) {
            EXPECT_EQ(call.width, print ? 0.5 : 1);
            EXPECT_EQ(call.target, print ? DrawCall::Target::Page : DrawCall::Target::Window);
        }
        EXPECT_EQ(callsOf(DrawCall::Kind::Rect)[0].width, 1);
    }
    // The step frame keeps the grid's width on paper.
    redraw(StepGraph);
    EXPECT_EQ(callsOf(DrawCall::Kind::Rect)[0].width, 0.5);
}

// Rows are 40 px apart, so 5 dB per division gives 8 px per dB with 0 dB on the third line, y
// 130.5. A label's baseline lies 4.5 px below its line: 50.5 goes with 55.
TEST_F(FramesTest, AmplitudeRelativeLabels)
{
    redraw(ampGraph);
    EXPECT_EQ(horizontalLines(), (std::vector<double>{50.5, 90.5, 130.5, 170.5, 210.5, 250.5, 290.5, 330.5}));
    EXPECT_TRUE(drawn({"dB", 26, 40}));
    const std::vector<Placed> five{{"+10", 15, 55},  {"+5", 22, 95},   {"0", 32, 135},   {"-5", 25, 175},
                                   {"-10", 17, 215}, {"-15", 17, 255}, {"-20", 17, 295}, {"-25", 17, 335}};
    for (const Placed& p : five)
        EXPECT_TRUE(drawn(p)) << p;

    scale = 10;
    redraw(ampGraph);
    EXPECT_EQ(leftLabels(), (std::vector<std::string>{"+20", "+10", "0", "-10", "-20", "-30", "-40", "-50"}));
    EXPECT_TRUE(drawn({"+20", 15, 55}));
    EXPECT_TRUE(drawn({"-50", 17, 335}));

    // A division that is neither 5 nor 10 has no label set, so both the numbers and the unit are
    // left out.
    scale = 7;
    redraw(ampGraph);
    EXPECT_TRUE(leftLabels().empty());
    EXPECT_FALSE(drawn({"dB", 26, 40}));
}

TEST_F(FramesTest, AmplitudeAbsoluteScaleFollowsTheSensitivity)
{
    struct Case {
        std::int32_t dbPerDivision;
        double spl;
        double shift;
        const char* top;
        const char* bottom;
    };
    // Pairs such as 75.99 and 76, or 80.9 and 81, pin the limits: the limit itself belongs to the
    // higher row. NaN fails every comparison and ends up in the last row, like 130.
    const std::vector<Case> cases{
        {5, 75.99, -15, "+85", "+50"}, {5, 76, -10, "+90", "+55"},    {5, 85.9, -5, "+95", "+60"},
        {5, 86, 0, "+100", "+65"},     {5, 95.999, 5, "+105", "+70"}, {5, 101, 15, "+115", "+80"},
        {5, 130, 20, "+120", "+85"},   {5, NAN, 20, "+120", "+85"},   {10, 80.9, -10, "+100", "+30"},
        {10, 81, 0, "+110", "+40"},    {10, 95, 10, "+120", "+50"},   {10, 101, 20, "+130", "+60"},
    };
    magni = 2;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.spl);
        scale = c.dbPerDivision;
        SPL = c.spl;
        redraw(ampGraph);
        EXPECT_EQ(sift, c.shift);
        EXPECT_TRUE(drawn({"dBSPL1W1m", 7, 40}));
        const std::vector<std::string> labels = leftLabels();
        ASSERT_EQ(labels.size(), 8u);
        EXPECT_EQ(labels.front(), c.top);
        EXPECT_EQ(labels.back(), c.bottom);
        // The 0-dB line at y 130.5 reads 90 + sift.
        EXPECT_EQ(labels[2], "+" + std::to_string(90 + static_cast<int>(c.shift)));
        // Labels of three characters start at x 15 and those of four at x 7, which lines up their
        // right ends.
        EXPECT_TRUE(drawn({c.top, std::string(c.top).size() == 3 ? 15.0 : 7.0, 55}));
    }
    // Back to relative: the scale offset stays.
    magni = 1;
    // The last case left sift at 20, and the next two checks depend on that. Keep a case that
    // gives 20 at the end of the table.
    redraw(ampGraph);
    EXPECT_EQ(sift, 20);
    // An unknown scale with the absolute view: no labels, sift untouched.
    magni = 2;
    scale = 7;
    // 70 dB would give a negative shift on either known scale, so a sift still at 20 proves that
    // the frame did not write it.
    SPL = 70;
    redraw(ampGraph);
    EXPECT_EQ(sift, 20);
    EXPECT_TRUE(leftLabels().empty());
}

// The graph spans three decades whose top depends on PEMX; the grid lines stay where they are and
// just the labels change.
TEST_F(FramesTest, PowerGridAndLabelsFollowTheEffectivePemax)
{
    PEMX = 100;
    redraw(pwGraph);
    // From the bottom up, ten lines per decade. The decades meet at 237.5 and 144.5, which are
    // therefore drawn twice.
    const std::vector<double> grid{330.5, 302.5, 286.5, 274.5, 265.5, 258.5, 252.5, 246.5, 241.5, 237.5,
                                   237.5, 209.5, 193.5, 181.5, 172.5, 165.5, 158.5, 153.5, 148.5, 144.5,
                                   144.5, 116.5, 99.5,  88.5,  79.5,  71.5,  65.5,  60.5,  55.5,  50.5};
    EXPECT_EQ(horizontalLines(), grid);
    EXPECT_TRUE(drawn({"Watts", 13, 40}));

    struct Case {
        double pemax;
        std::vector<Placed> labels;
    };
    // A limit is inclusive: 1000 still tops at 1 k, while 1000.5 moves up to 10 k. A PEMX of 0 is
    // labelled like 1000.
    const std::vector<Case> cases{
        {1000.5,
         {{"10 k", 11, 55},
          {"5 k", 17, 83},
          {"1 k", 17, 147},
          {"500", 17, 176},
          {"100", 17, 240},
          {"50", 25, 269},
          {"10", 25, 335}}},
        {1000,
         {{"1 k", 17, 55},
          {"500", 17, 83},
          {"100", 17, 147},
          {"50", 25, 176},
          {"10", 25, 240},
          {"5", 33, 269},
          {"1", 33, 335}}},
        {0,
         {{"1 k", 17, 55},
          {"500", 17, 83},
          {"100", 17, 147},
          {"50", 25, 176},
          {"10", 25, 240},
          {"5", 33, 269},
          {"1", 33, 335}}},
        {100,
         {{"100", 17, 55},
          {"50", 25, 83},
          {"10", 25, 147},
          {"5", 33, 176},
          {"1", 33, 240},
          {"0.5", 20, 269},
          {"0.1", 20, 335}}},
        {10,
         {{"10", 25, 55},
          {"5", 33, 83},
          {"1", 33, 147},
          {"0.5", 20, 176},
          {"0.1", 20, 240},
          {"0.05", 12, 269},
          {"0.01", 12, 335}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pemax);
        PEMX = c.pemax;
        redraw(pwGraph);
        std::vector<Placed> labels;
        // The same window as leftLabels, but the positions are kept because the label x depends on
        // the text width.
        for (const Placed& p : texts())
            if (p.x < 45 && p.y > 45 && p.y < 340)
                labels.push_back(p);
        EXPECT_EQ(labels, c.labels);
        // The frame may work with a substitute for 0 but must not store it: PEMX belongs to the
        // design and is read again by the power curve.
        EXPECT_EQ(PEMX, c.pemax);
    }
}

// The labels are looked up by exact comparison with IMPscal, the top being about 100 / IMPscal: 4
// gives 25 ohms, 0.5 gives 200.
TEST_F(FramesTest, ImpedanceLabelsOnlyForTheExactScales)
{
    redraw(impGraph);
    EXPECT_EQ(horizontalLines(), (std::vector<double>{50.5, 78.5, 106.5, 134.5, 162.5, 190.5, 218.5, 246.5,
                                                      274.5, 302.5, 330.5}));
    EXPECT_TRUE(leftLabels().empty());

    struct Case {
        double impScale;
        std::vector<std::string> labels;
    };
    // The literals must equal those that impSetScale stores. 2.0 / 3.0 is not the double 0.666666,
    // and the next double above 0.5 is not 0.5, so both get no labels.
    const std::vector<Case> cases{
        {10, {"10", "9", "8", "7", "6", "5", "4", "3", "2", "1", "0"}},
        {4, {"25.0", "22.5", "20.0", "17.5", "15.0", "12.5", "10.0", "7.5", "5.0", "2.5", "0"}},
        {2, {"50", "45", "40", "35", "30", "25", "20", "15", "10", "5", "0"}},
        {1, {"100", "90", "80", "70", "60", "50", "40", "30", "20", "10", "0"}},
        {0.666666, {"150", "135", "120", "105", "90", "75", "60", "45", "30", "15", "0"}},
        {0.5, {"200", "180", "160", "140", "120", "100", "80", "60", "40", "20", "0"}},
        {0.333333, {"300", "270", "240", "210", "180", "150", "120", "90", "60", "30", "0"}},
        {0.2, {"500", "450", "400", "350", "300", "250", "200", "150", "100", "50", "0"}},
        {0.1, {"1000", "900", "800", "700", "600", "500", "400", "300", "200", "100", "0"}},
        {2.0 / 3.0, {}},
        {std::nextafter(0.5, 1.0), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.impScale);
        IMPscal = c.impScale;
        redraw(impGraph);
        EXPECT_EQ(leftLabels(), c.labels);
        // The unit must appear exactly when labels do. At 0.1 it moves left from x 13 to 10, along
        // with the four digit "1000".
        EXPECT_EQ(drawn({"Ohms", c.impScale == 0.1 ? 10.0 : 13.0, 40}), !c.labels.empty());
    }
    IMPscal = 4;
    redraw(impGraph);
    for (const Placed& p : std::vector<Placed>{{"25.0", 14, 55}, {"7.5", 21, 251}, {"0", 33, 335}})
        EXPECT_TRUE(drawn(p)) << p;
    IMPscal = 0.1;
    redraw(impGraph);
    EXPECT_TRUE(drawn({"Ohms", 10, 40}));
    EXPECT_TRUE(drawn({"1000", 10, 55}));
    EXPECT_TRUE(drawn({"900", 17, 83}));
    EXPECT_TRUE(drawn({"100", 17, 307}));
}

// In the millimetre view the frame itself turns the peak DP into DPscale, tens of millimetres at
// full scale, rounded up: 10.01 gives 2 and 45 gives 5. Negative peaks get 1, and above 80 the
// scale goes straight to 10, with no step of 90 mm.
TEST_F(FramesTest, DisplacementMillimetreScaleFromThePeak)
{
    struct Case {
        double peak;
        std::int32_t fullScale;
        Placed top;
        Placed unit;
    };
    const std::vector<Case> cases{
        {-3, 1, {"10", 24, 55}, {"mm", 20, 40}},    {10, 1, {"10", 24, 55}, {"mm", 20, 40}},
        {10.01, 2, {"20", 24, 55}, {"mm", 20, 40}}, {45, 5, {"50", 24, 55}, {"mm", 20, 40}},
        {80, 8, {"80", 24, 55}, {"mm", 20, 40}},    {80.5, 10, {"100", 16, 55}, {"mm", 17, 40}},
    };
    magni = 2;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.peak);
        DP = c.peak;
        redraw(dpGraph);
        EXPECT_EQ(DPscale, c.fullScale);
        EXPECT_TRUE(drawn(c.top));
        EXPECT_TRUE(drawn(c.unit));
        EXPECT_EQ(leftLabels().size(), 11u);
        EXPECT_TRUE(drawn({"0", 31, 335}));
        EXPECT_EQ(horizontalLines().size(), 11u);
    }
    // Full scale is 10 mm again, one millimetre per 28 px row: 8 is two rows below the top, 55 +
    // 56 = 111, and 5 is at 55 + 140 = 195. This also leaves DPscale at 1 for the checks below.
    DP = 8;
    redraw(dpGraph);
    EXPECT_TRUE(drawn({"8", 31, 111}));
    EXPECT_TRUE(drawn({"5", 31, 195}));

    // No number: no unit, no labels, the scale stays.
    DP = NAN;
    redraw(dpGraph);
    EXPECT_EQ(DPscale, 1);
    EXPECT_TRUE(leftLabels().empty());

    // Relative: the amplitude's dB labels, DPscale untouched.
    magni = 1;
    // 55 mm would choose 6 in the millimetre view, so a DPscale still at 1 shows that the relative
    // view does not touch it.
    DP = 55;
    redraw(dpGraph);
    EXPECT_EQ(DPscale, 1);
    EXPECT_TRUE(drawn({"dB", 26, 40}));
    EXPECT_TRUE(drawn({"+10", 15, 55}));
    EXPECT_EQ(horizontalLines().size(), 8u);

    // A view that is neither relative nor millimetres draws no rows at all.
    magni = 3;
    redraw(dpGraph);
    EXPECT_TRUE(horizontalLines().empty());
    EXPECT_TRUE(leftLabels().empty());
}

// The value has a leading blank and is centred by its width: the longer " 2.5" starts at x 429,
// the shorter " 10" at 433. Both the displacement and the air velocity frame draw this box.
TEST_F(FramesTest, InputPowerBoxCentresTheValue)
{
    for (const auto& frame :
         {std::function<std::int32_t()>(dpGraph), std::function<std::int32_t()>(asGraph)}) {
        PIN = 10;
        redraw(frame);
        EXPECT_TRUE(drawn({"Power :", 359, 367}));
        EXPECT_TRUE(drawn({"Watts", 485, 367}));
        EXPECT_TRUE(drawn({" 10", 433, 367.5}));
        // The full calls are needed for the font, which Placed does not carry. From here to the
        // end of the loop body this local hides the fixture's texts().
        const std::vector<DrawCall> texts = callsOf(DrawCall::Kind::Text);
        const auto value =
            std::find_if(texts.begin(), texts.end(), [](const DrawCall& t) { return t.text == " 10"; });
        ASSERT_NE(value, texts.end());
        EXPECT_EQ(value->fontName, "Geneva");
        EXPECT_EQ(value->fontSize, 12);
        const std::vector<DrawCall> rects = callsOf(DrawCall::Kind::Rect);
        ASSERT_EQ(rects.size(), 2u);
        EXPECT_EQ(rects[1].x, 410.5);
        EXPECT_EQ(rects[1].y, 354.5);
        EXPECT_EQ(rects[1].x1, 476.5);
        EXPECT_EQ(rects[1].y1, 371.5);
        PIN = 2.5;
        redraw(frame);
        EXPECT_TRUE(drawn({" 2.5", 429, 367.5}));
    }
}

// 360 degrees over 280 px make 23.33 px per 30 degrees, so the dotted rows are 23 or 24 px apart.
// The lines at 270, 180 and 90 degrees are drawn a second time as solid ones, hence their y in
// both lists. No line is drawn at 0 degrees, where the frame's lower edge lies.
TEST_F(FramesTest, PhaseGridIsDottedEveryThirtyDegrees)
{
    redraw(phGraph);
    std::vector<double> dotted;
    std::vector<double> solid;
    for (const DrawCall& call : callsOf(DrawCall::Kind::Line))
        if (call.x == 45 && call.x1 == 505)
            (call.dash.empty() ? solid : dotted).push_back(call.y);
    EXPECT_EQ(dotted, (std::vector<double>{50.5, 74.5, 97.5, 120.5, 144.5, 167.5, 190.5, 214.5, 237.5, 260.5,
                                           284.5, 307.5}));
    EXPECT_EQ(solid, (std::vector<double>{120.5, 190.5, 260.5}));
    for (const Placed& p : std::vector<Placed>{{"Degrees", 7, 35},
                                               {"+360", 7, 55},
                                               {"+270", 7, 125},
                                               {"+180", 7, 195},
                                               {"+90", 15, 265},
                                               {"0", 33, 335}})
        EXPECT_TRUE(drawn(p)) << p;
}

// The axis is symmetric about 0 at y 195, with ten times GDscl at the top: 2.5 gives +25, and +5
// is one 28 px row above the middle, at 167.
TEST_F(FramesTest, GroupDelayLabelsForTheFiveScales)
{
    struct Case {
        double delayScale;
        Placed unit;
        std::vector<Placed> some;
    };
    const std::vector<Case> cases{
        {0.5, {"msec", 18, 40}, {{"+5", 23, 55}, {"0", 33, 195}, {"-1", 26, 223}, {"-5", 26, 335}}},
        {1, {"msec", 13, 40}, {{"+10", 15, 55}, {"+8", 23, 83}, {"-2", 26, 223}, {"-10", 18, 335}}},
        {2.5, {"msec", 13, 40}, {{"+25", 15, 55}, {"+5", 23, 167}, {"-5", 26, 223}, {"-25", 18, 335}}},
        {5, {"msec", 13, 40}, {{"+50", 15, 55}, {"-10", 18, 223}, {"-50", 18, 335}}},
        {10, {"msec", 8, 40}, {{"+100", 7, 55}, {"+20", 15, 167}, {"-20", 18, 223}, {"-100", 10, 335}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.delayScale);
        GDscl = c.delayScale;
        redraw(gdGraph);
        EXPECT_EQ(horizontalLines().size(), 11u);
        EXPECT_TRUE(drawn(c.unit));
        EXPECT_EQ(leftLabels().size(), 11u);
        for (const Placed& p : c.some)
            EXPECT_TRUE(drawn(p)) << p;
    }
    // A value outside the five known scales leaves the labels out, even though it lies between two
    // of them.
    GDscl = 2;
    redraw(gdGraph);
    EXPECT_TRUE(leftLabels().empty());
}

// The two dotted axes come first and cross at (270.5, 190.5), then four solid ticks. The square is
// 280 px wide, which at the curve's 70 px per unit reaches from -2 to +2. There is no frequency
// axis, so nothing stands at y 347.
TEST_F(FramesTest, NyquistFrameHasAxesTicksAndSquare)
{
    redraw(nqGraph);
    const std::vector<DrawCall> lines = callsOf(DrawCall::Kind::Line);
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[0].x, 130);
    EXPECT_EQ(lines[0].x1, 409);
    EXPECT_EQ(lines[0].y, 190.5);
    EXPECT_EQ(lines[1].x, 270.5);
    EXPECT_EQ(lines[1].y, 50);
    EXPECT_EQ(lines[1].y1, 330);
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(lines[i].dash, (std::vector<double>{1, 1}));
    for (int i = 2; i < 6; ++i) {
        EXPECT_TRUE(lines[i].dash.empty());
        EXPECT_EQ(lines[i].width, 0.5);
        EXPECT_DOUBLE_EQ(lines[i].red, 0.229);
    }
    const std::vector<DrawCall> rects = callsOf(DrawCall::Kind::Rect);
    ASSERT_EQ(rects.size(), 1u);
    EXPECT_EQ(rects[0].x, 130.5);
    EXPECT_EQ(rects[0].x1, 410.5);
    EXPECT_TRUE(drawn({"Nyquist Diagram", 218, 20}));
    EXPECT_TRUE(textsAt(347).empty());
}

// The frame takes the shortest window, in milliseconds, for which sqrt(FS x FPK) times the window
// reaches 1750, and sets timeScale to 100 / window. 25 and 49 have the mean 35, and 35 x 50 = 1750
// just fits 50 ms; 30 and 40 give 34.6, which misses it and needs 100 ms.
TEST_F(FramesTest, StepTimeWindowFromTheGeometricMean)
{
    struct Case {
        double fs;
        double fpk;
        double cursorScale;
        double timeScale;
        std::vector<Placed> labels;
    };
    const std::vector<Case> cases{
        {1750,
         1750,
         1,
         100,
         {{"0.2", 128, 347}, {"0.4", 219, 347}, {"0.6", 311, 347}, {"0.8", 404, 347}, {"1.0", 496, 347}}},
        {700,
         700,
         2.5,
         40,
         {{"0.5", 128, 347}, {"1.0", 219, 347}, {"1.5", 311, 347}, {"2.0", 404, 347}, {"2.5", 496, 347}}},
        {350,
         350,
         5,
         20,
         {{"1", 133, 347}, {"2", 225, 347}, {"3", 317, 347}, {"4", 410, 347}, {"5", 501, 347}}},
        {100,
         400,
         10,
         10,
         {{"2", 133, 347}, {"4", 225, 347}, {"6", 317, 347}, {"8", 410, 347}, {"10", 497, 347}}},
        {70,
         70,
         25,
         4,
         {{"5", 133, 347}, {"10", 221, 347}, {"15", 313, 347}, {"20", 405, 347}, {"25", 497, 347}}},
        {25,
         49,
         50,
         2,
         {{"10", 129, 347}, {"20", 221, 347}, {"30", 313, 347}, {"40", 405, 347}, {"50", 497, 347}}},
        {30,
         40,
         100,
         1,
         {{"20", 129, 347}, {"40", 221, 347}, {"60", 313, 347}, {"80", 405, 347}, {"100", 493, 347}}},
        {10,
         30,
         200,
         0.5,
         {{"40", 129, 347}, {"80", 221, 347}, {"120", 309, 347}, {"160", 401, 347}, {"200", 493, 347}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fs * c.fpk);
        FS = c.fs;
        FPK = c.fpk;
        redraw(StepGraph);
        EXPECT_EQ(CursorScale, c.cursorScale);
        EXPECT_EQ(timeScale, c.timeScale);
        // The unit and the 0 are drawn before the numbers of the window and are the same for all
        // windows.
        std::vector<Placed> expected{{"[msec]", 437, 347}, {"0", 41, 347}};
        expected.insert(expected.end(), c.labels.begin(), c.labels.end());
        EXPECT_EQ(textsAt(347), expected);
    }
    // A negative product: no time labels, the window stays.
    FS = -50;
    // The square root of -2000 is not a number, so no window fits: the values of the last case,
    // 200 and 0.5, remain, and even the unit and the 0 are missing.
    FPK = 40;
    redraw(StepGraph);
    EXPECT_EQ(CursorScale, 200);
    EXPECT_EQ(timeScale, 0.5);
    EXPECT_TRUE(textsAt(347).empty());
}

// F from +2 to -2 covers 280 px, 70 px per unit. The dotted rows are 14 px or 0.2 apart; 19 of
// them lie between the upper and lower edge, from 64.5 to 316.5.
TEST_F(FramesTest, StepGridAndValueLabels)
{
    FS = 50;
    FPK = 40;
    redraw(StepGraph);
    std::vector<double> dotted;
    for (const DrawCall& call : callsOf(DrawCall::Kind::Line))
        if (!call.dash.empty())
            dotted.push_back(call.y);
    ASSERT_EQ(dotted.size(), 19u);
    for (std::size_t i = 0; i < dotted.size(); ++i)
        EXPECT_EQ(dotted[i], 64.5 + 14 * static_cast<double>(i));
    // Selected by x alone, since the y ends are not part of this check. Ten columns of 46 px need
    // 11 lines.
    std::vector<double> vertical;
    for (const DrawCall& call : callsOf(DrawCall::Kind::Line))
        if (call.x == call.x1)
            vertical.push_back(call.x);
    ASSERT_EQ(vertical.size(), 11u);
    EXPECT_EQ(vertical.front(), 45.5);
    EXPECT_EQ(vertical[1], 91.5);
    EXPECT_EQ(vertical.back(), 505.5);
    for (const Placed& p : std::vector<Placed>{{"Step Response", 224, 20},
                                               {"F(t)", 20, 35},
                                               {"+2.0", 11, 55},
                                               {"+1.0", 11, 125},
                                               {"0", 33, 195},
                                               {"-1.0", 13, 265},
                                               {"-2.0", 13, 335}})
        EXPECT_TRUE(drawn(p)) << p;
}

// Fifteen rows share 280 px, 18.67 px each, so the rounded line distances vary between 18 and 19.
// The lower edge has no line of its own, which leaves 15 lines but 16 labels.
TEST_F(FramesTest, AirVelocityScaleFromThePeak)
{
    redraw(asGraph);
    EXPECT_EQ(horizontalLines(), (std::vector<double>{50.5, 69.5, 88.5, 106.5, 125.5, 144.5, 162.5, 181.5,
                                                      200.5, 219.5, 237.5, 256.5, 275.5, 293.5, 312.5}));
    struct Case {
        double peak;
        std::int32_t fullScale;
        Placed top;
        Placed next;
    };
    // Full scale is 15 x ASscale. A limit belongs to the smaller scale: 15 stays at 1, 60 at 4,
    // and 60.5 jumps to 8. The labels count down in steps of ASscale, hence 120, then 112.
    const std::vector<Case> cases{
        {0, 1, {"15", 24, 55}, {"14", 24, 73}},      {15, 1, {"15", 24, 55}, {"6", 31, 222}},
        {15.01, 2, {"30", 24, 55}, {"28", 24, 73}},  {60, 4, {"60", 24, 55}, {"4", 31, 316}},
        {60.5, 8, {"120", 17, 55}, {"112", 17, 73}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.peak);
        AS0 = c.peak;
        redraw(asGraph);
        EXPECT_EQ(ASscale, c.fullScale);
        EXPECT_TRUE(drawn({"m/sec", 13, 40}));
        EXPECT_TRUE(drawn(c.top));
        EXPECT_TRUE(drawn(c.next));
        EXPECT_TRUE(drawn({"0", 31, 335}));
        EXPECT_EQ(leftLabels().size(), 16u);
    }
    // NaN gives no labels and keeps the 8 chosen by the last case.
    AS0 = NAN;
    redraw(asGraph);
    EXPECT_EQ(ASscale, 8);
    EXPECT_TRUE(leftLabels().empty());
}

// The test driver in a closed and a vented box, designed as the response window does.
class DesignedFramesTest : public FramesTest {
  protected:
    // Fills the design globals for the given system; the scale steps read them, so it has to run
    // before those.
    static void design(std::int32_t system) { DesignTestDriver(system); }
};

TEST_F(DesignedFramesTest, AbsoluteAmplitudeOfTheTestDriverSitsOnTheNinetyFiveDecibelRow)
{
    for (std::int32_t system : {2, 3}) {
        design(system);
        magni = 2;
        scale = 5;
        // Computes SPL from the design. The frame picks sift from SPL, so this must come before
        // the redraw.
        SPLcal();
        redraw(ampGraph);
        // 95.999 dB SPL for 1 W at 1 m.
        EXPECT_EQ(sift, 5);
        EXPECT_EQ(leftLabels().front(), "+105");
        scale = 10;
        redraw(ampGraph);
        EXPECT_EQ(sift, 10);
        EXPECT_EQ(leftLabels().front(), "+120");
    }
}

// The driver's 100 W rating lies on the inclusive limit and therefore keeps the graph from 0.1 W
// to 100 W.
TEST_F(DesignedFramesTest, PowerFrameOfTheTestDriverTopsAtOneHundredWatts)
{
    design(2);
    redraw(pwGraph);
    EXPECT_TRUE(drawn({"100", 17, 55}));
    EXPECT_TRUE(drawn({"0.1", 20, 335}));
}

TEST_F(DesignedFramesTest, ClosedBoxImpedanceGetsTheFiftyOhmScale)
{
    design(2);
    // The motional peak lies at FC, where it is RES x (1/QMS) / (1/QMS + (FC/FS)/QA); the box
    // losses keep it far below the free-air RE + RE QMS / QES = 75 ohms.
    const double peak = RE + RE * QMS / QES * (1 / QMS) / (1 / QMS + FC / FS / QA) + PI2 * LE / 1000 * FC;
    // Checks the premise first: the 50 ohm scale holds for peaks from 25 up to just below 50. If
    // the test driver changes, these lines fail and point to the cause, not to the scale.
    ASSERT_GE(peak, 25);
    ASSERT_LT(peak, 50);
    s_Resp = "imp";
    // Scans the impedance and stores IMPscal; the frame merely looks up the labels for it.
    impOpt();
    redraw(impGraph);
    EXPECT_EQ(IMPscal, 2);
    EXPECT_EQ(leftLabels().front(), "50");
    EXPECT_TRUE(drawn({"Ohms", 13, 40}));
}

TEST_F(DesignedFramesTest, AutoScaledFramesLabelTheScaleTheirStepChose)
{
    for (std::int32_t system : {2, 3}) {
        SCOPED_TRACE(system);
        design(system);

        magni = 2;
        s_Resp = "dp";
        dpOpt();
        redraw(dpGraph);
        // Needed for the range check below: with DPscale 1 its lower bound is 0, which a peak of 0
        // would not pass.
        ASSERT_GT(DP, 0);
        EXPECT_EQ(leftLabels().front(), std::to_string(10 * DPscale));
        // The chosen scale must be the smallest that holds the peak: 45 mm needs 5, since 40 is
        // too small and 50 is enough. Scale 10 is tested apart because it takes over from 80, not
        // from 90.
        EXPECT_TRUE(DPscale == 10 ? DP > 80 : DP <= 10 * DPscale && DP > 10 * (DPscale - 1));

        s_Resp = "gd";
        gdOpt();
        redraw(gdGraph);
        // Eleven labels mean that gdOpt stored one of the five values the frame knows; any other
        // would give none.
        EXPECT_EQ(leftLabels().size(), 11u) << GDscl;

        // The shortest window that holds 1.75 periods of sqrt(FS x FPK).
        s_Resp = "st";
        redraw(StepGraph);
        const double fm = std::sqrt(FS * FPK);
        // The windows run from long to short and the last one that fits wins, which is the
        // shortest. 200 is kept when none fits. A mean of 44.7 Hz fits 50 ms (2236) but not 25 ms
        // (1118), so it gives 50.
        double window = 200;
        for (double w : {100.0, 50.0, 25.0, 10.0, 5.0, 2.5, 1.0})
            if (fm * w >= 1750)
                window = w;
        EXPECT_EQ(CursorScale, window);
        EXPECT_EQ(timeScale, 100 / window);
        EXPECT_EQ(textsAt(347).size(), 7u);
    }
    // Runs after the loop on purpose: the vented box, designed last, is still loaded, and the air
    // velocity needs a vent.
    s_Resp = "as";
    asDispOpt();
    redraw(asGraph);
    ASSERT_GT(AS0, 0);
    EXPECT_EQ(leftLabels().front(), std::to_string(15 * ASscale));
}

} // namespace
} // namespace orvanta::test
