// The error box and the handler guard.
#include "errorbox.h"

#include <QApplication>
#include <QFileInfo>
#include <cstdio>
#include <stdexcept>

#include "centredmessagebox.h"

namespace platform {

namespace {

// Shown for a thrown object that is not a std::exception and carries no message.
constexpr const char* UnknownErrorMessage = "Unbekannter Fehler";

void report(const std::exception& error) noexcept
{
    try {
        // Without a QApplication no box can be built; stderr is all there is.
        if (qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr) {
            std::fprintf(stderr, "%s\n", error.what());
            return;
        }
        ShowException(error);
    } catch (...) {
        // Nothing more can be reported; the event loop must not see it.
    }
}

} // namespace

QString ApplicationTitle()
{
    const QString name = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
    if (name.isEmpty())
        return name;
    return name.left(1).toUpper() + name.mid(1).toLower();
}

QString ErrorBoxText(const QString& message)
{
    // Comparing the last UTF-16 unit is enough: a character beyond the BMP ends in
    // a low surrogate, which comes after "." just as the character itself does.
    if (!message.isEmpty() && message.back() > QChar(u'.'))
        return message + u'.';
    return message;
}

void ShowException(const std::exception& error)
{
    TCentredMessageBox box(QMessageBox::Critical, ApplicationTitle(),
                           ErrorBoxText(QString::fromUtf8(error.what())));
    box.setStandardButtons(QMessageBox::Ok);
    box.setDefaultButton(QMessageBox::Ok);
    box.setEscapeButton(QMessageBox::Ok);
    box.exec();
}

void guarded(const std::function<void()>& handler) noexcept
{
    try {
        if (handler)
            handler();
    } catch (const std::exception& error) {
        report(error);
    } catch (...) {
        try {
            report(std::runtime_error(UnknownErrorMessage));
        } catch (...) {
        }
    }
}

} // namespace platform
