// The program's entry: the application object, the windows, the message loop.
#include <QApplication>

#include "programm.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    ui::TProgramm programm;
    return programm.Run();
}
