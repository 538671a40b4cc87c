#include "platform/ScreenCapture.h"

#include "platform/PlatformInternal.h"

#include <QGuiApplication>
#include <QImageWriter>
#include <QPixmap>
#include <QSaveFile>
#include <QScreen>

#include <cmath>

namespace orvanta {

ImageRef CreateScreenImage(const HIRect& rect, WindowRef window)
{
    const QRect area(int(std::lround(rect.x)), int(std::lround(rect.y)), int(std::lround(rect.width)),
                     int(std::lround(rect.height)));
    if (area.isEmpty())
        return nullptr;
    platform::WindowRecord* record = platform::recordOf(window);
    // What the window shows must be on screen before the screen is read.
    if (record && record->window)
        record->window->repaint();
    QPixmap shot;
    if (QScreen* screen = QGuiApplication::screenAt(area.center()) ? QGuiApplication::screenAt(area.center())
                                                                   : QGuiApplication::primaryScreen())
        shot = screen->grabWindow(0, area.x() - screen->geometry().x(), area.y() - screen->geometry().y(),
                                  area.width(), area.height());
    if (shot.isNull() && record && record->window) {
        const QPoint origin = record->window->mapFromGlobal(area.topLeft());
        shot = record->window->grab(QRect(origin, area.size()));
    }
    if (shot.isNull())
        return nullptr;
    return std::make_shared<const BundleImage>(BundleImage{shot.toImage()});
}

bool WritePngFile(const ImageRef& image, const std::string& path)
{
    if (!image || image->image.isNull())
        return false;
    QSaveFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QImageWriter writer(&file, "png");
    if (!writer.write(image->image)) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

} // namespace orvanta
