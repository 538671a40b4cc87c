#pragma once

// Checks that the texts of a drawing can be read: replayed call by call on scratch windows.

#include "platform/Drawing.h"
#include "platform/DrawingTarget.h"

#include <QImage>
#include <QRect>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace orvanta::test {

// Paints the calls alone on a scratch window of the given size and returns its picture. The
// recorder stops, keeping what it recorded.
inline QImage PaintAlone(const std::vector<DrawCall>& calls, QSize size, int layer = 95)
{
    DrawingRecorder::stop();
    resizeBackingImage(layer, size);
    backingImage(layer).fill(Qt::white);
    for (DrawCall call : calls) {
        call.window = layer;
        call.target = DrawCall::Target::Window;
        paintDrawCall(call);
    }
    return backingImage(layer).copy();
}

// Every text of a drawing is readable: clear of the lines, frames and pictures and of every
// other text, and a text whose ink starts inside a framed box lies wholly inside it. The recorder
// stops, keeping what it recorded.
inline void ExpectTextsClear(const std::vector<DrawCall> calls, QSize size)
{
    std::vector<DrawCall> strokes;
    std::vector<DrawCall> images;
    std::vector<DrawCall> texts;
    for (const DrawCall& call : calls) {
        if (call.kind == DrawCall::Kind::Text)
            texts.push_back(call);
        else if (call.kind == DrawCall::Kind::Image)
            images.push_back(call);
        else if (call.paint == DrawCall::Paint::Stroke)
            strokes.push_back(call);
    }
    const QImage strokeLayer = PaintAlone(strokes, size);
    const QImage imageLayer = PaintAlone(images, size);
    const auto inked = [](const QImage& image, int x, int y) { return qGray(image.pixel(x, y)) < 250; };
    std::vector<int> owner(static_cast<std::size_t>(size.width() * size.height()), -1);
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const DrawCall& text = texts[i];
        const QImage ink = PaintAlone({text}, size);
        QRect box;
        int onStroke = 0;
        int onImage = 0;
        int onText = 0;
        // A glyph is never wider than the font size, and ascends at most 1.3 of it.
        const QRect near = QRect(static_cast<int>(text.x) - 4, static_cast<int>(text.y - 1.3 * text.fontSize),
                                 static_cast<int>(text.fontSize * static_cast<double>(text.text.size())) + 8,
                                 static_cast<int>(2 * text.fontSize))
                               .intersected(QRect(QPoint(0, 0), size));
        for (int y = near.top(); y <= near.bottom(); ++y) {
            for (int x = near.left(); x <= near.right(); ++x) {
                if (!inked(ink, x, y))
                    continue;
                box |= QRect(x, y, 1, 1);
                onStroke += inked(strokeLayer, x, y);
                onImage += inked(imageLayer, x, y);
                int& o = owner[static_cast<std::size_t>(y * size.width() + x)];
                if (o >= 0)
                    ++onText;
                o = static_cast<int>(i);
            }
        }
        const std::string name =
            "\"" + text.text + "\" at (" + std::to_string(text.x) + ", " + std::to_string(text.y) + ")";
        EXPECT_FALSE(box.isEmpty()) << name << " shows nothing";
        EXPECT_EQ(onStroke, 0) << name << " touches a line or frame";
        EXPECT_EQ(onImage, 0) << name << " lies on a picture";
        EXPECT_EQ(onText, 0) << name << " runs into another text";
        // A text belongs to the box its ink starts in: its leading blank may lie left of it.
        const double start = box.isEmpty() ? text.x : box.left();
        for (const DrawCall& frame : strokes) {
            if (frame.kind != DrawCall::Kind::Rect || !(start > frame.x && start < frame.x1) ||
                !(text.y > frame.y && text.y < frame.y1))
                continue;
            EXPECT_GT(box.left(), frame.x) << name << " leaves its box";
            EXPECT_LT(box.right() + 1, frame.x1) << name << " leaves its box";
            EXPECT_GT(box.top(), frame.y) << name << " leaves its box";
            EXPECT_LT(box.bottom() + 1, frame.y1) << name << " leaves its box";
        }
    }
}

} // namespace orvanta::test
