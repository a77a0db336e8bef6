// The reveal timer's system timer: the page's interval timer, whose ticks come back
// through the message loop.
#pragma once

#include "rtl/timer.h"

namespace web {

// One interval timer of the page. Every start begins a new generation; a tick of an
// earlier generation, still queued when the timer was stopped or started again, is
// not a tick of this one and is dropped.
class SystemTimer final : public rtl::SystemTimer {
public:
    bool start(int ms) override;
    void stop() override;

    // A Tick event: true when it belongs to the running generation.
    bool isCurrent(int generation) const { return running_ && generation == generation_; }

private:
    int generation_ = 0;
    bool running_ = false;
};

} // namespace web
