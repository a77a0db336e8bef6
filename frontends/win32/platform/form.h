// The help windows' base: a fixed-size top-level window, created hidden, centred on
// the screen at its first showing and shown modally; closing only hides it.
#pragma once

#include <string>

#include "gdi.h"
#include "window.h"

namespace platform {

class TForm : public Window {
public:
    // Shows the window modally: the program's other windows take no input until it
    // is closed through its title bar (close box, system menu, Alt+F4). The first
    // showing centres it on the screen; later ones put it back where it was last.
    void ShowModal();

protected:
    // style gives the title bar's buttons besides the caption and the fixed frame.
    TForm(const wchar_t* className, const std::string& caption, int clientWidth, int clientHeight, DWORD style,
          program::Rgb colour, HWND owner);

    LRESULT message(UINT msg, WPARAM wParam, LPARAM lParam) override;
    HBRUSH background() const { return background_.get(); }

private:
    Brush background_;
    bool shownBefore_ = false;
    bool modal_ = false;
    bool closing_ = false;
};

} // namespace platform
