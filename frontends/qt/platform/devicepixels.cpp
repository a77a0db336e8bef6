// Mapping layout coordinates to whole device pixels.
#include "devicepixels.h"

#include <QPainter>
#include <QTransform>
#include <cmath>

namespace platform {

qreal deviceScale(const QPainter& painter)
{
    const QTransform& t = painter.deviceTransform();
    if (t.type() > QTransform::TxScale || t.m11() != t.m22() || t.m11() <= 0)
        return 1;
    return t.m11();
}

int deviceLength(int n, qreal scale)
{
    // The small allowance keeps a product that is a whole number in exact
    // arithmetic from dropping by one through rounding (100 × 1.15).
    return int(std::floor(n * scale + 1e-9));
}

TDevicePixels::TDevicePixels(QPainter& painter)
{
    const QTransform t = painter.deviceTransform();
    scale_ = t.m11();
    origin_ = QPointF(t.dx(), t.dy());
    // The painter's mapping is its world transform followed by the rest (the
    // widget's offset, the device pixel ratio); the inverse of the whole, put
    // before the world transform, leaves device pixels.
    painter.setWorldTransform(t.inverted() * painter.worldTransform());
}

int TDevicePixels::x(qreal x) const
{
    return qRound(origin_.x() + x * scale_);
}

int TDevicePixels::y(qreal y) const
{
    return qRound(origin_.y() + y * scale_);
}

QRect TDevicePixels::rect(const QRect& layout) const
{
    const int left = x(layout.x());
    const int top = y(layout.y());
    return QRect(left, top, x(layout.x() + layout.width()) - left, y(layout.y() + layout.height()) - top);
}

QRegion TDevicePixels::covering(const QRegion& layout) const
{
    const qreal steps = scale_ * 1024;
    const int margin = steps == std::floor(steps) ? 0 : 1;
    QRegion device;
    for (const QRect& r : layout)
        device += rect(r).adjusted(-margin, -margin, margin, margin);
    return device;
}

} // namespace platform
