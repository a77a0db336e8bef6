// The main window "Paarfix" without a screen: the board as text, the menu's
// states, the status fields and the boxes, which a player answers, with the core
// behind every event and a transcript of what the window showed.
#pragma once

#include <array>
#include <ostream>
#include <string>
#include <vector>

#include "bitmap/filesystem.h"
#include "program/frontend.h"
#include "program/main_window_core.h"
#include "rtl/random.h"
#include "script_clock.h"
#include "board_view.h"

namespace headless {

class Player;

// Every box and help window the window showed, one line each ("info Geschafft!",
// "ask Beenden? Ja", "error Bitmap ist ungültig.", "show RegelnBox"), echoed to
// echo when one is given.
struct Transcript {
    std::vector<std::string> lines;
    std::ostream* echo = nullptr;

    void add(std::string line);
};

// Building it runs the window's creation (MainWindowCore::Create): an error there
// is in the transcript and the window is still built. The player answers the
// questions; files, random and player must outlive the window.
class TPaarfix final : public program::MainWindow {
public:
    TPaarfix(const bitmap::FileSystem& files, rtl::RandomSource& random, Player& player, Transcript& transcript);
    ~TPaarfix() override;
    TPaarfix(const TPaarfix&) = delete;
    TPaarfix& operator=(const TPaarfix&) = delete;

    // The events as a platform's message loop brings them, each through the error
    // box guard: a menu entry by its command (set for a picture set's entry), a
    // press at a point in the board's client coordinates (taken only while the
    // board is enabled), time passing, and the title bar's close box.
    void menu(program::Command command, int set = -1);
    void press(int x, int y);
    void wait(int ms);
    void requestClose();
    // The queue has run dry: the board is painted if it is marked.
    void idle();
    // Whether the close query let the window close.
    bool Closed() const { return closed_; }

    const TBoardView& Board() const { return board_; }
    ScriptClock& Clock() { return clock_; }
    const game::TSpielstand& Spielstand() const { return core_.Spielstand(); }
    bool SpielbeginnEnabled() const { return spielbeginn_; }
    // The checked picture set's entry name; "" before the first set change.
    const std::string& CheckedSet() const { return checkedSet_; }
    int OuterWidth() const { return outerWidth_; }
    // The three status fields: turns, misses, pairs.
    const std::array<std::string, 3>& Fields() const { return fields_; }

private:
    class TranscriptErrorBox final : public program::ErrorBox {
    public:
        explicit TranscriptErrorBox(Transcript& transcript) : transcript_(transcript) {}
        void showError(const std::string& text) override { transcript_.add("error " + text); }

    private:
        Transcript& transcript_;
    };

    void guarded(const std::function<void()>& handler) { program::guarded(handler, errorBox_); }

    void showInformation(const std::string& text) override;
    bool askYesNo(const std::string& text) override;
    void setSpielbeginnEnabled(bool enabled) override { spielbeginn_ = enabled; }
    void writeStatusFields(const std::string& versuche, const std::string& fehler,
                           const std::string& treffer) override;
    void checkSetEntry(const pictures::TBildSatz& satz) override { checkedSet_ = satz.name; }
    void setOuterWidth(int width) override { outerWidth_ = width; }
    void showRegelnBox() override { transcript_.add("show RegelnBox"); }
    void showInfoBox() override { transcript_.add("show InfoBox"); }
    void closeWindow() override;

    Player& player_;
    Transcript& transcript_;
    TranscriptErrorBox errorBox_{transcript_};
    bool spielbeginn_ = true;
    std::string checkedSet_;
    int outerWidth_ = pictures::StartSatz.grid().outerWidth() + pictures::WindowWidthOverBoard;
    std::array<std::string, 3> fields_;
    bool closed_ = false;
    TBoardView board_;
    ScriptClock clock_;
    rtl::TTimer uhr_{clock_, false, game::RevealMilliseconds};
    program::MainWindowCore core_;
};

} // namespace headless
