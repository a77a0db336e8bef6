// The author window's picture and its tooltip.
#include "about.h"

#include <commctrl.h>

#include <optional>
#include <vector>

#include "bitmap/bitmap.h"
#include "pictures/device_pixels.h"
#include "pictures/sharp_pictures.h"
#include "platform/file_system.h"
#include "platform/gdi.h"
#include "platform/system_libraries.h"
#include "platform/text.h"
#include "program/layout.h"
#include "program/texts.h"

namespace help {

namespace al = program::autorwindow;

namespace {

// The twice-size author picture beside the program, read on a scaled screen only.
constexpr const char* SharpPicture = ".\\autor@2x.bmp";

} // namespace

// The picture, from the program's resources, with the hand cursor; a click does
// nothing. It covers its natural size in layout pixels: at scale 1 pixel for pixel;
// at any other scale made once for its device pixels, from the twice-size picture
// above scale 1 when that reads as a picture of exactly twice the size, else from
// its own, resampled where the sizes differ. The twice-size picture missing, broken
// or of another size is no error.
class TAutor::TImage : public platform::Window {
public:
    TImage(HWND parent, const pictures::DeviceScale& scale)
        : picture_(static_cast<HBITMAP>(
            LoadImageW(platform::instance(), L"AUTORBILD", IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION)))
    {
        BITMAP info{};
        if (picture_)
            GetObjectW(picture_.get(), sizeof info, &info);
        width_ = info.bmWidth;
        height_ = info.bmHeight < 0 ? -info.bmHeight : info.bmHeight;
        create({L"TImage", 0, IDC_HAND, nullptr}, 0, L"", WS_CHILD | WS_VISIBLE, {}, parent);
        setScale(scale);
    }
    ~TImage() override { destroy(); }

    void setScale(const pictures::DeviceScale& scale)
    {
        scale_ = scale;
        const program::Rect r = scale.rect({al::Picture.x, al::Picture.y, width_, height_});
        SetWindowPos(handle(), nullptr, r.x, r.y, r.width, r.height, SWP_NOZORDER | SWP_NOACTIVATE);
        scaled_ = {};
        InvalidateRect(handle(), nullptr, FALSE);
    }

private:
    // The picture to show at the present scale: the resource's own at scale 1.
    HBITMAP shown(int width, int height)
    {
        if (scale_.one() || !picture_)
            return picture_.get();
        if (scaled_)
            return scaled_.get();
        const bitmap::TBitmap* sharp = scale_.scale > 1 ? sharpPicture() : nullptr;
        std::vector<std::uint32_t> own;
        pictures::PixelView from;
        if (sharp) {
            from = pictures::viewOf(*sharp);
        } else {
            own = platform::picturePixels(picture_.get(), width_, height_);
            if (own.empty())
                return picture_.get();
            from = {width_, height_, own.data(), 0};
        }
        scaled_ = platform::createPictureDib(from, width, height);
        return scaled_ ? scaled_.get() : picture_.get();
    }

    const bitmap::TBitmap* sharpPicture()
    {
        if (!sharpRead_) {
            sharpRead_ = true;
            sharp_ = pictures::ReadTwiceSize(SharpPicture, width_, height_, platform::windowsFileSystem());
        }
        return sharp_ ? &*sharp_ : nullptr;
    }

    LRESULT message(UINT msg, WPARAM wParam, LPARAM lParam) override
    {
        if (msg == WM_PAINT) {
            PAINTSTRUCT ps;
            HDC dc = BeginPaint(handle(), &ps);
            RECT rect;
            GetClientRect(handle(), &rect);
            HDC source = CreateCompatibleDC(dc);
            HGDIOBJ old = SelectObject(source, shown(rect.right, rect.bottom));
            BitBlt(dc, 0, 0, rect.right, rect.bottom, source, 0, 0, SRCCOPY);
            SelectObject(source, old);
            DeleteDC(source);
            EndPaint(handle(), &ps);
            return 0;
        }
        if (msg == WM_ERASEBKGND)
            return 1;
        return Window::message(msg, wParam, lParam);
    }

    platform::Bitmap picture_;
    int width_ = 0;
    int height_ = 0;
    pictures::DeviceScale scale_;
    bool sharpRead_ = false;
    std::optional<bitmap::TBitmap> sharp_;
    // The picture at the window's device size, at a scale other than 1; made anew after
    // each setScale, which alone sizes the window.
    platform::Bitmap scaled_;
};

TAutor::TAutor(HWND owner)
    : TForm(L"TAutor", program::CaptionAutor, al::ClientWidth, al::ClientHeight, WS_SYSMENU,
            program::HelpWindowColour, owner)
{
}

void TAutor::createContents()
{
    if (!AutorBild)
        AutorBild = std::make_unique<TImage>(handle(), scale());
    else
        AutorBild->setScale(scale());
    if (tooltip_ || !platform::initCommonControls(ICC_WIN95_CLASSES))
        return;
    // The picture shows its hint whatever the window's setting.
    tooltip_ = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX,
                               CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, handle(), nullptr,
                               platform::instance(), nullptr);
    std::wstring hint = platform::wide(program::HintAutorBild);
    TTTOOLINFOW tool{};
    // The size the classic common controls take; the whole structure is version 6's.
    tool.cbSize = TTTOOLINFOW_V2_SIZE;
    tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    tool.hwnd = handle();
    tool.uId = reinterpret_cast<UINT_PTR>(AutorBild->handle());
    tool.lpszText = hint.data();
    SendMessageW(tooltip_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
}

void TAutor::layOutContents()
{
    if (AutorBild)
        AutorBild->setScale(scale());
}

TAutor::~TAutor()
{
    if (tooltip_)
        DestroyWindow(tooltip_);
    AutorBild.reset();
    destroy();
}

} // namespace help
