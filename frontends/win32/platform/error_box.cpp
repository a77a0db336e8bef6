// The error box on the program's own message box.
#include "error_box.h"

#include <windows.h>

#include "message_dlg.h"
#include "text.h"

namespace platform {

namespace {

// Shows an error through MessageDlg, with a caption made from the running program's file path. The
// one box is created at its first use.
std::string programFile()
{
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        // A length equal to the buffer's size means the path was cut off, so the buffer doubles,
        // from 260 to 520 and so on.
        if (length < path.size()) {
            path.resize(length);
            return utf8(path);
        }
        path.resize(path.size() * 2);
    }
}

class Win32ErrorBox : public program::ErrorBox {
public:
    void showError(const std::string& text) override
    {
        MessageDlg(program::ErrorBoxKind(), text, program::ApplicationTitle(programFile()));
    }
};

} // namespace

program::ErrorBox& applicationErrorBox()
{
    static Win32ErrorBox box;
    return box;
}

} // namespace platform
