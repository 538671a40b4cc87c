/*
 * These tests follow the Default Parameters window from the start-up timer to the change to System
 * Select or to quitting. Timers are fired by hand, so no test depends on the real 1.2 s delay.
 * Drawing is checked in two ways: through the calls DrawingRecorder captured, for exact texts and
 * positions, and through grabbed pixels, for what really shows. Driver values are changed through
 * the shared variables, and the moment of the change decides what a test proves.
 */
#include "tests/dialogs/DialogsTestSupport.h"
#include "tests/platform/PlatformTestMain.h"

#include "model/DocumentState.h"
#include "model/DriverParameters.h"
#include "platform/Drawing.h"
#include "platform/Menus.h"
#include "platform/PrefsStore.h"
#include "shell/InterfaceState.h"
#include "shell/Prefs.h"

#include <QFile>
#include <QImage>
#include <QSettings>

#include <functional>

#include <set>
#include <string>
#include <vector>

using namespace orvanta;
namespace seam = orvanta::platform::test;

namespace {

class DefaultParametersTest : public orvanta::testing::DialogTest {
  protected:
    // The texts drawn into window 8, in order.
    static std::vector<DrawCall> ListingCalls()
    {
        std::vector<DrawCall> texts;
        // Other kinds of call and other windows are left out, because the listing test pairs
        // labels with values by their index.
        for (const DrawCall& call : DrawingRecorder::calls())
            if (call.kind == DrawCall::Kind::Text && call.window == DefaultParametersWindow)
                texts.push_back(call);
        return texts;
    }

    static QImage Content()
    {
        // Waiting Qt events are handled first, so that paints still in the queue are in the
        // picture.
        QCoreApplication::processEvents();
        return seam::content(DefaultParametersWindow)->grab().toImage();
    }

    // Dark pixels in the columns from x on, above the buttons' placard.
    static int InkRightOf(const QImage& image, int x)
    {
        int ink = 0;
        for (int y = 0; y < 295; ++y)
            for (int i = x; i < image.width(); ++i)
                if (qGray(image.pixel(i, y)) < 128)
                    ++ink;
        return ink;
    }
};

TEST_F(DefaultParametersTest, StartUpTimerListsTheTestDriver)
{
    Start();
    // Recording starts after Start, so it holds only what firing the timer draws.
    DrawingRecorder::start();
    seam::firePendingTimers();
    DrawingRecorder::stop();

    // An assertion that ends the test, because the title and bounds checks below need the window.
    ASSERT_TRUE(FindWindowByNumber(DefaultParametersWindow));
    EXPECT_FALSE(FindWindowByNumber(ResponseWindow));
    EXPECT_EQ(OpenWndNum, DefaultParametersWindow);
    EXPECT_EQ(AppClickOpnFlag, 1);
    EXPECT_EQ(CopyWindowTitleAsCFString(FindWindowByNumber(DefaultParametersWindow)).utf8(),
              "Orvanta Default Parameters");
    EXPECT_EQ(GetWindowBounds(FindWindowByNumber(DefaultParametersWindow), WindowRegion::Content).right -
                  GetWindowBounds(FindWindowByNumber(DefaultParametersWindow), WindowRegion::Content).left,
              270);
    // The no-design bar.
    EXPECT_FALSE(MenuEnabled(kFileMenu));
    EXPECT_FALSE(MenuEnabled(kResponseMenu));
    EXPECT_FALSE(ItemEnabled(kMiscMenu, 1));

    // Label and value of each line; the values as the templates write the test driver's numbers.
    const std::vector<std::pair<std::string, std::string>> lines = {
        {"Model Name = ", "Test20-04"},      {"Freq Range = ", "N/A"},
        {"Dia        = ", "  20.000 cm"},    {"Fs         = ", "  50.000 Hz"},
        {"Vas        = ", " 100.000 Liter"}, {"Qts        = ", "   0.400"},
        {"Qes        = ", "   0.435"},       {"Qms        = ", "   5.000"},
        {"Effi       = ", "   2.501 %"},     {"Re         = ", "   6.000 Ohm"},
        {"Pemax      = ", " 100.000 Watt"},  {"Sd         = ", " 200.000 cm^2"},
        {"Xmax       = ", "   5.000 mm"},    {"Vd         = ", " 100.000 cm^3"},
        {"Le         = ", "   1.000 mH"},
    };
    const std::vector<DrawCall> texts = ListingCalls();
    // Fifteen lines with separate label and value make 30 texts. The test must stop on another
    // count, since the loop reads entries 2n and 2n + 1.
    ASSERT_EQ(texts.size(), 2 * lines.size());
    // The first line sits on the second baseline, so its y is two line heights.
    const double lineHeight = texts[0].y / 2;
    EXPECT_GT(lineHeight, 13);
    EXPECT_LT(lineHeight, 20);
    const double labelWidth = texts[1].x - texts[0].x;
    for (std::size_t n = 0; n < lines.size(); ++n) {
        const DrawCall& label = texts[2 * n];
        const DrawCall& value = texts[2 * n + 1];
        SCOPED_TRACE(lines[n].first);
        EXPECT_EQ(label.text, lines[n].first);
        EXPECT_EQ(value.text, lines[n].second);
        EXPECT_EQ(label.fontName, "Monaco");
        EXPECT_EQ(label.fontSize, 13);
        // One column for the labels at four digit widths (a label is thirteen of them), one for
        // the values; line n + 2 on baseline (n + 2) x the line height.
        EXPECT_DOUBLE_EQ(label.x, texts[0].x);
        EXPECT_NEAR(label.x, 4 * labelWidth / 13, 1e-9);
        EXPECT_DOUBLE_EQ(value.x - label.x, labelWidth);
        EXPECT_DOUBLE_EQ(label.y, double(n + 2) * lineHeight);
        EXPECT_EQ(value.y, label.y);
    }
    // The last line has n = 14 and sits on baseline 16, so this holds only for a line height below
    // about 18.4.
    EXPECT_LT(texts.back().y, 295); // above the placard
}

TEST_F(DefaultParametersTest, ValuesTooLongForTheirTemplateShowQuestionMarks)
{
    Start();
    // The values are set between Start, which loads the test driver, and the timer, which lists
    // them. Each has one digit too many before the point: five where the template takes four, four
    // where it takes three, and three where it takes two.
    VAS2 = 12345;
    DIA2 = 1234;
    QTS2 = 123;
    DrawingRecorder::start();
    seam::firePendingTimers();
    DrawingRecorder::stop();
    // A set is enough here, since only the presence of the texts matters and not their order.
    std::set<std::string> values;
    for (const DrawCall& call : ListingCalls())
        values.insert(call.text);
    EXPECT_TRUE(values.count("????.??? Liter"));
    EXPECT_TRUE(values.count(" ???.??? cm"));
    EXPECT_TRUE(values.count("  ??.???"));
}

TEST_F(DefaultParametersTest, ListingFitsTheWindowAndStaysThroughExposes)
{
    StartToDefaultParameters();
    const QImage first = Content();
    EXPECT_EQ(first.width(), 270);
    EXPECT_GT(InkRightOf(first, 0), 500) << "no listing drawn";
    // The last four columns, 266 to 269, must hold no dark pixel; text reaching them would be cut
    // off at the edge.
    EXPECT_EQ(InkRightOf(first, 266), 0) << "a line runs off the window";

    // Hidden and shown again, as when another window covered it: the listing is still there.
    QWidget* window = seam::window(DefaultParametersWindow);
    window->hide();
    QCoreApplication::processEvents();
    window->show();
    seam::content(DefaultParametersWindow)->repaint();
    // The pictures must match pixel for pixel, so the listing has to be painted again on each
    // expose and not just once at opening.
    EXPECT_EQ(Content(), first);
    Grab(DefaultParametersWindow, "default_parameters");
}

TEST_F(DefaultParametersTest, OkReturnAndEnterStartTheDesignInSystemSelect)
{
    // Each way out closes the window, so every round starts the program afresh and resets it at
    // the end.
    const std::function<void()> ways[] = {
        [] { EXPECT_EQ(Hit(DefaultParametersWindow, 100), noErr); },
        [] { EXPECT_EQ(Key(DefaultParametersWindow, CharCode::Return), noErr); },
        [] { EXPECT_EQ(Key(DefaultParametersWindow, CharCode::Enter), noErr); },
    };
    for (const auto& ok : ways) {
        StartToDefaultParameters();
        // The base set is changed while the window is already open. The checks on QTS and s_SP
        // below therefore pass only if leaving copies the values as they are then.
        QTS2 = 0.5;
        s_SP2 = "Other";
        ok();
        EXPECT_FALSE(FindWindowByNumber(DefaultParametersWindow));
        ASSERT_TRUE(FindWindowByNumber(SystemSelectWindow));
        EXPECT_EQ(OpenWndNum, SystemSelectWindow);
        // The working set is the listed base set.
        EXPECT_EQ(QTS, 0.5);
        EXPECT_EQ(s_SP, PString("Other"));
        // The System Select bar: File and Help, no design commands.
        EXPECT_TRUE(MenuEnabled(kFileMenu));
        EXPECT_FALSE(ItemEnabled(kFileMenu, 1));
        EXPECT_TRUE(MenuEnabled(kHelpMenu));
        EXPECT_FALSE(MenuEnabled(kResponseMenu));
        Reset();
    }
}

TEST_F(DefaultParametersTest, QuitEndsAtOnceWithoutSavingAndTheWindowHasNoCloseBox)
{
    StartToDefaultParameters();
    // Neither the window manager's close nor Escape ends the window.
    seam::window(DefaultParametersWindow)->close();
    // The result of the key is not checked, only that the window is still there afterwards.
    Key(DefaultParametersWindow, CharCode::Escape);
    EXPECT_TRUE(FindWindowByNumber(DefaultParametersWindow));

    // A changed preference gives quitting something it could have saved; the last check then shows
    // that the file has no such entry.
    BoundsCheck = 1;
    EXPECT_EQ(Hit(DefaultParametersWindow, 101), noErr);
    EXPECT_EQ(exitStatus, 0);
    EXPECT_FALSE(QSettings(PrefsFilePath(), QSettings::IniFormat).contains(QStringLiteral("BoundsCheck")));
}

} // namespace
