// The program as it starts for the player, with a probe on the board that ends it
// at its first full paint: the start-up figure of bench/startup.sh.
#include <QApplication>
#include <cstdio>

#include "first_paint.h"
#include "programm.h"

// Argument: the process start in CLOCK_REALTIME microseconds (optional).
int main(int argc, char** argv)
{
    const std::int64_t start = bench::processStartMicros(argc, argv);
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    ui::TProgramm programm;  // as ui/main.cpp starts the program
    for (int n = 0; n < pictures::Bildzahl; ++n) {
        const auto& bild = programm.Paarfix().Bilder()[n];
        if (!bild || bild->Empty()) {
            std::fprintf(stderr, "paarfix_firstpaint: picture %d did not load\n", n);
            return 2;
        }
    }
    new bench::FirstPaintProbe(&programm.Paarfix().Tisch(), start);
    return programm.Run();
}
