// The main window's handlers and creation sequence.
#include "program/main_window_core.h"

#include "rtl/checked.h"

namespace program {

MainWindowCore::MainWindowCore(Board& board, MainWindow& window, rtl::TTimer& uhr, const bitmap::FileSystem& files,
                               rtl::RandomSource& random)
    : board_(board)
    , window_(window)
    , uhr_(uhr)
    , gameBoard_(board, uhr)
    , files_(files)
    , random_(random)
    , spiel_(gameBoard_, window, random)
    , closeQuery_(window)
{
    // The handler captures this, so the core must stay at its address until the destructor clears
    // it.
    uhr_.OnTimer = [this] { UhrTimer(); };
}

MainWindowCore::~MainWindowCore()
{
    // Unhooked before disarming, so that even if disarming throws no handler points to the dead
    // core.
    uhr_.OnTimer = nullptr;
    try {
        uhr_.setEnabled(false);
    } catch (...) {
        // Disarming asks nothing of the system that could fail; nothing to report.
    }
}

void MainWindowCore::Create(ErrorBox& box) noexcept
{
    guarded([this] { uhr_.setEnabled(true); }, box);
    guarded([this] { FormCreate(); }, box);
}

void MainWindowCore::FormCreate()
{
    try {
        pictures::LadeStartBilder(bilder_, files_);
    } catch (...) {
        // Noted on the failing path too, because a load that throws may have filled some slots
        // already.
        sharp_.noteLoads(bilder_, pictures::StartSatz);
        // The board setup, which seeds, does not run now; the seeding alone must.
        random_.randomize();
        // Passing the error on skips Einrichten and lets the guard in Create show it.
        throw;
    }
    sharp_.noteLoads(bilder_, pictures::StartSatz);
    spiel_.Einrichten();
}

void MainWindowCore::FormDestroy()
{
    pictures::FreigebenBilder(bilder_);
}

void MainWindowCore::run(Command command, int set)
{
    switch (command) {
    case Command::NeuMischen: NeuMischenClick(); break;
    case Command::Abbruch: AbbruchClick(); break;
    case Command::Beenden: BeendenClick(); break;
    case Command::Spielbeginn: SpielbeginnClick(); break;
    case Command::Bildsatz:
        // The index is checked before the cast: the default set of -1 is outside 0 to 3 and would
        // otherwise turn into a huge unsigned index.
        BildsatzClick(*pictures::BildSaetze[static_cast<std::size_t>(rtl::checkedIndex(set, 0, 3))]);
        break;
    case Command::Tips: TipsClick(); break;
    case Command::Info: InfoClick(); break;
    case Command::None: break;
    }
}

void MainWindowCore::BildsatzClick(const pictures::TBildSatz& satz)
{
    try {
        pictures::Bildwechsel(satz, bilder_, board_, window_, files_);
    } catch (...) {
        sharp_.noteLoads(bilder_, satz);
        throw;
    }
    sharp_.noteLoads(bilder_, satz);
}

void MainWindowCore::UhrTimer()
{
    // Repainting comes first: if it throws, the timer stays armed and the next tick tries again.
    gameBoard_.repaintBoard();
    gameBoard_.disarmTimer();
}

} // namespace program
