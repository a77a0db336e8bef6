// The timer's bookkeeping against a system timer that records its calls.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rtl/errors.h"
#include "rtl/timer.h"

namespace {

// Checks when TTimer calls its system timer and when it runs OnTimer. The fake system timer logs
// each start, with its interval, and each stop in calls, and can refuse a start. No real time
// passes, since the tests call tick() themselves. The order of the log matters, because arming
// stops the system timer before starting it.
class RecordingSystemTimer : public rtl::SystemTimer {
public:
    std::vector<std::string> calls;
    bool refuse = false;

    bool start(int ms) override
    {
        calls.push_back("start " + std::to_string(ms));
        // A refused start has been logged too, so the log shows attempts, not running timers.
        return !refuse;
    }
    void stop() override { calls.push_back("stop"); }
};

using Calls = std::vector<std::string>;

TEST(TTimer, ArmingADisarmedTimerStartsItArmingAnArmedOneKeepsItsDueTime)
{
    RecordingSystemTimer system;
    rtl::TTimer timer(system, false, 1000);
    EXPECT_TRUE(system.calls.empty());
    timer.setEnabled(true);
    timer.setEnabled(true);  // no restart: the tick stays due where the first arming put it
    EXPECT_EQ(system.calls, (Calls{"stop", "start 1000"}));
    timer.setEnabled(false);
    timer.setEnabled(false);
    // The two disarms add one stop between them: setting the state the timer already has does
    // nothing.
    EXPECT_EQ(system.calls, (Calls{"stop", "start 1000", "stop"}));
    EXPECT_FALSE(timer.Enabled());
}

TEST(TTimer, ATimerCreatedArmedStartsAtOnce)
{
    RecordingSystemTimer system;
    rtl::TTimer timer(system, true, 1000);
    EXPECT_TRUE(timer.Enabled());
    EXPECT_EQ(system.calls, (Calls{"stop", "start 1000"}));
}

TEST(TTimer, OnlyAnArmedTimerRunsItsHandler)
{
    RecordingSystemTimer system;
    rtl::TTimer timer(system, false, 1000);
    int ticks = 0;
    timer.OnTimer = [&] { ++ticks; };
    timer.tick();  // queued before the timer was stopped
    EXPECT_EQ(ticks, 0);
    timer.setEnabled(true);
    timer.tick();
    timer.tick();
    EXPECT_EQ(ticks, 2);
}

TEST(TTimer, NoSystemTimerLeftThrowsAndCountsAsArmedWithNoTickDue)
{
    RecordingSystemTimer system;
    system.refuse = true;
    rtl::TTimer timer(system, false, 1000);
    try {
        timer.setEnabled(true);
        FAIL() << "no error";
    } catch (const rtl::EOutOfResources& e) {
        EXPECT_STREQ(e.what(), "Nicht genügend Timer verfügbar");
    }
    // The refused start still leaves the timer enabled, so the next setEnabled(true) is no retry;
    // it takes a disarm first to get a new start.
    EXPECT_TRUE(timer.Enabled());
    system.refuse = false;
    system.calls.clear();
    timer.setEnabled(true);  // armed already: nothing happens until it is disarmed
    EXPECT_TRUE(system.calls.empty());
    timer.setEnabled(false);
    timer.setEnabled(true);
    // The first stop comes from disarming, the second from arming, which stops before it starts.
    EXPECT_EQ(system.calls, (Calls{"stop", "stop", "start 1000"}));
}

} // namespace
