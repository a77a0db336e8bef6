// The slots' twice-size pictures: read beside the slot's file once a front-end asks,
// used only when exactly twice the size, and never an error.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frontend_fakes.h"
#include "game_fakes.h"
#include "program/main_window_core.h"
#include "test_pictures.h"

using namespace testing_frontend;
using testsupport::colourOf;
using testsupport::MemoryFiles;
using testsupport::setIndex;
using testsupport::solidBmp;
using testsupport::writeAllSets;

namespace {

// Loads picture sets from files in memory through a MainWindowCore and asks it for the twice-size
// picture of a slot. A test first adds or spoils files, then lets FormCreate or BildsatzClick load
// the slots, and SharpBild reads a twice-size file when it is first asked for. The pictures are
// solid in colour, so one pixel tells which file a picture came from. SharpBild answers with null
// where there is no fitting picture, and throws for a slot number out of range.
constexpr std::uint32_t Sharp = 0x00AA55;

std::uint32_t centre(const bitmap::TBitmap& b)
{
    // The index is row times width plus column: for 142 × 192 that is 96 * 142 + 71 = 13703. The
    // mask drops the top byte, so the colours compare by their 24 bits.
    return b.Pixels()[std::size_t(b.Height() / 2 * b.Width() + b.Width() / 2)] & 0xFFFFFF;
}

class SharpPicturesTest : public ::testing::Test {
protected:
    // Runs after the members are set up, so the core already exists when the files appear; it
    // reads them no earlier than FormCreate.
    SharpPicturesTest() { writeAllSets(files); }

    // Writes slot n's twice-size file of a set, solid in colour, w × h.
    void writeSharp(const pictures::TBildSatz& satz, int n, int w, int h, std::uint32_t colour)
    {
        files.files[pictures::Pfad2x(satz, n)] = solidBmp(w, h, colour);
    }
    // The XOR with Sharp, which is not zero, gives each slot a colour other than that of its
    // ordinary picture, so a slot picture handed out or scaled up in its place would be noticed.
    void writeSharpSet(const pictures::TBildSatz& satz)
    {
        for (int n = 0; n < pictures::Bildzahl; ++n)
            writeSharp(satz, n, 2 * satz.cellWidth, 2 * satz.cellHeight, colourOf(setIndex(satz), n) ^ Sharp);
    }

    // The front-end, the files and the random source stand before the core, since its initialiser
    // uses them and members are built in the order they are declared.
    RecordingFrontEnd frontEnd;
    MemoryFiles files;
    testing_game::ScriptedRandom random;
    program::MainWindowCore core{frontEnd, frontEnd, frontEnd.uhr, files, random};
};

TEST_F(SharpPicturesTest, ATwiceSizeFileOfExactlyTwiceTheSizeIsTheSlotsSharpPicture)
{
    writeSharpSet(pictures::Spielkarten);
    core.FormCreate();
    for (int n = 0; n < pictures::Bildzahl; ++n) {
        const bitmap::TBitmap* sharp = core.SharpBild(n);
        ASSERT_NE(sharp, nullptr) << n;
        // Twice the slot size of 71 × 96.
        EXPECT_EQ(sharp->Width(), 142);
        EXPECT_EQ(sharp->Height(), 192);
        EXPECT_EQ(centre(*sharp), colourOf(setIndex(pictures::Spielkarten), n) ^ Sharp);
    }
}

TEST_F(SharpPicturesTest, OnlyTheSlotsOwnFilesAreReadUntilAFrontEndAsksAndThenOnceALoad)
{
    writeSharpSet(pictures::Spielkarten);
    core.FormCreate();
    EXPECT_EQ(files.reads.size(), 13u) << "the start-up load reads the thirteen slot files alone";
    // Clears the log of the start-up load, so that the next check sees the reads of SharpBild
    // alone. The two calls must leave one entry.
    files.reads.clear();
    core.SharpBild(4);
    core.SharpBild(4);
    EXPECT_EQ(files.reads, (std::vector<std::string>{pictures::Pfad2x(pictures::Spielkarten, 4)}));
    // Choosing the set already shown loads it again too, and drops the twice-size picture kept for
    // slot 4.
    core.BildsatzClick(pictures::Spielkarten);
    files.reads.clear();
    core.SharpBild(4);
    EXPECT_EQ(files.reads.size(), 1u) << "a set change reads the twice-size file anew";
}

TEST_F(SharpPicturesTest, AMissingBrokenOrWrongSizedFileFallsBackWithoutAnError)
{
    const struct {
        const char* what;
        // A width of 0 without broken writes no file at all.
        int w, h;
        bool broken;
    } cases[] = {
        {"missing", 0, 0, false},
        {"not a bitmap", 0, 0, true},
        {"the slot's own size", 71, 96, false},
        {"one pixel too wide", 143, 192, false},
        {"three times the size", 213, 288, false},
    };
    for (const auto& c : cases) {
        RecordingFrontEnd fe;
        MemoryFiles mf;
        writeAllSets(mf);
        const std::string path = pictures::Pfad2x(pictures::Spielkarten, 0);
        if (c.broken)
            mf.files[path] = "BMxx";
        else if (c.w > 0)
            mf.files[path] = solidBmp(c.w, c.h, Sharp);
        testing_game::ScriptedRandom rnd;
        program::MainWindowCore k(fe, fe, fe.uhr, mf, rnd);
        k.FormCreate();
        EXPECT_NO_THROW(EXPECT_EQ(k.SharpBild(0), nullptr) << c.what);
        // These two entries come from FormCreate; a message box raised by SharpBild would add to
        // them.
        EXPECT_TRUE(fe.take() == (std::vector<std::string>{"start off", "disarm"})) << c.what << ": no box, nothing else";
    }
}

TEST_F(SharpPicturesTest, AnEmptyOrMissingSlotPictureHasNoSharpOneEvenWithItsFile)
{
    writeSharpSet(pictures::Spielkarten);
    files.files[pictures::Pfad(pictures::Spielkarten, 2)] = "";
    files.files.erase(pictures::Pfad(pictures::Spielkarten, 5));
    // The slots load in order and the load stops at the missing file of slot 5. Slots 0 to 4 are
    // done by then, and slot 6 is never reached.
    EXPECT_THROW(core.FormCreate(), rtl::EFOpenError);
    EXPECT_NE(core.SharpBild(1), nullptr);
    EXPECT_EQ(core.SharpBild(2), nullptr) << "the slot's 0-byte file makes it empty";
    EXPECT_EQ(core.SharpBild(5), nullptr) << "the failing slot holds an empty object";
    EXPECT_EQ(core.SharpBild(6), nullptr) << "a slot without an object";
}

TEST_F(SharpPicturesTest, AfterAFailedSetChangeEachSlotTakesTheSharpPictureOfTheSetItShows)
{
    writeSharpSet(pictures::Spielkarten);
    writeSharpSet(pictures::Tiere);
    core.FormCreate();
    // The change breaks off at slot 7: slots 0 to 6 already show Tiere, while 7 to 12 keep
    // Spielkarten. The twice-size file must follow the set of each slot, not the set last chosen.
    files.files[pictures::Pfad(pictures::Tiere, 7)] = "BX this is no bitmap";
    EXPECT_THROW(core.BildsatzClick(pictures::Tiere), rtl::EInvalidGraphic);
    for (int n = 0; n < pictures::Bildzahl; ++n) {
        const pictures::TBildSatz& shown = n < 7 ? pictures::Tiere : pictures::Spielkarten;
        ASSERT_NE(core.SharpBild(n), nullptr) << n;
        EXPECT_EQ(centre(*core.SharpBild(n)), colourOf(setIndex(shown), n) ^ Sharp) << n;
    }
    EXPECT_THROW(core.SharpBild(13), rtl::ERangeError);
}

} // namespace
