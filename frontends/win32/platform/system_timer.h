// The system timer behind the program's timers: a window timer of the window that
// the ticks come to.
#pragma once

#include <windows.h>

#include "rtl/timer.h"

namespace platform {

// Ticks as WM_TIMER with the id to the window, on its thread, also while a modal box
// runs its own message loop; the window passes each one to its TTimer.
class SystemTimer : public rtl::SystemTimer {
public:
    SystemTimer(HWND window, UINT_PTR id) : window_(window), id_(id) {}

    bool start(int ms) override { return SetTimer(window_, id_, static_cast<UINT>(ms), nullptr) != 0; }
    // Removes the timer: no WM_TIMER comes for it after this.
    void stop() override { KillTimer(window_, id_); }

private:
    HWND window_;
    UINT_PTR id_;
};

} // namespace platform
