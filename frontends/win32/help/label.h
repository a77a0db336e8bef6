// A label on a flat coloured ground: its own font and colour, left or centred, word
// wrap, auto size, a cursor, and click, pointer-enter and pointer-leave events; laid
// out at a scale, its box and font in whole device pixels.
#pragma once

#include <functional>
#include <string>

#include "platform/gdi.h"
#include "platform/window.h"
#include "program/layout.h"

namespace help {

class TLabel : public platform::Window {
public:
    // A child of parent as the layout gives it, at the scale; ground is the parent's
    // colour there, which the label shows behind its text (drawn transparently on a
    // flat ground).
    TLabel(HWND parent, const program::infowindow::Label& layout, COLORREF ground,
           const pictures::DeviceScale& scale);
    ~TLabel() override;

    // Lays the label out anew at the scale: its box, and its font in its present look.
    void setScale(const pictures::DeviceScale& scale);

    // Sets the font's style (bold, underlined or not), then its colour, then its size;
    // the label repaints and an auto-sized one refits its box, keeping its left and
    // top edges.
    void setLook(const program::infowindow::LinkLook& look);

    std::function<void()> OnClick;
    std::function<void()> OnMouseEnter;
    std::function<void()> OnMouseLeave;

private:
    LRESULT message(UINT msg, WPARAM wParam, LPARAM lParam) override;
    // Moves and sizes the window to the layout's box at the scale, or to its text.
    void place();
    void paint(HDC dc);

    const program::infowindow::Label& layout_;
    std::wstring text_;
    program::FontSpec fontSpec_;
    pictures::DeviceScale scale_;
    platform::Font font_;
    COLORREF colour_;
    COLORREF ground_;
    bool inside_ = false;
    bool pressed_ = false;
};

} // namespace help
