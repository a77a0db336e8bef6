// One picture load by the program's loader (file read and decode, bitmap::TBitmap)
// beside one load of the same file by QImage.
#include <QImage>
#include <benchmark/benchmark.h>

#include "bench_support.h"
#include "bitmap.h"

namespace {

// A face of the playing cards, 71 × 96.
constexpr int Slot = 1;

void BM_Load_TBitmap(benchmark::State& state)
{
    bitmap::TBitmap bitmap;
    const std::string path = pictures::Pfad(pictures::Spielkarten, Slot);
    for (auto _ : state) {
        bitmap.LoadFromFile(path);
        benchmark::DoNotOptimize(bitmap.Pixels());
    }
}
BENCHMARK(BM_Load_TBitmap)->ComputeStatistics("min", bench::minimum);

void BM_Load_QImage(benchmark::State& state)
{
    const QString path = bench::qtPath(pictures::Spielkarten, Slot);
    for (auto _ : state) {
        QImage image(path);
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_Load_QImage)->ComputeStatistics("min", bench::minimum);

void BM_Paired_Load(benchmark::State& state)
{
    bitmap::TBitmap bitmap;
    const std::string path = pictures::Pfad(pictures::Spielkarten, Slot);
    const QString qtPath = bench::qtPath(pictures::Spielkarten, Slot);
    bench::runPaired(
        state,
        [&] {
            bitmap.LoadFromFile(path);
            benchmark::DoNotOptimize(bitmap.Pixels());
        },
        [&] {
            QImage image(qtPath);
            benchmark::DoNotOptimize(image.constBits());
        });
}
BENCHMARK(BM_Paired_Load);

} // namespace
