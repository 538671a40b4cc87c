// The windows' images at a device pixel ratio of 2, where a picture made at another size or ratio
// and then fitted would show.
#define ORVANTA_OWN_MAIN

#include "platform/Drawing.h"
#include "platform/DrawingTarget.h"
#include "platform/PaintBands.h"
#include "platform/Windows.h"

#include "tests/platform/PlatformTestMain.h"

#include <QByteArray>
#include <QImage>
#include <QPainter>
#include <QWidget>
#include <QtGlobal>

#include <gtest/gtest.h>

namespace orvanta {
namespace {

namespace test = platform::test;

constexpr int kWindow = SystemSelectWindow;

DrawCall TextCall(int window)
{
    DrawCall text;
    text.kind = DrawCall::Kind::Text;
    text.window = window;
    text.x = 20;
    text.y = 30;
    text.text = "Model Name =";
    text.fontName = "Monaco";
    text.fontSize = 13;
    return text;
}

// The first drawing on a new window lands on an image of the content's size at the window's
// ratio, as sharp as the same drawing made again later; a closed window's image goes with it.
TEST(Drawing, AWindowsImageIsMadeAtItsContentsSizeAndRatioAndGoesWithTheWindow)
{
    OpenWindow(kWindow, {.title = "Select", .content = RectLTRB(100, 100, 400, 300)});
    QWidget* content = test::content(kWindow);
    ASSERT_EQ(content->devicePixelRatioF(), 2);

    paintDrawCall(TextCall(kWindow));
    const QImage first = backingImage(kWindow).copy();
    EXPECT_EQ(first.size(), QSize(600, 400));
    EXPECT_EQ(first.devicePixelRatio(), 2);

    eraseBackingRect(kWindow, {0, 0, 300, 200});
    paintDrawCall(TextCall(kWindow));
    EXPECT_EQ(backingImage(kWindow), first);

    CloseWindow(kWindow);
    const QImage& after = backingImage(kWindow);
    EXPECT_EQ(after.size(), QSize(540, 690));
    EXPECT_EQ(after.pixel(40, 25), qRgb(255, 255, 255));
}

// Grown in width and height, the image keeps every pixel where it was and is white beyond; shrunk
// and grown back within its largest size, the part the smaller size hid comes back white.
TEST(Drawing, AGrownImageKeepsItsPixelsInPlaceAndIsWhiteBeyond)
{
    constexpr int kLayer = 9001;
    resizeBackingImage(kLayer, QSize(50, 40), 2);
    QImage& image = backingImage(kLayer);
    for (int y = 0; y < 80; ++y)
        for (int x = 0; x < 100; ++x)
            image.setPixel(x, y, qRgb(x, y, (x * y) % 256));
    const QImage before = image.copy();

    resizeBackingImage(kLayer, QSize(120, 70), 2);
    const QImage& grown = backingImage(kLayer);
    ASSERT_EQ(grown.size(), QSize(240, 140));
    EXPECT_EQ(grown.copy(0, 0, 100, 80), before);
    for (const QPoint p : {QPoint(100, 0), QPoint(239, 79), QPoint(0, 80), QPoint(239, 139)})
        EXPECT_EQ(grown.pixel(p), qRgb(255, 255, 255)) << p.x() << "," << p.y();

    resizeBackingImage(kLayer, QSize(30, 20), 2);
    resizeBackingImage(kLayer, QSize(120, 70), 2);
    const QImage& again = backingImage(kLayer);
    EXPECT_EQ(again.copy(0, 0, 60, 40), before.copy(0, 0, 60, 40));
    EXPECT_EQ(again.pixel(60, 0), qRgb(255, 255, 255));
    EXPECT_EQ(again.pixel(0, 40), qRgb(255, 255, 255));
    discardBackingImage(kLayer);
}

// A picture drawn band by band, as tall pictures are to keep Qt's thread pool asleep, has the
// pixels of the same picture drawn in one pass, stretched or not, at every screen scale and
// inside a clip of the painter's own.
TEST(Drawing, APictureDrawnInBandsIsTheSameAsInOnePass)
{
    QImage picture(61, 317, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, qRgba(x * 4, y % 256, (x * y) % 256, 255));
    const QRectF targets[] = {QRectF(3, 5, 61, 317), QRectF(2.5, 4.25, 80.5, 401.75)};
    for (const qreal scale : {1.0, 1.25, 1.5, 2.0, 3.0})
        for (const QRectF& target : targets)
            for (const bool clipped : {false, true}) {
                const auto draw = [&](bool banded) {
                    QImage image(QSize(100, 420) * scale, QImage::Format_RGB32);
                    image.setDevicePixelRatio(scale);
                    image.fill(Qt::white);
                    QPainter painter(&image);
                    painter.setRenderHint(QPainter::SmoothPixmapTransform);
                    if (clipped)
                        painter.setClipRect(QRectF(10.5, 20.5, 50, 300));
                    if (banded)
                        platform::paintInDeviceBands(painter, target,
                                                     [&] { painter.drawImage(target, picture); });
                    else
                        painter.drawImage(target, picture);
                    EXPECT_EQ(painter.hasClipping(), clipped) << "the painter's own clip is back";
                    return image;
                };
                EXPECT_TRUE(draw(true) == draw(false))
                    << "at scale " << scale << ", into " << target.width() << " x " << target.height()
                    << (clipped ? ", clipped" : "");
            }
}

} // namespace
} // namespace orvanta

int main(int argc, char** argv)
{
    qputenv("QT_SCALE_FACTOR", QByteArrayLiteral("2"));
    return orvanta::testing::RunPlatformTests(argc, argv);
}
