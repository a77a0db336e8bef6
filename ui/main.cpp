// The program's entry: the application object, the windows, the message loop.
#include <QApplication>
#include <QIcon>

#include "fonts.h"
#include "programm.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    platform::InstallFontSubstitutes();
    QApplication::setWindowIcon(QIcon(":/paarfix/paarfix-32.png"));
    ui::TProgramm programm;
    return programm.Run();
}
