// A picture-set change of the real main window beside the toolkit's floor: the
// same 13 files read by plain QImage loads, and the same change of the window's
// width given to a bare main window.
#include <QImage>
#include <QMainWindow>
#include <array>
#include <benchmark/benchmark.h>

#include "bench_support.h"
#include "floor_window.h"
#include "paarfix.h"
#include "window_frame.h"

namespace {

// One set command through its menu entry: the 13 loads, the new sizes of board
// and window, and the repaint that follows once the command has ended. With
// alternate:1 the commands switch between the playing cards (71 × 96) and the
// computer parts (90 × 90), so that every one resizes; with alternate:0 the
// playing cards are chosen again and again.
struct GameSetChange {
    explicit GameSetChange(bool alternate) : alternate(alternate) { bench::showAndSettle(window); }
    void operator()()
    {
        computer = alternate && !computer;
        (computer ? window.SetEntry(pictures::Computer) : window.SetEntry(pictures::Spielkarten))->trigger();
        QCoreApplication::processEvents();
    }

    ui::TPaarfix window;
    bool alternate;
    bool computer = false;
};

// The floor: the 13 files of the same set, read by QImage.
struct PlainLoads {
    explicit PlainLoads(bool alternate) : alternate(alternate)
    {
        for (int n = 0; n < pictures::Bildzahl; ++n) {
            spielkarten[static_cast<std::size_t>(n)] = bench::qtPath(pictures::Spielkarten, n);
            computer[static_cast<std::size_t>(n)] = bench::qtPath(pictures::Computer, n);
        }
    }
    void operator()()
    {
        useComputer = alternate && !useComputer;
        for (const QString& path : useComputer ? computer : spielkarten) {
            QImage image(path);
            benchmark::DoNotOptimize(image.constBits());
        }
    }

    bool alternate;
    bool useComputer = false;
    std::array<QString, pictures::Bildzahl> spielkarten;
    std::array<QString, pictures::Bildzahl> computer;
};

// The floor with the toolkit's cost of the same resize: the loads, then the bare
// main window set to the outer width the set gives the game's window, its client
// area with it, and the events handled, with the repaint of the whole window that
// Qt does when a window's width changes. With alternate:0 the width stays.
struct PlainSetChange {
    explicit PlainSetChange(bool alternate) : loads(alternate)
    {
        client = bench::buildFloorWindow(window, ui::TPaarfix::ClientWidth, ui::TPaarfix::ClientHeight);
        bench::showAndSettle(window);
    }
    void operator()()
    {
        loads();
        const pictures::TBildSatz& satz = loads.useComputer ? pictures::Computer : pictures::Spielkarten;
        const QMargins frame = platform::WindowFrame(window);
        const int inner = satz.windowWidth() - frame.left() - frame.right();
        client->setFixedWidth(inner);
        window.setFixedWidth(inner);
        QCoreApplication::processEvents();
    }

    PlainLoads loads;
    QMainWindow window;
    QWidget* client = nullptr;
};

void BM_SetChange_Game(benchmark::State& state)
{
    GameSetChange change(state.range(0) != 0);
    const bench::PaintCounter paints(&change.window.Tisch());
    for (auto _ : state)
        change();
    state.counters["paints"] = benchmark::Counter(paints.count(), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_SetChange_Game)->ComputeStatistics("min", bench::minimum)->ArgName("alternate")->Arg(0)->Arg(1);

void BM_SetChange_PlainLoads(benchmark::State& state)
{
    PlainLoads loads(state.range(0) != 0);
    for (auto _ : state)
        loads();
}
BENCHMARK(BM_SetChange_PlainLoads)->ComputeStatistics("min", bench::minimum)->ArgName("alternate")->Arg(0)->Arg(1);

void BM_SetChange_PlainResize(benchmark::State& state)
{
    PlainSetChange change(state.range(0) != 0);
    for (auto _ : state)
        change();
}
BENCHMARK(BM_SetChange_PlainResize)->ComputeStatistics("min", bench::minimum)->ArgName("alternate")->Arg(0)->Arg(1);

// Against the loads and the same resize of a bare window: the figure with a target.
void BM_Paired_SetChange(benchmark::State& state)
{
    GameSetChange change(state.range(0) != 0);
    PlainSetChange plain(state.range(0) != 0);
    bench::runPaired(state, change, plain);
}
BENCHMARK(BM_Paired_SetChange)->ArgName("alternate")->Arg(0)->Arg(1);

// Against the loads alone, as before the floor had the resize.
void BM_Paired_SetChange_vs_Loads(benchmark::State& state)
{
    GameSetChange change(state.range(0) != 0);
    PlainLoads loads(state.range(0) != 0);
    bench::runPaired(state, change, loads);
}
BENCHMARK(BM_Paired_SetChange_vs_Loads)->ArgName("alternate")->Arg(0)->Arg(1);

} // namespace
