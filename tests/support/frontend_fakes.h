// Test doubles for the program's core: a board, a main window and a reveal timer
// that record every operation in one list.
#pragma once

#include <string>
#include <vector>

#include "game/game_view.h"
#include "program/main_window_core.h"
#include "rtl/errors.h"
#include "rtl/timer.h"

namespace testing_frontend {

// The system timer behind the reveal timer: records "arm" when it starts and
// "disarm" when a running one stops; can play a system with no timer left.
class RecordingSystemTimer : public rtl::SystemTimer {
public:
    explicit RecordingSystemTimer(std::vector<std::string>& ops) : ops_(ops) {}
    bool failStart = false;

    bool start(int) override
    {
        ops_.push_back("arm");
        running_ = !failStart;
        return running_;
    }
    void stop() override
    {
        if (running_)
            ops_.push_back("disarm");
        running_ = false;
    }

private:
    std::vector<std::string>& ops_;
    bool running_ = false;
};

// The board grid, the main window and the reveal timer of a front-end, recording
// what the core asks of them, in order, into ops. The timer is created armed, as
// the window's layout has it, and ops starts empty.
class RecordingFrontEnd : public program::Board, public program::MainWindow {
public:
    std::vector<std::string> ops;
    bool answerYes = false;
    RecordingSystemTimer system{ops};
    rtl::TTimer uhr{system, false, game::RevealMilliseconds};

    RecordingFrontEnd()
    {
        uhr.setEnabled(true);
        ops.clear();
    }

    // The operations since the last call.
    std::vector<std::string> take()
    {
        auto out = std::move(ops);
        ops.clear();
        return out;
    }

    void repaintBoard() override { ops.push_back("repaint"); }
    void setBoardEnabled(bool enabled) override { ops.push_back(enabled ? "board on" : "board off"); }
    void setBoardHandCursor() override { ops.push_back("hand"); }
    void setDefaultColWidth(int width) override { ops.push_back("col width " + std::to_string(width)); }
    void setDefaultRowHeight(int height) override { ops.push_back("row height " + std::to_string(height)); }
    void setHeight(int height) override { ops.push_back("height " + std::to_string(height)); }
    void setWidth(int width) override { ops.push_back("width " + std::to_string(width)); }

    void showInformation(const std::string& text) override { ops.push_back("info " + text); }
    bool askYesNo(const std::string& text) override
    {
        ops.push_back("ask " + text);
        return answerYes;
    }
    void setSpielbeginnEnabled(bool enabled) override { ops.push_back(enabled ? "start on" : "start off"); }
    void writeStatusFields(const std::string& v, const std::string& f, const std::string& t) override
    {
        ops.push_back("status " + v + "," + f + "," + t);
    }
    void checkSetEntry(const pictures::TBildSatz& satz) override { ops.push_back(std::string("check ") + satz.name); }
    void setOuterWidth(int width) override { ops.push_back("window width " + std::to_string(width)); }
    void showRegelnBox() override { ops.push_back("show RegelnBox"); }
    void showInfoBox() override { ops.push_back("show InfoBox"); }
    void closeWindow() override { ops.push_back("close"); }
};

} // namespace testing_frontend
