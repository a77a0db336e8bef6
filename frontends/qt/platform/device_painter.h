// A widget's painter set to paint in its device's own pixels, placed by the core's
// rounding rule (pictures::DeviceScale) on a screen of any scale.
#pragma once

#include <QPoint>
#include <optional>

#include "pictures/device_pixels.h"

class QPainter;

namespace platform {

// The device pixels per layout pixel of what painter paints on, when its mapping to
// the device is a scale the same both ways and a translation (a widget's painter on
// a screen scaled by the device pixel ratio); none for a painter turned or sheared.
std::optional<pictures::DeviceScale> deviceScaleOf(const QPainter& painter);

// Sets such a painter to paint in whole device pixels, with (0, 0) at the device
// pixel nearest to where the layout point origin (the widget's coordinates) lies, as
// the core's rule for rounded update regions places it (pictures::RepaintedArea):
// layout lengths and offsets from there are scale.at of them. Any other painter is
// only translated by origin and paints in layout pixels; the scale is then 1.
pictures::DeviceScale paintInDevicePixels(QPainter& painter, QPoint origin);

} // namespace platform
