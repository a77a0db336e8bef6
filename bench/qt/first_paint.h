// The start-up probe of the bench programs: notes the first full paint of a widget,
// prints the time since the process was started and ends the program.
#pragma once

#include <QObject>
#include <cstdint>

class QWidget;

namespace bench {

// Microseconds of CLOCK_REALTIME since the epoch.
std::int64_t realtimeMicros();

// The start of the process in CLOCK_REALTIME microseconds: the first command-line
// argument when one is given (the script takes the time right before the exec),
// else the start time in /proc/self/stat, which has only clock-tick resolution.
std::int64_t processStartMicros(int argc, char** argv);

// Watches one widget. After the first paint event that covers the whole widget has
// been handled, and with it the flush of that paint to the window system, prints
// "firstpaint_us=<n>" (n: microseconds from processStart) on stdout and quits the
// event loop with exit code 0.
class FirstPaintProbe : public QObject {
public:
    FirstPaintProbe(QWidget* watched, std::int64_t processStart);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* watched_;
    std::int64_t processStart_;
    bool seen_ = false;
};

} // namespace bench
