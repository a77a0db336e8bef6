// A window manager played on the offscreen platform: the frame it draws around
// every window, wide or thin, and one that comes only after a window is shown.
#pragma once

#include <QCoreApplication>
#include <QExposeEvent>
#include <QMargins>
#include <QRect>
#include <QRegion>
#include <QWidget>
#include <QWindow>
#include <cstdlib>
#include <gtest/gtest.h>

#include "window_frame.h"

namespace testsupport {

// While it lives, every window has the frame given here (none at first).
class PlayedFrames {
public:
    PlayedFrames()
    {
        platform::SetFrameReader([this](const QWidget&) { return frame; });
    }
    ~PlayedFrames() { platform::SetFrameReader({}); }
    PlayedFrames(const PlayedFrames&) = delete;
    PlayedFrames& operator=(const PlayedFrames&) = delete;

    // Frames the shown window with f, as a window manager does once the window is
    // mapped: the frame is there by the time the window is exposed.
    void frameArrives(QWidget& window, QMargins f)
    {
        frame = f;
        ASSERT_NE(window.windowHandle(), nullptr);
        QExposeEvent expose(QRegion(QRect(QPoint(0, 0), window.size())));
        QCoreApplication::sendEvent(window.windowHandle(), &expose);
    }

    // The window's outer rectangle, the frame given here included.
    QRect outer(const QWidget& window) const { return window.geometry().marginsAdded(frame); }

    QMargins frame;
};

// Whether rect is centred in area, up to the pixel an odd difference leaves over.
inline ::testing::AssertionResult centredIn(const QRect& rect, const QRect& area)
{
    const QPoint off = rect.center() - area.center();
    if (std::abs(off.x()) <= 1 && std::abs(off.y()) <= 1)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "centre " << rect.center().x() << "," << rect.center().y() << " is off by "
                                         << off.x() << "," << off.y();
}

} // namespace testsupport
