// The common ground of the help windows: a fixed-size green dialog that is shown
// only modally, centred on the screen by its outer frame the first time and where it
// was left after that.
#pragma once

#include <QDialog>
#include <QPoint>
#include <QSize>

#include "windowframe.h"

namespace help {

class TModalForm : public QDialog {
    Q_OBJECT
public:
    // Builds a hidden window with the given caption and client size, the green
    // ground, the program icon and the title-bar buttons system menu and close
    // (plus minimise when minimizeBox is set; never maximise).
    TModalForm(const QString& caption, QSize clientSize, bool minimizeBox, QWidget* parent = nullptr);

    // Shows the window application-modally above the active window and returns,
    // with QDialog's result, when it is closed (QDialog::Rejected for the title
    // bar's close box, the system menu or Alt+F4). Closing only hides the window.
    int ShowModal();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    // Esc does nothing: the window closes only through its title bar.
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool shownBefore_ = false;
    QPoint lastPos_;
    platform::TFrameCentring centring_{*this};
};

} // namespace help
