// The timer: the core's timer (rtl::TTimer) on a Qt system timer that ticks on the GUI thread.
#pragma once

#include <QObject>
#include <QTimer>

#include "rtl/timer.h"

namespace platform {

// The core's timer with its arming rules (Enabled, setEnabled, OnTimer); this
// class only starts and stops the system timer and delivers its ticks, through
// the handler guard. Ticks come from the GUI thread's event loop, also the nested
// loop of a modal box. The system timer, a QTimer child of this object, is a
// precise one: each tick is due a whole Interval after the arming or the tick
// before, never rounded by the system's coarse timer slack of up to 5 %.
class TTimer : public QObject, private rtl::SystemTimer, public rtl::TTimer {
    Q_OBJECT

public:
    // An enabled timer is started at once and may throw as setEnabled(true) does.
    explicit TTimer(QObject* parent = nullptr, bool enabled = true, int interval = 1000);

protected:
    // Starts the system timer; false when the system has none to give.
    virtual bool startSystemTimer(int ms);
    virtual void stopSystemTimer();

private:
    bool start(int ms) override { return startSystemTimer(ms); }
    void stop() override { stopSystemTimer(); }

    QTimer system_{this};
};

} // namespace platform
