// The common ground of the help windows.
#include "modal_form.h"

#include "layout_style.h"
#include "program/layout.h"
#include "program_icon.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPalette>
#include <QScreen>
#include <QWindow>

// Registers the compiled-in pictures. Calling it also makes the linker keep the
// resource object in programs that take the help library from an archive.
static void RegisterResources()
{
    static const bool registered = [] {
        Q_INIT_RESOURCE(resources);
        return true;
    }();
    (void)registered;
}

namespace help {

TModalForm::TModalForm(const QString& caption, QSize clientSize, bool minimizeBox, QWidget* parent)
    : QDialog(parent)
{
    RegisterResources();
    Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                            | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (minimizeBox)
        flags |= Qt::WindowMinimizeButtonHint;
    setWindowFlags(flags);
    setWindowTitle(caption);
    setWindowIcon(platform::ProgramIcon());
    setFixedSize(clientSize);
    setSizeGripEnabled(false);

    QPalette ground = palette();
    ground.setColor(QPalette::Window, platform::colourOf(program::HelpWindowColour));
    setPalette(ground);
    setAutoFillBackground(true);
}

void TModalForm::ensureBuilt()
{
    if (built_)
        return;
    built_ = true;
    buildComponents();
}

void TModalForm::setVisible(bool visible)
{
    if (visible)
        ensureBuilt();
    QDialog::setVisible(visible);
}

int TModalForm::ShowModal()
{
    // Before the native window is made below, so that it is made with the
    // components in place, as for a window built at once.
    ensureBuilt();
    setWindowModality(Qt::ApplicationModal);
    setWindowState(windowState() & ~Qt::WindowMinimized);

    // Keeps the window above the one it was opened from (the author window above
    // the info window) under window managers that stack by transient parent.
    winId();
    QWidget* over = QApplication::activeWindow();
    if (windowHandle())
        windowHandle()->setTransientParent(over && over != this ? over->windowHandle() : nullptr);

    return exec();
}

void TModalForm::showEvent(QShowEvent* event)
{
    // QDialog places a window anew at every showing unless it was moved by the
    // program, so both the first centring and the later restoring are done here.
    if (!event->spontaneous()) {
        if (shownBefore_) {
            move(lastPos_);
        } else if (const QScreen* where = screen() ? screen() : QGuiApplication::primaryScreen()) {
            centring_.centre(where->availableGeometry());
        }
    }
    QDialog::showEvent(event);
}

void TModalForm::hideEvent(QHideEvent* event)
{
    if (!event->spontaneous()) {
        lastPos_ = pos();
        shownBefore_ = true;
    }
    QDialog::hideEvent(event);
}

void TModalForm::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Cancel)) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace help
