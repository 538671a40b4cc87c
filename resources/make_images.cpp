// Draws the bundle's pictures: frames, arrows, enclosure and connection figures, legend pens, the
// cross-point cursor and the icon. Their names and sizes matter to the program, and so does the
// place of each part that a window or view labels with texts of its own over the picture; run at
// build time as make_images <images folder> <resources folder>.

#include <QColor>
#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <algorithm>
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

// The windows lay the frame of a new choice over the old one, so an unselected frame is opaque
// wherever a selected one paints, its wide ring and rounded corners included.
void frame(QPainter& p, int width, int height, bool selected)
{
    if (!selected) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(248, 248, 248));
        p.drawRoundedRect(QRectF(-0.5, -0.5, width + 1, height + 1), 6.5, 6.5);
    }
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

// The ends of a driver's tabs, + above -, behind its magnet.
struct Tabs {
    QPointF plus;
    QPointF minus;
};

Tabs driverWithTabs(QPainter& p, QPointF centre, double size, int facing)
{
    driver(p, centre, size, facing);
    const double magnet = size * 0.25;
    const double back = centre.x() - facing * (magnet * 2.1);
    const double end = back - facing * 6;
    p.setPen(QPen(kWire, 1.5, Qt::SolidLine, Qt::FlatCap));
    const double spread = std::max(4.0, magnet * 0.5);
    const Tabs tabs{QPointF(end, centre.y() - spread), QPointF(end, centre.y() + spread)};
    p.drawLine(QPointF(back, tabs.plus.y()), tabs.plus);
    p.drawLine(QPointF(back, tabs.minus.y()), tabs.minus);
    return tabs;
}

// Open terminals with their signs beside them.
void terminals(QPainter& p, QPointF plus, QPointF minus)
{
    p.setPen(QPen(kWire, 1.2));
    p.setBrush(Qt::white);
    p.drawEllipse(plus, 3, 3);
    p.drawEllipse(minus, 3, 3);
    p.setPen(QPen(kWire, 1.2, Qt::SolidLine, Qt::FlatCap));
    const QPointF sign(0, 9);
    p.drawLine(plus + sign + QPointF(-3, 0), plus + sign + QPointF(3, 0));
    p.drawLine(plus + sign + QPointF(0, -3), plus + sign + QPointF(0, 3));
    p.drawLine(minus - sign + QPointF(-3, 0), minus - sign + QPointF(3, 0));
}

void wires(QPainter& p, const QList<QList<QPointF>>& runs)
{
    p.setPen(QPen(kWire, 1.5, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    p.setBrush(Qt::NoBrush);
    for (const QList<QPointF>& run : runs)
        p.drawPolyline(run.data(), static_cast<int>(run.size()));
}

// Where a horizontal wire crosses a vertical one without joining it, it hops over.
void hops(QPainter& p, const QList<QPointF>& points)
{
    for (const QPointF& c : points) {
        p.save();
        p.setCompositionMode(QPainter::CompositionMode_Clear);
        p.fillRect(QRectF(c.x() - 4, c.y() - 4, 8, 8), Qt::transparent);
        p.restore();
        p.setPen(QPen(kWire, 1.5, Qt::SolidLine, Qt::FlatCap));
        p.setBrush(Qt::NoBrush);
        p.drawLine(QPointF(c.x(), c.y() - 4), QPointF(c.x(), c.y() + 4));
        p.drawLine(QPointF(c.x() - 4, c.y()), QPointF(c.x() - 3, c.y()));
        p.drawLine(QPointF(c.x() + 3, c.y()), QPointF(c.x() + 4, c.y()));
        p.drawArc(QRectF(c.x() - 3, c.y() - 3, 6, 6), 0, 180 * 16);
    }
}

void dots(QPainter& p, const QList<QPointF>& points)
{
    p.setPen(Qt::NoPen);
    p.setBrush(kWire);
    for (const QPointF& point : points)
        p.drawEllipse(point, 2.2, 2.2);
}

// A dimension between two points with end ticks across it, and its name beside it.
void dimension(QPainter& p, QPointF a, QPointF b, const QString& name, QPointF label)
{
    p.setPen(QPen(kWire, 0.8, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(a, b);
    const bool horizontal = a.y() == b.y();
    const QPointF tick = horizontal ? QPointF(0, 3) : QPointF(3, 0);
    p.drawLine(a - tick, a + tick);
    p.drawLine(b - tick, b + tick);
    QFont font(QStringLiteral("Sans"));
    font.setPixelSize(10);
    p.setFont(font);
    p.drawText(label, name);
}

// The vent figures: on the left the box cut open from the side, the driver and the vent in the
// front baffle, a port as long as the baffle is thick or a duct reaching into the box; on the
// right the baffle seen from the front with the vent's opening and its sizes.
void vent(const char* name, bool round, bool duct)
{
    image(name, 167, 108, [&](QPainter& p) {
        const double opening = round ? 16 : 12;
        const double top = 74 - opening / 2;
        const double bottom = 74 + opening / 2;
        const double baffle = 14;
        const double end = duct ? 60 : baffle;

        box(p, QRectF(8, 8, 82, 92));
        p.fillRect(QRectF(6, 6, baffle - 6 + 2, 96), kWood);
        p.save();
        p.setCompositionMode(QPainter::CompositionMode_Clear);
        p.fillRect(QRectF(4, top, baffle - 2, opening), Qt::transparent);
        p.restore();
        driver(p, QPointF(24, 34), 28, -1);
        p.setPen(QPen(kWire, 1.5, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(QPointF(6, top), QPointF(end, top));
        p.drawLine(QPointF(6, bottom), QPointF(end, bottom));
        // The length above the vent, clear of the box's bottom wall.
        if (duct)
            dimension(p, QPointF(6, top - 7), QPointF(end, top - 7), QStringLiteral("Lv"),
                      QPointF((6 + end) / 2 - 6, top - 11));
        else
            dimension(p, QPointF(6, top - 7), QPointF(end, top - 7), QStringLiteral("Lv"),
                      QPointF(end + 4, top - 3));

        // The front: the driver's rim and dust cap, and the opening with its sizes.
        const QRectF front(100, 8, 62, 92);
        p.setPen(QPen(kWood, 2));
        p.setBrush(QColor(250, 244, 236));
        p.drawRect(front);
        p.setPen(QPen(kCone, 1.5));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(131, 32), 15, 15);
        p.drawEllipse(QPointF(131, 32), 5, 5);
        p.setPen(QPen(kWire, 1.5));
        p.setBrush(QColor(230, 230, 230));
        if (round) {
            p.drawEllipse(QPointF(131, 74), opening / 2, opening / 2);
            dimension(p, QPointF(123, 58), QPointF(139, 58), QStringLiteral("Dv"), QPointF(124, 52));
        } else {
            const QRectF hole(116, top, 30, opening);
            p.drawRect(hole);
            dimension(p, QPointF(116, 61), QPointF(146, 61), QStringLiteral("Wv"), QPointF(124, 55));
            dimension(p, QPointF(111, top), QPointF(111, bottom), QStringLiteral("Hv"),
                      QPointF(103, bottom + 12));
        }
    });
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: make_images <images folder> <resources folder>\n");
        return 2;
    }
    // The vent figures name their sizes, and text needs a GUI application; no display is needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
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

    // The system profile writes the parameter names over these figures (in the box's left half,
    // and left of the baffle), so the drivers sit on the right and the baffle clears the names.
    image("InfiniteImage.png", 34, 134, [](QPainter& p) {
        p.fillRect(QRectF(15, 0, 5, 134), kWood);
        driver(p, QPointF(23, 67), 30, 1);
    });
    image("ClosedImage.png", 84, 134, [](QPainter& p) {
        box(p, QRectF(4, 14, 76, 106));
        driver(p, QPointF(72, 50), 30, 1);
    });
    // The port runs in through the front below the driver, with room under it for the name "Vent".
    image("VentedImage.png", 84, 134, [](QPainter& p) {
        box(p, QRectF(4, 14, 76, 106));
        driver(p, QPointF(72, 46), 30, 1);
        p.setPen(QPen(kWire, 1));
        p.setBrush(QColor(230, 230, 230));
        p.drawRect(QRectF(50.5, 84.5, 31, 9));
    });

    // Connections: the amplifier's terminals on the left, + above -, wired to each driver's
    // tabs at the back of its magnet (+ above -); a dot joins wires, a plain crossing does not.
    image("SpConSingle.png", 94, 145, [](QPainter& p) {
        const Tabs d = driverWithTabs(p, QPointF(60, 72), 40, 1);
        terminals(p, QPointF(10, 30), QPointF(10, 114));
        wires(p, {{QPointF(13, 30), QPointF(22, 30), QPointF(22, d.plus.y()), d.plus},
                  {QPointF(13, 114), QPointF(30, 114), QPointF(30, d.minus.y()), d.minus}});
    });
    image("SpConDualParallel.png", 94, 145, [](QPainter& p) {
        const Tabs a = driverWithTabs(p, QPointF(62, 40), 34, 1);
        const Tabs b = driverWithTabs(p, QPointF(62, 105), 34, 1);
        terminals(p, QPointF(8, 14), QPointF(8, 131));
        wires(p, {{QPointF(11, 14), QPointF(18, 14), QPointF(18, b.plus.y()), b.plus},
                  {QPointF(18, a.plus.y()), a.plus},
                  {QPointF(11, 131), QPointF(28, 131), QPointF(28, a.minus.y()), a.minus},
                  {QPointF(28, b.minus.y()), b.minus}});
        dots(p, {QPointF(18, a.plus.y()), QPointF(28, b.minus.y())});
        hops(p, {QPointF(28, b.plus.y())});
    });
    image("SpConDualSeries.png", 94, 145, [](QPainter& p) {
        const Tabs a = driverWithTabs(p, QPointF(62, 40), 34, 1);
        const Tabs b = driverWithTabs(p, QPointF(62, 105), 34, 1);
        terminals(p, QPointF(8, 14), QPointF(8, 131));
        wires(p, {{QPointF(11, 14), QPointF(18, 14), QPointF(18, a.plus.y()), a.plus},
                  {a.minus, QPointF(28, a.minus.y()), QPointF(28, b.plus.y()), b.plus},
                  {b.minus, QPointF(18, b.minus.y()), QPointF(18, 131), QPointF(11, 131)}});
    });
    // Push-pull: the second driver is mounted the other way round and wired reversed, so that
    // both cones move together.
    image("SpConPushPullParallel.png", 154, 102, [](QPainter& p) {
        const Tabs a = driverWithTabs(p, QPointF(50, 51), 40, 1);
        const Tabs b = driverWithTabs(p, QPointF(102, 51), 40, -1);
        terminals(p, QPointF(8, 10), QPointF(8, 92));
        wires(p, {{QPointF(11, 10), QPointF(146, 10), QPointF(146, b.minus.y()), b.minus},
                  {QPointF(18, 10), QPointF(18, a.plus.y()), a.plus},
                  {QPointF(11, 92), QPointF(134, 92), QPointF(134, b.plus.y()), b.plus},
                  {QPointF(24, 92), QPointF(24, a.minus.y()), a.minus}});
        dots(p, {QPointF(18, 10), QPointF(24, 92)});
        hops(p, {QPointF(134, b.minus.y())});
    });
    image("SpConPushPullSeries.png", 154, 102, [](QPainter& p) {
        const Tabs a = driverWithTabs(p, QPointF(50, 51), 40, 1);
        const Tabs b = driverWithTabs(p, QPointF(102, 51), 40, -1);
        terminals(p, QPointF(8, 10), QPointF(8, 92));
        wires(p, {{QPointF(11, 10), QPointF(18, 10), QPointF(18, a.plus.y()), a.plus},
                  {a.minus, QPointF(24, a.minus.y()), QPointF(24, 80), QPointF(146, 80),
                   QPointF(146, b.minus.y()), b.minus},
                  {b.plus, QPointF(134, b.plus.y()), QPointF(134, 92), QPointF(11, 92)}});
        hops(p, {QPointF(134, 80), QPointF(134, b.minus.y())});
    });

    vent("CircPortImage.png", true, false);
    vent("CircDuctImage.png", true, true);
    vent("RectPortImage.png", false, false);
    vent("RectDuctImage.png", false, true);

    // The unity-gain high-pass section under the response window's labels, which lie over this
    // picture at fixed places: "C1" twice above the capacitors, "R1" just above the top edge,
    // "R2" left of its resistor, "OP-AMP" inside the amplifier. Lines of width 1 lie on pixel
    // centres, so that they stay sharp.
    image("FilterCircuitImage.png", 230, 148, [](QPainter& p) {
        constexpr double signal = 50.5; // input, capacitors, non-inverting input
        constexpr double output = 63.5; // amplifier output and the output terminal
        constexpr double top = 10.5;    // the wire through R1
        constexpr double nodeA = 50.5;  // between the capacitors
        constexpr double nodeB = 96.5;  // amplifier input, top of R2
        constexpr double outNode = 206.5;
        constexpr double back = 124.5; // the amplifier's inputs side
        p.setPen(QPen(kWire, 1, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
        p.setBrush(Qt::NoBrush);
        p.drawLines(QList<QLineF>{
            QLineF(9.5, signal, 28, signal), QLineF(33, signal, 67, signal), QLineF(72, signal, back, signal),
            QLineF(nodeA, signal, nodeA, top), QLineF(nodeA, top, 116, top), QLineF(141, top, outNode, top),
            QLineF(outNode, top, outNode, output), QLineF(196, output, 220.5, output),
            QLineF(nodeB, signal, nodeB, 76), QLineF(nodeB, 106, nodeB, 120.5),
            QLineF(back, 76.5, 114.5, 76.5), QLineF(114.5, 76.5, 114.5, 112.5),
            QLineF(114.5, 112.5, outNode, 112.5), QLineF(outNode, 112.5, outNode, output),
            // ground under R2
            QLineF(86.5, 120.5, 106.5, 120.5), QLineF(90.5, 124.5, 102.5, 124.5),
            QLineF(94.5, 128.5, 98.5, 128.5),
            // the amplifier's back and its input signs
            QLineF(back, 29.5, back, 97.5), QLineF(127.5, signal, 133.5, signal),
            QLineF(130.5, 47.5, 130.5, 53.5), QLineF(127.5, 76.5, 133.5, 76.5)});
        p.drawLine(QLineF(back, 29.5, 196, output));
        p.drawLine(QLineF(back, 97.5, 196, output));
        // R1 lying along the top wire, R2 standing on its node: six strokes each.
        QPolygonF r1;
        QPolygonF r2;
        for (int i = 0; i <= 6; ++i) {
            const double offset = i == 0 || i == 6 ? 0 : i % 2 ? -4 : 4;
            r1 << QPointF(116 + 25.0 * i / 6, top + offset);
            r2 << QPointF(nodeB + offset, 76 + 30.0 * i / 6);
        }
        p.drawPolyline(r1);
        p.drawPolyline(r2);
        p.drawEllipse(QPointF(6.5, signal), 3, 3);
        p.drawEllipse(QPointF(223.5, output), 3, 3);
        p.setPen(Qt::NoPen);
        p.setBrush(kWire);
        for (const QPointF dot : {QPointF(nodeA, signal), QPointF(nodeB, signal), QPointF(outNode, output)})
            p.drawEllipse(dot, 2, 2);
        // The capacitor plates, centred under their labels.
        for (const double x : {28.0, 33.0, 67.0, 72.0})
            p.fillRect(QRectF(x - 1, 41, 2, 19), kWire);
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

    // The icon, drawn on a 160-unit square: the program's own size and the desktop's 256 pixels.
    const auto icon = [](QPainter& p) {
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
    };
    draw(resourcesDir + QStringLiteral("/AppIcon.png"), 160, 160, icon);
    draw(resourcesDir + QStringLiteral("/AppIcon256.png"), 256, 256, [&icon](QPainter& p) {
        p.scale(1.6, 1.6);
        icon(p);
    });

    return failures == 0 ? 0 : 1;
}
