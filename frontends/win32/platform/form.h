// The help windows' base: a fixed-size top-level window, created hidden, given its
// contents and centred on the screen at its first showing, shown modally; closing
// only hides it. Its client size is the layout's times its DPI / 96.
#pragma once

#include <string>

#include "dpi.h"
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
    // style gives the title bar's buttons besides the caption and the fixed frame;
    // the client size is in layout pixels.
    TForm(const wchar_t* className, const std::string& caption, int clientWidth, int clientHeight, DWORD style,
          program::Rgb colour, HWND owner);

    // Creates the controls, fonts and pictures inside the window just before its
    // first showing, so that a window never shown costs its frame alone, and lays
    // them out at scale(). What it throws ends the showing before the window
    // appears; the next showing calls it again, and it then creates what is still
    // missing.
    virtual void createContents() {}
    // Lays the contents out anew at scale(), after a change of the window's DPI;
    // called only once createContents has been.
    virtual void layOutContents() {}

    LRESULT message(UINT msg, WPARAM wParam, LPARAM lParam) override;
    HBRUSH background() const { return background_.get(); }
    pictures::DeviceScale scale() const { return scaleAt(dpi_); }

private:
    Brush background_;
    int dpi_ = LayoutDpi;
    bool shownBefore_ = false;
    bool modal_ = false;
    bool closing_ = false;
};

} // namespace platform
