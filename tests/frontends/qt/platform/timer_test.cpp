// The timer: arming, disarming, the due time, ticks in a modal loop and a
// system without timers.
#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "modal_responder.h"
#include "rtl/errors.h"
#include "timer.h"

namespace {

using platform::TTimer;

// Counts the system timers asked for, and can play a system that has none left.
class CountingTimer : public TTimer {
public:
    // Starts disarmed and without a parent, so nothing ticks before a test arms it.
    explicit CountingTimer(int interval) : TTimer(nullptr, false, interval) {}

    // Counts the attempts, including those that fail because of noTimerLeft.
    int starts = 0;
    bool noTimerLeft = false;

protected:
    bool startSystemTimer(int ms) override
    {
        ++starts;
        // With noTimerLeft set the base class is not called at all, so no system timer runs behind
        // the reported failure.
        return !noTimerLeft && TTimer::startSystemTimer(ms);
    }
};

// A timer of 100 ms whose handler counts the tick and disarms, as the reveal timer's does.
class TimerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        timer.OnTimer = [this] {
            ++ticks;
            timer.setEnabled(false);
        };
    }

    CountingTimer timer{100};
    int ticks = 0;
};

TEST_F(TimerTest, ArmingAnArmedTimerKeepsItsDueTimeAndGivesOneTick)
{
    timer.setEnabled(true);
    // Well inside the 100 ms, so the second arming meets a tick that is still due.
    QTest::qWait(30);
    timer.setEnabled(true);
    EXPECT_EQ(timer.starts, 1);  // not restarted
    ASSERT_TRUE(QTest::qWaitFor([&] { return ticks == 1; }));
    // Three intervals, long enough for a second tick to show itself.
    QTest::qWait(300);
    EXPECT_EQ(ticks, 1);
    EXPECT_FALSE(timer.Enabled());
}

// A coarse system timer may move the tick by up to 5 % of the interval either way.
TEST(TimerDueTime, ArmingAsksTheSystemForAPreciseTimerOfTheWholeInterval)
{
    for (const int interval : {1000, 250}) {
        SCOPED_TRACE(interval);
        TTimer timer(nullptr, false, interval);
        // The QTimer is a child of the TTimer and exists while disarmed too; only its registration
        // with the event dispatcher comes and goes.
        auto* system = timer.findChild<QTimer*>();
        ASSERT_NE(system, nullptr);
        // Asks the dispatcher afresh at each call, so it can be compared before and after arming.
        const auto registered = [&] { return QAbstractEventDispatcher::instance()->registeredTimers(system); };
        EXPECT_TRUE(registered().isEmpty()) << "a disarmed timer holds no system timer";
        timer.setEnabled(true);
        const auto timers = registered();
        ASSERT_EQ(timers.size(), 1);
        EXPECT_EQ(timers[0].interval, interval);
        EXPECT_EQ(timers[0].timerType, Qt::PreciseTimer);
        timer.setEnabled(false);
    }
}

TEST_F(TimerTest, DisarmingDropsTheDueTick)
{
    timer.setEnabled(true);
    QTest::qWait(30);
    timer.setEnabled(false);
    QTest::qWait(400);
    EXPECT_EQ(ticks, 0);
}

TEST_F(TimerTest, ArmingAfterATickGivesANewTick)
{
    timer.setEnabled(true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return ticks == 1; }));
    // The handler has disarmed the timer, so this is a real arming and not the repeated one that
    // changes nothing.
    timer.setEnabled(true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return ticks == 2; }));
    QTest::qWait(300);
    EXPECT_EQ(ticks, 2);
}

TEST_F(TimerTest, WithoutAHandlerThatDisarmsItTheTimerKeepsTicking)
{
    // Replaces the handler from SetUp, which would stop the timer after the first tick.
    timer.OnTimer = [this] { ++ticks; };
    timer.setEnabled(true);
    EXPECT_TRUE(QTest::qWaitFor([&] { return ticks >= 3; }));
}

TEST(TimerCreation, ATimerCreatedEnabledTicksWithoutArming)
{
    TTimer timer(nullptr, true, 50);
    int ticks = 0;
    // Setting the handler after the enabled timer was created loses no tick, since ticks are
    // delivered by the event loop, which first runs in qWaitFor.
    timer.OnTimer = [&] { ++ticks; };
    EXPECT_TRUE(timer.Enabled());
    EXPECT_TRUE(QTest::qWaitFor([&] { return ticks >= 1; }));

    TTimer idle(nullptr, false, 50);
    idle.OnTimer = [&] { ADD_FAILURE() << "a timer created disabled ticked"; };
    QTest::qWait(200);
    EXPECT_FALSE(idle.Enabled());
}

TEST_F(TimerTest, WhenNoTimerIsLeftArmingThrowsAndTheTimerCountsAsArmedWithNoTickDue)
{
    timer.noTimerLeft = true;
    try {
        timer.setEnabled(true);
        FAIL() << "no error";
    } catch (const rtl::EOutOfResources& error) {
        EXPECT_STREQ(error.what(), "Nicht genügend Timer verfügbar");
    }
    // The timer counts as armed although the start failed, so arming it again is no retry: starts
    // stays at 1 and no tick comes.
    EXPECT_TRUE(timer.Enabled());
    timer.noTimerLeft = false;
    EXPECT_NO_THROW(timer.setEnabled(true));  // armed already: nothing happens
    EXPECT_EQ(timer.starts, 1);
    QTest::qWait(300);
    EXPECT_EQ(ticks, 0);

    // Only disarming makes the next arming ask the system again, which brings starts to 2.
    timer.setEnabled(false);
    timer.setEnabled(true);
    EXPECT_EQ(timer.starts, 2);
    EXPECT_TRUE(QTest::qWaitFor([&] { return ticks == 1; }));
}

TEST_F(TimerTest, TicksComeWhileAModalBoxIsOpen)
{
    QMessageBox box(QMessageBox::Information, "Paarfix", "Geschafft!", QMessageBox::Ok);
    timer.OnTimer = [&] {
        ++ticks;
        timer.setEnabled(false);
        box.done(QMessageBox::Ok);
    };
    // If no tick comes, the box ends with Cancel after 5 s and the check of exec() fails. With box
    // as context the shot is dropped once the box is gone.
    QTimer::singleShot(5000, &box, [&] { box.done(QMessageBox::Cancel); });  // never hang
    // Armed before exec(), which blocks; the tick arrives through the box's own event loop.
    timer.setEnabled(true);
    EXPECT_EQ(box.exec(), QMessageBox::Ok);
    EXPECT_EQ(ticks, 1);
}

TEST_F(TimerTest, AnErrorInTheHandlerIsShownInTheErrorBoxAndGoesNoFurther)
{
    timer.OnTimer = [this] {
        ++ticks;
        // Disarmed before the throw, which skips whatever follows it; a timer left armed would
        // tick again while the error box is open.
        timer.setEnabled(false);
        throw rtl::ERangeError();
    };
    testsupport::ModalResponder responder;
    responder.closeBox();
    timer.setEnabled(true);
    // The tick comes only while events are processed, and this wait does that; it also makes sure
    // that a box was recorded before boxes()[0] is read.
    ASSERT_TRUE(responder.waitUntilDone());
    EXPECT_EQ(responder.boxes()[0].text, QString::fromUtf8("Fehler bei Bereichsprüfung."));
    EXPECT_EQ(ticks, 1);
}

} // namespace
