// Disabling and re-enabling the program's windows around a modal one.
#include "modal.h"

namespace platform {

BOOL CALLBACK TaskWindowsDisabled::disable(HWND hwnd, LPARAM self)
{
    auto* me = reinterpret_cast<TaskWindowsDisabled*>(self);
    // Windows that are already disabled, say by an outer modal box, are not recorded, so restoring
    // the inner one leaves them disabled for the outer one.
    if (hwnd != me->modal_ && IsWindowVisible(hwnd) && IsWindowEnabled(hwnd)) {
        EnableWindow(hwnd, FALSE);
        me->disabled_.push_back(hwnd);
    }
    return TRUE;
}

TaskWindowsDisabled::TaskWindowsDisabled(HWND modal) : modal_(modal), active_(GetActiveWindow())
{
    EnumThreadWindows(GetCurrentThreadId(), &TaskWindowsDisabled::disable, reinterpret_cast<LPARAM>(this));
}

void TaskWindowsDisabled::restore()
{
    if (restored_)
        return;
    // The destructor calls this again after an explicit restore; the flag keeps that second call
    // from enabling windows or moving the activation once more.
    restored_ = true;
    for (HWND hwnd : disabled_)
        if (IsWindow(hwnd))
            EnableWindow(hwnd, TRUE);
    if (active_ && IsWindow(active_) && IsWindowVisible(active_))
        SetActiveWindow(active_);
}

} // namespace platform
