// The timer: the core's arming rules on a Qt system timer that ticks on the GUI thread.
#pragma once

#include <QObject>
#include <QTimer>
#include <functional>

#include "rtl/timer.h"

namespace platform {

// Ticks every Interval milliseconds while enabled; OnTimer runs on each tick
// through the handler guard. Ticks come from the GUI thread's event loop, also
// the nested loop of a modal box. The timer keeps ticking until its owner
// disables it. The system timer behind it, a QTimer child of this object, is a
// precise one: each tick is due a whole Interval after the arming or the tick
// before, never rounded by the system's coarse timer slack of up to 5 %.
class TTimer : public QObject, private rtl::SystemTimer {
    Q_OBJECT

public:
    // An enabled timer is started at once and may throw as setEnabled(true) does.
    explicit TTimer(QObject* parent = nullptr, bool enabled = true, int interval = 1000);

    std::function<void()> OnTimer;

    bool Enabled() const { return timer_.Enabled(); }
    int Interval() const { return timer_.Interval(); }
    // The arming rules of rtl::TTimer: arming an armed timer keeps its due time;
    // when the system gives no timer, rtl::EOutOfResources("Nicht genügend Timer
    // verfügbar") is thrown and the timer counts as armed with no tick due.
    void setEnabled(bool enabled) { timer_.setEnabled(enabled); }

protected:
    // Starts the system timer; false when the system has none to give.
    virtual bool startSystemTimer(int ms);
    virtual void stopSystemTimer();

private:
    bool start(int ms) override { return startSystemTimer(ms); }
    void stop() override { stopSystemTimer(); }

    QTimer system_{this};
    rtl::TTimer timer_;
};

} // namespace platform
