/*
 * Reads a piece of the screen into an image, stores images as PNG files and finds the folder to
 * put them in. A capture tries the screen first and falls back to the window's own widget, so a
 * null result means that neither gave a picture. The PNG writer answers a null image with false,
 * so a capture can be handed to it without a check between.
 */
#include "platform/ScreenCapture.h"

#include "platform/PlatformInternal.h"

#include <QBuffer>
#include <QDir>
#include <QGuiApplication>
#include <QImageWriter>
#include <QPixmap>
#include <QSaveFile>
#include <QScreen>
#include <QStandardPaths>
#include <QWidget>
#include <QWindow>

#include <cmath>

namespace orvanta {

ImageRef CreateScreenImage(const HIRect& rect, WindowRef window)
{
    const QRect area(int(std::lround(rect.x)), int(std::lround(rect.y)), int(std::lround(rect.width)),
                     int(std::lround(rect.height)));
    if (area.isEmpty())
        return nullptr;
    platform::WindowRecord* record = platform::recordOf(window);
    QWidget* widget = record ? record->window.data() : nullptr;
    // What the window shows must be on screen before the screen is read; a window not yet on
    // screen is taken from its own picture.
    if (widget)
        widget->repaint();
    const bool onScreen = !widget || (widget->windowHandle() && widget->windowHandle()->isExposed());
    // A rectangle that spans two screens is read from the one that holds its centre.
    QScreen* screen = QGuiApplication::screenAt(area.center());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    QPixmap shot;
    // With window 0, grabWindow counts from the screen's own corner, so the screen's global origin
    // is taken off: x 2000 on a screen that starts at 1920 becomes 80.
    if (screen && onScreen)
        shot = screen->grabWindow(0, area.x() - screen->geometry().x(), area.y() - screen->geometry().y(),
                                  area.width(), area.height());
    if (shot.isNull() && widget)
        shot = widget->grab(QRect(widget->mapFromGlobal(area.topLeft()), area.size()));
    if (shot.isNull())
        return nullptr;
    return std::make_shared<const BundleImage>(BundleImage{shot.toImage(), {}});
}

bool WritePngFile(const ImageRef& image, const std::string& path)
{
    if (!image || image->image.isNull())
        return false;
    // Encoded in memory first: the PNG library leaks its row buffer when a write fails under it.
    QByteArray png;
    {
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        QImageWriter writer(&buffer, "png");
        if (!writer.write(image->image))
            return false;
    }
    QSaveFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (file.write(png) != png.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

std::string picturesFolder()
{
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    return (QDir(pictures).exists() ? pictures : QDir::homePath()).toStdString();
}

} // namespace orvanta
