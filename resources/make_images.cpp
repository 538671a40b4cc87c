// Draws the bundle's pictures: frames, arrows, enclosure and connection figures, legend pens, the
// cross-point cursor and the icon. Only their names and sizes matter to the program; run at build
// time as make_images <images folder> <resources folder>.

#include <QColor>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <cstdio>
#include <functional>

namespace {

const QColor kWood(176, 120, 64);
const QColor kCone(60, 60, 60);
const QColor kFrame(150, 150, 150);
const QColor kSelected(40, 110, 230);
const QColor kWire(30, 30, 30);

QString imagesDir;
QString resourcesDir;
int failures = 0;

void draw(const QString& path, int width, int height, const std::function<void(QPainter&)>& paint)
{
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        paint(p);
    }
    if (!image.save(path, "PNG")) {
        std::fprintf(stderr, "make_images: cannot write %s\n", qPrintable(path));
        ++failures;
    }
}

void image(const char* name, int width, int height, const std::function<void(QPainter&)>& paint)
{
    draw(imagesDir + QLatin1Char('/') + QLatin1String(name), width, height, paint);
}

// A loudspeaker seen from the side, its cone opening towards `facing` (+1 right, -1 left).
void driver(QPainter& p, QPointF centre, double size, int facing)
{
    const double magnet = size * 0.25;
    p.setPen(Qt::NoPen);
    p.setBrush(kCone);
    p.drawRect(
        QRectF(centre.x() - facing * magnet * 1.6 - magnet / 2, centre.y() - magnet / 2, magnet, magnet));
    QPolygonF cone;
    cone << QPointF(centre.x() - facing * magnet, centre.y() - magnet * 0.4)
         << QPointF(centre.x() + facing * size * 0.3, centre.y() - size / 2)
         << QPointF(centre.x() + facing * size * 0.3, centre.y() + size / 2)
         << QPointF(centre.x() - facing * magnet, centre.y() + magnet * 0.4);
    p.drawPolygon(cone);
}

void frame(QPainter& p, int width, int height, bool selected)
{
    p.setPen(QPen(selected ? kSelected : kFrame, selected ? 3 : 1));
    p.setBrush(selected ? QColor(225, 235, 255) : QColor(248, 248, 248));
    p.drawRoundedRect(QRectF(2, 2, width - 4, height - 4), 8, 8);
}

void box(QPainter& p, QRectF r)
{
    p.setPen(QPen(kWood, 4));
    p.setBrush(Qt::NoBrush);
    p.drawRect(r);
}

void arrow(QPainter& p, QRectF r, int direction)
{
    // direction: 0 left, 1 right, 2 up, 3 down
    QPolygonF shape;
    const QPointF c = r.center();
    switch (direction) {
    case 0:
        shape << QPointF(r.left(), c.y()) << r.topRight() << r.bottomRight();
        break;
    case 1:
        shape << QPointF(r.right(), c.y()) << r.topLeft() << r.bottomLeft();
        break;
    case 2:
        shape << QPointF(c.x(), r.top()) << r.bottomLeft() << r.bottomRight();
        break;
    default:
        shape << QPointF(c.x(), r.bottom()) << r.topLeft() << r.topRight();
        break;
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(70, 70, 70));
    p.drawPolygon(shape);
}

void pen(const char* name, QColor colour, double width)
{
    image(name, 50, 16, [&](QPainter& p) {
        p.setPen(QPen(colour, width, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(QPointF(4, 8), QPointF(46, 8));
    });
}

void wires(QPainter& p, const QList<QLineF>& lines)
{
    p.setPen(QPen(kWire, 1.5));
    p.drawLines(lines);
}

void vent(const char* name, bool round, bool duct)
{
    image(name, 167, 108, [&](QPainter& p) {
        box(p, QRectF(20, 10, 127, 88));
        driver(p, QPointF(34, 35), 28, -1);
        p.setPen(QPen(kWire, 1.5));
        p.setBrush(QColor(230, 230, 230));
        const double length = duct ? 45 : 6;
        const QRectF opening(20 - 3, round ? 62 : 66, length, round ? 22 : 14);
        p.drawRect(opening);
        if (round)
            p.drawEllipse(QRectF(6, 62, 8, 22));
    });
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: make_images <images folder> <resources folder>\n");
        return 2;
    }
    imagesDir = QString::fromLocal8Bit(argv[1]);
    resourcesDir = QString::fromLocal8Bit(argv[2]);
    QDir().mkpath(imagesDir);

    image("SysSelArrow.png", 18, 11, [](QPainter& p) { arrow(p, QRectF(1, 1, 16, 9), 0); });
    image("SpSelArrow.png", 18, 11, [](QPainter& p) { arrow(p, QRectF(1, 1, 16, 9), 1); });
    image("SysSelBigArrow.png", 24, 14, [](QPainter& p) { arrow(p, QRectF(1, 1, 22, 12), 1); });
    image("UpArrow.png", 17, 17, [](QPainter& p) { arrow(p, QRectF(2, 3, 13, 11), 2); });
    image("DownArrow.png", 17, 17, [](QPainter& p) { arrow(p, QRectF(2, 3, 13, 11), 3); });

    image("SysBtnUnSelect.png", 114, 149, [](QPainter& p) { frame(p, 114, 149, false); });
    image("SysBtnSelect.png", 114, 149, [](QPainter& p) { frame(p, 114, 149, true); });
    image("SpConBtnPortUnSelect.png", 114, 174, [](QPainter& p) { frame(p, 114, 174, false); });
    image("SpConBtnPortSelect.png", 114, 174, [](QPainter& p) { frame(p, 114, 174, true); });
    image("SpConBtnLandtUnSelect.png", 179, 114, [](QPainter& p) { frame(p, 179, 114, false); });
    image("SpConBtnLandtSelect.png", 179, 114, [](QPainter& p) { frame(p, 179, 114, true); });

    image("InfiniteImage.png", 34, 134, [](QPainter& p) {
        p.fillRect(QRectF(4, 0, 6, 134), kWood);
        driver(p, QPointF(16, 67), 30, 1);
    });
    image("ClosedImage.png", 84, 134, [](QPainter& p) {
        box(p, QRectF(4, 14, 76, 106));
        driver(p, QPointF(20, 55), 30, -1);
    });
    image("VentedImage.png", 84, 134, [](QPainter& p) {
        box(p, QRectF(4, 14, 76, 106));
        driver(p, QPointF(20, 50), 30, -1);
        p.fillRect(QRectF(2, 94, 30, 10), QColor(120, 80, 40));
    });

    image("SpConSingle.png", 94, 145, [](QPainter& p) {
        driver(p, QPointF(50, 72), 40, 1);
        wires(p, {QLineF(10, 40, 10, 105), QLineF(10, 40, 38, 62), QLineF(10, 105, 38, 82)});
    });
    image("SpConDualParallel.png", 94, 145, [](QPainter& p) {
        driver(p, QPointF(55, 40), 34, 1);
        driver(p, QPointF(55, 105), 34, 1);
        wires(p, {QLineF(10, 20, 10, 125), QLineF(20, 30, 20, 115), QLineF(10, 35, 45, 35),
                  QLineF(20, 45, 45, 45), QLineF(10, 100, 45, 100), QLineF(20, 110, 45, 110)});
    });
    image("SpConDualSeries.png", 94, 145, [](QPainter& p) {
        driver(p, QPointF(55, 40), 34, 1);
        driver(p, QPointF(55, 105), 34, 1);
        wires(p, {QLineF(10, 20, 10, 35), QLineF(10, 35, 45, 35), QLineF(45, 45, 30, 45),
                  QLineF(30, 45, 30, 100), QLineF(30, 100, 45, 100), QLineF(45, 110, 10, 110),
                  QLineF(10, 110, 10, 125)});
    });
    image("SpConPushPullParallel.png", 154, 102, [](QPainter& p) {
        driver(p, QPointF(45, 51), 40, 1);
        driver(p, QPointF(110, 51), 40, 1);
        wires(p, {QLineF(10, 15, 145, 15), QLineF(10, 87, 145, 87), QLineF(30, 15, 30, 45),
                  QLineF(95, 15, 95, 45), QLineF(30, 87, 30, 57), QLineF(95, 87, 95, 57)});
    });
    image("SpConPushPullSeries.png", 154, 102, [](QPainter& p) {
        driver(p, QPointF(45, 51), 40, 1);
        driver(p, QPointF(110, 51), 40, -1);
        wires(p, {QLineF(10, 15, 30, 15), QLineF(30, 15, 30, 45), QLineF(30, 57, 30, 87),
                  QLineF(30, 87, 125, 87), QLineF(125, 87, 125, 57), QLineF(125, 45, 125, 15),
                  QLineF(125, 15, 145, 15)});
    });

    vent("CircPortImage.png", true, false);
    vent("CircDuctImage.png", true, true);
    vent("RectPortImage.png", false, false);
    vent("RectDuctImage.png", false, true);

    image("FilterCircuitImage.png", 230, 148, [](QPainter& p) {
        // Input, two capacitors in series, the op-amp follower, R2 in feedback and R1 to ground.
        wires(p, {QLineF(5, 40, 25, 40), QLineF(31, 40, 62, 40), QLineF(68, 40, 140, 40),
                  QLineF(140, 40, 140, 55), QLineF(46, 40, 46, 72), QLineF(46, 96, 46, 110),
                  QLineF(46, 72, 100, 72), QLineF(126, 72, 200, 72), QLineF(140, 110, 140, 125),
                  QLineF(185, 80, 225, 80), QLineF(200, 72, 200, 80), QLineF(125, 125, 155, 125)});
        p.setPen(QPen(kWire, 2));
        p.drawLine(QLineF(25, 30, 25, 50));
        p.drawLine(QLineF(31, 30, 31, 50));
        p.drawLine(QLineF(62, 30, 62, 50));
        p.drawLine(QLineF(68, 30, 68, 50));
        p.setPen(QPen(kWire, 1.5));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(100, 66, 26, 12));
        p.drawRect(QRectF(40, 72, 12, 24));
        QPolygonF opAmp;
        opAmp << QPointF(130, 55) << QPointF(185, 80) << QPointF(130, 105);
        p.drawPolygon(opAmp);
        p.drawLine(QLineF(46, 110, 140, 110));
    });

    pen("OrangeFatBtn.png", QColor(255, 135, 0), 2.5);
    pen("GreenThinBtn.png", QColor(0, 200, 0), 1.5);
    pen("BlueThinBtn.png", QColor(0, 130, 255), 1.5);
    pen("PurpleThinBtn.png", QColor(158, 73, 161), 1.5);

    // 16 x 16 with the hot spot at (7, 7): a black cross on a white outline, open in the middle.
    image("CrossPointCursor.png", 16, 16, [](QPainter& p) {
        p.setRenderHint(QPainter::Antialiasing, false);
        const QList<QRect> arms{QRect(7, 0, 1, 6), QRect(7, 9, 1, 6), QRect(0, 7, 6, 1), QRect(9, 7, 6, 1)};
        for (const QRect& arm : arms)
            p.fillRect(arm.adjusted(-1, -1, 1, 1), Qt::white);
        for (const QRect& arm : arms)
            p.fillRect(arm, Qt::black);
    });

    draw(resourcesDir + QStringLiteral("/AppIcon.png"), 160, 160, [](QPainter& p) {
        p.setPen(QPen(QColor(40, 40, 40), 6));
        p.setBrush(QColor(235, 235, 235));
        p.drawRoundedRect(QRectF(10, 10, 140, 140), 24, 24);
        QRadialGradient cone(QPointF(80, 80), 55);
        cone.setColorAt(0, QColor(90, 90, 90));
        cone.setColorAt(1, QColor(20, 20, 20));
        p.setBrush(cone);
        p.drawEllipse(QPointF(80, 80), 55, 55);
        p.setBrush(QColor(255, 135, 0));
        p.setPen(Qt::NoPen);
        p.drawEllipse(QPointF(80, 80), 16, 16);
    });

    return failures == 0 ? 0 : 1;
}
