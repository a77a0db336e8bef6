// The floor of the start-up figures: a bare Qt main window with a menu bar and a
// green central widget of the main window's client size, and nothing else.
#include <QApplication>
#include <QMainWindow>
#include <QWidget>

#include "first_paint.h"
#include "floor_window.h"

// With an argument (the process start in CLOCK_REALTIME microseconds) the window
// ends at its first full paint and prints the time; without one it stays open,
// for the idle count.
int main(int argc, char** argv)
{
    const bool probe = argc > 1;
    const std::int64_t start = probe ? bench::processStartMicros(argc, argv) : 0;
    int qtArgc = 1;
    QApplication app(qtArgc, argv);

    QMainWindow window;
    QWidget* client = bench::buildFloorWindow(window, 463, 450);

    if (probe)
        new bench::FirstPaintProbe(client, start);
    window.show();
    return QApplication::exec();
}
