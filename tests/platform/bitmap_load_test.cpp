// The picture loader's fixed outcomes: paths as the program builds them, the open,
// read and format errors with their messages, and the image kept by a failed load.
#include <QFile>
#include <algorithm>
#include <cstddef>
#include <sys/stat.h>
#include <unistd.h>

#include "bitmap_fixture.h"
#include "bmp_variants.h"

namespace bmptest {
namespace {

using platform::TBitmap;

// A valid 3 × 2 24-bit file and one of another size, to tell the two pictures apart.
std::string goodFile()
{
    // The file has 78 bytes: 54 of headers and two rows of 9 bytes, each padded to 12. The cuts
    // and offsets in fixedOutcomes rely on this layout.
    return bytes(direct("good", 24, {{0xFF0000, 0x00FF00, 0x0000FF}, {0xFFFFFF, 0, 0x336699}},
                        {}).file);
}

std::string otherGoodFile()
{
    return bytes(direct("other", 24, {{0x123456, 0x654321}}, {}).file);
}

// Returns a copy of file with width bytes at offset at replaced by value, lowest byte first; file
// comes by value, so the caller's string stays as it was. For example, 4000 in 4 bytes at offset
// 10 writes A0 0F 00 00. The field must lie wholly inside the file, as nothing checks the bounds
// here.
std::string withField(std::string file, std::size_t at, std::uint32_t value, int width)
{
    std::string field;
    putLe(field, value, width);
    // Overwritten in place; string::replace draws a false -Wrestrict from GCC 12 at -O3.
    std::copy(field.begin(), field.end(), file.begin() + static_cast<std::ptrdiff_t>(at));
    return file;
}

struct Case {
    const char* name;
    std::string bytes;
    // A final '*' stands for any ending, so it has to be compared with matches, not with ==.
    std::string expected;
};

// The cuts follow the parts of the file: 14 bytes of file header, the header size in the next 4,
// and the info header up to byte 54. Too few bytes are a read error even if the first is wrong, as
// with "X"; the text of exactly 14 bytes fills the file header and so fails by its signature. The
// changed fields lie at offset 10 (start of the pixels), 14 (header size) and 26 (planes, where 1
// is valid).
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

TEST_F(LoaderTest, EachFailedLoadKeepsThePreviousImage)
{
    write("good.bmp", goodFile());
    TBitmap bitmap;
    ASSERT_EQ(outcome(bitmap, "good.bmp"), "ok");
    // A QImage shares its pixels until one side changes them, so this copy keeps the old picture
    // for the comparison.
    const QImage before = bitmap.Image();
    for (const Case& c : fixedOutcomes()) {
        SCOPED_TRACE(c.name);
        // Each case overwrites the same file; write truncates it, so nothing of a longer case
        // before is left behind.
        write("bad.bmp", c.bytes);
        EXPECT_PRED2(matches, outcome(bitmap, "bad.bmp"), c.expected);
        EXPECT_EQ(bitmap.Image(), before);
        // The size is checked apart from the image, as a failed load could have taken over the
        // size from the header it had read.
        EXPECT_EQ(bitmap.Width(), 3);
        EXPECT_EQ(bitmap.Height(), 2);
    }
}

TEST_F(LoaderTest, FailedLoadIntoAnEmptyObjectLeavesItEmpty)
{
    // 40 bytes hold the file header and 26 of the 40 bytes of the info header.
    write("bad.bmp", goodFile().substr(0, 40));
    TBitmap bitmap;
    EXPECT_EQ(outcome(bitmap, "bad.bmp"), ReadError);
    EXPECT_TRUE(bitmap.Empty());
    EXPECT_EQ(bitmap.Width(), 0);
}

TEST_F(LoaderTest, ZeroByteFileEmptiesTheObjectWithoutError)
{
    write("good.bmp", goodFile());
    write("empty.bmp", "");
    TBitmap bitmap;
    ASSERT_EQ(outcome(bitmap, "good.bmp"), "ok");
    // Unlike a failed load, an empty file does replace the picture: the object loses the image it
    // held.
    EXPECT_EQ(outcome(bitmap, "empty.bmp"), "empty");
    EXPECT_TRUE(bitmap.Image().isNull());
    EXPECT_EQ(bitmap.Width(), 0);
    EXPECT_EQ(bitmap.Height(), 0);
}

TEST_F(LoaderTest, ReloadReadsTheFileAnew)
{
    TBitmap bitmap;
    write("Bild.bmp", goodFile());
    ASSERT_EQ(outcome(bitmap, "Bild.bmp"), "ok");
    // The same name with other contents: a picture kept by its path would still show 3 × 2.
    write("Bild.bmp", otherGoodFile());
    ASSERT_EQ(outcome(bitmap, "Bild.bmp"), "ok");
    EXPECT_EQ(bitmap.Width(), 2);
    EXPECT_EQ(bitmap.Height(), 1);
    // The right-hand pixel of the row, with the opaque alpha byte FF in front of its colour.
    EXPECT_EQ(bitmap.Image().pixel(1, 0), 0xFF654321u);
}

TEST_F(LoaderTest, FindsTheFileFromTheRelativeBackslashPath)
{
    write("Bilder/SpielKarten/Deckblatt.bmp", goodFile());
    TBitmap bitmap;
    // On a POSIX system a backslash is an ordinary character in a file name, so the path is found
    // only if the loader turns the backslashes into slashes.
    EXPECT_EQ(outcome(bitmap, ".\\Bilder\\SpielKarten\\Deckblatt.bmp"), "ok");
    EXPECT_EQ(bitmap.Width(), 3);
}

TEST_F(LoaderTest, FindsAnUmlautNameGivenInWindows1252)
{
    write(QString::fromUtf8("Bilder/Tiere/Schildkröte.bmp"), goodFile());
    TBitmap bitmap;
    // The single byte F6 is the ö of Windows-1252, while the file was created from a UTF-8 name.
    // The escape ends at the t because that is no hex digit; a letter from a to f there would be
    // read as part of it.
    EXPECT_EQ(outcome(bitmap, ".\\Bilder\\Tiere\\Schildkr\xF6te.bmp"), "ok");
    EXPECT_EQ(bitmap.Height(), 2);
}

// Each open failure names the path as built, with backslashes, its umlauts shown as UTF-8.
TEST_F(LoaderTest, OpenFailuresNameThePathAsBuilt)
{
    write("good.bmp", goodFile());
    write("Bilder/Tiere/Hund.bmp", goodFile());
    // Makes a folder with the name of a picture; it exists, yet must fail like a missing file.
    QDir().mkpath("Bilder/Urlaub/Auto.bmp");
    // Opening a pipe to read normally waits for a writer, and none comes here; a loader that
    // simply opened it would hang the test instead of failing.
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
    // One object goes through all the cases, so each must leave the picture of good.bmp in place
    // for the next.
    TBitmap bitmap;
    ASSERT_EQ(outcome(bitmap, "good.bmp"), "ok");
    const QImage before = bitmap.Image();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(outcome(bitmap, c.path), c.expected);
        EXPECT_EQ(bitmap.Image(), before);
    }
}

TEST_F(LoaderTest, UnreadableFileCannotBeOpened)
{
    write("good.bmp", goodFile());
    write("Bilder/Tiere/Hase.bmp", goodFile());
    // Takes every permission from the file, its owner's included.
    QFile::setPermissions("Bilder/Tiere/Hase.bmp", QFileDevice::Permissions());
    QFile probe("Bilder/Tiere/Hase.bmp");
    // Root reads files whatever their permissions, and the trial open finds other users who can;
    // for them the load would succeed and the expected error never come.
    if (geteuid() == 0 || probe.open(QIODevice::ReadOnly))
        GTEST_SKIP() << "this user reads files without read permission";
    TBitmap bitmap;
    ASSERT_EQ(outcome(bitmap, "good.bmp"), "ok");
    EXPECT_EQ(outcome(bitmap, ".\\Bilder\\Tiere\\Hase.bmp"),
              "EFOpenError: Datei .\\Bilder\\Tiere\\Hase.bmp kann nicht geöffnet werden");
    // The width of good.bmp: the picture loaded before outlasts the refused open.
    EXPECT_EQ(bitmap.Width(), 3);
}

} // namespace
} // namespace bmptest
