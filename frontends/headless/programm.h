// The program's run without a platform: the four windows in their order, and a
// message loop that takes the player's events until the main window closes.
#pragma once

#include <memory>
#include <string>

#include "bitmap/filesystem.h"
#include "paarfix.h"
#include "player.h"
#include "program/frontend.h"
#include "rtl/random.h"

namespace headless {

// Hands one event to the window's handler for it, then lets the window paint what
// is marked, as the message loop does.
void dispatch(TPaarfix& window, const Event& event);

class TProgramm final : public program::ProgramHost {
public:
    // files, random, player and transcript must outlive the program.
    TProgramm(const bitmap::FileSystem& files, rtl::RandomSource& random, Player& player, Transcript& transcript)
        : files_(files), random_(random), player_(player), transcript_(transcript)
    {
    }

    // The main window while the program runs; nullptr before and after.
    TPaarfix* Paarfix() const { return paarfix_.get(); }
    // The board as the main window showed it last, kept when the window is gone.
    const std::string& LastPicture() const { return lastPicture_; }

    void createPaarfix() override;
    // The help windows have nothing to show without a screen; the main window
    // records their showing.
    void createInfoBox() override {}
    void createAutor() override {}
    void createRegelnBox() override {}
    // Shows the main window, then dispatches the player's events until the window
    // has closed or the player has none left; gives 0.
    int runMessageLoop() override;
    void destroyRegelnBox() override {}
    void destroyAutor() override {}
    void destroyInfoBox() override {}
    void destroyPaarfix() override;

private:
    const bitmap::FileSystem& files_;
    rtl::RandomSource& random_;
    Player& player_;
    Transcript& transcript_;
    std::unique_ptr<TPaarfix> paarfix_;
    std::string lastPicture_;
};

} // namespace headless
