#pragma once

// Painting in bands of device rows. Qt's raster engine hands any fill, blend or copy of 96 rows
// or more to its thread pool, and waking the pool costs more process time than such a paint.

#include <QPainter>
#include <QRect>
#include <QRectF>
#include <QTransform>

#include <algorithm>

namespace orvanta::platform {

// Runs paint() once for each band of at most 90 device rows over `area` (in the painter's
// coordinates), with the painter clipped to the band in whole device pixels on top of its own
// clip; the painter's state is as before around each run.
template <class Paint> void paintInDeviceBands(QPainter& painter, const QRectF& area, Paint paint)
{
    constexpr int rows = 90;
    const QTransform world = painter.worldTransform();
    const QTransform toDevice = painter.deviceTransform();
    const QRect pixels = toDevice.mapRect(area).toAlignedRect();
    // The world transform under which the painter's coordinates are the device's pixels.
    const QTransform toPixels = toDevice.inverted() * world;
    for (int top = pixels.top(); top <= pixels.bottom(); top += rows) {
        painter.save();
        painter.setWorldTransform(toPixels);
        painter.setClipRect(
            QRect(pixels.left(), top, pixels.width(), std::min(rows, pixels.bottom() + 1 - top)),
            Qt::IntersectClip);
        painter.setWorldTransform(world);
        paint();
        painter.restore();
    }
}

} // namespace orvanta::platform
