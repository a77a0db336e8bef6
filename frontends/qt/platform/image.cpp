// The image component's painting from its twice-size picture.
#include "image.h"

#include <QPainter>
#include <QPixmap>

#include "device_painter.h"

namespace platform {

void TImage::setPictures(const QImage& picture, const QImage& sharp)
{
    setPixmap(QPixmap::fromImage(picture));
    sharp_ = !picture.isNull() && sharp.size() == 2 * picture.size() ? sharp : QImage();
    // paintEvent compares sizes only, so without this reset a new picture of the same size would
    // still be drawn from the old scaled copy.
    scaled_ = QImage();
    scaledSize_ = QSize();
    update();
}

void TImage::paintEvent(QPaintEvent* event)
{
    if (devicePixelRatioF() <= 1 || sharp_.isNull()) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    const std::optional<pictures::DeviceScale> scale = deviceScaleOf(painter);
    if (!scale || scale->scale <= 1) {
        // Rendered into something else, turned or not scaled: the label's own way.
        painter.end();
        // QLabel opens its own painter on this widget, and Qt allows one active painter per
        // device, so ours has to end first.
        QLabel::paintEvent(event);
        return;
    }
    paintInDevicePixels(painter, {0, 0});
    const QSize size = pixmap().deviceIndependentSize().toSize();
    const QRect pixels(0, 0, scale->at(size.width()), scale->at(size.height()));
    // A 20 by 10 picture at scale 1.5 needs 30 by 15, shrunk from the 40 by 20 sharp one; at scale
    // 2 sharp_ is used unscaled.
    if (pixels.size() != scaledSize_) {
        scaledSize_ = pixels.size();
        scaled_ = sharp_.size() == scaledSize_
                      ? sharp_
                      : sharp_.scaled(scaledSize_, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    painter.drawImage(pixels.topLeft(), scaled_);
}

} // namespace platform
