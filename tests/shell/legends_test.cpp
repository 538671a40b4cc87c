#include "ResponseWindowTestSupport.h"

#include "graphs/CurvePens.h"
#include "graphs/ResponsePlot.h"
#include "graphs/SharedShellState.h"
#include "model/ResponseKind.h"
#include "model/ResponseView.h"
#include "model/SharedDefaults.h"
#include "platform/Bundle.h"

#include <QImage>
#include <QLabel>
#include <QTest>
#include <QToolButton>
#include <QWindow>

#include <string>
#include <vector>

namespace {

using namespace orvanta;
using orvanta::test::ResponseWindowTest;

class LegendsTest : public ResponseWindowTest {
  protected:
    static void Show(const char* kind, int dispValue = 1, int magniValue = 1)
    {
        s_Resp = kind;
        disp = dispValue;
        magni = magniValue;
        ReDispResposeWnd();
    }

    static std::string Label(ControlNumber n)
    {
        auto* label = qobject_cast<QLabel*>(Control(n));
        return label ? label->text().toStdString() : std::string("<none>");
    }

    static std::vector<ControlNumber> Pictures()
    {
        std::vector<ControlNumber> shown;
        for (const ControlNumber n : {260, 261, 262})
            if (Control(n))
                shown.push_back(n);
        return shown;
    }

    // The colour of the readout's boxes, drawn by the click.
    static CurvePen ClickPen(ControlNumber n)
    {
        DrawingRecorder::start();
        EXPECT_EQ(Hit(n), noErr);
        DrawingRecorder::stop();
        for (const DrawCall& call : DrawingRecorder::calls())
            if (call.kind == DrawCall::Kind::Rect && call.y == 25.5)
                return {call.red, call.green, call.blue, 0};
        return {-1, -1, -1, 0};
    }

    static void ExpectPen(const CurvePen& actual, const CurvePen& expected)
    {
        EXPECT_EQ(actual.red, expected.red);
        EXPECT_EQ(actual.green, expected.green);
        EXPECT_EQ(actual.blue, expected.blue);
    }
};

// Which selectors each kind and view shows, with their labels, places and pictures.
TEST_F(LegendsTest, SelectorsPerKindAndView)
{
    OpenDesign(3);
    const struct {
        const char* kind;
        int disp;
        int magni;
        std::vector<ControlNumber> pictures;
        std::vector<std::string> labels;
        int firstLeft;
    } cases[] = {
        {"amp", 1, 1, {260, 261, 262}, {"Total", "Box Only", "Filter"}, 45},
        {"amp", 2, 1, {260, 261}, {"Total", "Infinit Baffle"}, 45},
        {"pw", 1, 1, {260, 261}, {"Total", "Box Only"}, 45},
        {"dp", 1, 1, {260, 261, 262}, {"Total", "Box Only", "Filter"}, 45},
        {"dp", 1, 2, {260, 261}, {"Total", "Box Only"}, 45},
        {"ph", 1, 1, {260, 261, 262}, {"Total", "Box Only", "Filter"}, 45},
        {"gd", 1, 1, {260, 261, 262}, {"Total", "Box Only", "Filter"}, 45},
        {"st", 1, 1, {260, 261, 262}, {"Total", "Box Only", "Filter"}, 45},
        {"nq", 1, 1, {260, 261, 262}, {"Total", "Box", "Filter"}, 130},
        {"imp", 1, 1, {}, {}, 0},
        {"as", 1, 1, {}, {}, 0},
        {"sys", 1, 1, {}, {}, 0},
        {"vent", 1, 1, {}, {}, 0},
        {"filetr", 1, 1, {}, {}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " disp " + std::to_string(c.disp) + " magni " +
                     std::to_string(c.magni));
        Show(c.kind, c.disp, c.magni);
        EXPECT_EQ(Pictures(), c.pictures);
        std::vector<std::string> labels;
        for (const ControlNumber n : {71, 72, 73})
            if (Control(n))
                labels.push_back(Label(n));
        EXPECT_EQ(labels, c.labels);
        for (const ControlNumber n : c.pictures) {
            auto* picture = qobject_cast<QLabel*>(Control(n));
            ASSERT_NE(picture, nullptr);
            EXPECT_FALSE(picture->pixmap().isNull()) << n << " has its pen picture";
            EXPECT_EQ(picture->geometry().size(), QSize(50, 16));
            EXPECT_EQ(picture->geometry().top(), 352);
        }
        if (!c.pictures.empty()) {
            EXPECT_EQ(Control(260)->geometry().left(), c.firstLeft);
        }
        // The triangle on every graph, none on the views.
        const bool view =
            s_Resp == PString("sys") || s_Resp == PString("vent") || s_Resp == PString("filetr");
        EXPECT_EQ(Control(263) == nullptr, view);
    }
    // The comparison takes the box's selector in place: its picture changes with the curve.
    const auto pictureIs = [](const char* image) {
        auto* picture = qobject_cast<QLabel*>(Control(261));
        const QImage expected(QString::fromStdString(ResourcesDirectory()) + "/Images/" + image);
        return picture && !expected.isNull() &&
               picture->pixmap().toImage().convertToFormat(QImage::Format_ARGB32) ==
                   expected.convertToFormat(QImage::Format_ARGB32);
    };
    Show("amp", 2);
    EXPECT_TRUE(pictureIs("PurpleThinBtn.png"));
    Show("amp", 1);
    EXPECT_TRUE(pictureIs("GreenThinBtn.png"));
    ASSERT_TRUE(platform::test::helpTag(ResponseWindow, 72));
    EXPECT_EQ(platform::test::helpTag(ResponseWindow, 72)->text, "Box Only Response");
    EXPECT_EQ(platform::test::helpTag(ResponseWindow, 72)->side, 'B');
}

// With the readout open a click on a picture chooses the curve the readout follows, and the
// readout is drawn again in its colour; the comparison curve is purple.
TEST_F(LegendsTest, ClickChoosesTheFollowedCurve)
{
    OpenDesign(3);
    Show("amp");
    ASSERT_EQ(Key(EventKind::RawKeyDown, CharCode::OptionD, Modifier::Option), noErr);
    ASSERT_EQ(Mouse(EventKind::MouseMoved, 200, 200), noErr);
    ExpectPen(ClickPen(262), FilterPen);
    EXPECT_EQ(RespNum, 3);
    ExpectPen(ClickPen(261), BoxPen);
    EXPECT_EQ(RespNum, 2);
    ExpectPen(ClickPen(260), TotalPen);
    EXPECT_EQ(RespNum, 1);

    Show("amp", 2);
    ExpectPen(ClickPen(261), ComparisonPen);
    EXPECT_EQ(RespNum, 2);

    // A curve the graph does not draw is not followed: the total stands in.
    Show("dp", 1, 1);
    ExpectPen(ClickPen(262), FilterPen);
    Show("dp", 1, 2);
    DrawingRecorder::start();
    ASSERT_EQ(Mouse(EventKind::MouseMoved, 200, 200), noErr);
    DrawingRecorder::stop();
    bool orange = false;
    for (const DrawCall& call : DrawingRecorder::calls())
        orange |= call.kind == DrawCall::Kind::Rect && call.y == 25.5 && call.red == TotalPen.red &&
                  call.green == TotalPen.green;
    EXPECT_TRUE(orange);
    for (const DrawCall& call : DrawingRecorder::calls())
        if (call.kind == DrawCall::Kind::Text && call.y == 39 && call.text.find("Hz") == std::string::npos) {
            EXPECT_NE(call.text.find("mm"), std::string::npos) << call.text;
        }

    // On the Nyquist view the click draws the diagram and the dot of the chosen curve.
    Show("nq");
    DrawingRecorder::start();
    EXPECT_EQ(Hit(261), noErr);
    DrawingRecorder::stop();
    bool greenDot = false;
    for (const DrawCall& call : DrawingRecorder::calls())
        greenDot |= call.kind == DrawCall::Kind::Oval && call.radius == 4 && call.green == 1;
    EXPECT_TRUE(greenDot);
}

// With the readout closed a click still takes the curve, but draws nothing; the pictures do not
// track then, and the pointer does not turn into a hand over them.
TEST_F(LegendsTest, ClickWithTheReadoutClosed)
{
    OpenDesign(2);
    Show("amp");
    ASSERT_EQ(DetailTriBtn, 0);
    DrawingRecorder::start();
    EXPECT_EQ(Hit(262), noErr);
    DrawingRecorder::stop();
    EXPECT_EQ(RespNum, 3);
    EXPECT_TRUE(DrawingRecorder::calls().empty());
    EXPECT_EQ(ControlPictureProc, 305);
}

// A person's click on a picture takes its curve with the readout closed as with it open.
TEST_F(LegendsTest, ARealClickOnAPictureChoosesTheCurve)
{
    OpenDesign(2);
    Show("amp");
    QWindow* window = platform::test::window(ResponseWindow)->windowHandle();
    for (const int open : {0, 1}) {
        SCOPED_TRACE(open);
        ASSERT_EQ(DetailTriBtn, open);
        QTest::mouseClick(window, Qt::LeftButton, {},
                          platform::test::windowPoint(ResponseWindow, {360, 290}));
        EXPECT_EQ(RespNum, 3);
        QTest::mouseClick(window, Qt::LeftButton, {},
                          platform::test::windowPoint(ResponseWindow, {360, 170}));
        EXPECT_EQ(RespNum, 2);
        QTest::keyClick(window, Qt::Key_D, Qt::AltModifier);
    }
}

// The triangle's own click opens and closes the readout, and the redisplay keeps it in step.
TEST_F(LegendsTest, TriangleOpensAndClosesTheReadout)
{
    OpenDesign(1);
    Show("amp");
    auto* triangle = qobject_cast<QToolButton*>(Control(263));
    ASSERT_NE(triangle, nullptr);
    EXPECT_EQ(Control(263)->geometry(), QRect(498, 5, 14, 20));
    QTest::mouseClick(triangle, Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_EQ(DetailTriBtn, 1);
    EXPECT_EQ(ControlPictureProc, 304);
    triangle = qobject_cast<QToolButton*>(Control(263));
    ASSERT_NE(triangle, nullptr);
    EXPECT_TRUE(triangle->isChecked());
    const std::optional<platform::test::HelpTag> tag = platform::test::helpTag(ResponseWindow, 263);
    ASSERT_TRUE(tag);
    EXPECT_EQ(tag->text, "Show Response Curve Details Value.\nShortcut is Option + D key.");
    EXPECT_EQ(tag->side, 'R');

    Show("sys");
    EXPECT_EQ(Control(263), nullptr);
    Show("ph");
    ASSERT_NE(Control(263), nullptr);
    EXPECT_TRUE(qobject_cast<QToolButton*>(Control(263))->isChecked());
    QTest::mouseClick(qobject_cast<QToolButton*>(Control(263)), Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_EQ(DetailTriBtn, 0);
    EXPECT_EQ(ControlPictureProc, 305);
}

// A printed page draws the legend and the parameter block as lines and texts on the page; the
// window's legend controls stay as they were.
TEST_F(LegendsTest, PrintedPageLeavesTheControlsAlone)
{
    OpenDesign(2);
    Show("amp");
    QWidget* total = Control(260);
    ASSERT_NE(total, nullptr);
    PrintParamCheck = 1;
    DoPrint = 1;
    DrawingRecorder::start();
    ResponsePrint();
    DrawingRecorder::stop();
    DoPrint = 0;
    PrintParamCheck = 0;
    EXPECT_EQ(Control(260), total);
    EXPECT_NE(Control(262), nullptr);
    int legendLines = 0;
    bool block = false;
    for (const DrawCall& call : DrawingRecorder::calls()) {
        EXPECT_EQ(call.target, DrawCall::Target::Page);
        legendLines += call.kind == DrawCall::Kind::Line && call.y == 360 && call.y1 == 360;
        block |= call.kind == DrawCall::Kind::Text && call.text == "Box Parameters" && call.y == 530;
    }
    EXPECT_EQ(legendLines, 3);
    EXPECT_TRUE(block);
}

} // namespace
