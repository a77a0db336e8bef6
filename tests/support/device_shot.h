// What a shown window's backing store holds in device pixels, the pixels the
// screen shows at any device pixel ratio, and where a widget's layout rectangle
// lies among them.
#pragma once

#include <QBackingStore>
#include <QImage>
#include <QRect>
#include <QWidget>

namespace testsupport {

// The window's backing store as it is now, one pixel for each device pixel, with a
// device pixel ratio of 1. (QScreen::grabWindow on the offscreen platform cuts its
// picture to the window's layout size, a part of it above 100 %.) A null image
// when the window has no raster backing store.
inline QImage deviceShot(QWidget& window)
{
    QBackingStore* store = window.backingStore();
    auto* image = store ? dynamic_cast<QImage*>(store->paintDevice()) : nullptr;
    if (!image)
        return QImage();
    // A copy: the store's own pixels change with the next paint.
    QImage shot = image->copy().convertToFormat(QImage::Format_RGB32);
    shot.setDevicePixelRatio(1);
    return shot;
}

// The device pixels of rect, in widget's coordinates, in its window's shot: each
// edge on the device pixel edge nearest to it, as Qt places what it paints there.
inline QRect devicePixels(const QWidget& widget, const QRect& rect)
{
    const qreal s = widget.devicePixelRatioF();
    const QRect in = rect.translated(widget.mapTo(widget.window(), QPoint(0, 0)));
    const int left = qRound(in.x() * s);
    const int top = qRound(in.y() * s);
    return QRect(left, top, qRound((in.x() + in.width()) * s) - left, qRound((in.y() + in.height()) * s) - top);
}

} // namespace testsupport
