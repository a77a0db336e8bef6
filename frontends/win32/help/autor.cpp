// The author window's picture and its tooltip.
#include "autor.h"

#include <commctrl.h>

#include "program/layout.h"
#include "program/texts.h"
#include "platform/system_libraries.h"
#include "platform/text.h"

namespace help {

namespace al = program::autorwindow;

// The picture at its natural size, from the program's resources, with the hand cursor;
// a click does nothing.
class TAutor::TImage : public platform::Window {
public:
    explicit TImage(HWND parent)
        : picture_(static_cast<HBITMAP>(
            LoadImageW(platform::instance(), L"AUTORBILD", IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION)))
    {
        // Zeroed first: if the picture fails to load, width and height stay 0 and the window is
        // created empty.
        BITMAP info{};
        if (picture_)
            GetObjectW(picture_.get(), sizeof info, &info);
        create({L"TImage", 0, IDC_HAND, nullptr}, 0, L"", WS_CHILD | WS_VISIBLE,
               {al::Picture.x, al::Picture.y, al::Picture.x + info.bmWidth, al::Picture.y + info.bmHeight}, parent);
    }
    // The window goes here, while picture_ and this class's message() still exist; in the base
    // destructor the override would no longer be reached.
    ~TImage() override { destroy(); }

private:
    LRESULT message(UINT msg, WPARAM wParam, LPARAM lParam) override
    {
        if (msg == WM_PAINT) {
            PAINTSTRUCT ps;
            HDC dc = BeginPaint(handle(), &ps);
            HDC source = CreateCompatibleDC(dc);
            // The previous bitmap is kept and selected back before DeleteDC, because GDI does not
            // delete a bitmap that is still selected into a device context.
            HGDIOBJ old = SelectObject(source, picture_.get());
            RECT rect;
            GetClientRect(handle(), &rect);
            BitBlt(dc, 0, 0, rect.right, rect.bottom, source, 0, 0, SRCCOPY);
            SelectObject(source, old);
            DeleteDC(source);
            EndPaint(handle(), &ps);
            return 0;
        }
        // Reports the background as erased. WM_PAINT copies over the whole client area, so erasing
        // first would only add flicker.
        if (msg == WM_ERASEBKGND)
            return 1;
        return Window::message(msg, wParam, lParam);
    }

    platform::Bitmap picture_;
};

TAutor::TAutor(HWND owner)
    : TForm(L"TAutor", program::CaptionAutor, al::ClientWidth, al::ClientHeight, WS_SYSMENU,
            program::HelpWindowColour, owner)
{
}

void TAutor::createContents()
{
    // Each part is made only if it is not there yet, so a repeated call adds neither a second
    // picture nor a second tooltip. Without the common controls the picture simply has no hint.
    if (!AutorBild)
        AutorBild = std::make_unique<TImage>(handle());
    if (tooltip_ || !platform::initCommonControls(ICC_WIN95_CLASSES))
        return;
    // The picture shows its hint whatever the window's setting.
    tooltip_ = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX,
                               CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, handle(), nullptr,
                               platform::instance(), nullptr);
    // A local copy is enough, since the tooltip control copies the text while it handles
    // TTM_ADDTOOLW.
    std::wstring hint = platform::wide(program::HintAutorBild);
    TTTOOLINFOW tool{};
    // The size the classic common controls take; the whole structure is version 6's.
    tool.cbSize = TTTOOLINFOW_V2_SIZE;
    // TTF_IDISHWND makes uId a window handle, here the picture's. TTF_SUBCLASS lets the tooltip
    // watch that window's mouse messages itself, so nothing has to relay them.
    tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    tool.hwnd = handle();
    tool.uId = reinterpret_cast<UINT_PTR>(AutorBild->handle());
    tool.lpszText = hint.data();
    SendMessageW(tooltip_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
}

TAutor::~TAutor()
{
    // The tooltip goes first, while the picture it subclasses and the form that owns it still
    // exist; the form's own window goes last.
    if (tooltip_)
        DestroyWindow(tooltip_);
    AutorBild.reset();
    destroy();
}

} // namespace help
