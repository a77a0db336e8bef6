// The rules window's layout and colours.
#include "regeln.h"

#include "platform/text.h"
#include "program/layout.h"
#include "program/texts.h"

namespace help {

namespace rl = program::regelnwindow;

namespace {

// The rules' text with CR LF between its lines: a multi-line edit control breaks
// lines there only.
std::wstring regelnText()
{
    std::wstring text;
    for (const wchar_t c : platform::wide(program::RegelnText())) {
        // Turns "a\nb" into "a\r\nb". The source text must hold bare LFs: an existing CR LF would
        // come out as CR CR LF.
        if (c == L'\n')
            text += L'\r';
        text += c;
    }
    return text;
}

// Takes r as edges and passes CreateWindowExW a width and height. WM_SETFONT hands over no
// ownership, so the font has to live as long as the control.
HWND child(HWND parent, DWORD exStyle, const wchar_t* className, const std::wstring& text, DWORD style, RECT r,
           HFONT font)
{
    HWND control = CreateWindowExW(exStyle, className, text.c_str(), WS_CHILD | WS_VISIBLE | style, r.left, r.top,
                                   r.right - r.left, r.bottom - r.top, parent, nullptr, platform::instance(), nullptr);
    SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    return control;
}

} // namespace

TRegelnBox::TRegelnBox(HWND owner)
    : TForm(L"TRegelnBox", program::CaptionRegeln, rl::ClientWidth, rl::ClientHeight, WS_SYSMENU | WS_MINIMIZEBOX,
            program::HelpWindowColour, owner)
{
}

void TRegelnBox::createContents()
{
    // Each piece is made only if it is missing, so a call after a failed one goes on where that
    // stopped. The fonts come first because the controls below are given them.
    if (!headingFont_)
        headingFont_ = platform::createFont(rl::HeadingFont);
    if (!memoFont_)
        memoFont_ = platform::createFont(rl::MemoFont);
    // Kept as a member because the system paints with the brush after message() has returned it,
    // and does not delete it.
    if (!memoGround_)
        memoGround_ = platform::Brush(CreateSolidBrush(platform::colour(rl::MemoColour)));
    if (!LabelH) {
        // The heading fits its text, keeping its left and top edges.
        const std::wstring heading = platform::wide(program::TextRegelnHeading);
        const SIZE size = platform::textExtent(headingFont_.get(), heading.c_str());
        LabelH = child(handle(), 0, L"STATIC", heading, SS_LEFT | SS_NOPREFIX,
                       {rl::Heading.x, rl::Heading.y, rl::Heading.x + size.cx, rl::Heading.y + size.cy},
                       headingFont_.get());
    }
    if (!MemoTip) {
        const program::Rect& m = rl::Memo;
        // The only control here with WS_TABSTOP, so ShowModal gives it the focus.
        MemoTip = child(handle(), WS_EX_CLIENTEDGE, L"EDIT", regelnText(),
                        WS_TABSTOP | ES_MULTILINE | ES_READONLY | ES_CENTER, {m.x, m.y, m.x + m.width, m.y + m.height},
                        memoFont_.get());
    }
}

TRegelnBox::~TRegelnBox()
{
    // The controls go while the fonts and the brush they use still exist.
    destroy();
}

LRESULT TRegelnBox::message(UINT msg, WPARAM wParam, LPARAM lParam)
{
    // A read-only edit control asks for its colours with WM_CTLCOLORSTATIC, just as the heading
    // does, so lParam tells the two apart. Until MemoTip is set, the message goes to the base
    // class.
    if (msg == WM_CTLCOLORSTATIC && MemoTip) {
        HDC dc = reinterpret_cast<HDC>(wParam);
        if (reinterpret_cast<HWND>(lParam) == MemoTip) {
            SetTextColor(dc, platform::colour(rl::MemoTextColour));
            // This colour lies behind the characters and the returned brush fills the rest, so
            // both use MemoColour; a difference would show as bands around the text.
            SetBkColor(dc, platform::colour(rl::MemoColour));
            return reinterpret_cast<LRESULT>(memoGround_.get());
        }
        // The heading is opaque in the window's green.
        SetTextColor(dc, platform::colour(rl::HeadingColour));
        SetBkColor(dc, platform::colour(program::HelpWindowColour));
        return reinterpret_cast<LRESULT>(background());
    }
    return TForm::message(msg, wParam, lParam);
}

} // namespace help
