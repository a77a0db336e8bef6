// A deal of the game core ("&neu mischen") with a view that does nothing.
#include <benchmark/benchmark.h>

#include "bench_support.h"
#include "game/game_view.h"
#include "rtl/random.h"
#include "game/spiel.h"

namespace {

// One object fills both interface roles, so the figure holds no drawing, timer or dialog work.
class NoView final : public game::BoardView, public game::GameWindow {
public:
    void repaintBoard() override {}
    void armTimer() override {}
    void disarmTimer() override {}
    void setBoardEnabled(bool) override {}
    void setBoardHandCursor() override {}
    void setSpielbeginnEnabled(bool) override {}
    void showInformation(const std::string&) override {}
    // Answers no at once, so a question from the game cannot block the run.
    bool askYesNo(const std::string&) override { return false; }
    void writeStatusFields(const std::string&, const std::string&, const std::string&) override {}
};

void BM_Deal(benchmark::State& state)
{
    NoView view;
    rtl::ClockRandom random;
    // Declared after view and random, so it is destroyed before them.
    game::TSpiel spiel(view, view, random);
    // Set up once outside the loop, so its cost stays untimed.
    spiel.Einrichten();
    for (auto _ : state) {
        spiel.NeuMischenClick();
        benchmark::DoNotOptimize(spiel.Stand().Karten);
    }
}
// The extra "min" row appears only when the benchmark runs with repetitions.
BENCHMARK(BM_Deal)->ComputeStatistics("min", bench::minimum);

} // namespace
