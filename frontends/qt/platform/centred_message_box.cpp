// The message box that centres itself on the screen.
#include "centred_message_box.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QShowEvent>
#include <QWindow>

namespace platform {

TCentredMessageBox::TCentredMessageBox(Icon icon, const QString& caption, const QString& text)
    : QMessageBox(icon, caption, text, QMessageBox::NoButton, nullptr)
    , anchor_(QApplication::activeWindow())
{
    setTextFormat(Qt::PlainText);
    setWindowModality(Qt::ApplicationModal);
}

void TCentredMessageBox::showEvent(QShowEvent* event)
{
    // The base class fixes the size for the text; only then can the box be centred.
    QMessageBox::showEvent(event);
    if (event->spontaneous())
        return;

    QScreen* screen = anchor_ ? anchor_->screen() : QGuiApplication::primaryScreen();
    if (anchor_ && anchor_->windowHandle() && windowHandle())
        windowHandle()->setTransientParent(anchor_->windowHandle());
    if (screen)
        centring_.centre(screen->geometry());
}

} // namespace platform
