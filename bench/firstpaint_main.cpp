// The program as it starts for the player, with a probe on the board that ends it
// at its first full paint: the start-up figure of bench/startup.sh.
#include <QApplication>
#include <QIcon>
#include <cstdio>

#include "firstpaint.h"
#include "fonts.h"
#include "programm.h"

// Argument: the process start in CLOCK_REALTIME microseconds (optional).
int main(int argc, char** argv)
{
    const std::int64_t start = bench::processStartMicros(argc, argv);
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    // From here on as ui/main.cpp starts the program.
    platform::InstallFontSubstitutes();
    QApplication::setWindowIcon(QIcon(":/paarfix/paarfix-32.png"));
    ui::TProgramm programm;
    for (int n = 0; n < view::Bildzahl; ++n) {
        const auto& bild = programm.Paarfix.Bilder()[n];
        if (!bild || bild->Empty()) {
            std::fprintf(stderr, "paarfix_firstpaint: picture %d did not load\n", n);
            return 2;
        }
    }
    new bench::FirstPaintProbe(&programm.Paarfix.Tisch(), start);
    return programm.Run();
}
