#pragma once

#include <QImage>
#include <QRect>
#include <QSize>

#include <functional>
#include <optional>

class QPainter;

namespace orvanta {

// Where the drawing primitives paint: a white backing image per window, which the window shows,
// and the painter of the page being printed.

// A window's content size and device pixel ratio; without a window, the response window's.
struct BackingSize {
    QSize size{540, 690};
    qreal devicePixelRatio = 1;
};

// Made on first use, at the size the sizer gives.
QImage& backingImage(int window);

// A new window starts from a white image, not from what an earlier window of its number showed.
void discardBackingImage(int window);

// Gives the backing image a new logical size at the device pixel ratio; what lies inside both
// sizes is kept, the rest is white.
void resizeBackingImage(int window, QSize size, qreal devicePixelRatio = 1);

// Told which part of a backing image changed, so that its window repaints that part: after each
// call outside a painter scope, once at the end of a scope for all its calls, and with the whole
// image after a resize.
void setBackingImageObserver(std::function<void(int window, const QRect& changed)> observer);

// Asked for the size of a window's image when it is first made; nothing means no window.
void setBackingImageSizer(std::function<std::optional<BackingSize>(int window)> sizer);

// Page calls go nowhere while it is null. The print loop sets it, with the page scale in its
// transform, around the drawing of a page.
void setPrintPainter(QPainter* painter);

} // namespace orvanta
