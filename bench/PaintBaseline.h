#pragma once

// The painting baseline of a redraw: the segments and texts it painted, as the recorder logged
// them, painted again with one painter, the pen changed only between curves, the clip set once
// and every text laid out beforehand.

#include "platform/Drawing.h"

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <QStaticText>

#include <vector>

namespace orvanta::bench {

class PaintBaseline {
  public:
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
                text.prepare({}, font);
                texts_.push_back({call.x, call.y - call.fontSize, font, text});
            }
        }
    }

    std::size_t segments() const { return lines_.size(); }
    std::size_t texts() const { return texts_.size(); }

    // Paints on a white image of the response window's size.
    void paint() const
    {
        static QImage image = [] {
            QImage white(540, 690, QImage::Format_ARGB32_Premultiplied);
            white.fill(Qt::white);
            return white;
        }();
        paint(image);
    }

    void paint(QImage& image) const
    {
        QPainter painter(&image);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
        painter.setClipRect(QRectF(0, 0, image.width(), image.height()));
        const DrawCall* last = nullptr;
        for (const DrawCall& l : lines_) {
            if (!last || l.red != last->red || l.green != last->green || l.blue != last->blue ||
                l.width != last->width || l.dash != last->dash) {
                QPen pen(QColor::fromRgbF(static_cast<float>(l.red), static_cast<float>(l.green),
                                          static_cast<float>(l.blue)),
                         l.width, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
                if (l.dash.size() >= 2)
                    pen.setDashPattern({l.dash[0] / l.width, l.dash[1] / l.width});
                painter.setPen(pen);
                last = &l;
            }
            painter.drawLine(QLineF(l.x, l.y, l.x1, l.y1));
        }
        painter.setPen(Qt::black);
        for (const Text& t : texts_) {
            painter.setFont(t.font);
            painter.drawStaticText(QPointF(t.x, t.y), t.text);
        }
    }

  private:
    struct Text {
        double x, y;
        QFont font;
        QStaticText text;
    };
    std::vector<DrawCall> lines_;
    std::vector<Text> texts_;
};

} // namespace orvanta::bench
