// The program's entry: the application object, the windows, the message loop.
#include <QApplication>

#include <cstdio>

#include "display_check.h"
#include "programm.h"

int main(int argc, char** argv)
{
    // Without a display Qt would abort with a core dump and advise reinstalling.
    if (const std::string missing = ui::MissingDisplay(argc, argv); !missing.empty()) {
        std::fprintf(stderr, "paarfix: %s\n", missing.c_str());
        return 1;
    }
    QApplication app(argc, argv);
    ui::TProgramm programm;
    return programm.Run();
}
