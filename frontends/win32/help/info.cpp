// The info window's layout and its link handlers.
#include "info.h"

#include "platform/system_libraries.h"
#include "platform/text.h"
#include "program/texts.h"

namespace help {

namespace il = program::infowindow;

// The lime card behind the labels: an outer lowered and an inner raised bevel, one
// pixel each.
class TInfoBox::TPanel : public platform::Window {
public:
    explicit TPanel(HWND parent) : ground_(CreateSolidBrush(platform::colour(il::PanelColour)))
    {
        const program::Rect& r = il::Panel;
        create({L"TPanel", 0, IDC_ARROW, ground_.get()}, 0, L"", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN,
               {r.x, r.y, r.x + r.width, r.y + r.height}, parent);
    }
    ~TPanel() override { destroy(); }

private:
    LRESULT message(UINT msg, WPARAM wParam, LPARAM lParam) override
    {
        if (msg == WM_PAINT) {
            PAINTSTRUCT ps;
            HDC dc = BeginPaint(handle(), &ps);
            RECT rect;
            GetClientRect(handle(), &rect);
            FillRect(dc, &rect, ground_.get());
            DrawEdge(dc, &rect, BDR_SUNKENOUTER, BF_RECT);
            InflateRect(&rect, -1, -1);
            DrawEdge(dc, &rect, BDR_RAISEDINNER, BF_RECT);
            EndPaint(handle(), &ps);
            return 0;
        }
        if (msg == WM_ERASEBKGND)
            return 1;
        return Window::message(msg, wParam, lParam);
    }

    platform::Brush ground_;
};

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
    Panel1 = std::make_unique<TPanel>(handle());
    const COLORREF lime = platform::colour(il::PanelColour);
    ProductName = std::make_unique<TLabel>(Panel1->handle(), il::ProductName, lime);
    Version = std::make_unique<TLabel>(Panel1->handle(), il::Version, lime);
    Copyright = std::make_unique<TLabel>(Panel1->handle(), il::Copyright, lime);
    Hinweis = std::make_unique<TLabel>(Panel1->handle(), il::Hinweis, lime);
    Internet = std::make_unique<TLabel>(Panel1->handle(), il::Internet, lime);
    MailTo = std::make_unique<TLabel>(Panel1->handle(), il::MailTo, lime);

    Copyright->OnClick = [this] { CopyrightClick(); };
    Internet->OnClick = [this] { InternetClick(); };
    Internet->OnMouseEnter = [this] { InternetMouseEnter(); };
    Internet->OnMouseLeave = [this] { InternetMouseLeave(); };
    MailTo->OnClick = [this] { MailToClick(); };
    MailTo->OnMouseEnter = [this] { MailToMouseEnter(); };
    MailTo->OnMouseLeave = [this] { MailToMouseLeave(); };
}

TInfoBox::~TInfoBox()
{
    removeContents();
    destroy();
}

void TInfoBox::removeContents()
{
    MailTo.reset();
    Internet.reset();
    Hinweis.reset();
    Copyright.reset();
    Version.reset();
    ProductName.reset();
    Panel1.reset();
}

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
    if (ShowAutor)
        ShowAutor();
}

} // namespace help
