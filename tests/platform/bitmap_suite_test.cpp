// The loader against the shared bitmap test suite: each file's verdict, and the files
// that store one picture in different ways all giving the same pixels.
#include <QDir>
#include <QFileInfo>
#include <set>

#include "bitmap_fixture.h"

namespace bmptest {
namespace {

using platform::TBitmap;

// Runs the bitmap loader over a directory of sample files and compares every outcome with a table
// of verdicts, sizes and error patterns. The fixture skips its tests when the directory is
// missing; otherwise it builds paths and loads files that are expected to succeed. One test walks
// the table, starting each load from an already loaded picture so that a rejected file can be seen
// to leave it alone. Another holds the table against the directory listing, and the rest compare
// pixels between loads.
enum class Verdict { Accept, Reject, Either };

struct SuiteFile {
    const char* path;
    Verdict verdict;
    // Read only for Reject. Accepted entries with a size of their own, such as g/pal8w124.bmp,
    // pass {} here merely to reach the width and height behind it.
    std::string rejection = AnyInvalidGraphic; // the outcome a rejection must have
    int width = 127;
    int height = 64;
};

constexpr Verdict A = Verdict::Accept;
constexpr Verdict R = Verdict::Reject;
constexpr Verdict E = Verdict::Either; // either way: no crash, and a loaded picture has its size

const std::vector<SuiteFile>& suite()
{
    // Built on the first call and then shared by reference, so the verdict test and the coverage
    // test walk the same table.
    static const std::vector<SuiteFile> files = {
        {"g/pal1.bmp", A}, {"g/pal1bg.bmp", A}, {"g/pal1wb.bmp", A}, {"g/pal4.bmp", A},
        {"g/pal4gs.bmp", A}, {"g/pal4rle.bmp", A}, {"g/pal8-0.bmp", A}, {"g/pal8.bmp", A},
        {"g/pal8gs.bmp", A}, {"g/pal8nonsquare.bmp", A, {}, 127, 32}, {"g/pal8os2.bmp", A},
        {"g/pal8rle.bmp", A}, {"g/pal8topdown.bmp", A}, {"g/pal8v4.bmp", A}, {"g/pal8v5.bmp", A},
        {"g/pal8w124.bmp", A, {}, 124, 61}, {"g/pal8w125.bmp", A, {}, 125, 62},
        {"g/pal8w126.bmp", A, {}, 126, 63}, {"g/rgb16-565.bmp", A}, {"g/rgb16-565pal.bmp", A},
        {"g/rgb16.bmp", A}, {"g/rgb16bfdef.bmp", A}, {"g/rgb24.bmp", A}, {"g/rgb24pal.bmp", A},
        {"g/rgb32.bmp", A}, {"g/rgb32bf.bmp", A}, {"g/rgb32bfdef.bmp", A},

        {"q/pal1huffmsb.bmp", R}, {"q/pal1p1.bmp", A}, {"q/pal2.bmp", E}, {"q/pal2color.bmp", E},
        {"q/pal4rlecut.bmp", A}, {"q/pal4rletrns.bmp", A}, {"q/pal8offs.bmp", A},
        {"q/pal8os2-hs.bmp", A}, {"q/pal8os2-sz.bmp", A}, {"q/pal8os2sp.bmp", A},
        {"q/pal8os2v2-16.bmp", E}, {"q/pal8os2v2-40sz.bmp", A}, {"q/pal8os2v2-sz.bmp", E},
        {"q/pal8os2v2.bmp", E}, {"q/pal8oversizepal.bmp", E}, {"q/pal8rlecut.bmp", A},
        {"q/pal8rletrns.bmp", A}, {"q/rgb16-231.bmp", A}, {"q/rgb16-3103.bmp", A},
        {"q/rgb16faketrns.bmp", A}, {"q/rgb24jpeg.bmp", R}, {"q/rgb24largepal.bmp", A},
        {"q/rgb24lprof.bmp", A}, {"q/rgb24png.bmp", R}, {"q/rgb24prof.bmp", A},
        {"q/rgb24prof2.bmp", A}, {"q/rgb24rle24.bmp", R}, {"q/rgb32-111110.bmp", A},
        {"q/rgb32-7187.bmp", A}, {"q/rgb32-xbgr.bmp", A}, {"q/rgb32fakealpha.bmp", A},
        {"q/rgb32h52.bmp", E}, {"q/rgba16-1924.bmp", A}, {"q/rgba16-4444.bmp", A},
        {"q/rgba16-5551.bmp", A}, {"q/rgba32-1.bmp", A}, {"q/rgba32-1010102.bmp", A},
        {"q/rgba32-2.bmp", A}, {"q/rgba32-61754.bmp", A}, {"q/rgba32-81284.bmp", A},
        {"q/rgba32abf.bmp", E}, {"q/rgba32h56.bmp", E}, {"q/rgba64.bmp", R},

        {"b/badbitcount.bmp", R}, {"b/badbitssize.bmp", E}, {"b/baddens1.bmp", A},
        {"b/baddens2.bmp", A}, {"b/badfilesize.bmp", E}, {"b/badheadersize.bmp", R},
        {"b/badpalettesize.bmp", E}, {"b/badplanes.bmp", R, InvalidGraphic}, {"b/badrle.bmp", E},
        {"b/badrle4.bmp", E}, {"b/badrle4bis.bmp", E}, {"b/badrle4ter.bmp", E},
        {"b/badrlebis.bmp", E}, {"b/badrleter.bmp", E}, {"b/badwidth.bmp", R},
        {"b/pal8badindex.bmp", E}, {"b/reallybig.bmp", R}, {"b/rgb16-880.bmp", E},
        {"b/rletopdown.bmp", E}, {"b/shortfile.bmp", R, ReadError},

        {"x/ba-bm.bmp", R, InvalidGraphic},
    };
    return files;
}

class SuiteTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A skip in SetUp keeps the test body from running, so a machine without the suite reports
        // skipped tests, not failures. Only the directory itself is looked for: one that exists
        // but lacks files still fails the coverage test.
        if (!QFileInfo(dir_).isDir())
            GTEST_SKIP() << "no bitmap suite at " << PAARFIX_BMPSUITE_DIR;
    }

    std::string path(const std::string& name) const { return (dir_ + "/").toStdString() + name; }

    QImage load(const std::string& name)
    {
        TBitmap bitmap;
        // EXPECT and not ASSERT, because ASSERT can only be used in functions returning void.
        // After a failed load the caller still gets an image and its comparison goes on.
        EXPECT_EQ(outcome(bitmap, path(name)), "ok") << name;
        return bitmap.Image();
    }

    const QString dir_ = QStringLiteral(PAARFIX_BMPSUITE_DIR);
};

TEST_F(SuiteTest, EveryFileHasItsVerdict)
{
    // A picture of 124 by 61, a size that only its own table entry expects. If a load reported
    // "ok" but left the old picture in place, the size checks for the other files would notice.
    const TBitmap previous = [] {
        TBitmap b;
        b.LoadFromFile(PAARFIX_BMPSUITE_DIR "/g/pal8w124.bmp");
        return b;
    }();
    for (const SuiteFile& f : suite()) {
        SCOPED_TRACE(f.path);
        // A fresh copy for each file, so that no result depends on the file before it and previous
        // stays intact for the comparison after a rejection.
        TBitmap bitmap = previous;
        const std::string result = outcome(bitmap, path(f.path));
        // An Either file is judged by what happened: if b/badrle.bmp loads, it must be 127 by 64
        // like an accepted file; if it fails, it must meet the general rules for a rejection.
        if (f.verdict == Verdict::Accept || (f.verdict == Verdict::Either && result == "ok")) {
            // Ends the whole test at the first accepted file that does not load; the EXPECT checks
            // below let the loop continue.
            ASSERT_EQ(result, "ok");
            EXPECT_EQ(bitmap.Width(), f.width);
            EXPECT_EQ(bitmap.Height(), f.height);
            EXPECT_EQ(bitmap.Image().format(), QImage::Format_RGB32);
        } else {
            if (f.verdict == Verdict::Reject) {
                // The file's own pattern binds only Reject entries: b/shortfile.bmp has to match
                // ReadError, while a failing Either file may give any error that passes the next
                // check.
                EXPECT_PRED2(matches, result, f.rejection);
            }
            EXPECT_PRED2(matches, result, "E*"); // one of the program's errors, never a crash
            EXPECT_EQ(bitmap.Image(), previous.Image());
        }
    }
}

TEST_F(SuiteTest, TableCoversEveryFileOfTheSuite)
{
    // Sets make the order of table and listing irrelevant. A path listed twice collapses into one,
    // so this test does not notice duplicates.
    std::set<std::string> listed;
    for (const SuiteFile& f : suite())
        listed.insert(f.path);
    std::set<std::string> present;
    for (const char* sub : {"g", "q", "b", "x"})
        for (const QString& name : QDir(dir_ + "/" + sub).entryList({"*.bmp"}, QDir::Files))
            present.insert(std::string(sub) + "/" + name.toStdString());
    // Equality works both ways: a new file without a verdict fails, and so does a verdict without
    // a file.
    EXPECT_EQ(listed, present);
}

// Files that store one picture with other headers, palettes, offsets, orders or
// compressions must give exactly its pixels.
TEST_F(SuiteTest, OnePictureStoredManyWaysGivesTheSamePixels)
{
    const std::vector<std::vector<const char*>> groups = {
        {"g/pal8.bmp", "g/pal8-0.bmp", "g/pal8v4.bmp", "g/pal8v5.bmp", "g/pal8os2.bmp",
         "g/pal8rle.bmp", "g/pal8topdown.bmp", "q/pal8offs.bmp", "q/pal8os2-hs.bmp",
         "q/pal8os2-sz.bmp", "q/pal8os2sp.bmp", "q/pal8os2v2-40sz.bmp"},
        {"g/rgb24.bmp", "g/rgb32.bmp", "g/rgb32bf.bmp", "g/rgb32bfdef.bmp", "g/rgb24pal.bmp",
         "q/rgb24largepal.bmp", "q/rgb24prof.bmp", "q/rgb24lprof.bmp", "q/rgb32-xbgr.bmp",
         "q/rgb32fakealpha.bmp"},
        {"g/pal1.bmp", "g/pal1wb.bmp", "b/baddens1.bmp", "b/baddens2.bmp"},
        {"g/pal4.bmp", "g/pal4rle.bmp"},
        {"g/rgb16.bmp", "g/rgb16bfdef.bmp", "q/rgb16faketrns.bmp"},
        {"g/rgb16-565.bmp", "g/rgb16-565pal.bmp"},
    };
    for (const auto& group : groups) {
        // Comparing each member with the first is enough, since equality to one picture makes them
        // all equal. The first group's 12 files need 11 comparisons.
        const QImage first = load(group[0]);
        for (std::size_t i = 1; i < group.size(); ++i)
            EXPECT_EQ(load(group[i]), first) << group[i] << " differs from " << group[0];
    }
}

// Pixels that run-length data skips have one fixed colour, the same on every load.
TEST_F(SuiteTest, SkippedRunLengthPixelsAreRepeatable)
{
    // load expects "ok", so b/badrle4.bmp has to be accepted here although its verdict in the
    // table is Either.
    for (const char* name : {"q/pal4rletrns.bmp", "q/pal8rletrns.bmp", "q/pal8rlecut.bmp", "b/badrle4.bmp"}) {
        const QImage first = load(name);
        // Takes 500 * 500 * 4 = 1,000,000 bytes and keeps them until the end of the pass, so the
        // second load runs with a different heap. Pixels left unset by the loader would then be
        // likely to differ.
        const QImage big(500, 500, QImage::Format_RGB32); // churn the heap between the loads
        EXPECT_EQ(load(name), first) << name;
    }
}

} // namespace
} // namespace bmptest
