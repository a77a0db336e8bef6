// Painting in whole device pixels from the nearest device pixel of a layout point.
#include "device_painter.h"

#include <QPainter>
#include <QTransform>

namespace platform {

std::optional<pictures::DeviceScale> deviceScaleOf(const QPainter& painter)
{
    const QTransform& t = painter.deviceTransform();
    if (t.type() > QTransform::TxScale || t.m11() != t.m22() || t.m11() <= 0)
        return std::nullopt;
    return pictures::DeviceScale{t.m11()};
}

pictures::DeviceScale paintInDevicePixels(QPainter& painter, QPoint origin)
{
    const std::optional<pictures::DeviceScale> scale = deviceScaleOf(painter);
    if (!scale || scale->one()) {
        painter.translate(origin);
        return {};
    }
    // The painter's mapping is its world transform followed by the rest (the widget's
    // offset, the device pixel ratio); the inverse of the whole, put before the world
    // transform, leaves device pixels.
    const QTransform t = painter.deviceTransform();
    const QPointF at = t.map(QPointF(origin));
    painter.setWorldTransform(QTransform::fromTranslate(qRound(at.x()), qRound(at.y())) * t.inverted()
                              * painter.worldTransform());
    return *scale;
}

} // namespace platform
