// Modality: while a modal box or window is open, the program's other windows take
// no input.
#pragma once

#include <windows.h>

#include <vector>

namespace platform {

// Disables every enabled, visible top-level window of the thread but the modal one,
// and gives them back their input, and the active window its activation, when
// restored (at the latest on destruction). Restore before the modal window hides, so
// that the activation returns to the program rather than to another one.
class TaskWindowsDisabled {
public:
    explicit TaskWindowsDisabled(HWND modal);
    TaskWindowsDisabled(const TaskWindowsDisabled&) = delete;
    TaskWindowsDisabled& operator=(const TaskWindowsDisabled&) = delete;
    ~TaskWindowsDisabled() { restore(); }

    // The window that was active before, to own the modal one; may be null.
    HWND previousActive() const { return active_; }
    void restore();

private:
    static BOOL CALLBACK disable(HWND hwnd, LPARAM self);

    HWND modal_;
    HWND active_;
    std::vector<HWND> disabled_;
    bool restored_ = false;
};

} // namespace platform
