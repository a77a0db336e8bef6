// Program start: the windows in their order, then the message loop.
#include "programm.h"

#include <QApplication>

namespace ui {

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
