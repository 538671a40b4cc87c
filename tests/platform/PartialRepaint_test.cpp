// A window's content repainted in parts at a screen scale of 1.25, where the content's edges fall
// inside pixels of the device: what the screen holds after each repaint is the content's whole
// image, pixel for pixel.
#define ORVANTA_OWN_MAIN

#include "platform/Drawing.h"
#include "platform/DrawingTarget.h"
#include "platform/Windows.h"

#include "tests/platform/PlatformTestMain.h"

#include <QBackingStore>
#include <QByteArray>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QImage>
#include <QWidget>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace orvanta {
namespace {

namespace test = platform::test;

DrawCall Line(double x, double y, double x1, double y1)
{
    DrawCall line;
    line.window = ResponseWindow;
    line.x = x;
    line.y = y;
    line.x1 = x1;
    line.y1 = y1;
    line.width = 3;
    return line;
}

// What Qt's own image of the window holds where the content lies.
QImage Shown(QWidget* window, QWidget* content)
{
    QPaintDevice* device = window->backingStore()->paintDevice();
    if (!device || device->devType() != QInternal::Image)
        return {};
    const qreal ratio = window->devicePixelRatioF();
    const QRect area((QPointF(content->mapTo(window, QPoint(0, 0))) * ratio).toPoint(),
                     content->size() * ratio);
    return static_cast<QImage*>(device)->copy(area).convertToFormat(QImage::Format_RGB32);
}

TEST(PartialRepaint, ASeveralPartRepaintShowsWhatAWholeRepaintShows)
{
    ASSERT_EQ(qGuiApp->devicePixelRatio(), 1.25);
    OpenWindow(ResponseWindow, {.title = "Response",
                                .content = RectLTRB(40, 60, 340, 260),
                                .attributes = std::vector<int>{WindowAttribute::Compositing}});
    QWidget* window = test::window(ResponseWindow);
    QWidget* content = test::content(ResponseWindow);
    ASSERT_NE(content, nullptr);
    // Lines that each repaint a part of their own, two or three at a time, far apart.
    const std::vector<std::vector<DrawCall>> steps = {
        {Line(10, 10, 290, 190)},
        {Line(20, 15, 60, 15), Line(200, 150, 280, 180)},
        {Line(5, 100, 5, 130), Line(150, 5, 180, 5), Line(280, 185, 295, 195)},
        {Line(100, 101, 101, 190), Line(250, 20, 251, 120)},
    };
    for (std::size_t i = 0; i < steps.size(); ++i) {
        for (const DrawCall& call : steps[i])
            paintDrawCall(call);
        QCoreApplication::processEvents();
        const QImage whole = backingImage(ResponseWindow).convertToFormat(QImage::Format_RGB32);
        const QImage shown = Shown(window, content);
        ASSERT_EQ(shown.size(), whole.size()) << i;
        EXPECT_TRUE(shown == whole) << "after step " << i;
    }
}

} // namespace
} // namespace orvanta

int main(int argc, char** argv)
{
    qputenv("QT_SCALE_FACTOR", QByteArrayLiteral("1.25"));
    return orvanta::testing::RunPlatformTests(argc, argv);
}
