// Reading a window's frame.
#include "windowframe.h"

#include <QWidget>
#include <QWindow>
#include <utility>

namespace platform {

namespace {

FrameReader& reader()
{
    static FrameReader installed;
    return installed;
}

} // namespace

QMargins WindowFrame(const QWidget& window)
{
    if (reader())
        return reader()(window);
    // The window's own platform window, asked now: Qt's copy in frameGeometry()
    // is refreshed only when the window moves or changes its size.
    const QWindow* handle = window.windowHandle();
    return handle ? handle->frameMargins() : QMargins();
}

void SetFrameReader(FrameReader installed)
{
    reader() = std::move(installed);
}

} // namespace platform
