// A long run through the real program: many whole games played by clicks on the
// board, with misses and a set change in each, the status fields checked after
// every turn and the process's memory after the run compared with that after
// the first game. PAARFIX_LONG_RUN_GAMES sets the number of games (1000 unless set).
#include <QDir>
#include <QFileInfo>
#include <QTest>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <iostream>
#include <string>

#include "modal_responder.h"
#include "program_fixture.h"

#if defined(__SANITIZE_ADDRESS__)
#include <cstddef>
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#else
#include <malloc.h>
#endif

namespace {

constexpr long MiB = 1024 * 1024;
// How much more the process may hold after the run than after its first game.
constexpr long MemoryBound = 8 * MiB;

int gameCount()
{
    const char* text = std::getenv("PAARFIX_LONG_RUN_GAMES");
    return text != nullptr && *text != '\0' ? std::atoi(text) : 1000;
}

// A line "Name:   123 kB" of /proc/self/status, in bytes; -1 when missing.
long statusBytes(const std::string& name)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(name + ":", 0) == 0)
            return std::stol(line.substr(name.size() + 1)) * 1024;
    return -1;
}

// The memory that a leak or a growing cache would show in: the resident size, once
// malloc has handed its free pages back. Under AddressSanitizer the resident size
// is mostly the sanitizer's own (freed blocks wait in its quarantine, its allocator
// keeps their pages), so there the heap in use, which it counts exactly, stands in.
struct Memory {
    const char* what;
    long bytes;
};

Memory measuredMemory()
{
#if defined(__SANITIZE_ADDRESS__)
    return {"heap in use", static_cast<long>(__sanitizer_get_current_allocated_bytes())};
#else
    malloc_trim(0);
    return {"VmRSS", statusBytes("VmRSS")};
#endif
}

// Drops the offscreen platform's note on every window resize, which a set change
// makes a thousand times, and passes every other message on.
QtMessageHandler previousHandler = nullptr;
void quietHandler(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (message == QLatin1String("This plugin does not support propagateSizeHints()"))
        return;
    previousHandler(type, context, message);
}

// The three status fields as numbers; they must be written and be numbers.
struct Fields {
    int versuche = -1;
    int fehler = -1;
    int treffer = -1;
};

Fields readFields(ui::TPaarfix& w)
{
    bool ok[3] = {false, false, false};
    Fields f{w.LabeledEditV->text().toInt(&ok[0]), w.LabeledEditF->text().toInt(&ok[1]),
             w.LabeledEditT->text().toInt(&ok[2])};
    return ok[0] && ok[1] && ok[2] ? f : Fields{};
}

// Checks the fields after a turn: Versuch = Treffer + Fehler, and the counts of the game.
::testing::AssertionResult fieldsAgree(ui::TPaarfix& w)
{
    const Fields f = readFields(w);
    const game::TSpielstand& s = w.Spielstand();
    if (f.versuche != f.treffer + f.fehler)
        return ::testing::AssertionFailure() << "Versuch " << f.versuche << " is not Treffer " << f.treffer
                                             << " + Fehler " << f.fehler;
    if (f.versuche != s.Versuche || f.fehler != s.Fehler || f.treffer != s.Treffer)
        return ::testing::AssertionFailure() << "the fields " << f.versuche << "/" << f.fehler << "/" << f.treffer
                                             << " differ from the game's counts";
    return ::testing::AssertionSuccess();
}

TEST(LongRun, GamesAndSetChangesKeepTheCountsRightAndTheMemoryFlat)
{
    const int games = gameCount();
    ASSERT_GT(games, 0);
    // The program's own pictures, found from the project root as the program finds them.
    const QString root = QStringLiteral(PAARFIX_SOURCE_DIR);
    ASSERT_TRUE(QFileInfo::exists(testsupport::onDisk(root, pictures::Pfad(pictures::Spielkarten, 0))));
    previousHandler = qInstallMessageHandler(quietHandler);

    const auto started = std::chrono::steady_clock::now();
    Memory afterFirstGame{};
    Memory afterRun{};
    long rssAfterFirstGame = 0;
    int turns = 0;
    {
        testsupport::ModalResponder responder;
        responder.answerEveryBox();
        uitest::StartedProgram program(root);
        ui::TPaarfix& w = program.w();
        ASSERT_NO_FATAL_FAILURE(program.show());
        ASSERT_TRUE(responder.boxes().empty());

        QAction* const sets[] = {w.SetEntry(pictures::Computer), w.SetEntry(pictures::Tiere), w.SetEntry(pictures::Urlaub), w.SetEntry(pictures::Spielkarten)};
        for (int g = 0; g < games; ++g) {
            w.NeuMischen->trigger();
            w.Spielbeginn->trigger();
            ASSERT_TRUE(w.Tisch().isEnabled()) << "game " << g;
            ASSERT_TRUE(fieldsAgree(w)) << "after the deal of game " << g;
            const auto p = uitest::pairs(w);
            // Up to five misses, each between two pairs not found yet, and one set
            // change at a turn that moves from game to game.
            const int misses = g % 6;
            const int changeAt = g % 13;
            for (int i = 0; i < game::Paare; ++i) {
                if (i == changeAt || (i == game::Paare - 1 && changeAt == game::Paare))
                    sets[g % 4]->trigger();
                if (i < misses) {
                    uitest::click(w, p[static_cast<std::size_t>(i)].second);
                    uitest::click(w, p[static_cast<std::size_t>(i + 1)].first);
                    ++turns;
                    ASSERT_TRUE(fieldsAgree(w)) << "game " << g << ", miss " << i;
                }
                uitest::click(w, p[static_cast<std::size_t>(i)].first);
                uitest::click(w, p[static_cast<std::size_t>(i)].second);
                ++turns;
                ASSERT_TRUE(fieldsAgree(w)) << "game " << g << ", pair " << i;
            }
            // One box a game, "Geschafft!"; the record is dropped so that it does not grow.
            ASSERT_EQ(responder.boxes().size(), 1u) << "game " << g;
            ASSERT_EQ(responder.boxes()[0].text, QString::fromUtf8(game::TextGeschafft)) << "game " << g;
            responder.forgetBoxes();
            ASSERT_EQ(w.Spielstand().Fehler, misses);
            ASSERT_FALSE(w.Tisch().isEnabled());
            ASSERT_FALSE(w.Spielbeginn->isEnabled());
            // What the message loop does between two games: posted events, deferred deletes.
            QCoreApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            if (g == 0) {
                afterFirstGame = measuredMemory();
                rssAfterFirstGame = statusBytes("VmRSS");
            }
        }
        afterRun = measuredMemory();
    }
    const long rssAfterRun = statusBytes("VmRSS");
    const long peak = statusBytes("VmHWM");
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    qInstallMessageHandler(previousHandler);

    const auto mib = [](long bytes) { return double(bytes) / MiB; };
    std::printf("long run: %d games, %d turns, %d set changes in %.1f s\n", games, turns, games, seconds);
    std::printf("long run: %s after the first game %.2f MiB, after the run %.2f MiB (%+.2f MiB)\n", afterRun.what,
                mib(afterFirstGame.bytes), mib(afterRun.bytes), mib(afterRun.bytes - afterFirstGame.bytes));
    std::printf("long run: VmRSS after the first game %.1f MiB, after the run %.1f MiB, VmHWM %.1f MiB\n",
                mib(rssAfterFirstGame), mib(rssAfterRun), mib(peak));
    RecordProperty("games", games);
    RecordProperty("vmrss_after_first_game_kib", static_cast<int>(rssAfterFirstGame / 1024));
    RecordProperty("vmrss_after_run_kib", static_cast<int>(rssAfterRun / 1024));
    RecordProperty("vmhwm_kib", static_cast<int>(peak / 1024));
    ASSERT_GT(afterFirstGame.bytes, 0);
    EXPECT_LE(afterRun.bytes - afterFirstGame.bytes, MemoryBound) << afterRun.what << " grew";
}

} // namespace
