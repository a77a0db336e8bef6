// A reveal timer that never ticks by itself: the test gives the tick, so that no
// check before it can race the real second.
#pragma once

#include "timer.h"

namespace testsupport {

class HeldTimer : public platform::TTimer {
public:
    HeldTimer() : TTimer(nullptr, true, 1000) {}

protected:
    bool startSystemTimer(int) override { return true; }
    void stopSystemTimer() override {}
};

} // namespace testsupport
