// The timer's bookkeeping: armed or not, and what arming an armed timer means; the
// front-end's system timer only delivers the ticks.
#pragma once

#include <functional>

namespace rtl {

// What the timer needs of the platform: a tick every period on the GUI thread, also
// while a modal box runs its own loop, until it is stopped.
class SystemTimer {
public:
    virtual ~SystemTimer() = default;
    // Starts ticking every ms milliseconds, the first tick ms from now; false when
    // the system has no timer to give.
    virtual bool start(int ms) = 0;
    // Stops ticking; a due tick is dropped.
    virtual void stop() = 0;
};

// A timer with an interval that its owner arms and disarms. While armed it ticks
// every Interval milliseconds and runs OnTimer on each tick.
class TTimer {
public:
    static constexpr const char* NoTimerMessage = "Nicht genügend Timer verfügbar";

    // An armed timer is started at once and may throw as setEnabled(true) does.
    TTimer(SystemTimer& system, bool enabled, int interval);
    TTimer(const TTimer&) = delete;
    TTimer& operator=(const TTimer&) = delete;

    std::function<void()> OnTimer;

    bool Enabled() const { return enabled_; }
    int Interval() const { return interval_; }

    // Arming a disarmed timer makes a tick due Interval later; arming an armed one
    // changes nothing, its due time stays. Disarming drops a due tick. When the
    // system gives no timer, EOutOfResources(NoTimerMessage) is thrown and the timer
    // counts as armed with no tick due: arming it again does nothing until it has
    // been disarmed.
    void setEnabled(bool enabled);

    // The system's tick: runs OnTimer while armed; a tick that comes after disarming
    // (already queued when the timer stopped) is dropped. OnTimer's errors pass on.
    void tick();

private:
    SystemTimer& system_;
    bool enabled_ = false;
    int interval_;
};

} // namespace rtl
