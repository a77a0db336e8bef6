// Helpers shared by the in-process benchmarks: file names as the file system
// takes them, showing a window on the offscreen platform, counting paints.
#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QString>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <vector>

#include "bitmap/filesystem.h"
#include "pictures/bildsatz.h"

namespace bench {

// The path of a set's slot n as a plain Qt load takes it: the program's own
// path as the host finds it, in UTF-8 with slashes.
inline QString qtPath(const pictures::TBildSatz& satz, int n)
{
    return QString::fromStdString(bitmap::hostPath(pictures::Pfad(satz, n)).string());
}

// The fastest of the repetitions: on a busy machine the least disturbed one.
inline double minimum(const std::vector<double>& values)
{
    return values.empty() ? 0.0 : *std::min_element(values.begin(), values.end());
}

inline double median(std::vector<double> values)
{
    if (values.empty())
        return 0.0;
    const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
}

// Runs the game's operation and its floor in turn in every iteration, each timed
// on its own, and reports the medians in microseconds (game_us, floor_us) and
// their ratio. Load from elsewhere hits both alike, so the ratio holds on a busy
// machine where two separate runs would not compare.
template <typename Game, typename Floor>
void runPaired(benchmark::State& state, Game&& game, Floor&& floor)
{
    using Clock = std::chrono::steady_clock;
    const auto micros = [](Clock::duration d) { return std::chrono::duration<double, std::micro>(d).count(); };
    std::vector<double> gameTimes;
    std::vector<double> floorTimes;
    bool floorFirst = false;
    for (auto _ : state) {
        // Each goes first every other time, so that neither always finds the
        // caches as the other left them.
        floorFirst = !floorFirst;
        const auto t0 = Clock::now();
        floorFirst ? floor() : game();
        const auto t1 = Clock::now();
        floorFirst ? game() : floor();
        const auto t2 = Clock::now();
        gameTimes.push_back(micros(floorFirst ? t2 - t1 : t1 - t0));
        floorTimes.push_back(micros(floorFirst ? t1 - t0 : t2 - t1));
    }
    const double gameMedian = median(gameTimes);
    const double floorMedian = median(floorTimes);
    state.counters["game_us"] = gameMedian;
    state.counters["floor_us"] = floorMedian;
    state.counters["ratio"] = floorMedian > 0 ? gameMedian / floorMedian : 0.0;
}

// Shows a top-level widget and handles events until it is exposed and painted.
inline void showAndSettle(QWidget& window)
{
    window.show();
    for (int n = 0; n < 200 && !(window.windowHandle() && window.windowHandle()->isExposed()); ++n)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    QCoreApplication::processEvents();
}

// Counts the paint events of one widget, so that a figure shows it measured painting.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget* widget) : QObject(widget) { widget->installEventFilter(this); }
    int count() const { return count_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++count_;
        return QObject::eventFilter(watched, event);
    }

private:
    int count_ = 0;
};

} // namespace bench
