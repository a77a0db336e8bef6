// The picture loader's fixed outcomes: paths as the program builds them, the open,
// read and format errors with their messages, the image kept by a failed load, and
// the version that tells a front-end when the image changed.
#include <algorithm>
#include <cstddef>
#include <sys/stat.h>
#include <unistd.h>

#include "bitmap_fixture.h"
#include "bmp_variants.h"

namespace bmptest {
namespace {

using bitmap::TBitmap;

// A valid 3 × 2 24-bit file and one of another size, to tell the two pictures apart.
std::string goodFile()
{
    return bytes(direct("good", 24, {{0xFF0000, 0x00FF00, 0x0000FF}, {0xFFFFFF, 0, 0x336699}},
                        {}).file);
}

// At 2 × 1 it differs from goodFile() in width, height and colours, so a test that loads both can
// tell which picture it holds.
std::string otherGoodFile()
{
    return bytes(direct("other", 24, {{0x123456, 0x654321}}, {}).file);
}

// Overwrites width bytes of the file from offset at with value and leaves the length as it was.
// The field must lie wholly inside the file, since nothing here checks the range.
std::string withField(std::string file, std::size_t at, std::uint32_t value, int width)
{
    std::string field;
    putLe(field, value, width);
    // Overwritten in place; string::replace draws a false -Wrestrict from GCC 12 at -O3.
    std::copy(field.begin(), field.end(), file.begin() + static_cast<std::ptrdiff_t>(at));
    return file;
}

// One damaged file: a label for the failure trace, the file's content, and the outcome text or
// pattern that matches() compares with the result.
struct Case {
    const char* name;
    std::string bytes;
    std::string expected;
};

// The offsets follow the BMP layout: a file header of 14 bytes and an info header of 40, so the
// pixels of the good file start at 54. The patched fields are the data offset at 10, the header
// size at 14 and the planes at 26. The text case is exactly 14 bytes long, enough to fill the file
// header, so it fails on its signature and not as a short file.
std::vector<Case> fixedOutcomes()
{
    const std::string good = goodFile();
    return {
        {"one byte X", "X", ReadError},
        {"B", "B", ReadError},
        {"BM", "BM", ReadError},
        {"13 bytes of a good file", good.substr(0, 13), ReadError},
        {"file header only", good.substr(0, 14), ReadError},
        {"cut inside the header size", good.substr(0, 16), ReadError},
        {"cut inside the info header", good.substr(0, 30), ReadError},
        {"info header one byte short", good.substr(0, 53), ReadError},
        {"no pixels", good.substr(0, 54), ReadError},
        {"pixels one byte short", good.substr(0, good.size() - 1), ReadError},
        {"data offset past the end", withField(good, 10, 4000, 4), ReadError},
        {"BA container", "BA" + good.substr(2), InvalidGraphic},
        {"14 bytes of text", "Kein Bild hier", InvalidGraphic},
        {"lower-case bm", "bm" + good.substr(2), InvalidGraphic},
        {"planes 0", withField(good, 26, 0, 2), InvalidGraphic},
        {"planes 2", withField(good, 26, 2, 2), InvalidGraphic},
        {"planes 30000", withField(good, 26, 30000, 2), InvalidGraphic},
        {"unknown header size", withField(good, 14, 41, 4), AnyInvalidGraphic},
    };
}

// One object goes through all the cases without being reloaded in between, so a failed load that
// altered the picture would show up at once and in the cases after it.
TEST_F(LoaderTest, EachFailedLoadKeepsThePreviousImage)
{
    write("good.bmp", goodFile());
    TBitmap bitmap;
    ASSERT_EQ(outcome(bitmap, "good.bmp"), "ok");
    const Shown before = shown(bitmap);
    for (const Case& c : fixedOutcomes()) {
        SCOPED_TRACE(c.name);
        write("bad.bmp", c.bytes);
        // Compared through matches() and not by equality, because an expected value may be a
        // pattern, as in "EFOpenError: *".
        EXPECT_PRED2(matches, outcome(bitmap, "bad.bmp"), c.expected);
        EXPECT_EQ(shown(bitmap), before);
        EXPECT_EQ(bitmap.Width(), 3);
        EXPECT_EQ(bitmap.Height(), 2);
    }
}

TEST_F(LoaderTest, FailedLoadIntoAnEmptyObjectLeavesItEmpty)
{
    // 40 bytes end inside the info header, which runs up to byte 54.
    write("bad.bmp", goodFile().substr(0, 40));
    TBitmap bitmap;
    EXPECT_EQ(outcome(bitmap, "bad.bmp"), ReadError);
    EXPECT_TRUE(bitmap.Empty());
    EXPECT_EQ(bitmap.Width(), 0);
    EXPECT_EQ(bitmap.Pixels(), nullptr);
    // Version 0 belongs to an object that has never loaded anything, and a failed first load must
    // not change that.
    EXPECT_EQ(bitmap.Version(), 0u);
}

// A file of no bytes is a successful load of an empty picture, whereas a file of a single byte is
// a read error.
TEST_F(LoaderTest, ZeroByteFileEmptiesTheObjectWithoutError)
{
    write("good.bmp", goodFile());
    write("empty.bmp", "");
    TBitmap bitmap;
    ASSERT_EQ(outcome(bitmap, "good.bmp"), "ok");
    const std::uint64_t loaded = bitmap.Version();
    EXPECT_EQ(outcome(bitmap, "empty.bmp"), "empty");
    EXPECT_TRUE(bitmap.Empty());
    EXPECT_EQ(bitmap.Pixels(), nullptr);
    EXPECT_EQ(bitmap.Width(), 0);
    EXPECT_EQ(bitmap.Height(), 0);
    // The version has to move here too, or a front-end that watches it would go on showing the old
    // picture.
    EXPECT_NE(bitmap.Version(), loaded);
}

// The name stays the same and only the content changes, so a picture remembered by its path would
// still be 3 × 2 here and fail the test.
TEST_F(LoaderTest, ReloadReadsTheFileAnew)
{
    TBitmap bitmap;
    write("Bild.bmp", goodFile());
    ASSERT_EQ(outcome(bitmap, "Bild.bmp"), "ok");
    write("Bild.bmp", otherGoodFile());
    ASSERT_EQ(outcome(bitmap, "Bild.bmp"), "ok");
    EXPECT_EQ(bitmap.Width(), 2);
    EXPECT_EQ(bitmap.Height(), 1);
    // Pixel 1 is the second colour of the row, 0x654321, with the alpha byte set to 0xFF.
    EXPECT_EQ(bitmap.Pixels()[1], 0xFF654321u);
}

// Every successful load gives a version no object had before; a failed one keeps it.
// A copy shares its original's version and pixels, and keeps both when the original
// loads another picture.
TEST_F(LoaderTest, VersionChangesWithEachSuccessfulLoadOnly)
{
    write("good.bmp", goodFile());
    write("bad.bmp", "BM");
    TBitmap first;
    TBitmap second;
    EXPECT_EQ(first.Version(), 0u);
    ASSERT_EQ(outcome(first, "good.bmp"), "ok");
    ASSERT_EQ(outcome(second, "good.bmp"), "ok");
    const std::uint64_t v1 = first.Version();
    EXPECT_NE(v1, 0u);
    // Both objects loaded the same file, yet their versions differ: a version stands for one load,
    // not for the content.
    EXPECT_NE(second.Version(), v1);
    EXPECT_EQ(outcome(first, "bad.bmp"), ReadError);
    EXPECT_EQ(first.Version(), v1);

    const TBitmap copy = first;
    const Shown copied = shown(copy);
    EXPECT_EQ(copy.Version(), v1);
    // Equal pointers show that copying does not duplicate the pixels.
    EXPECT_EQ(copy.Pixels(), first.Pixels());
    ASSERT_EQ(outcome(first, "good.bmp"), "ok");
    EXPECT_NE(first.Version(), v1);
    EXPECT_NE(first.Version(), second.Version());
    // The reload of first must put new pixels in place of the shared ones and not write into them,
    // or the copy would change along with it.
    EXPECT_EQ(shown(copy), copied);
}

// The file is written under a path with forward slashes and loaded through one with backslashes
// and a leading dot, so the loader has to translate the separators.
TEST_F(LoaderTest, FindsTheFileFromTheRelativeBackslashPath)
{
    write("Bilder/SpielKarten/Deckblatt.bmp", goodFile());
    TBitmap bitmap;
    EXPECT_EQ(outcome(bitmap, ".\\Bilder\\SpielKarten\\Deckblatt.bmp"), "ok");
    EXPECT_EQ(bitmap.Width(), 3);
}

// Byte 0xF6 is "ö" in Windows-1252, while the file on disk has its name in UTF-8. The hex escape
// ends at the "t"; a following letter from a to f would be read as part of it.
TEST_F(LoaderTest, FindsAnUmlautNameGivenInWindows1252)
{
    write("Bilder/Tiere/Schildkröte.bmp", goodFile());
    TBitmap bitmap;
    EXPECT_EQ(outcome(bitmap, ".\\Bilder\\Tiere\\Schildkr\xF6te.bmp"), "ok");
    EXPECT_EQ(bitmap.Height(), 2);
}

// Each open failure names the path as built, with backslashes, its umlauts shown as UTF-8.
TEST_F(LoaderTest, OpenFailuresNameThePathAsBuilt)
{
    write("good.bmp", goodFile());
    write("Bilder/Tiere/Hund.bmp", goodFile());
    // A folder that bears a picture's name: the path exists, but there is no file to read.
    std::filesystem::create_directories("Bilder/Urlaub/Auto.bmp");
    // Opening a pipe for reading normally blocks until a writer appears, and none does here, so a
    // loader that simply opened and waited would hang the test.
    ASSERT_EQ(mkfifo("Bilder/Urlaub/Boot.bmp", 0644), 0);
    const struct {
        const char* name;
        std::string path;
        std::string expected;
    } cases[] = {
        {"missing file", ".\\Bilder\\Tiere\\Katze.bmp",
         "EFOpenError: Datei .\\Bilder\\Tiere\\Katze.bmp kann nicht geöffnet werden"},
        {"missing umlaut file", ".\\Bilder\\Tiere\\Schildkr\xF6te.bmp",
         "EFOpenError: Datei .\\Bilder\\Tiere\\Schildkröte.bmp kann nicht geöffnet werden"},
        {"missing folder", ".\\Bilder\\SpielKarten\\Deckblatt.bmp",
         "EFOpenError: Datei .\\Bilder\\SpielKarten\\Deckblatt.bmp kann nicht geöffnet werden"},
        {"folder in place of the file", ".\\Bilder\\Urlaub\\Auto.bmp",
         "EFOpenError: Datei .\\Bilder\\Urlaub\\Auto.bmp kann nicht geöffnet werden"},
        {"pipe in place of the file", ".\\Bilder\\Urlaub\\Boot.bmp",
         "EFOpenError: Datei .\\Bilder\\Urlaub\\Boot.bmp kann nicht geöffnet werden"},
        {"file used as a folder", ".\\Bilder\\Tiere\\Hund.bmp\\x.bmp",
         "EFOpenError: Datei .\\Bilder\\Tiere\\Hund.bmp\\x.bmp kann nicht geöffnet werden"},
    };
    TBitmap bitmap;
    ASSERT_EQ(outcome(bitmap, "good.bmp"), "ok");
    const Shown before = shown(bitmap);
    // The good picture is loaded once before the loop, so each case also checks that the failures
    // before it left the picture alone.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(outcome(bitmap, c.path), c.expected);
        EXPECT_EQ(shown(bitmap), before);
    }
}

TEST_F(LoaderTest, UnreadableFileCannotBeOpened)
{
    write("good.bmp", goodFile());
    write("Bilder/Tiere/Hase.bmp", goodFile());
    std::filesystem::permissions("Bilder/Tiere/Hase.bmp", std::filesystem::perms::none);
    if (geteuid() == 0)
        GTEST_SKIP() << "running as root, which reads a file whatever its permissions: "
                        "no file can be made unreadable (run the tests as another user to cover this)";
    // Tries the file itself, because the user id alone does not tell whether the file system
    // enforces permissions.
    if (std::ifstream("Bilder/Tiere/Hase.bmp"))
        GTEST_SKIP() << "this user reads files without read permission (a file system without "
                        "permissions?): no file can be made unreadable";
    TBitmap bitmap;
    ASSERT_EQ(outcome(bitmap, "good.bmp"), "ok");
    EXPECT_EQ(outcome(bitmap, ".\\Bilder\\Tiere\\Hase.bmp"),
              "EFOpenError: Datei .\\Bilder\\Tiere\\Hase.bmp kann nicht geöffnet werden");
    // Width 3 comes from good.bmp, the picture loaded before the refused one.
    EXPECT_EQ(bitmap.Width(), 3);
}

// The host's reader stops one byte past the limit, however long the file.
TEST_F(LoaderTest, HostFileSystemReadsAtMostOneBytePastTheLimit)
{
    write("long.bmp", std::string(100, 'x'));
    const bitmap::FileSystem& files = bitmap::hostFileSystem();
    // The extra byte tells a caller that the file is too long without reading the rest. With a
    // limit of 99 the 100 bytes returned exceed it; with a limit of 100 they do not, so the file
    // fits exactly.
    EXPECT_EQ(files.readFile("long.bmp", 10).size(), 11u);
    EXPECT_EQ(files.readFile("long.bmp", 99).size(), 100u);
    EXPECT_EQ(files.readFile("long.bmp", 100).size(), 100u);
    EXPECT_EQ(files.readFile("long.bmp", 1000).size(), 100u);
}

// A front-end's own file access takes the place of the host's: the object asks it for
// the path as built and for no more than the decoder looks at, and an open error it
// raises leaves the picture as it was.
TEST(FileSystemSeam, LoadGoesThroughTheGivenFileSystem)
{
    MemoryFiles files;
    // The key is the path exactly as the program builds it, with backslashes and the Windows-1252
    // byte, so the load succeeds only if the object passes it on unconverted.
    files.files[".\\Bilder\\Tiere\\Schildkr\xF6te.bmp"] = goodFile();
    TBitmap bitmap;
    EXPECT_EQ(outcome(bitmap, ".\\Bilder\\Tiere\\Schildkr\xF6te.bmp", files), "ok");
    EXPECT_EQ(bitmap.Width(), 3);
    const Shown before = shown(bitmap);
    EXPECT_PRED2(matches, outcome(bitmap, ".\\Bilder\\Tiere\\Hund.bmp", files), "EFOpenError: *");
    EXPECT_EQ(shown(bitmap), before);
    // The failed open is listed as well: each load asks the given file system once, in order, with
    // no second try under another spelling.
    EXPECT_EQ(files.reads, (std::vector<std::string>{".\\Bilder\\Tiere\\Schildkr\xF6te.bmp", ".\\Bilder\\Tiere\\Hund.bmp"}));
    EXPECT_EQ(files.limits, (std::vector<std::size_t>{bitmap::MaxFileBytes, bitmap::MaxFileBytes}));
}

} // namespace
} // namespace bmptest
