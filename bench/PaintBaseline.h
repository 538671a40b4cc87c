/*
 * Sorts the recorded drawing calls by kind once, then replays them as often as a benchmark asks.
 * Construction does the costly preparation, so that painting measures little besides Qt's drawing.
 * Painting goes by kind, not by recorded order: pictures lie lowest, then shapes, lines and texts,
 * each kind in the order it was logged. The image overload and BaselineWindow both end in the
 * overload that takes a painter.
 */
#pragma once

// The painting baseline of a redraw: what it painted, as the recorder logged it (segments,
// texts, rectangles, arcs and pictures), painted again with one painter, the pen changed only
// between curves, the clip set once, every text laid out and every picture decoded beforehand.

#include "platform/Bundle.h"
#include "platform/Drawing.h"

#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QStaticText>

#include <cmath>
#include <numbers>
#include <optional>
#include <vector>

namespace orvanta::bench {

class PaintBaseline {
  public:
    // Keeps copies of the calls, so the benchmarks can clear the recorder right afterwards while
    // the baseline lives on.
    explicit PaintBaseline(const std::vector<DrawCall>& calls)
    {
        for (const DrawCall& call : calls) {
            if (call.target != DrawCall::Target::Window)
                continue;
            if (call.kind == DrawCall::Kind::Line) {
                lines_.push_back(call);
            } else if (call.kind == DrawCall::Kind::Text) {
                QFont font(QStringLiteral("Liberation Sans"));
                font.setPixelSize(static_cast<int>(call.fontSize));
                QStaticText text(QString::fromLatin1(call.text.c_str()));
                // The layout holds for this font only; painting with another would lay the text
                // out again inside the timing.
                text.prepare({}, font);
                // drawStaticText places a text by its top left corner, not its baseline, so y
                // moves up by the font size: 100 at size 9 becomes 91.
                texts_.push_back({call.x, call.y - call.fontSize, font, text});
            } else if (call.kind == DrawCall::Kind::Rect || call.kind == DrawCall::Kind::Oval) {
                shapes_.push_back({call, shapeOf(call)});
            } else if (call.kind == DrawCall::Kind::Image) {
                const std::optional<std::string> path = BundleResourcePath(call.imageName, call.imageFolder);
                // A missing or undecodable picture is dropped here, so shapes() does not count it.
                if (QImage image(path ? QString::fromStdString(*path) : QString()); !image.isNull())
                    images_.push_back(
                        {QRectF(QPointF(call.x, call.y), QPointF(call.x1, call.y1)).normalized(),
                         std::move(image)});
            }
        }
    }

    std::size_t segments() const { return lines_.size(); }
    std::size_t texts() const { return texts_.size(); }
    // RunWithRepaint takes a zero sum of the three counts as nothing painted, so pictures must be
    // counted too.
    std::size_t shapes() const { return shapes_.size() + images_.size(); }

    // Paints on a white image of the response window's size, at the screen's scale, as the
    // window's own image is made.
    void paint() const
    {
        // Made on the first call and shared by every instance; later calls paint over what is
        // there, so allocation and filling are paid once.
        static QImage image = [] {
            const qreal ratio = qGuiApp ? qGuiApp->devicePixelRatio() : 1;
            QImage white(QSize(540, 690) * ratio, QImage::Format_ARGB32_Premultiplied);
            white.setDevicePixelRatio(ratio);
            white.fill(Qt::white);
            return white;
        }();
        QPainter painter(&image);
        paint(painter, QRectF(0, 0, image.width(), image.height()));
    }

    void paint(QPainter& painter, const QRectF& clip) const
    {
        painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
        painter.setClipRect(clip);
        for (const Picture& p : images_)
            painter.drawImage(p.target, p.image);
        for (const Shape& shape : shapes_) {
            const DrawCall& c = shape.call;
            const QColor colour = QColor::fromRgbF(static_cast<float>(c.red), static_cast<float>(c.green),
                                                   static_cast<float>(c.blue));
            if (c.paint == DrawCall::Paint::Fill) {
                painter.fillPath(shape.path, colour);
            } else {
                painter.setPen(QPen(colour, c.width));
                // drawPath would also fill the outline with whatever brush the caller's painter
                // carries.
                painter.setBrush(Qt::NoBrush);
                painter.drawPath(shape.path);
            }
        }
        const DrawCall* last = nullptr;
        for (const DrawCall& l : lines_) {
            if (!last || l.red != last->red || l.green != last->green || l.blue != last->blue ||
                l.width != last->width || l.dash != last->dash) {
                QPen pen(QColor::fromRgbF(static_cast<float>(l.red), static_cast<float>(l.green),
                                          static_cast<float>(l.blue)),
                         l.width, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
                // Qt measures dashes in pen widths: lengths 6 and 3 at width 1.5 become 4 and 2.
                // With fewer than two lengths the line stays solid.
                if (l.dash.size() >= 2)
                    pen.setDashPattern({l.dash[0] / l.width, l.dash[1] / l.width});
                painter.setPen(pen);
                last = &l;
            }
            painter.drawLine(QLineF(l.x, l.y, l.x1, l.y1));
        }
        // Static text takes the painter's pen, which still has the last curve's colour.
        painter.setPen(Qt::black);
        for (const Text& t : texts_) {
            painter.setFont(t.font);
            painter.drawStaticText(QPointF(t.x, t.y), t.text);
        }
    }

  private:
    static QPainterPath shapeOf(const DrawCall& c)
    {
        QPainterPath path;
        if (c.kind == DrawCall::Kind::Rect) {
            path.addRect(QRectF(QPointF(c.x, c.y), QPointF(c.x1, c.y1)).normalized());
        } else {
            const QRectF box(c.x - c.radius, c.y - c.radius, 2 * c.radius, 2 * c.radius);
            constexpr double twoPi = 2 * std::numbers::pi;
            double sweep = c.endAngle - c.startAngle;
            // An end before the start wraps forward: from 3π/2 to π/2 gives -π, which becomes π. A
            // full turn or more is capped at 2π, since fmod would reduce exactly one turn to
            // nothing.
            sweep = sweep < twoPi ? std::fmod(sweep + twoPi, twoPi) : twoPi;
            const double start = -c.startAngle * 180 / std::numbers::pi;
            // Recorded angles are radians growing clockwise on screen, Qt's are degrees growing
            // counterclockwise, hence the minus signs: π/2 becomes -90, the bottom of the circle.
            // Without this move arcTo would first draw a line from the origin.
            path.arcMoveTo(box, start);
            path.arcTo(box, start, -sweep * 180 / std::numbers::pi);
        }
        return path;
    }

    struct Shape {
        DrawCall call;
        QPainterPath path;
    };
    struct Picture {
        QRectF target;
        QImage image;
    };
    struct Text {
        double x, y;
        QFont font;
        QStaticText text;
    };
    std::vector<DrawCall> lines_;
    std::vector<Text> texts_;
    std::vector<Shape> shapes_;
    std::vector<Picture> images_;
};

} // namespace orvanta::bench
