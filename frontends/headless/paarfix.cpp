// The main window's events and what the core asks of it.
#include "paarfix.h"

#include <utility>

#include "player.h"

namespace headless {

void Transcript::add(std::string line)
{
    // The echo comes first because the line is moved into the list below and is empty or
    // unspecified after that.
    if (echo)
        *echo << line << '\n';
    lines.push_back(std::move(line));
}

TPaarfix::TPaarfix(const bitmap::FileSystem& files, rtl::RandomSource& random, Player& player,
                   Transcript& transcript)
    : player_(player)
    , transcript_(transcript)
    , core_(board_, *this, uhr_, files, random)
{
    // The board gets its cards and pictures before Create runs, so that a repaint during creation
    // draws from them and not blank cells.
    board_.setSource(core_.Spielstand().Karten, core_.Bilder());
    core_.Create(errorBox_);
}

TPaarfix::~TPaarfix()
{
    // The members are still whole in the destructor's body, so the core can call back into the
    // window here.
    guarded([this] { core_.FormDestroy(); });
}

void TPaarfix::menu(program::Command command, int set)
{
    guarded([&] { core_.run(command, set); });
}

void TPaarfix::press(int x, int y)
{
    if (board_.Enabled())
        guarded([&] { core_.TischMouseDown(board_.MouseToCell(x, y)); });
}

void TPaarfix::wait(int ms)
{
    // Each tick has its own guard inside the wait's, so an error the guard takes in one tick does
    // not keep the clock from reaching the end of the wait.
    clock_.pass(ms, [this] { guarded([this] { uhr_.tick(); }); });
}

void TPaarfix::requestClose()
{
    guarded([this] { closeWindow(); });
}

void TPaarfix::idle()
{
    guarded([this] { board_.paintMarked(); });
}

void TPaarfix::showInformation(const std::string& text)
{
    transcript_.add("info " + text);
}

bool TPaarfix::askYesNo(const std::string& text)
{
    const bool yes = player_.answer(text);
    transcript_.add("ask " + text + (yes ? " Ja" : " Nein"));
    return yes;
}

void TPaarfix::writeStatusFields(const std::string& versuche, const std::string& fehler, const std::string& treffer)
{
    fields_ = {versuche, fehler, treffer};
}

void TPaarfix::closeWindow()
{
    // This only sets the flag; the message loop sees it after the event, and the window object
    // lives until destroyPaarfix.
    if (core_.closeRequested())
        closed_ = true;
}

} // namespace headless
