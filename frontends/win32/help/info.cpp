// The info window's layout and its link handlers.
#include "info.h"

#include <algorithm>

#include "platform/system_libraries.h"
#include "platform/text.h"
#include "program/texts.h"

namespace help {

namespace il = program::infowindow;

// The lime card behind the labels: an outer lowered and an inner raised bevel, one
// layout pixel each, in whole device pixels.
class TInfoBox::TPanel : public platform::Window {
public:
    TPanel(HWND parent, const pictures::DeviceScale& scale)
        : ground_(CreateSolidBrush(platform::colour(il::PanelColour)))
    {
        create({L"TPanel", 0, IDC_ARROW, ground_.get()}, 0, L"", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, {},
               parent);
        setScale(scale);
    }
    ~TPanel() override { destroy(); }

    void setScale(const pictures::DeviceScale& scale)
    {
        // At least 1, so that a scale which brings one layout pixel down to 0 does not lose the
        // bevels.
        bevel_ = std::max(1, scale.at(1));
        const program::Rect r = scale.rect(il::Panel);
        SetWindowPos(handle(), nullptr, r.x, r.y, r.width, r.height, SWP_NOZORDER | SWP_NOACTIVATE);
        // The whole panel is repainted, since a new bevel width changes pixels that a mere resize
        // would leave alone.
        InvalidateRect(handle(), nullptr, TRUE);
    }

private:
    LRESULT message(UINT msg, WPARAM wParam, LPARAM lParam) override
    {
        if (msg == WM_PAINT) {
            PAINTSTRUCT ps;
            HDC dc = BeginPaint(handle(), &ps);
            RECT rect;
            GetClientRect(handle(), &rect);
            FillRect(dc, &rect, ground_.get());
            // Each ring is one device pixel wide, and the rectangle then shrinks by one on every
            // side. With bevel_ at 2 there are four rings, two sunken and then two raised, and a
            // 100 pixel wide panel has 92 left inside them.
            for (const UINT edge : {BDR_SUNKENOUTER, BDR_RAISEDINNER})
                for (int ring = 0; ring < bevel_; ++ring) {
                    DrawEdge(dc, &rect, edge, BF_RECT);
                    InflateRect(&rect, -1, -1);
                }
            EndPaint(handle(), &ps);
            return 0;
        }
        // WM_PAINT fills the ground itself, so there is nothing to erase beforehand.
        if (msg == WM_ERASEBKGND)
            return 1;
        return Window::message(msg, wParam, lParam);
    }

    platform::Brush ground_;
    int bevel_ = 1;  // device pixels of each bevel
};

// The owner is also kept as application_, the window that the link handlers pass to shellOpen.
TInfoBox::TInfoBox(HWND owner)
    : TForm(L"TInfoBox", program::CaptionInfo, il::ClientWidth, il::ClientHeight, WS_SYSMENU,
            program::HelpWindowColour, owner)
    , application_(owner)
{
}

void TInfoBox::createContents()
{
    // After a failed try, what it left is made anew.
    removeContents();
    // The panel comes first because the labels are its children and need its handle.
    Panel1 = std::make_unique<TPanel>(handle(), scale());
    const COLORREF lime = platform::colour(il::PanelColour);
    ProductName = std::make_unique<TLabel>(Panel1->handle(), il::ProductName, lime, scale());
    Version = std::make_unique<TLabel>(Panel1->handle(), il::Version, lime, scale());
    Copyright = std::make_unique<TLabel>(Panel1->handle(), il::Copyright, lime, scale());
    Hinweis = std::make_unique<TLabel>(Panel1->handle(), il::Hinweis, lime, scale());
    Internet = std::make_unique<TLabel>(Panel1->handle(), il::Internet, lime, scale());
    MailTo = std::make_unique<TLabel>(Panel1->handle(), il::MailTo, lime, scale());

    // The handlers capture this, which holds as long as the labels do, since the box owns them.
    // ProductName, Version and Hinweis get none.
    Copyright->OnClick = [this] { CopyrightClick(); };
    Internet->OnClick = [this] { InternetClick(); };
    Internet->OnMouseEnter = [this] { InternetMouseEnter(); };
    Internet->OnMouseLeave = [this] { InternetMouseLeave(); };
    MailTo->OnClick = [this] { MailToClick(); };
    MailTo->OnMouseEnter = [this] { MailToMouseEnter(); };
    MailTo->OnMouseLeave = [this] { MailToMouseLeave(); };
}

void TInfoBox::layOutContents()
{
    // MailTo is created last, so once it exists the panel and the other labels do too, and this
    // one test covers them.
    if (!MailTo)
        return;
    Panel1->setScale(scale());
    for (TLabel* label :
         {ProductName.get(), Version.get(), Copyright.get(), Hinweis.get(), Internet.get(), MailTo.get()})
        label->setScale(scale());
}

TInfoBox::~TInfoBox()
{
    // The children go before the form's window, so that their objects still own live windows when
    // they are destroyed.
    removeContents();
    destroy();
}

void TInfoBox::removeContents()
{
    // The reverse of the order of creation: destroying the panel's window first would take the
    // labels' windows with it. Resetting an empty pointer does nothing, so a half-built set is
    // cleared as well.
    MailTo.reset();
    Internet.reset();
    Hinweis.reset();
    Copyright.reset();
    Version.reset();
    ProductName.reset();
    Panel1.reset();
}

// Each link has a hover look of its own, but both return to the same LinkLeft.
void TInfoBox::InternetMouseEnter() { Internet->setLook(il::InternetHover); }
void TInfoBox::InternetMouseLeave() { Internet->setLook(il::LinkLeft); }
void TInfoBox::MailToMouseEnter() { MailTo->setLook(il::MailToHover); }
void TInfoBox::MailToMouseLeave() { MailTo->setLook(il::LinkLeft); }

// The shell's result is not examined: a link that cannot be opened changes nothing.
void TInfoBox::InternetClick()
{
    platform::shellOpen(application_, platform::wide(program::InternetUrl()));
}

void TInfoBox::MailToClick()
{
    platform::shellOpen(application_, platform::wide(program::MailToUrl()));
}

void TInfoBox::CopyrightClick()
{
    // While ShowAutor is unset, a click on the label does nothing.
    if (ShowAutor)
        ShowAutor();
}

} // namespace help
