// The loader against the shared bitmap test suite: each file's outcome, and the files
// that store one picture in different ways all giving the same pixels.
#include <set>

#include "bitmap_fixture.h"
#include "bmp_suite.h"

namespace bmptest {
namespace {

using bitmap::TBitmap;

class SuiteTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!std::filesystem::is_directory(suiteFolder()))
            GTEST_SKIP() << "no bitmap suite at " << suiteFolder();
    }

    static std::string path(const std::string& name) { return (suiteFolder() / name).string(); }

    static Shown load(const std::string& name)
    {
        TBitmap bitmap;
        EXPECT_EQ(outcome(bitmap, path(name)), "ok") << name;
        Shown picture = shown(bitmap);
        picture.version = 0; // the pixels are compared, not the loads
        return picture;
    }
};

TEST_F(SuiteTest, EveryFileHasItsOutcome)
{
    TBitmap previous;
    previous.LoadFromFile(path("g/pal8w124.bmp"));
    for (const SuiteFile& f : suite()) {
        SCOPED_TRACE(f.path);
        if (f.verdict == Verdict::Accept) {
            EXPECT_EQ(f.outcome, "ok");
        }
        if (f.verdict == Verdict::Reject) {
            EXPECT_NE(f.outcome, "ok");
        }
        TBitmap bitmap = previous;
        EXPECT_EQ(outcome(bitmap, path(f.path)), f.outcome);
        if (f.outcome == "ok") {
            EXPECT_EQ(bitmap.Width(), f.width);
            EXPECT_EQ(bitmap.Height(), f.height);
            EXPECT_TRUE(opaque(bitmap));
        } else {
            EXPECT_EQ(shown(bitmap), shown(previous));
        }
    }
}

TEST_F(SuiteTest, TableCoversEveryFileOfTheSuite)
{
    std::set<std::string> listed;
    for (const SuiteFile& f : suite())
        listed.insert(f.path);
    std::set<std::string> present;
    for (const char* sub : {"g", "q", "b", "x"})
        for (const auto& entry : std::filesystem::directory_iterator(suiteFolder() / sub))
            if (entry.is_regular_file() && entry.path().extension() == ".bmp")
                present.insert(std::string(sub) + "/" + entry.path().filename().string());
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
        const Shown first = load(group[0]);
        for (std::size_t i = 1; i < group.size(); ++i)
            EXPECT_EQ(load(group[i]), first) << group[i] << " differs from " << group[0];
    }
}

// Pixels that run-length data skips have one fixed colour, the same on every load.
TEST_F(SuiteTest, SkippedRunLengthPixelsAreRepeatable)
{
    for (const char* name : {"q/pal4rletrns.bmp", "q/pal8rletrns.bmp", "q/pal8rlecut.bmp", "b/badrle4.bmp"}) {
        const Shown first = load(name);
        const std::vector<std::uint32_t> churn(500 * 500, 0x5A5A5A5A); // the heap changes between the loads
        EXPECT_EQ(load(name), first) << name;
    }
}

} // namespace
} // namespace bmptest
