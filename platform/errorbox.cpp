// The error box and the handler guard.
#include "errorbox.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMessageBox>

namespace platform {

QString ApplicationTitle()
{
    const QString name = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
    if (name.isEmpty())
        return name;
    return name.left(1).toUpper() + name.mid(1).toLower();
}

QString ErrorBoxText(const QString& message)
{
    if (!message.isEmpty() && message.back() > QChar(u'.'))
        return message + u'.';
    return message;
}

void ShowException(const std::exception& error)
{
    QMessageBox box(QMessageBox::Critical, ApplicationTitle(), ErrorBoxText(QString::fromUtf8(error.what())),
                    QMessageBox::Ok);
    box.exec();
}

void guarded(const std::function<void()>& handler) noexcept
{
    try {
        handler();
    } catch (const std::exception& error) {
        try {
            ShowException(error);
        } catch (...) {
            // Nothing more can be reported; the event loop must not see it.
        }
    } catch (...) {
        try {
            ShowException(std::runtime_error("Unbekannter Fehler"));
        } catch (...) {
        }
    }
}

} // namespace platform
