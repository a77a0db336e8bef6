// The common ground of the help windows: a fixed-size green dialog that is shown
// only modally, centred on the screen by its outer frame the first time and where it
// was left after that.
#pragma once

#include <QDialog>
#include <QPoint>
#include <QSize>

#include "window_frame.h"

namespace help {

// When a window builds its components (their fonts, texts and pictures): at once,
// or right before it is first shown. The program's windows wait: a run may never
// show them, and building them would delay the main window's first paint.
enum class Build { Now, AtFirstShowing };

class TModalForm : public QDialog {
    Q_OBJECT
public:
    // Builds a hidden window with the given caption and client size, the green
    // ground, the program icon and the title-bar buttons system menu and close
    // (plus minimise when minimizeBox is set; never maximise). Its components
    // come from buildComponents, which the derived window's constructor calls at
    // once through ensureBuilt for Build::Now; otherwise the first showing does.
    TModalForm(const QString& caption, QSize clientSize, bool minimizeBox, QWidget* parent = nullptr);

    // Shows the window application-modally above the active window and returns,
    // with QDialog's result, when it is closed (QDialog::Rejected for the title
    // bar's close box, the system menu or Alt+F4). Closing only hides the window.
    int ShowModal();

    // Whether the components have been built.
    bool built() const { return built_; }
    // Builds the components unless they have been built.
    void ensureBuilt();

    // Builds the components first when the window is being shown.
    void setVisible(bool visible) override;

protected:
    // Creates the window's components and its own font; runs once.
    virtual void buildComponents() = 0;

    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    // Esc does nothing: the window closes only through its title bar.
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool built_ = false;
    bool shownBefore_ = false;
    QPoint lastPos_;
    platform::TFrameCentring centring_{*this};
};

} // namespace help
