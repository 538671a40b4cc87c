/*
 * Checks the primitives for lines, rectangles, ovals, text and bundle images, most of which take
 * their input from global variables. The fixture's helpers fill in the coordinates or the text and
 * call one primitive on the response window, while the tests set pen width, dash, fill, clipping
 * and printing themselves. Results are read back as pixels of the window or of a page image, and
 * as recorded draw calls. A draw uses up the dash and the fill setting, so the order of
 * assignments and draws matters.
 */
#include "GraphsTestSupport.h"

#include "graphs/QuartzDraw.h"
#include "platform/Bundle.h"

#include <QDir>
#include <QFile>
#include <QPainter>

#include <cmath>
#include <numbers>

namespace orvanta::test {
namespace {

// The helpers do not restore the globals they write, so a later draw that sets only some of them
// works with the values left by the one before.
class QuartzDrawTest : public DrawingTest {
  protected:
    static void line(double x0, double y0, double x1, double y1)
    {
        xx = x0;
        yy = y0;
        xx1 = x1;
        yy1 = y1;
        QuartzDrawLine(ResponseWindow);
    }
    static void rect(double left, double top, double right, double bottom)
    {
        xx = left;
        yy = top;
        xx1 = right;
        yy1 = bottom;
        QuartzDrawRect(ResponseWindow);
    }
    // The y argument is the baseline, so the ink of capitals lies above it. Font and size are
    // fixed to keep the row ranges in the tests valid.
    static void text(const char* bytes, double x, double y)
    {
        QuartzText = bytes;
        QzFontNum = 1;
        fontSize = 13;
        xx = x;
        yy = y;
        QuartzDrawText(ResponseWindow);
    }
    static int inkedRowsIn(int left, int right, int top, int bottom)
    {
        return inkedRowsIn(window(), left, right, top, bottom);
    }
    // Counts the rows with at least one inked pixel between the bounds, which are all inclusive.
    // The inner loop stops at the first hit, so a row counts once however much ink it holds.
    static int inkedRowsIn(const QImage& image, int left, int right, int top, int bottom)
    {
        int rows = 0;
        for (int y = top; y <= bottom; ++y) {
            for (int x = left; x <= right; ++x) {
                if (inked(image, x, y)) {
                    ++rows;
                    break;
                }
            }
        }
        return rows;
    }
};

TEST_F(QuartzDrawTest, LinesAreClippedToThePlotBandUnlessClippingIsOff)
{
    // A line one unit wide at y 100.5 covers exactly 100 to 101, which is pixel row 100. Whole
    // coordinates would spread it over two rows.
    line(20, 100.5, 520, 100.5);
    line(100, 340.5, 400, 340.5);
    EXPECT_FALSE(inked(30, 100));
    EXPECT_TRUE(inked(45, 100));
    EXPECT_TRUE(inked(300, 100));
    EXPECT_TRUE(inked(504, 100));
    EXPECT_FALSE(inked(506, 100));
    for (int x = 100; x <= 400; x += 50)
        EXPECT_FALSE(inked(x, 340)) << x;
    // The second line lies below the band's bottom edge at 331 and leaves no ink, yet it is still
    // recorded.
    ASSERT_EQ(calls().size(), 2u);
    EXPECT_EQ(calls()[0].clip, (DrawRect{45, 0, 505, 331}));

    // Wiped so that ink from the clipped pass cannot satisfy the checks of the unclipped one.
    backingImage(ResponseWindow).fill(Qt::white);
    ClippingFlag = 1;
    line(20, 100.5, 520, 100.5);
    line(100, 340.5, 400, 340.5);
    EXPECT_TRUE(inked(30, 100));
    EXPECT_TRUE(inked(515, 100));
    EXPECT_TRUE(inked(200, 340));
    EXPECT_FALSE(calls().back().clip.has_value());
}

TEST_F(QuartzDrawTest, TextIsNeverClipped)
{
    // The first text starts left of the band's edge at 45, the second has its baseline below the
    // edge at 331. A clip to the band would cut both.
    text("Watts", 5, 120);
    text("Watts", 300, 345);
    EXPECT_GT(inkedRowsIn(5, 44, 100, 125), 0);
    EXPECT_GT(inkedRowsIn(300, 340, 332, 350), 0);
    for (const DrawCall& call : calls())
        EXPECT_FALSE(call.clip.has_value());
}

TEST_F(QuartzDrawTest, ADashAppliesToTheNextLineOnly)
{
    DashLineType = 1;
    line(100, 60.5, 200, 60.5);
    EXPECT_EQ(DashLineType, 0);
    line(100, 80.5, 200, 80.5);
    ASSERT_EQ(calls().size(), 2u);
    EXPECT_EQ(calls()[0].dash, (std::vector<double>{1, 3}));
    EXPECT_TRUE(calls()[1].dash.empty());
    // One pixel on, three off, from the start of the line; the second line is solid.
    EXPECT_TRUE(inked(100, 60));
    EXPECT_FALSE(inked(101, 60));
    EXPECT_FALSE(inked(103, 60));
    EXPECT_TRUE(inked(104, 60));
    EXPECT_TRUE(inked(101, 80));

    // One on and one off: pixels 100 and 102 are inked, 101 stays blank.
    DashLineType = 2;
    line(100, 100.5, 200, 100.5);
    EXPECT_EQ(calls().back().dash, (std::vector<double>{1, 1}));
    EXPECT_TRUE(inked(100, 100));
    EXPECT_FALSE(inked(101, 100));
    EXPECT_TRUE(inked(102, 100));

    // A type without a pattern draws a solid line and is still reset to 0.
    DashLineType = 7;
    line(100, 120.5, 200, 120.5);
    EXPECT_TRUE(calls().back().dash.empty());
    EXPECT_EQ(DashLineType, 0);
}

TEST_F(QuartzDrawTest, DashLengthsStayInUserUnitsForThinLines)
{
    // QPen measures dash lengths in pen widths. At width 0.5 the lengths 1 and 3 would shrink to
    // half if they were handed over unscaled.
    LineW = 0.5;
    DashLineType = 1;
    QImage page(540, 690, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined contents, so it must be filled before ink can be looked for.
    page.fill(Qt::white);
    QPainter painter(&page);
    painter.scale(4, 4);
    setPrintPainter(&painter);
    DoPrint = 1;
    line(100, 60.5, 200, 60.5);
    painter.end();
    // 1 unit on and 3 off at 4 device pixels per unit.
    EXPECT_TRUE(inked(page, 401, 242));
    // Device x 406 is 101.5 in user units, inside the gap from 101 to 104. Device x 417 is 104.25,
    // inside the next dash.
    EXPECT_FALSE(inked(page, 406, 242));
    EXPECT_TRUE(inked(page, 417, 242));
}

TEST_F(QuartzDrawTest, FillResetsToFrameSoTheNextRectangleIsAnOutline)
{
    s_FrameFill = "Fill";
    rect(100, 100, 150, 150);
    EXPECT_EQ(s_FrameFill, PString("Frame"));
    // At half coordinates the left edge covers pixel column 200 alone, and the middle at 225 must
    // stay blank.
    rect(200.5, 100.5, 250.5, 150.5);
    ASSERT_EQ(calls().size(), 2u);
    EXPECT_EQ(calls()[0].paint, DrawCall::Paint::Fill);
    EXPECT_EQ(calls()[1].paint, DrawCall::Paint::Stroke);
    EXPECT_TRUE(inked(125, 125));
    EXPECT_FALSE(inked(225, 125));
    EXPECT_TRUE(inked(200, 125));

    // The comparison is exact: any other text draws nothing and still resets.
    s_FrameFill = "fill";
    rect(300, 100, 350, 150);
    EXPECT_EQ(calls().size(), 2u);
    EXPECT_FALSE(inked(325, 125));
    EXPECT_EQ(s_FrameFill, PString("Frame"));
}

TEST_F(QuartzDrawTest, WidthZeroKeepsTheDefaultWidth)
{
    struct Case {
        double lineW;
        double drawn;
    };
    // Zero and negative widths are drawn as 1, positive ones as given. Unlike the dash, the width
    // is not used up: one assignment serves all three shapes.
    for (const Case& c : {Case{0, 1}, Case{-2, 1}, Case{0.5, 0.5}, Case{2, 2}}) {
        LineW = c.lineW;
        line(100, 100, 200, 100);
        rect(100, 100, 200, 200);
        radus = 5;
        QuartzDrawOval(ResponseWindow);
        // The recording grows over all cases, so only its last three calls belong to this one.
        for (std::size_t i = calls().size() - 3; i < calls().size(); ++i)
            EXPECT_EQ(calls()[i].width, c.drawn) << c.lineW;
    }
}

TEST_F(QuartzDrawTest, TextBaselineLiesAtYyOnScreenAndOnThePage)
{
    text("HE", 100, 20);
    // Capitals stand on the baseline: ink above row 20, none below it.
    EXPECT_GT(inkedRowsIn(100, 130, 8, 19), 5);
    EXPECT_EQ(inkedRowsIn(100, 130, 21, 30), 0);

    QImage page(540, 690, QImage::Format_ARGB32_Premultiplied);
    page.fill(Qt::white);
    QPainter painter(&page);
    // Both the painter and DoPrint are set before the draw, which then goes to the page with the
    // same baseline as on screen.
    setPrintPainter(&painter);
    DoPrint = 1;
    text("HE", 100, 20);
    painter.end();
    EXPECT_GT(inkedRowsIn(page, 100, 130, 8, 19), 5);
    EXPECT_EQ(inkedRowsIn(page, 100, 130, 21, 30), 0);
    EXPECT_EQ(calls().back().target, DrawCall::Target::Page);
    EXPECT_EQ(calls().back().y, 20);
}

TEST_F(QuartzDrawTest, WhilePrintingNothingIsDrawnIntoTheWindow)
{
    DoPrint = 1;
    ClippingFlag = 1;
    line(20, 100.5, 520, 100.5);
    s_FrameFill = "Fill";
    rect(100, 100, 150, 150);
    text("Amplitude", 238, 20);
    xx = 300;
    yy = 300;
    radus = 10;
    cirBgn = -std::numbers::pi;
    cirEnd = std::numbers::pi;
    // Set again because the rectangle above has already reset it to "Frame".
    s_FrameFill = "Fill";
    QuartzDrawOval(ResponseWindow);
    ASSERT_EQ(calls().size(), 4u);
    for (const DrawCall& call : calls())
        EXPECT_EQ(call.target, DrawCall::Target::Page);
    // Every third pixel in both directions is enough to hit the filled square or the disc. ASSERT
    // stops at the first hit instead of reporting each one.
    for (int y = 0; y < window().height(); y += 3)
        for (int x = 0; x < window().width(); x += 3)
            ASSERT_FALSE(inked(x, y)) << x << "," << y;
}

TEST_F(QuartzDrawTest, FullCircleIsOutlinedOrFilled)
{
    xx = 200;
    yy = 200;
    radus = 10;
    cirBgn = -std::numbers::pi;
    cirEnd = std::numbers::pi;
    LineW = 1;
    QuartzDrawOval(ResponseWindow);
    // With radius 10 and width 1 the outline spans 209.5 to 210.5 on the right and 189.5 to 190.5
    // on the left, so it touches pixels 210 and 189.
    EXPECT_TRUE(inked(210, 200));
    EXPECT_TRUE(inked(200, 190));
    EXPECT_TRUE(inked(189, 200));
    EXPECT_FALSE(inked(200, 200));
    s_FrameFill = "Fill";
    // Only the centre moves; yy, the radius and the angles carry over from the first circle.
    xx = 300;
    QuartzDrawOval(ResponseWindow);
    EXPECT_TRUE(inked(300, 200));
    EXPECT_EQ(s_FrameFill, PString("Frame"));
}

TEST_F(QuartzDrawTest, FontsByNumberAndNothingForAnEmptyText)
{
    struct Case {
        std::int32_t number;
        const char* name;
    };
    // The numbers 0 and 9 fall back to the same font as number 1.
    for (const Case& c : {Case{1, "Lucida Grande"}, Case{2, "Monaco"}, Case{5, "Geneva"},
                          Case{8, "Helvetica Bold"}, Case{0, "Lucida Grande"}, Case{9, "Lucida Grande"}}) {
        QuartzText = "10";
        QzFontNum = c.number;
        fontSize = 12;
        QuartzDrawText(ResponseWindow);
        EXPECT_EQ(calls().back().fontName, c.name) << c.number;
        EXPECT_EQ(calls().back().fontSize, 12);
    }
    const std::size_t before = calls().size();
    QuartzText = "";
    QuartzDrawText(ResponseWindow);
    EXPECT_EQ(calls().size(), before);
}

TEST_F(QuartzDrawTest, MacRomanTextIsShown)
{
    // Byte 0xA1 is the degree sign.
    text("\xA1", 100, 100);
    // The recording keeps the original byte, not a converted character; the ink check covers the
    // painting.
    EXPECT_EQ(calls().back().text, "\xA1");
    EXPECT_GT(inkedRowsIn(98, 110, 85, 100), 0);
}

TEST_F(QuartzDrawTest, SegmentsWithANonFiniteEndAreSkipped)
{
    // One bad end drops the whole segment, and nothing is recorded. The value 1e39 is finite as a
    // double but exceeds the single precision maximum of about 3.4e38.
    ClippingFlag = 1;
    line(100, NAN, 200, 100);
    line(100, 100, INFINITY, 100);
    // Coordinates go to the painter in single precision, where this one is infinite.
    line(100, 100, 200, 1e39);
    EXPECT_TRUE(calls().empty());
    // Huge but finite ends still draw their visible part.
    line(-1e12, 150.5, 1e12, 150.5);
    EXPECT_TRUE(inked(270, 150));
}

TEST_F(QuartzDrawTest, OnePainterScopeDrawsTheSame)
{
    {
        // The inner block ends the scope before any pixel is read. Within it the dash must still
        // be used up by the first line.
        BackingPainterScope scope(ResponseWindow);
        DashLineType = 1;
        line(100, 60.5, 200, 60.5);
        line(100, 80.5, 200, 80.5);
        text("HE", 100, 120);
    }
    EXPECT_TRUE(inked(100, 60));
    EXPECT_FALSE(inked(101, 60));
    EXPECT_TRUE(inked(101, 80));
    EXPECT_GT(inkedRowsIn(100, 130, 108, 119), 5);
}

TEST_F(QuartzDrawTest, EraseAndResizeKeepTheBackgroundWhite)
{
    // Row 400 lies below the plot band. With clipping on, its line would never appear and the
    // check after the erase would prove nothing.
    ClippingFlag = 1;
    line(0, 10.5, 540, 10.5);
    line(0, 400.5, 540, 400.5);
    eraseBackingRect(ResponseWindow, DrawRect{0, 0, 540, 405});
    EXPECT_FALSE(inked(100, 10));
    EXPECT_FALSE(inked(100, 400));
    line(0, 10.5, 540, 10.5);
    // Doubling the height must keep the rows already drawn and bring up the added ones in white.
    resizeBackingImage(ResponseWindow, QSize(540, 810));
    EXPECT_EQ(window().size(), QSize(540, 810));
    EXPECT_TRUE(inked(100, 10));
    EXPECT_FALSE(inked(100, 800));
}

TEST_F(QuartzDrawTest, BundleImagesAreScaledIntoTheirRectangle)
{
    const QString folder = QString::fromStdString(ResourcesDirectory()) + "/Images";
    QDir().mkpath(folder);
    const QString path = folder + "/GraphsTestPicture.png";
    QImage picture(10, 10, QImage::Format_ARGB32);
    picture.fill(Qt::blue);
    ASSERT_TRUE(picture.save(path));

    // QuickDraw order: top, left, bottom, right.
    DrawCGImageFromBandleResource(ResponseWindow, Rect{100, 200, 150, 300}, "GraphsTestPicture.png",
                                  "Images");
    DrawCGImageFromBandleResource(ResponseWindow, Rect{200, 200, 250, 300}, "NoSuchPicture.png", "Images");
    // Removed before the checks, so a failing one cannot leave the picture in the resources
    // folder.
    QFile::remove(path);

    // Pixels near two opposite corners of the 100 by 50 target are blue, which a 10 by 10 picture
    // reaches only when stretched.
    EXPECT_EQ(window().pixelColor(201, 101), QColor(Qt::blue));
    EXPECT_EQ(window().pixelColor(298, 148), QColor(Qt::blue));
    EXPECT_FALSE(inked(199, 125));
    EXPECT_FALSE(inked(301, 125));
    EXPECT_FALSE(inked(250, 225));
    // The missing picture neither draws nor records anything, so the calls are not
    ASSERT_EQ(calls().size(), 2u);
    EXPECT_EQ(calls()[0].kind, DrawCall::Kind::Image);
    EXPECT_EQ(calls()[0].imageName, "GraphsTestPicture.png");
    EXPECT_EQ(calls()[0].imageFolder, "Images");
    EXPECT_EQ(calls()[0].x, 200);
    EXPECT_EQ(calls()[0].y, 100);
    EXPECT_EQ(calls()[0].x1, 300);
    EXPECT_EQ(calls()[0].y1, 150);
}

} // namespace
} // namespace orvanta::test
