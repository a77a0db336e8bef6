// The timer: a periodic tick on the GUI thread that its owner arms and disarms.
#pragma once

#include <QObject>
#include <QTimer>
#include <functional>

namespace platform {

// Ticks every Interval milliseconds while enabled; OnTimer runs on each tick
// through the handler guard. Ticks come from the GUI thread's event loop, also
// the nested loop of a modal box. The timer keeps ticking until its owner
// disables it. The system timer behind it, a QTimer child of this object, is a
// precise one: each tick is due a whole Interval after the arming or the tick
// before, never rounded by the system's coarse timer slack of up to 5 %.
class TTimer : public QObject {
    Q_OBJECT

public:
    // An enabled timer is started at once and may throw as setEnabled(true) does.
    explicit TTimer(QObject* parent = nullptr, bool enabled = true, int interval = 1000);

    std::function<void()> OnTimer;

    bool Enabled() const { return enabled_; }
    // Enabling a disabled timer makes a tick due Interval later; enabling an enabled
    // one changes nothing, its due time stays. Disabling drops a due tick.
    // When the system gives no timer, rtl::EOutOfResources("Nicht genügend Timer
    // verfügbar") is thrown and the timer stays enabled with no tick due.
    void setEnabled(bool enabled);

    int Interval() const { return interval_; }
    // A new interval restarts an enabled timer (and may throw as above). An
    // interval of 0 gives no ticks.
    void setInterval(int ms);

protected:
    // Starts the system timer; false when the system has none to give.
    virtual bool startSystemTimer(int ms);
    virtual void stopSystemTimer();

private:
    void restart();
    void tick();

    QTimer timer_{this};
    bool enabled_ = false;
    int interval_ = 1000;
};

} // namespace platform
