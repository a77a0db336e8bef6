// The script's lines, and the looking player's choice of cards.
#include "player.h"

#include <sstream>
#include <stdexcept>

#include "game/karten.h"
#include "paarfix.h"

namespace headless {

namespace {

// The command and set of the menu entry with that component name.
std::optional<Event> menuEntry(const std::string& name)
{
    for (const program::MenuBarEntry& entry : program::MainMenu()) {
        // An entry without items is a command itself and keeps the default set of -1; one with
        // items cannot be chosen by its own name.
        if (entry.items.empty() && name == entry.name)
            return Event{Event::Kind::Menu, static_cast<int>(entry.command)};
        for (const program::MenuItem& item : entry.items)
            if (name == item.name && item.command != program::Command::None)
                return Event{Event::Kind::Menu, static_cast<int>(item.command), item.set};
    }
    return std::nullopt;
}

// A point in the middle of the cell, by the board's measures now.
Event pressAt(const TPaarfix& window, int col, int row)
{
    const pictures::Rect cell = window.Board().Grid().cellRect(col, row);
    return {Event::Kind::Press, cell.x + cell.width / 2, cell.y + cell.height / 2};
}

} // namespace

// The whole script is parsed here and no reference to the stream is kept, so the stream may go
// before the run starts, and a bad line throws before there is a window.
ScriptedPlayer::ScriptedPlayer(std::istream& script)
{
    std::string line;
    for (int number = 1; std::getline(script, line); ++number) {
        // Without a "#", find gives npos and substr keeps the whole line.
        std::istringstream words(line.substr(0, line.find('#')));
        std::string verb, name;
        int a = 0, b = 0;
        if (!(words >> verb))
            continue;
        bool ok = true;
        // A missing or malformed operand fails its condition and ends in the last branch: "press
        // 5" finds no second number and is refused.
        if (verb == "menu" && words >> name) {
            const auto entry = menuEntry(name);
            ok = entry.has_value();
            if (ok)
                steps_.push_back({*entry});
        } else if ((verb == "press" || verb == "click") && words >> a >> b) {
            steps_.push_back({{Event::Kind::Press, a, b}, verb == "click"});
        } else if (verb == "wait" && words >> a && a >= 0) {
            steps_.push_back({{Event::Kind::Wait, a}});
        } else if (verb == "answer" && words >> name && (name == "ja" || name == "nein")) {
            // The index is the number of steps read so far, so the answer is tied to the step that
            // follows it. In "menu NeuMischen", "answer ja", "close" it is 1, the index of the
            // close.
            answers_.emplace_back(steps_.size(), name == "ja");
        } else if (verb == "close") {
            steps_.push_back({{Event::Kind::Close}});
        } else {
            ok = false;
        }
        // A word left over is an error too, so "wait 5 6" is refused.
        if (!ok || words >> name)
            throw std::invalid_argument("script line " + std::to_string(number) + ": " + line);
    }
}

std::optional<Event> ScriptedPlayer::next(const TPaarfix& window)
{
    if (steps_.empty())
        return std::nullopt;
    const Step step = steps_.front();
    steps_.pop_front();
    // Counted before the step is dispatched: while step 1 runs, done_ is 2, and an answer with
    // index 1 is due.
    ++done_;
    // A click becomes a point only now, since earlier steps may have changed the grid's measures.
    return step.cell ? pressAt(window, step.event.a, step.event.b) : step.event;
}

bool ScriptedPlayer::answer(const std::string&)
{
    // An answer written before step n belongs to the question that step n asks.
    if (answers_.empty() || answers_.front().first >= done_)
        return false;
    // An answer is used up by one question; one whose step asked nothing stays in front for a
    // later question.
    const bool yes = answers_.front().second;
    answers_.pop_front();
    return yes;
}

std::optional<Event> LookingPlayer::next(const TPaarfix& window)
{
    if (!queued_.empty()) {
        const Event event = queued_.front();
        queued_.pop_front();
        return event;
    }
    switch (phase_) {
    case Phase::Deal:
        phase_ = Phase::Start;
        seen_.assign(game::Spalten * game::Zeilen, 0);
        return menuEntry("NeuMischen");
    case Phase::Start: phase_ = Phase::Play; return menuEntry("Spielbeginn");
    case Phase::Play:
        // A board that takes no presses, whether the game is over or never began, leads on to
        // closing.
        if (window.Board().Enabled())
            return turn(window);
        phase_ = Phase::Close;
        [[fallthrough]];
    case Phase::Close: phase_ = Phase::Done; return Event{Event::Kind::Close};
    case Phase::Done: break;
    }
    return std::nullopt;
}

std::optional<Event> LookingPlayer::turn(const TPaarfix& window)
{
    // What the board shows now; a face stays in memory once seen.
    const std::string& picture = window.Board().Picture();
    std::vector<int> down, unseen;
    for (int i = 0; i < game::Spalten * game::Zeilen; ++i) {
        // Each cell takes two characters and a space or line end, so cell 7 (column 1, row 1)
        // starts at 21. A cell showing ".." enters neither list.
        const std::string cell = picture.substr(static_cast<std::size_t>(i) * 3, 2);
        int& face = seen_[static_cast<std::size_t>(i)];
        if (cell == "##") {
            down.push_back(i);
            if (face == 0)
                unseen.push_back(i);
        } else if (cell[0] >= '0' && cell[0] <= '9') {
            face = std::stoi(cell);
        }
    }
    // Finds another face-down cell with the same remembered face, or -1. Two unseen cells would
    // match as 0 and 0, so it may be asked only about a cell whose face is known.
    const auto partner = [&](int of) {
        for (int i : down)
            if (i != of && seen_[static_cast<std::size_t>(i)] == seen_[static_cast<std::size_t>(of)])
                return i;
        return -1;
    };
    int pick = -1;
    if (first_ >= 0) {
        pick = partner(first_);  // the first card's face shows now
    } else {
        // For a turn's first card, a pair with both faces known goes before trying an unseen card.
        for (int i : down)
            if (seen_[static_cast<std::size_t>(i)] != 0 && partner(i) >= 0) {
                pick = i;
                break;
            }
    }
    // The first card cannot be drawn again as the second: its face is up and already remembered.
    if (pick < 0 && !unseen.empty())
        pick = unseen[std::uniform_int_distribution<std::size_t>(0, unseen.size() - 1)(engine_)];
    // With no known pair and nothing unseen there is no move, and the empty result ends the
    // message loop.
    if (pick < 0)
        return std::nullopt;
    // Tests first_ before it is switched below, so the wait is queued only behind the second
    // card's press.
    if (first_ >= 0)
        queued_.push_back({Event::Kind::Wait, 1000});  // the reveal runs out
    first_ = first_ >= 0 ? -1 : pick;
    // Undoes col + 6 * row: pick 8 is column 2, row 1.
    return pressAt(window, pick % game::Spalten, pick / game::Spalten);
}

} // namespace headless
