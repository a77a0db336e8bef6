// The message box the program's boxes are built on: plain text, application
// modal, and placed in the middle of the screen rather than over a window.
#pragma once

#include <QMessageBox>
#include <QPointer>

#include "window_frame.h"

namespace platform {

class TCentredMessageBox : public QMessageBox {
public:
    // The box has no parent widget, so that no window can delete it while its
    // caller waits in exec(); it still stays above the window that is active
    // when it opens. The text is shown as it stands, never as markup.
    TCentredMessageBox(Icon icon, const QString& caption, const QString& text);

protected:
    // Centres the box's outer frame, at the size it has for its text, on the screen
    // of the window that was active when it was created (the primary screen if
    // none), once more when its frame comes only after it is shown.
    void showEvent(QShowEvent* event) override;

private:
    QPointer<QWidget> anchor_;
    TFrameCentring centring_{*this};
};

} // namespace platform
