#include "platform/Drawing.h"
#include "platform/DrawingTarget.h"
#include "platform/Windows.h"

#include "tests/platform/PlatformTestMain.h"

#include <QImage>
#include <QWidget>

#include <gtest/gtest.h>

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
}

} // namespace
} // namespace orvanta
