// The frame that the window system draws around a top-level window, and the
// centring of a window on its screen by that frame, also when it comes late.
#pragma once

#include <QMargins>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <functional>

class QWidget;
class QWindow;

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

// Centres a top-level window's outer frame, as WindowFrame gives it, in an area of
// the screen. A window manager frames a window only after it has been mapped, so
// the first centring may go by a frame still unknown; when the window is next
// exposed with another frame, it is centred once more by that frame, unless it has
// moved meanwhile (a manager may keep the client where it was asked to be, or put
// its frame there: neither counts as a move). The watch then ends: a later move is
// never undone. It also ends when the window is hidden.
class TFrameCentring : public QObject {
public:
    // window must outlive this object (a member of the window does).
    explicit TFrameCentring(QWidget& window);

    // Centres the window in area now and watches for its frame. The window must
    // have been created (as it is from its first show event on).
    void centre(const QRect& area);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void place(const QMargins& frame);
    void stopWatching();

    QWidget& window_;
    QPointer<QWindow> watched_;
    QRect area_;
    QMargins frame_;  // the frame of the last centring
    QPoint placed_;   // where that centring put the client area
};

} // namespace platform
