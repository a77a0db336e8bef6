// Starting, stopping and the passing of time on the run's own clock.
#include "script_clock.h"

namespace headless {

bool ScriptClock::start(int ms)
{
    if (noTimerLeft)
        return false;
    running_ = true;
    period_ = ms;
    due_ = now_ + ms;
    return true;
}

void ScriptClock::pass(int ms, const std::function<void()>& tick)
{
    const long long until = now_ + ms;
    while (running_ && due_ <= until) {
        now_ = due_;
        due_ += period_;
        tick();  // may stop the timer, or start it anew with a later due time
    }
    now_ = until;
}

} // namespace headless
