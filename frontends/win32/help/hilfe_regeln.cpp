// The rules window's layout and colours.
#include "hilfe_regeln.h"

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
        if (c == L'\n')
            text += L'\r';
        text += c;
    }
    return text;
}

// Placed and given its font by layOutContents.
HWND child(HWND parent, DWORD exStyle, const wchar_t* className, const std::wstring& text, DWORD style)
{
    return CreateWindowExW(exStyle, className, text.c_str(), WS_CHILD | WS_VISIBLE | style, 0, 0, 0, 0, parent,
                           nullptr, platform::instance(), nullptr);
}

} // namespace

TRegelnBox::TRegelnBox(HWND owner)
    : TForm(L"TRegelnBox", program::CaptionRegeln, rl::ClientWidth, rl::ClientHeight, WS_SYSMENU | WS_MINIMIZEBOX,
            program::HelpWindowColour, owner)
{
}

void TRegelnBox::createContents()
{
    if (!memoGround_)
        memoGround_ = platform::Brush(CreateSolidBrush(platform::colour(rl::MemoColour)));
    if (!LabelH)
        LabelH = child(handle(), 0, L"STATIC", platform::wide(program::TextRegelnHeading), SS_LEFT | SS_NOPREFIX);
    if (!MemoTip)
        MemoTip = child(handle(), WS_EX_CLIENTEDGE, L"EDIT", regelnText(),
                        WS_TABSTOP | ES_MULTILINE | ES_READONLY | ES_CENTER);
    layOutContents();
}

void TRegelnBox::layOutContents()
{
    if (!LabelH || !MemoTip)
        return;
    // The fonts at the new scale are given before the old ones go.
    platform::Font heading = platform::createFont(rl::HeadingFont, scale());
    platform::Font memo = platform::createFont(rl::MemoFont, scale());
    // The heading fits its text, keeping its left and top edges.
    const std::wstring text = platform::wide(program::TextRegelnHeading);
    const SIZE size = platform::textExtent(heading.get(), text.c_str());
    const program::Rect h = scale().rect(rl::Heading);
    SetWindowPos(LabelH, nullptr, h.x, h.y, size.cx, size.cy, SWP_NOZORDER | SWP_NOACTIVATE);
    const program::Rect m = scale().rect(rl::Memo);
    SetWindowPos(MemoTip, nullptr, m.x, m.y, m.width, m.height, SWP_NOZORDER | SWP_NOACTIVATE);
    SendMessageW(LabelH, WM_SETFONT, reinterpret_cast<WPARAM>(heading.get()), TRUE);
    SendMessageW(MemoTip, WM_SETFONT, reinterpret_cast<WPARAM>(memo.get()), TRUE);
    headingFont_ = std::move(heading);
    memoFont_ = std::move(memo);
}

TRegelnBox::~TRegelnBox()
{
    destroy();
}

LRESULT TRegelnBox::message(UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (msg == WM_CTLCOLORSTATIC && MemoTip) {
        HDC dc = reinterpret_cast<HDC>(wParam);
        if (reinterpret_cast<HWND>(lParam) == MemoTip) {
            SetTextColor(dc, platform::colour(rl::MemoTextColour));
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
