/*
 * Draws the profile, vent, filter circuit and legend views from the program's global variables and
 * checks the recorded drawing calls. A typical test loads a design with DesignTestDriver,
 * overrides the globals it is about, draws, and then looks calls up by their exact coordinates.
 * The globals are both the input and the mode switch, so overrides must follow DesignTestDriver,
 * and DoPrint is raised just for a draw and put back to 0. Tests that draw more than once restart
 * or clear the recorder in between, because lookups take the first match. The two parameterized
 * suites also save pictures and check that texts stay clear.
 */
#include "GraphsTestSupport.h"

#include "graphs/CircuitDisp.h"
#include "graphs/Legends.h"
#include "graphs/SystemProfile.h"
#include "graphs/VentInfo.h"
#include "platform/NumberText.h"

#include <QDir>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <string>

namespace orvanta::test {
namespace {

class ViewsTest : public DrawingTest {
  protected:
    // A view is drawn unclipped, as the dispatch draws it.
    static void Draw(void (*view)())
    {
        // The window area is wiped first, so that a picture saved afterwards shows this view alone
        // and no remains of an earlier one.
        eraseBackingRect(ResponseWindow, DrawRect{0, 0, 540, 690});
        ClippingFlag = 1;
        view();
        ClippingFlag = 0;
    }

    // Writes the top part of the window, 540 wide and as high as asked, as a PNG in the test
    // output folder. mkpath also succeeds when the folder is already there. A failed save is
    // reported with its path but does not stop the test.
    static void Save(const std::string& name, int height)
    {
        const QString dir = QStringLiteral(ORVANTA_TEST_OUTPUT_DIR "/graphs");
        QDir().mkpath(dir);
        const QString path = dir + "/" + QString::fromStdString(name) + ".png";
        EXPECT_TRUE(window().copy(0, 0, 540, height).save(path)) << path.toStdString();
    }

    // Finds the first recorded text on baseline y whose x lies from minX to maxX, both ends
    // included. Passing the same number twice asks for one exact x. The result is empty when
    // nothing matches, so callers assert on it before they dereference it.
    static std::optional<DrawCall> TextAt(double y, double minX, double maxX = 1000)
    {
        // The baseline is compared exactly, without tolerance. That works for the whole and half
        // pixel positions used here, which a double holds exactly, but a view moved by half a
        // pixel will no longer be found.
        for (const DrawCall& call : calls())
            if (call.kind == DrawCall::Kind::Text && call.y == y && call.x >= minX && call.x <= maxX)
                return call;
        return std::nullopt;
    }

    // Needs the whole text to be equal, not just a part of it, and ignores where it was drawn.
    static bool HasText(const std::string& text)
    {
        return std::any_of(calls().begin(), calls().end(), [&](const DrawCall& c) { return c.text == text; });
    }

    // Gives the image names in drawing order, so comparing the list checks the number and the
    // order of the figures as well as their names.
    static std::vector<std::string> Images()
    {
        std::vector<std::string> names;
        for (const DrawCall& call : callsOf(DrawCall::Kind::Image))
            names.push_back(call.imageName);
        return names;
    }

    // The centring rule of the value boxes, worked out here from the text.
    static double CentredX(const std::string& text)
    {
        // Each character moves the start left by 4, and a text with a decimal point starts 2
        // further right. For example " 96.4" has five characters and a point, giving 446 - 20 =
        // 426, while " 20" gives 444 - 12 = 432.
        return (text.find('.') != std::string::npos ? 446.0 : 444.0) - 4.0 * static_cast<double>(text.size());
    }
};

// Both numbers count from 1: system 1 to 3 and connection 1 to 5. The test subtracts 1 to index
// its name tables.
struct ProfileCase {
    int system;
    int connection;
};

class SystemProfileTest : public ViewsTest, public ::testing::WithParamInterface<ProfileCase> {};

// The sensitivity from the efficiency, or from the Thiele/Small parameters when none is given,
// radiated into half space.
double SensitivityOf(double efficiencyPercent, double fs, double vas, double qes)
{
    // An efficiency above zero wins and is turned from percent into a fraction. Otherwise the
    // fraction is 4π²/c³ · fs³ · Vas / Qes with c = 345 m/s; dividing by 1000 turns litres into
    // cubic metres. With 50 Hz, 100 l and 0.435 this gives about 0.0276.
    const double n0 = efficiencyPercent > 0 ? efficiencyPercent / 100
                                            : 4 * std::pow(std::numbers::pi, 2) / std::pow(345.0, 3) *
                                                  std::pow(fs, 3) * vas / 1000 / qes;
    // One watt spread over a half sphere of 1 m radius is divided by 2π, and 1e-12 W/m² is the
    // reference level of 0 dB.
    return 10 * std::log10(n0 / (1e-12 * 2 * std::numbers::pi));
}

// Each system and connection: the figures that go with them, every text readable in its place,
// and a picture for a person to look at.
TEST_P(SystemProfileTest, ShowsTheDesignWithItsFigures)
{
    const auto [system, connection] = GetParam();
    // This has to come before the draw and before the expected value, since both take the driver's
    // figures from the globals.
    DesignTestDriver(system, connection);
    s_Resp = "sys";
    Draw(SystemProfile);
    Save("system_profile_" + std::to_string(system) + "_" + std::to_string(connection), 525);
    ExpectTextsClear(calls(), QSize(540, 525));

    static const char* kSystems[] = {"InfiniteImage.png", "ClosedImage.png", "VentedImage.png"};
    static const char* kConnections[] = {"SpConSingle.png", "SpConDualParallel.png", "SpConDualSeries.png",
                                         "SpConPushPullParallel.png", "SpConPushPullSeries.png"};
    // The system figure is drawn before the connection figure, and nothing else may be drawn as an
    // image.
    EXPECT_EQ(Images(), (std::vector<std::string>{kSystems[system - 1], kConnections[connection - 1]}));
    EXPECT_EQ(HasText("Box Parameters"), system != 1);
    EXPECT_EQ(HasText("Qts"), system == 1); // the name on the figure, in the monospace face
    EXPECT_EQ(HasText("Vent"), system == 3);

    // The sensitivity row shows the driver's sensitivity for this connection with one decimal.
    const double sensitivity = SensitivityOf(EFI, FS, VAS, QES) - siftUpDwn;
    // Rounding ten times the value and dividing by ten keeps one decimal: 96.431 becomes 964 and
    // then 96.4. The text is made with the number formatter itself, so a whole result has no point
    // and CentredX then uses its other centre.
    const std::string expected = NumberToText(std::rint(10 * sensitivity) / 10).bytes();
    const std::optional<DrawCall> spl = TextAt(270, 410, 476);
    ASSERT_TRUE(spl);
    EXPECT_EQ(spl->text, expected);
    EXPECT_DOUBLE_EQ(spl->x, CentredX(expected));
}

// Lists each of the three systems with each of the five connections. A new system or connection
// also needs an entry in the image name tables of the test.
INSTANTIATE_TEST_SUITE_P(SystemsAndConnections, SystemProfileTest,
                         ::testing::Values(ProfileCase{1, 1}, ProfileCase{1, 2}, ProfileCase{1, 3},
                                           ProfileCase{1, 4}, ProfileCase{1, 5}, ProfileCase{2, 1},
                                           ProfileCase{2, 2}, ProfileCase{2, 3}, ProfileCase{2, 4},
                                           ProfileCase{2, 5}, ProfileCase{3, 1}, ProfileCase{3, 2},
                                           ProfileCase{3, 3}, ProfileCase{3, 4}, ProfileCase{3, 5}),
                         [](const ::testing::TestParamInfo<ProfileCase>& info) {
                             // The name must be unique within the suite and may hold only letters,
                             // digits and underscores, hence the joined numbers.
                             return "system" + std::to_string(info.param.system) + "_connection" +
                                    std::to_string(info.param.connection);
                         });

// The sensitivity is worked out for the draw: a stale SPL or one left from another driver never
// shows. Without an efficiency it comes from Fs, Vas and Qes (50 Hz, 100 l, 0.435: 96.431 dB).
TEST_F(ViewsTest, ProfileShowsTheCurrentSensitivity)
{
    DesignTestDriver(1);
    // Zero efficiency forces the calculation from Fs, Vas and Qes, and the impossible SPL below
    // would show up in the text if the view used it.
    EFI = 0;
    SPL = -1;
    s_Resp = "sys";
    Draw(SystemProfile);
    const std::optional<DrawCall> spl = TextAt(270, 410, 476);
    ASSERT_TRUE(spl);
    // Checks the helper itself against a fixed number, so that an error in the formula cannot hide
    // behind the comparison in the parameterized test.
    EXPECT_NEAR(SensitivityOf(0, 50, 100, 0.435), 96.431, 0.001);
    EXPECT_EQ(spl->text, " 96.4");
    EXPECT_DOUBLE_EQ(spl->x, 426);
}

// Values carry no padding zeros and sit centred by their length, the leading blank included.
TEST_F(ViewsTest, ProfileValuesAreCentredByTheirText)
{
    DesignTestDriver(1);
    LE = 0;
    QTS = 0.35;
    s_Resp = "sys";
    Draw(SystemProfile);
    // The x values follow CentredX: " 0.35" starts at 446 - 20 = 426 and " 0" at 444 - 8 = 436.
    // The zero row also shows that a value of 0 is printed, not left blank.
    const struct {
        double y;
        const char* text;
        double x;
    } rows[] = {{130, " 20", 432}, {190, " 0.35", 426}, {390, " 0", 436}};
    for (const auto& row : rows) {
        const std::optional<DrawCall> value = TextAt(row.y, 410, 476);
        ASSERT_TRUE(value) << row.text;
        EXPECT_EQ(value->text, row.text);
        EXPECT_DOUBLE_EQ(value->x, row.x) << row.text;
        EXPECT_EQ(value->fontName, "Geneva");
        EXPECT_EQ(value->fontSize, 12);
    }
}

// On paper the panels are frames only, and under a graph the box block lies 110 px lower.
TEST_F(ViewsTest, PrintedParameterBlockUnderAGraph)
{
    DesignTestDriver(2);
    s_Resp = "amp";
    DoPrint = 1;
    ClippingFlag = 1;
    PrintSystemProfile();
    DoPrint = 0;
    // One call that still went to the screen while printing would fail here.
    for (const DrawCall& call : calls())
        EXPECT_EQ(call.target, DrawCall::Target::Page);
    for (const DrawCall& rect : callsOf(DrawCall::Kind::Rect))
        EXPECT_EQ(rect.paint, DrawCall::Paint::Stroke);
    // The heading is looked up at x 200 exactly and at 530, which is its screen baseline of 420
    // plus the 110.
    const std::optional<DrawCall> heading = TextAt(530, 200, 200);
    ASSERT_TRUE(heading);
    EXPECT_EQ(heading->text, "Box Parameters");
    ASSERT_TRUE(TextAt(500.5, 410, 476));
    EXPECT_EQ(Images(), (std::vector<std::string>{"ClosedImage.png", "SpConSingle.png"}));
    const std::vector<DrawCall> images = callsOf(DrawCall::Kind::Image);
    EXPECT_EQ(images[0].y, 306 + 83);
    EXPECT_EQ(images[1].y, 289 + 334);
}

// The closed box's block: Qtc with its three decimals, Qa with two, at their baselines; the printed
// profile page keeps the screen's places, a printed graph page lowers the block by 110.
TEST_F(ViewsTest, ClosedBoxBlockOnScreenAndPaper)
{
    const struct {
        const char* kind;
        int print;
        void (*draw)();
        double heading;
    } cases[] = {
        {"sys", 0, SystemProfile, 420}, {"sys", 1, SystemProfile, 420}, {"amp", 1, PrintSystemProfile, 530}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + (c.print ? " printed" : ""));
        // Without clearing, TextAt could find a text of the previous case, as two of the cases
        // share the same baselines.
        DrawingRecorder::clear();
        DesignTestDriver(2);
        CBBoxAlin = 2; // designed from the Qtc, which the draw keeps
        QTC = 0.707;
        QA = 7;
        s_Resp = c.kind;
        DoPrint = c.print;
        Draw(c.draw);
        DoPrint = 0;
        const std::optional<DrawCall> heading = TextAt(c.heading, 200, 200);
        ASSERT_TRUE(heading);
        EXPECT_EQ(heading->text, "Box Parameters");
        // The rows are measured from the heading, so one offset serves both layouts: Qtc lies at
        // 490 or 600 and Qa at 510 or 620.
        const std::optional<DrawCall> qtc = TextAt(c.heading + 70, 410, 476);
        ASSERT_TRUE(qtc);
        EXPECT_EQ(qtc->text, " 0.707");
        EXPECT_DOUBLE_EQ(qtc->x, 422);
        const std::optional<DrawCall> qa = TextAt(c.heading + 90, 410, 476);
        ASSERT_TRUE(qa);
        EXPECT_EQ(qa->text, " 7");
        EXPECT_DOUBLE_EQ(qa->x, 436);
    }
}

// tab 1 is circular and 2 rectangular; radio 1 is a port and 2 a duct. boxes counts the value
// boxes including the one for the vent kind, and the row positions in the test are derived from
// it.
struct VentCase {
    const char* name;
    int tab;
    int radio;
    const char* image;
    int boxes;
};

class VentInfoTest : public ViewsTest, public ::testing::WithParamInterface<VentCase> {};

// Each vent kind: its figure, its rows and boxes, every text in its box.
TEST_P(VentInfoTest, ShowsTheCommittedVent)
{
    const VentCase& vent = GetParam();
    DesignTestDriver(3);
    VentTypeTab1 = vent.tab;
    CircVentRadio1 = RectVentRadio1 = vent.radio;
    // The selection without the 1 suffix is zeroed on purpose. The draw has to take over the
    // committed one, which the check on VentTypeTab afterwards confirms.
    VentTypeTab = CircVentRadio = RectVentRadio = 0;
    VB1 = 45.678;
    // The circular and rectangular sets are both filled, whichever kind is drawn, so the same
    // setup serves the four cases.
    CircVentNum1 = RectVentNum1 = 2;
    CircPortDV1 = CircDuctDV1 = 71.3;
    CircPortLV1 = 20;
    CircDuctLV1 = 183.25;
    CircPortSV1 = CircDuctSV1 = 79.86;
    RectPortWV1 = RectDuctWV1 = 120;
    RectPortHV1 = RectDuctHV1 = 33.5;
    RectPortLV1 = 20;
    RectDuctLV1 = 160.4;
    RectPortSV1 = RectDuctSV1 = 80.4;
    s_Resp = "vent";
    Draw(VentInfo);
    Save(std::string("vent_") + vent.name, 260);
    ExpectTextsClear(calls(), QSize(540, 260));

    EXPECT_EQ(VentTypeTab, vent.tab);
    EXPECT_EQ(Images(), std::vector<std::string>{vent.image});
    int boxes = 0;
    // Counts the rectangles that have the left and right edges of a value box; each match adds 1,
    // and other frames are passed over.
    for (const DrawCall& rect : callsOf(DrawCall::Kind::Rect))
        boxes += rect.x == 410.5 && rect.x1 == 476.5;
    EXPECT_EQ(boxes, vent.boxes);
    ASSERT_TRUE(TextAt(90, 423, 423));
    EXPECT_EQ(TextAt(90, 423, 423)->text, vent.radio == 1 ? "Ported" : "Ducted");
    const std::optional<DrawCall> volume = TextAt(110, 410, 476);
    ASSERT_TRUE(volume);
    EXPECT_EQ(volume->text, " 45.68");
    EXPECT_DOUBLE_EQ(volume->x, 422);
    // Rows are 20 apart from 90 down, so the last of n boxes is at 110 + 20 * (n - 2): 210 for a
    // circular vent with 7 boxes and 230 for a rectangular one with 8. The number of vents belongs
    // there.
    const std::optional<DrawCall> count = TextAt(110 + 20 * (vent.boxes - 2), 410, 476);
    ASSERT_TRUE(count);
    EXPECT_EQ(count->text, " 2");
    EXPECT_DOUBLE_EQ(count->x, 436);
    EXPECT_FALSE(TextAt(110 + 20 * (vent.boxes - 1), 410, 476)) << "a value without a box";
}

INSTANTIATE_TEST_SUITE_P(VentKinds, VentInfoTest,
                         ::testing::Values(VentCase{"circular_port", 1, 1, "CircPortImage.png", 7},
                                           VentCase{"circular_duct", 1, 2, "CircDuctImage.png", 7},
                                           VentCase{"rectangular_port", 2, 1, "RectPortImage.png", 8},
                                           VentCase{"rectangular_duct", 2, 2, "RectDuctImage.png", 8}),
                         [](const ::testing::TestParamInfo<VentCase>& info) {
                             return std::string(info.param.name);
                         });

// On paper the figure has a frame and no grey behind it.
TEST_F(ViewsTest, PrintedVentPanelIsAFrame)
{
    DesignTestDriver(3);
    DoPrint = 1;
    DrawVentBackGroundColor();
    DoPrint = 0;
    const std::vector<DrawCall> rects = callsOf(DrawCall::Kind::Rect);
    ASSERT_EQ(rects.size(), 1U);
    EXPECT_EQ(rects[0].paint, DrawCall::Paint::Stroke);
    EXPECT_EQ((DrawRect{rects[0].x, rects[0].y, rects[0].x1, rects[0].y1}), (DrawRect{15, 70, 185, 184}));
    EXPECT_EQ(rects[0].width, 0.5);
}

// The schematic with the values of the design; every label clear of the wiring.
TEST_F(ViewsTest, FilterCircuitShowsTheComponentValues)
{
    DesignTestDriver(3);
    PDB = 6;
    R1 = 4702;
    R2 = 12345;
    C1 = 0.47;
    s_Resp = "filetr";
    Draw(CircuitDisp);
    Save("filter_circuit", 405);
    ExpectTextsClear(calls(), QSize(540, 405));

    // The boxes here lie 30 to the left of those in the profile, so the same centring applies with
    // 416 and 414: " 0.47" starts at 416 - 20 = 396 and " 4702" at 414 - 20 = 394.
    const struct {
        double y;
        const char* text;
        double x;
    } rows[] = {{310, " 6", 406}, {350, " 0.47", 396}, {370, " 4702", 394}, {390, " 12345", 390}};
    for (const auto& row : rows) {
        const std::optional<DrawCall> value = TextAt(row.y, 380, 446);
        ASSERT_TRUE(value) << row.text;
        EXPECT_EQ(value->text, row.text);
        EXPECT_DOUBLE_EQ(value->x, row.x) << row.text;
    }
    PDB = 6.5;
    // Recording begins afresh, because TextAt would otherwise return the earlier " 6" at 406. The
    // text " 6.5" has four characters and a point, so it starts at 416 - 16 = 400.
    DrawingRecorder::start();
    CircuitValueDisp();
    ASSERT_TRUE(TextAt(310, 380, 446));
    EXPECT_EQ(TextAt(310, 380, 446)->x, 400);
}

// Axis-parallel lines sit on pixel centres on screen and where they are on paper.
TEST_F(ViewsTest, FilterCircuitLinesOnScreenAndPaper)
{
    // Picks one vertical line of the circuit by its two end heights and leaves x open, since x is
    // what differs between screen and paper.
    const auto back = [] {
        for (const DrawCall& line : callsOf(DrawCall::Kind::Line))
            if (line.y == 139 && line.y1 == 201)
                return std::optional<DrawCall>(line);
        return std::optional<DrawCall>();
    };
    CircuitDrawData();
    std::optional<DrawCall> line = back();
    ASSERT_TRUE(line);
    EXPECT_EQ(line->x, 155.5);
    EXPECT_EQ(line->width, 1);

    // The screen line has the same end heights and would be found first if it were still recorded.
    DrawingRecorder::clear();
    DoPrint = 1;
    CircuitDrawData();
    DoPrint = 0;
    line = back();
    ASSERT_TRUE(line);
    EXPECT_EQ(line->x, 155);
    EXPECT_EQ(line->width, 1);
}

// The printed legend: short lines in the curve pens at y 360 and black labels beside them.
TEST_F(ViewsTest, PrintedLegendsAreLinesAndLabels)
{
    // Empty lists mean that this graph has no legend at all. For "amp" the disp value decides
    // whether the box and filter curves or a single comparison curve are named.
    const struct {
        const char* code;
        int disp;
        int magni;
        std::vector<double> lineStarts;
        std::vector<std::string> labels;
    } cases[] = {
        {"amp", 1, 1, {45, 145, 265}, {"Total", "Box Only", "Filter"}},
        {"amp", 2, 1, {45, 145}, {"Total", "Infinit Baffle"}},
        {"pw", 1, 1, {45, 145}, {"Total", "Box Only"}},
        {"dp", 1, 2, {45, 145}, {"Total", "Box Only"}},
        {"nq", 1, 1, {130, 230, 325}, {"Total", "Box", "Filter"}},
        {"imp", 1, 1, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        s_Resp = c.code;
        disp = c.disp;
        magni = c.magni;
        DrawingRecorder::clear();
        DoPrint = 1;
        UnderExplanation();
        DoPrint = 0;
        std::vector<double> starts;
        for (const DrawCall& line : callsOf(DrawCall::Kind::Line)) {
            starts.push_back(line.x);
            EXPECT_EQ(line.y, 360);
            EXPECT_EQ(line.x1, line.x + 50);
            // The start was pushed just above, so a size of 1 means the first line: the total
            // curve is 2.0 wide and the others 1.2.
            EXPECT_EQ(line.width, starts.size() == 1 ? 2.0 : 1.2);
        }
        // Comparing whole lists also catches a missing, extra or reordered line, which the checks
        // inside the loop would not notice.
        EXPECT_EQ(starts, c.lineStarts);
        std::vector<std::string> labels;
        for (const DrawCall& text : callsOf(DrawCall::Kind::Text)) {
            labels.push_back(text.text);
            EXPECT_EQ(text.y, 364);
            EXPECT_EQ(text.red + text.green + text.blue, 0);
        }
        EXPECT_EQ(labels, c.labels);
    }
    s_Resp = "amp";
    disp = 2;
    DoPrint = 1;
    DrawingRecorder::clear();
    UnderExplanation();
    DoPrint = 0;
    // Index 1 is the comparison curve, drawn after the total. at() throws when there is no second
    // line, so the test fails instead of reading past the end.
    const DrawCall comparison = callsOf(DrawCall::Kind::Line).at(1);
    EXPECT_EQ(comparison.red, 0.6196);
    EXPECT_EQ(comparison.blue, 0.6314);
}

} // namespace
} // namespace orvanta::test
