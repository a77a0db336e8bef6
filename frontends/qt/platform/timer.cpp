// The Qt system timer behind the core's timer, and its ticks through the guard.
#include "timer.h"

#include "error_box.h"

namespace platform {

TTimer::TTimer(QObject* parent, bool enabled, int interval)
    : QObject(parent)
    , rtl::TTimer(*this, false, interval)
{
    system_.setTimerType(Qt::PreciseTimer);
    connect(&system_, &QTimer::timeout, this, [this] { guarded([this] { tick(); }); });
    setEnabled(enabled);
}

bool TTimer::startSystemTimer(int ms)
{
    system_.start(ms);
    // Without an event dispatcher the start fails with timer id 0.
    return system_.isActive() && system_.timerId() > 0;
}

void TTimer::stopSystemTimer()
{
    system_.stop();
}

} // namespace platform
