// The page's interval timer.
#include "platform/system_timer.h"

#include "platform/bridge.h"

namespace web {

bool SystemTimer::start(int ms)
{
    // A page's timers are not a limited resource: a start cannot fail.
    ++generation_;
    running_ = true;
    paarfix_timer_start(generation_, ms);
    return true;
}

void SystemTimer::stop()
{
    running_ = false;
    paarfix_timer_stop();
}

} // namespace web
