// The main window "Paarfix" on the page: the board, the menu, the status fields and
// the close query, with the core's handlers behind every event.
#pragma once

#include "platform/message_dlg.h"
#include "platform/message_loop.h"
#include "platform/site_files.h"
#include "program/main_window_core.h"
#include "rtl/random.h"
#include "view/board_view.h"

namespace web {

// Building it builds the page's window (hidden) and runs FormCreate: the start-up
// load of the playing cards, then the board setup. An error there is shown in the
// error box before the window is shown, and the window is still built. Destroying
// it runs FormDestroy.
class TPaarfix final : public program::MainWindow, public EventTarget {
public:
    explicit TPaarfix(ErrorBox& errorBox);
    ~TPaarfix() override;
    TPaarfix(const TPaarfix&) = delete;
    TPaarfix& operator=(const TPaarfix&) = delete;

    TBoardView& board() { return board_; }

    // The page's events; each handler runs through the error box guard.
    void dispatch(const Event& event, bool modal) override;
    void idle() override;

    // What the game core and the set change ask of the window.
    void setSpielbeginnEnabled(bool enabled) override;
    void writeStatusFields(const std::string& versuche, const std::string& fehler,
                           const std::string& treffer) override;
    void showInformation(const std::string& text) override { web::showInformation(text); }
    bool askYesNo(const std::string& text) override { return web::askYesNo(text); }
    void checkSetEntry(const pictures::TBildSatz& satz) override;
    void setOuterWidth(int width) override;
    void showRegelnBox() override;
    void showInfoBox() override;
    // A close request: the close query decides, and on Yes the message loop ends.
    void closeWindow() override;

private:
    void guarded(const std::function<void()>& handler) { program::guarded(handler, errorBox_); }

    ErrorBox& errorBox_;
    SiteFiles files_;
    rtl::ClockRandom random_;
    TBoardView board_;
    program::MainWindowCore core_;
    std::string announced_;  // the counters as last said to assistive technology
};

// Shows a help window of the page modally and returns when it is closed.
void ShowModal(const char* window);

} // namespace web
