// Arming, disarming and ticking of the timer.
#include "rtl/timer.h"

#include "rtl/errors.h"

namespace rtl {

TTimer::TTimer(SystemTimer& system, bool enabled, int interval) : system_(system), interval_(interval)
{
    setEnabled(enabled);
}

void TTimer::setEnabled(bool enabled)
{
    if (enabled == enabled_)
        return;
    enabled_ = enabled;
    system_.stop();
    // With an interval of 0 or less the timer counts as armed, but the system timer is not started
    // and no tick comes.
    if (enabled_ && interval_ > 0 && !system_.start(interval_))
        throw EOutOfResources(NoTimerMessage);
}

void TTimer::tick()
{
    // Calling an empty std::function would throw std::bad_function_call.
    if (enabled_ && OnTimer)
        OnTimer();
}

} // namespace rtl
