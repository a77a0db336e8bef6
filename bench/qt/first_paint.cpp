// Taking the process start time and noting the first full paint.
#include "first_paint.h"

#include <QCoreApplication>
#include <QPaintEvent>
#include <QRegion>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

namespace bench {

std::int64_t realtimeMicros()
{
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    return std::int64_t{now.tv_sec} * 1'000'000 + now.tv_nsec / 1000;
}

namespace {

// Field 22 of /proc/self/stat: clock ticks from boot to the process start. The
// command name (field 2) may hold spaces, so fields are counted after its ')'.
std::int64_t procStartMicros()
{
    std::ifstream statFile("/proc/self/stat");
    std::string stat((std::istreambuf_iterator<char>(statFile)), std::istreambuf_iterator<char>());
    std::istringstream fields(stat.substr(stat.rfind(')') + 2));
    std::string field;
    for (int n = 3; n <= 22 && fields >> field; ++n) {
    }
    const double ticks = std::stod(field);
    const double sinceBoot = ticks / static_cast<double>(sysconf(_SC_CLK_TCK));

    timespec boottime{};
    clock_gettime(CLOCK_BOOTTIME, &boottime);
    const double bootAgo = static_cast<double>(boottime.tv_sec) + static_cast<double>(boottime.tv_nsec) / 1e9;
    return realtimeMicros() - static_cast<std::int64_t>((bootAgo - sinceBoot) * 1e6);
}

} // namespace

std::int64_t processStartMicros(int argc, char** argv)
{
    if (argc > 1)
        return std::strtoll(argv[1], nullptr, 10);
    return procStartMicros();
}

FirstPaintProbe::FirstPaintProbe(QWidget* watched, std::int64_t processStart)
    : QObject(watched), watched_(watched), processStart_(processStart)
{
    watched->installEventFilter(this);
}

bool FirstPaintProbe::eventFilter(QObject* watched, QEvent* event)
{
    if (!seen_ && watched == watched_ && event->type() == QEvent::Paint) {
        const QRegion painted = static_cast<QPaintEvent*>(event)->region();
        if ((QRegion(watched_->rect()) - painted).isEmpty()) {
            seen_ = true;
            // Queued: runs once this paint and the rest of the window's paint and
            // flush have been handled.
            QMetaObject::invokeMethod(
                this,
                [this] {
                    std::printf("firstpaint_us=%lld\n", static_cast<long long>(realtimeMicros() - processStart_));
                    std::fflush(stdout);
                    QCoreApplication::exit(0);
                },
                Qt::QueuedConnection);
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace bench
