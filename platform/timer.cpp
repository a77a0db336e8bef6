// Arming, disarming and ticking of the timer.
#include "timer.h"

#include "errorbox.h"
#include "rtl/errors.h"

namespace platform {

TTimer::TTimer(QObject* parent, bool enabled, int interval) : QObject(parent), interval_(interval)
{
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &TTimer::tick);
    // enabled_ is still false here, so true arms the timer and false does nothing. During
    // construction the virtual calls reach this class's own versions, not an override.
    setEnabled(enabled);
}

void TTimer::setEnabled(bool enabled)
{
    if (enabled == enabled_)
        return;
    // Stored before restart, which reads it. If arming throws, a second setEnabled(true) returns
    // early; only disabling first or a changed interval tries again.
    enabled_ = enabled;
    restart();
}

void TTimer::setInterval(int ms)
{
    if (ms == interval_)
        return;
    interval_ = ms;
    restart();
}

void TTimer::restart()
{
    stopSystemTimer();
    if (enabled_ && interval_ > 0 && !startSystemTimer(interval_))
        throw rtl::EOutOfResources("Nicht genügend Timer verfügbar");
}

bool TTimer::startSystemTimer(int ms)
{
    timer_.start(ms);
    // Without an event dispatcher the start fails with timer id 0.
    return timer_.isActive() && timer_.timerId() > 0;
}

void TTimer::stopSystemTimer()
{
    timer_.stop();
}

void TTimer::tick()
{
    if (OnTimer)
        guarded(OnTimer);
}

} // namespace platform
