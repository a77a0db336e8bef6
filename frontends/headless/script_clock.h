// The reveal timer's system timer on a clock of the run's own: time passes only
// when the player waits, so that a run gives the same ticks on every machine.
#pragma once

#include <functional>

#include "rtl/timer.h"

namespace headless {

class ScriptClock final : public rtl::SystemTimer {
public:
    // Plays a system with no timer to give: every start fails.
    bool noTimerLeft = false;

    bool start(int ms) override;
    void stop() override { running_ = false; }

    // Lets ms milliseconds pass, running tick at each due time of the running timer.
    void pass(int ms, const std::function<void()>& tick);
    long long Now() const { return now_; }

private:
    long long now_ = 0;
    long long due_ = 0;
    int period_ = 0;
    bool running_ = false;
};

} // namespace headless
