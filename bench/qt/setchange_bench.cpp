// A picture-set change of the real main window beside the toolkit's floor: the
// same 13 files read by plain QImage loads.
#include <QImage>
#include <array>
#include <benchmark/benchmark.h>

#include "benchsupport.h"
#include "paarfix.h"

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

void BM_Paired_SetChange(benchmark::State& state)
{
    GameSetChange change(state.range(0) != 0);
    PlainLoads loads(state.range(0) != 0);
    bench::runPaired(state, change, loads);
}
BENCHMARK(BM_Paired_SetChange)->ArgName("alternate")->Arg(0)->Arg(1);

} // namespace
