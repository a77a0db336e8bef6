// The error box and the handler guard.
#include "error_box.h"

#include <QApplication>
#include <cstdio>

#include "centred_message_box.h"

namespace platform {

namespace {

class TErrorBox : public program::ErrorBox {
public:
    void showError(const std::string& text) override
    {
        // Without a QApplication no box can be built; stderr is all there is.
        if (qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr) {
            std::fprintf(stderr, "%s\n", text.c_str());
            return;
        }
        ShowErrorBox(QString::fromStdString(text));
    }
};

} // namespace

QString ApplicationTitle()
{
    return QString::fromStdString(program::ApplicationTitle(QCoreApplication::applicationFilePath().toStdString()));
}

void ShowErrorBox(const QString& text)
{
    TCentredMessageBox box(QMessageBox::Critical, ApplicationTitle(), text);
    box.setStandardButtons(QMessageBox::Ok);
    box.setDefaultButton(QMessageBox::Ok);
    box.setEscapeButton(QMessageBox::Ok);
    box.exec();
}

program::ErrorBox& applicationErrorBox()
{
    static TErrorBox box;
    return box;
}

void guarded(const std::function<void()>& handler) noexcept
{
    program::guarded(handler, applicationErrorBox());
}

} // namespace platform
