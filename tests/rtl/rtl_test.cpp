// The run-time helpers: checked indices and 32-bit arithmetic, the error messages, text conversion and the random source.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <set>

#include "rtl/checked.h"
#include "rtl/cp1252.h"
#include "rtl/random.h"

using namespace rtl;

// Pins the helpers' results at their edges: the last value that passes and the first that raises,
// the exact exception texts, the UTF-8 bytes of converted text, and the range of random draws. The
// tests share no state, so they can run in any order.
TEST(Checked, IndexInsideBoundsPassesOutsideRaisesRangeError)
{
    EXPECT_EQ(checkedIndex(0, 0, 5), 0);
    EXPECT_EQ(checkedIndex(5, 0, 5), 5);
    EXPECT_THROW(checkedIndex(-1, 0, 5), ERangeError);
    EXPECT_THROW(checkedIndex(6, 0, 5), ERangeError);
}

TEST(Checked, RangeArrayUsesItsDeclaredBounds)
{
    RangeArray<int, 1, 24> numbers;
    numbers[1] = 7;
    numbers[24] = 9;
    EXPECT_EQ(numbers[1], 7);
    EXPECT_EQ(numbers[24], 9);
    EXPECT_THROW(numbers[0], ERangeError);
    EXPECT_THROW(numbers[25], ERangeError);
}

TEST(Checked, AdditionOverflowRaisesIntOverflow)
{
    constexpr auto max = std::numeric_limits<std::int32_t>::max();
    constexpr auto min = std::numeric_limits<std::int32_t>::min();
    // max - 1 + 1 lands exactly on the largest value and passes; a step beyond either end must
    // raise rather than wrap.
    EXPECT_EQ(checkedAdd(max - 1, 1), max);
    EXPECT_THROW(checkedAdd(max, 1), EIntOverflow);
    EXPECT_THROW(checkedAdd(min, -1), EIntOverflow);
}

TEST(Checked, MessagesAreTheProgramsOwn)
{
    EXPECT_STREQ(ERangeError().what(), "Fehler bei Bereichsprüfung");
    EXPECT_STREQ(EIntOverflow().what(), "Integerüberlauf");
    EXPECT_STREQ(EReadError().what(), "Stream-Lesefehler");
    EXPECT_STREQ(EInvalidGraphic().what(), "Bitmap ist ungültig");
    EXPECT_STREQ(EFOpenError(".\\Bilder\\x.bmp").what(), "Datei .\\Bilder\\x.bmp kann nicht geöffnet werden");
}

TEST(Cp1252, ConvertsUmlautsAndTheHighRange)
{
    // A hex escape swallows every hex digit after it, so these literals rely on t, n or a space
    // following the code.
    EXPECT_EQ(cp1252ToUtf8("Schildkr\xF6te"), "Schildkröte");
    EXPECT_EQ(cp1252ToUtf8("Herz K\xF6nig"), "Herz König");
    EXPECT_EQ(cp1252ToUtf8("Spa\xDF \x80"), "Spaß €");
    // Windows-1252 assigns no character to 0x81; it comes out as U+0081, whose UTF-8 form is C2
    // 81.
    EXPECT_EQ(cp1252ToUtf8("\x81"), "\xC2\x81");
    EXPECT_EQ(cp1252ToUtf8(""), "");
}

TEST(ClockRandom, DrawsEveryValueBelowTheBoundAndNothingElse)
{
    ClockRandom random;
    random.randomize();
    std::set<int> seen;
    // With even draws, the chance that 10000 of them miss one of 24 values is negligible, so the
    // size check below does not fail by bad luck.
    for (int i = 0; i < 10000; ++i) {
        const int n = random.random(24);
        ASSERT_GE(n, 0);
        ASSERT_LT(n, 24);
        seen.insert(n);
    }
    EXPECT_EQ(seen.size(), 24u);
    EXPECT_THROW(random.random(0), ERangeError);
}
