// The frame that the window system draws around a top-level window.
#pragma once

#include <QMargins>
#include <functional>

class QWidget;

namespace platform {

// The frame around a top-level window as the window system reports it now. None
// before the window is first shown, none without a window manager; under a window
// manager it comes once the window is mapped, and may change later.
QMargins WindowFrame(const QWidget& window);

// Where WindowFrame reads a window's frame from; an empty reader gives back the
// window system's. Tests use it to play window managers with wide frames or with
// frames that come only after the window is shown.
using FrameReader = std::function<QMargins(const QWidget&)>;
void SetFrameReader(FrameReader reader);

} // namespace platform
