// The board repaint of the real main window beside the toolkit's floor: the same
// picture drawn into the 24 cells by plain draw calls on a widget of the board's size.
#include <QImage>
#include <QMainWindow>
#include <QPaintEvent>
#include <QPainter>
#include <QPixmap>
#include <benchmark/benchmark.h>
#include <type_traits>

#include "bench_support.h"
#include "paarfix.h"

namespace {

// After start-up the board shows 24 card backs; repaintBoard draws them all at once.
struct GameBoard {
    GameBoard() { bench::showAndSettle(window); }
    void operator()() { window.Tisch().Repaint(); }

    ui::TPaarfix window;
};

// The floor: a widget of the board's outer size (442 × 396) in a main window of
// the game's client size, drawing the card back into each of the 24 cells and
// nothing else.
template <typename Picture>
class PlainBoard : public QWidget {
public:
    PlainBoard(QWidget* parent, Picture picture) : QWidget(parent), picture_(std::move(picture))
    {
        setAttribute(Qt::WA_OpaquePaintEvent);
        setGeometry(8, 8, 442, 396);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        for (int row = 0; row < game::Zeilen; ++row)
            for (int col = 0; col < game::Spalten; ++col) {
                const QPoint at(2 + col * 73, 2 + row * 98);
                if constexpr (std::is_same_v<Picture, QPixmap>)
                    painter.drawPixmap(at, picture_);
                else
                    painter.drawImage(at, picture_);
            }
    }

private:
    Picture picture_;
};

template <typename Picture>
struct PlainWindow {
    PlainWindow()
    {
        const QImage back(bench::qtPath(pictures::Spielkarten, 0));
        auto* client = new QWidget(&window);
        client->setFixedSize(ui::TPaarfix::ClientWidth, ui::TPaarfix::ClientHeight);
        window.setCentralWidget(client);
        if constexpr (std::is_same_v<Picture, QPixmap>)
            board = new PlainBoard<QPixmap>(client, QPixmap::fromImage(back));
        else
            board = new PlainBoard<QImage>(client, back);
        bench::showAndSettle(window);
    }
    void operator()() { board->repaint(); }

    QMainWindow window;
    PlainBoard<Picture>* board = nullptr;
};

// Runs one operation alone; "paints" shows that every iteration painted once.
template <typename Operation>
void runAlone(benchmark::State& state, Operation& operation, QWidget* painted)
{
    const bench::PaintCounter paints(painted);
    for (auto _ : state)
        operation();
    state.counters["paints"] = benchmark::Counter(paints.count(), benchmark::Counter::kAvgIterations);
}

void BM_Repaint_Board(benchmark::State& state)
{
    GameBoard board;
    runAlone(state, board, &board.window.Tisch());
}
BENCHMARK(BM_Repaint_Board)->ComputeStatistics("min", bench::minimum);

void BM_Repaint_PlainDrawImage(benchmark::State& state)
{
    PlainWindow<QImage> plain;
    runAlone(state, plain, plain.board);
}
BENCHMARK(BM_Repaint_PlainDrawImage)->ComputeStatistics("min", bench::minimum);

void BM_Repaint_PlainDrawPixmap(benchmark::State& state)
{
    PlainWindow<QPixmap> plain;
    runAlone(state, plain, plain.board);
}
BENCHMARK(BM_Repaint_PlainDrawPixmap)->ComputeStatistics("min", bench::minimum);

void BM_Paired_Repaint_vs_DrawImage(benchmark::State& state)
{
    GameBoard board;
    PlainWindow<QImage> plain;
    bench::runPaired(state, board, plain);
}
BENCHMARK(BM_Paired_Repaint_vs_DrawImage);

void BM_Paired_Repaint_vs_DrawPixmap(benchmark::State& state)
{
    GameBoard board;
    PlainWindow<QPixmap> plain;
    bench::runPaired(state, board, plain);
}
BENCHMARK(BM_Paired_Repaint_vs_DrawPixmap);

} // namespace
