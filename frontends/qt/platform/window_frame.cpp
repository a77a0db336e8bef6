// Reading a window's frame, and centring a window by it.
#include "window_frame.h"

#include <QEvent>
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

TFrameCentring::TFrameCentring(QWidget& window) : window_(window) {}

void TFrameCentring::centre(const QRect& area)
{
    stopWatching();
    area_ = area;
    place(WindowFrame(window_));
    watched_ = window_.windowHandle();
    if (watched_)
        watched_->installEventFilter(this);
}

void TFrameCentring::place(const QMargins& frame)
{
    QRect outer(QPoint(0, 0), window_.size().grownBy(frame));
    outer.moveCenter(area_.center());
    frame_ = frame;
    placed_ = outer.topLeft() + QPoint(frame.left(), frame.top());
    // The client area is placed, not the frame: Qt's idea of the frame may lag the
    // window manager's.
    window_.setGeometry(QRect(placed_, window_.size()));
}

bool TFrameCentring::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != watched_)
        return false;
    if (event->type() == QEvent::Hide) {
        stopWatching();
    } else if (event->type() == QEvent::Expose) {
        const QMargins frame = WindowFrame(window_);
        if (frame != frame_) {
            stopWatching();
            // The manager kept the client area where it was asked to be, or put its
            // frame where the frame was asked to be, which moves the client area by
            // what the frame grew at the top left.
            const QPoint at = window_.geometry().topLeft();
            const QPoint grown(frame.left() - frame_.left(), frame.top() - frame_.top());
            if (at == placed_ || at == placed_ + grown)
                place(frame);
        }
    }
    return false;
}

void TFrameCentring::stopWatching()
{
    if (watched_)
        watched_->removeEventFilter(this);
    watched_ = nullptr;
}

} // namespace platform
