#include "platform/Controls.h"
#include "platform/Drawing.h"
#include "platform/DrawingTarget.h"
#include "platform/Windows.h"

#include "tests/platform/PlatformTestMain.h"

#include <QApplication>
#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QWidget>

#include <gtest/gtest.h>

#include <string>

namespace orvanta {
namespace {

namespace test = platform::test;

// The window is as wide as its content, with the menu bar above; once drawn on, the backing
// image follows the content when the window grows, keeping what was drawn, so that nothing of
// the content is left unpainted.
TEST(Windows, TheBackingImageCoversTheContentAsTheWindowGrows)
{
    OpenWindow(ResponseWindow, {.title = "Response",
                                .content = RectLTRB(40, 60, 580, 750),
                                .attributes = std::vector<int>{WindowAttribute::Compositing}});
    QWidget* content = test::content(ResponseWindow);
    ASSERT_EQ(content->size(), QSize(540, 690));
    EXPECT_EQ(test::window(ResponseWindow)->width(), 540);
    EXPECT_EQ(test::window(ResponseWindow)->height(), 690 + content->y());
    EXPECT_GT(content->y(), 0);

    DrawCall line;
    line.window = ResponseWindow;
    line.y = line.y1 = 10.5;
    line.x1 = 540;
    paintDrawCall(line);
    const WindowRef window = FindWindowByNumber(ResponseWindow);
    const Rect bounds = GetWindowBounds(window, WindowRegion::Content);
    SetWindowContentBounds(window, RectLTRB(bounds.left, bounds.top, bounds.right, bounds.top + 810));

    ASSERT_EQ(content->size(), QSize(540, 810));
    const QImage& image = backingImage(ResponseWindow);
    ASSERT_EQ(image.size(), QSize(540, 810) * content->devicePixelRatioF());
    EXPECT_LT(qGray(image.pixel(100, 10)), 128);
    EXPECT_EQ(qGray(image.pixel(100, 800)), 255);

    // Shrunk and grown again, as a switch to the System Profile and back does: what the smaller
    // window hid comes back white, in the same rows of memory, which no switch allocates again.
    line.y = line.y1 = 800.5;
    paintDrawCall(line);
    const uchar* rows = image.constBits();
    for (const int height : {690, 810}) {
        SetWindowContentBounds(window, RectLTRB(bounds.left, bounds.top, bounds.right, bounds.top + height));
        ASSERT_EQ(backingImage(ResponseWindow).size(), QSize(540, height) * content->devicePixelRatioF());
        EXPECT_EQ(backingImage(ResponseWindow).constBits(), rows) << height;
    }
    EXPECT_LT(qGray(backingImage(ResponseWindow).pixel(100, 10)), 128);
    EXPECT_EQ(qGray(backingImage(ResponseWindow).pixel(100, 800)), 255);
}

// Bringing a window forward by its number keeps the window and its controls, whether the title
// and rectangle are left out or given empty; a close hands the output to the focused window.
TEST(Windows, APositiveNumberBringsAnOpenWindowForwardAndACloseHandsOnTheOutput)
{
    OpenWindow(-ResponseWindow, {.title = "Response",
                                 .content = RectLTRB(40, 60, 580, 750),
                                 .attributes = std::vector<int>{WindowAttribute::Compositing}});
    DefineControl(
        205, {.state = 1, .title = "Info", .rect = RectLTRB(20, 5, 80, 25), .kind = ControlKind::PushButton});
    EXPECT_EQ(CurrentOutputWindow(), ResponseWindow);
    EXPECT_FALSE(test::window(ResponseWindow)->isVisible());
    QWidget* const responseWidget = test::window(ResponseWindow);
    OpenWindow(SystemSelectWindow, {.title = "System Select", .content = RectLTRB(100, 100, 560, 400)});
    EXPECT_EQ(CurrentOutputWindow(), SystemSelectWindow);

    for (const WindowSettings& forward : {WindowSettings{}, WindowSettings{.title = "", .content = Rect{}}}) {
        SetOutputWindow(SystemSelectWindow);
        OpenWindow(ResponseWindow, forward);
        EXPECT_EQ(CurrentOutputWindow(), ResponseWindow);
        EXPECT_EQ(test::window(ResponseWindow), responseWidget);
        EXPECT_TRUE(test::window(ResponseWindow)->isVisible());
        EXPECT_EQ(CopyWindowTitleAsCFString(FindWindowByNumber(ResponseWindow)), CFString("Response"));
        EXPECT_EQ(ButtonTextString(205), PString("Info"));
    }

    QApplication::setActiveWindow(test::window(SystemSelectWindow));
    OpenWindow(-ScratchWindow, {.content = RectLTRB(0, 45, 128, 173)});
    EXPECT_EQ(CurrentOutputWindow(), ScratchWindow);
    CloseWindow(ScratchWindow);
    EXPECT_EQ(CurrentOutputWindow(), SystemSelectWindow);
    QApplication::setActiveWindow(test::window(ResponseWindow));
    CloseWindow(ResponseWindow);
    EXPECT_EQ(CurrentOutputWindow(), SystemSelectWindow) << "the window with the focus, never a closed one";
}

// A window opens at its own size wherever it is asked for, also near the end of the 16-bit range;
// where its top band with the title bar would not fit on a screen, it is centred instead.
TEST(Windows, AWindowOpensAtItsSizeAndOnAScreen)
{
    // The title bar of a window on screen, as the window system draws it.
    OpenWindow(AboutWindow, {.title = "About", .content = RectLTRB(100, 100, 200, 200)});
    const QWidget* shown = test::window(AboutWindow);
    const int title = shown->geometry().top() - shown->frameGeometry().top();
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    const QPoint centred(area.left() + (area.width() - 330) / 2,
                         area.top() + title + (area.height() - title - 525) / 2);
    const struct {
        int left, top;
        bool kept;
    } cases[] = {
        {area.left() + 100, area.top() + 50, true},
        {area.left() + 100, area.top() + title - 1, false},
        {area.right() - 200, area.top() + 50, false},
        {area.left() - 10, area.top() + 50, false},
        {area.right() + 100, area.top() + 50, false},
        {32767, 32767, false},
        {32000, 100, false},
        {-32768, -32768, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.left) + ", " + std::to_string(c.top));
        OpenWindow(PreferencesWindow, {.title = "Preferences",
                                       .content = RectLTRB(c.left, c.top, c.left + 330, c.top + 525),
                                       .windowClass = WindowClass::MovableModal});
        EXPECT_EQ(test::content(PreferencesWindow)->size(), QSize(330, 525));
        const Rect bounds = GetWindowBounds(FindWindowByNumber(PreferencesWindow), WindowRegion::Content);
        EXPECT_EQ(QPoint(bounds.left, bounds.top), c.kept ? QPoint(c.left, c.top) : centred);
        CloseWindow(PreferencesWindow);
    }
}

} // namespace
} // namespace orvanta
