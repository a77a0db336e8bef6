// The main window's layout and its messages.
#include "paarfix.h"

#include "pictures/bildsatz.h"
#include "platform/dpi.h"
#include "platform/error_box.h"
#include "platform/message_dlg.h"
#include "platform/text.h"
#include "program/layout.h"
#include "program/texts.h"
#include "session_end.h"

namespace ui {

namespace {

constexpr DWORD Style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN;

void guarded(const std::function<void()>& handler) { program::guarded(handler, platform::applicationErrorBox()); }

} // namespace

TPaarfix::TPaarfix(const bitmap::FileSystem& files)
    : green_(CreateSolidBrush(platform::colour(program::mainwindow::Colour)))
    , dpi_(platform::systemDpi())
{
    using namespace program::mainwindow;
    RECT outer = platform::outerRect(scale().at(ClientWidth), scale().at(ClientHeight), Style, 0, true, dpi_);
    OffsetRect(&outer, -outer.left, -outer.top);
    create({L"TPaarfix", 0, IDC_ARROW, green_.get()}, 0, platform::wide(program::TextPaarfix), Style, outer, nullptr,
           menu_.handle());
    // A window that the system puts on a screen of another density takes that one's.
    dpi_ = platform::dpiOf(handle());
    fitClientArea();

    // The components in creation order, which is also the tab order.
    tisch_ = std::make_unique<view::TBoardView>(handle(), Board, dpi_);
    status_ = std::make_unique<StatusFields>(handle(), scale());

    core_ = std::make_unique<program::MainWindowCore>(*tisch_, *this, tisch_->Uhr(), files, random_);
    tisch_->setSource(core_->Spielstand().Karten, core_->Bilder(), [this](int n) { return core_->SharpBild(n); },
                      [this](int n) { return core_->SatzOf(n); });
    tisch_->OnMouseDown = [this](game::Cell cell) { guarded([&] { core_->TischMouseDown(cell); }); };
    core_->Create(platform::applicationErrorBox());
}

TPaarfix::~TPaarfix()
{
    guarded([this] { core_->FormDestroy(); });
    core_.reset();  // before the board, whose timer it holds
    tisch_.reset();
    destroy();
}

void TPaarfix::Show()
{
    if (!shownBefore_) {
        shownBefore_ = true;
        platform::centreOnScreen(handle());
    }
    ShowWindow(handle(), SW_SHOW);
    UpdateWindow(handle());
}

void TPaarfix::setSpielbeginnEnabled(bool enabled) { menu_.setSpielbeginnEnabled(handle(), enabled); }

void TPaarfix::writeStatusFields(const std::string& versuche, const std::string& fehler, const std::string& treffer)
{
    status_->write(versuche, fehler, treffer);
}

void TPaarfix::showInformation(const std::string& text) { platform::MessageDlg(program::InformationBox(), text); }

bool TPaarfix::askYesNo(const std::string& text)
{
    if (!endingSession_)
        return platform::MessageDlg(program::QuestionBox(), text) == program::ModalResult::Yes;
    // The question holds up the end of the session; the system says why meanwhile.
    const ShutdownBlockReason reason(handle(), TextSitzungsende);
    return platform::MessageDlg(program::QuestionBox(), text) == program::ModalResult::Yes;
}

void TPaarfix::checkSetEntry(const pictures::TBildSatz& satz) { menu_.checkSet(satz); }

void TPaarfix::fitClientArea()
{
    using namespace program::mainwindow;
    const int width = scale().at(clientWidth_);
    const int height = scale().at(ClientHeight);
    const RECT outer = platform::outerRect(width, height, Style, 0, true, dpi_);
    SetWindowPos(handle(), nullptr, 0, 0, outer.right - outer.left, outer.bottom - outer.top,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    // A menu bar that needs a second line takes its height from the client area.
    RECT client;
    GetClientRect(handle(), &client);
    if (client.bottom != height)
        SetWindowPos(handle(), nullptr, 0, 0, outer.right - outer.left,
                     outer.bottom - outer.top + height - client.bottom, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void TPaarfix::setOuterWidth(int width)
{
    // The width is the layout's with the frame the system draws at 96 DPI: the
    // client area keeps the layout's width without it, and the frame at the window's
    // DPI goes around that.
    const RECT layoutFrame = platform::outerRect(0, 0, Style, 0, true, platform::LayoutDpi);
    clientWidth_ = width - (layoutFrame.right - layoutFrame.left);
    const RECT frame = platform::outerRect(0, 0, Style, 0, true, dpi_);
    RECT rect;
    GetWindowRect(handle(), &rect);
    SetWindowPos(handle(), nullptr, 0, 0, scale().at(clientWidth_) + frame.right - frame.left, rect.bottom - rect.top,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void TPaarfix::dpiChanged(int dpi, const RECT& suggested)
{
    dpi_ = dpi;
    SetWindowPos(handle(), nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
                 suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
    tisch_->setDpi(dpi);
    status_->setScale(scale());
    RedrawWindow(handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

void TPaarfix::showRegelnBox()
{
    if (ShowRegelnBox)
        ShowRegelnBox();
}

void TPaarfix::showInfoBox()
{
    if (ShowInfoBox)
        ShowInfoBox();
}

void TPaarfix::closeWindow() { SendMessageW(handle(), WM_CLOSE, 0, 0); }

void TPaarfix::command(UINT id)
{
    if (const MenuBar::Entry* entry = menu_.entry(id))
        core_->run(entry->command, entry->set);
}

LRESULT TPaarfix::message(UINT msg, WPARAM wParam, LPARAM lParam)
{
    switch (msg) {
    case WM_COMMAND:
        // Menu commands only; the status fields' notifications and the dialog keys'
        // IDOK and IDCANCEL find no entry.
        if (lParam == 0 && HIWORD(wParam) == 0)
            command(LOWORD(wParam));
        return 0;
    case WM_CTLCOLORSTATIC: {
        HDC dc = reinterpret_cast<HDC>(wParam);
        HWND control = reinterpret_cast<HWND>(lParam);
        SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
        if (status_ && status_->isField(control)) {
            // Read-only, yet in the window colour of an edit field.
            SetBkColor(dc, GetSysColor(COLOR_WINDOW));
            return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_WINDOW));
        }
        SetBkMode(dc, TRANSPARENT);
        return reinterpret_cast<LRESULT>(green_.get());
    }
    case WM_ACTIVATE:
        if (LOWORD(wParam) == WA_INACTIVE) {
            HWND focus = GetFocus();
            if (focus && IsChild(handle(), focus))
                focus_ = focus;
        } else {
            HWND focus = focus_ && IsWindowEnabled(focus_) ? focus_ : GetNextDlgTabItem(handle(), nullptr, FALSE);
            if (focus)
                SetFocus(focus);
        }
        return 0;
    case WM_CLOSE:
        // Every way of closing comes here: Beenden, the close box, the system menu,
        // Alt+F4, the taskbar. The windows are destroyed after the message loop.
        if (core_->closeRequested()) {
            ShowWindow(handle(), SW_HIDE);
            PostQuitMessage(0);
        }
        return 0;
    case WM_DPICHANGED:
        // The window moved to a screen of another density, or its density changed.
        dpiChanged(platform::dpiOfChange(wParam), platform::suggestedRect(lParam));
        return 0;
    case WM_QUERYENDSESSION: {
        endingSession_ = true;
        const auto answer = core_->sessionEnds((lParam & ENDSESSION_CRITICAL) == 0);
        endingSession_ = false;
        switch (answer) {
        case program::CloseQuery::SessionAnswer::Refuse: return FALSE;
        case program::CloseQuery::SessionAnswer::AllowAndClose: PostMessageW(handle(), WM_CLOSE, 0, 0); return TRUE;
        case program::CloseQuery::SessionAnswer::Allow: return TRUE;
        }
        return TRUE;
    }
    default: break;
    }
    return Window::message(msg, wParam, lParam);
}

} // namespace ui
