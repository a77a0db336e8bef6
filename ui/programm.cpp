// Program start: the windows in their order, then the message loop.
#include "programm.h"

#include <QApplication>
#include <QIcon>

#include "fonts.h"

namespace ui {

TProgramm::Anwendung::Anwendung()
{
    platform::InstallFontSubstitutes();
    QApplication::setWindowIcon(QIcon(":/paarfix/paarfix-32.png"));
}

TProgramm::TProgramm()
{
    InfoBox.SetAutor(&Autor);
    Paarfix.SetHilfeFenster(&InfoBox, &RegelnBox);
}

int TProgramm::Run()
{
    Paarfix.show();
    return QApplication::exec();
}

} // namespace ui
