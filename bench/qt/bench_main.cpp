// Entry of the in-process benchmarks: a QApplication on the offscreen platform,
// run in the project's top folder so that the pictures load as the program loads them.
#include <QApplication>
#include <QFileInfo>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <malloc.h>
#include <unistd.h>

namespace {

QtMessageHandler qtHandler = nullptr;

// The offscreen platform warns on every fixed-size window; the figures need no such lines.
void quietHandler(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (!message.contains(QLatin1String("propagateSizeHints")))
        qtHandler(type, context, message);
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (chdir(PAARFIX_SOURCE_DIR) != 0 || !QFileInfo::exists("Bilder/SpielKarten/Deckblatt.bmp")) {
        std::fprintf(stderr, "paarfix_bench: no pictures under %s/Bilder\n", PAARFIX_SOURCE_DIR);
        return 1;
    }
    // The set-change figures resize the game's window and the floor's in turn, and
    // each resize gives a window a new backing store of about 1 MB. With glibc's
    // sliding thresholds the two, freed and made in alternation, are mapped afresh
    // and faulted in page by page every time, which neither window pays when it is
    // resized alone. Fixed thresholds keep them on the heap, for both sides alike.
    mallopt(M_MMAP_THRESHOLD, 64 << 20);
    mallopt(M_TRIM_THRESHOLD, 128 << 20);
    qtHandler = qInstallMessageHandler(quietHandler);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
