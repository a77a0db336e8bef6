// The main window "Paarfix": the board, the menu, the status fields, the message
// boxes and the close query, around the core's main window.
#pragma once

#include <functional>
#include <memory>

#include "bitmap/bitmap.h"
#include "menu_bar.h"
#include "pictures/device_pixels.h"
#include "platform/dpi.h"
#include "platform/gdi.h"
#include "program/layout.h"
#include "platform/window.h"
#include "program/main_window_core.h"
#include "rtl/random.h"
#include "status_fields.h"
#include "view/board_view.h"

namespace ui {

// Client area 463 × 450 below the menu bar, green, fixed size, minimise and close
// only; created hidden. Creating it builds its components, arms the reveal timer and
// runs FormCreate; an error there is shown in the error box before the window is
// shown, and the window is still created. Destroying it runs FormDestroy. Laid out at
// its DPI / 96: the client area, the board, the status fields and their font, anew
// when WM_DPICHANGED gives it another DPI.
class TPaarfix : public platform::Window, public program::MainWindow {
public:
    explicit TPaarfix(const bitmap::FileSystem& files);
    ~TPaarfix() override;

    // What Hilfe > Tips and Hilfe > Info show modally.
    std::function<void()> ShowRegelnBox;
    std::function<void()> ShowInfoBox;

    // The first showing centres the window on the screen.
    void Show();

    // The core's window operations.
    void setSpielbeginnEnabled(bool enabled) override;
    void writeStatusFields(const std::string& versuche, const std::string& fehler,
                           const std::string& treffer) override;
    void showInformation(const std::string& text) override;
    bool askYesNo(const std::string& text) override;
    void checkSetEntry(const pictures::TBildSatz& satz) override;
    void setOuterWidth(int width) override;
    void showRegelnBox() override;
    void showInfoBox() override;
    void closeWindow() override;

private:
    LRESULT message(UINT msg, WPARAM wParam, LPARAM lParam) override;
    void command(UINT id);
    // Sizes the window to its client area at the scale, the menu bar outside it.
    void fitClientArea();
    // Takes the suggested outer rectangle and lays everything out anew at dpi.
    void dpiChanged(int dpi, const RECT& suggested);
    pictures::DeviceScale scale() const { return platform::scaleAt(dpi_); }

    platform::Brush green_;
    int dpi_;
    // The client area's width in layout pixels: the layout's, then a set change's.
    int clientWidth_ = program::mainwindow::ClientWidth;
    MenuBar menu_;
    std::unique_ptr<view::TBoardView> tisch_;
    std::unique_ptr<StatusFields> status_;
    rtl::ClockRandom random_;
    std::unique_ptr<program::MainWindowCore> core_;
    HWND focus_ = nullptr;  // the control to get the focus back when the window is active again
    bool shownBefore_ = false;
    // Inside WM_QUERYENDSESSION: a question asked now holds up the end of the session.
    bool endingSession_ = false;
};

} // namespace ui
