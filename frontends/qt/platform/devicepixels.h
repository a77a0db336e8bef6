// Painting in whole device pixels on a screen that shows a layout pixel with more
// or fewer than one device pixel.
#pragma once

#include <QPointF>
#include <QRect>
#include <QRegion>

class QPainter;

namespace platform {

// Device pixels per layout pixel of what painter paints on: 1 unless its mapping
// to the device is a scale, the same both ways (a widget's painter on a screen
// scaled by the device pixel ratio; a painter rotated or sheared gives 1).
qreal deviceScale(const QPainter& painter);

// A length of n layout pixels in device pixels, rounded down: the same wherever
// it lies, so that equal things drawn at different places come out equal.
int deviceLength(int n, qreal scale);

// Sets a painter whose mapping to its device is a scale and a translation to
// paint in the device's own pixels, until its world transform is set again, and
// maps the layout coordinates of its widget to those pixels. Each edge goes to the
// device pixel edge nearest it, as Qt places the edges of an aliased fill and of
// a widget's update region, so that what is painted lines up with what Qt paints
// beside it and stays inside the region that an update of the same layout
// rectangle paints.
class TDevicePixels {
public:
    explicit TDevicePixels(QPainter& painter);

    qreal scale() const { return scale_; }
    int x(qreal x) const;
    int y(qreal y) const;
    // The device pixels from the edges of a layout rectangle to its far edges.
    QRect rect(const QRect& layout) const;
    // Each rectangle of a layout region mapped as rect() maps it: never less than
    // what Qt paints for the region. Where the scale is a multiple of 1/1024 (1.25,
    // 1.5, 2) every product is exact and these are the very pixels Qt paints; at
    // other scales Qt's sums may round the other way at a half, so each rectangle
    // is grown by one device pixel on every side.
    QRegion covering(const QRegion& layout) const;

private:
    qreal scale_;
    QPointF origin_;  // where the widget's layout origin lies in device pixels
};

} // namespace platform
