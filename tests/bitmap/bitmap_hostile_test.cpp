// The loader against hostile and damaged files: each fails with one of the program's
// errors or decodes safely, and a failed load leaves the previous picture as it was.
#include "bitmap_fixture.h"
#include "bmp_hostile.h"

namespace bmptest {
namespace {

using bitmap::TBitmap;

class HostileTest : public LoaderTest {
protected:
    void SetUp() override
    {
        LoaderTest::SetUp();
        write("good.bmp", bytes(acceptedVariants().front().file));
        ASSERT_EQ(outcome(bitmap_, "good.bmp"), "ok");
        previous_ = shown(bitmap_);
    }

    // Loads bytes over the good picture and checks the outcome and what is left.
    void expect(const std::string& data, const std::string& expected, int width = 0, int height = 0)
    {
        write("hostile.bmp", data);
        const std::string result = outcome(bitmap_, "hostile.bmp");
        EXPECT_PRED2(matches, result, expected);
        if (result == "ok") {
            EXPECT_EQ(bitmap_.Width(), width);
            EXPECT_EQ(bitmap_.Height(), height);
            EXPECT_TRUE(opaque(bitmap_));
            bitmap_.LoadFromFile("good.bmp");
            previous_ = shown(bitmap_);
        } else {
            EXPECT_EQ(shown(bitmap_), previous_);
        }
    }

    TBitmap bitmap_;
    Shown previous_;
};

TEST_F(HostileTest, EachFailsWithAnErrorOrDecodesSafely)
{
    for (const Hostile& h : hostileFiles()) {
        SCOPED_TRACE(h.name);
        expect(h.bytes, h.expected, h.width, h.height);
    }
}

// Cut anywhere, a file that is good when whole is a short file.
TEST_F(HostileTest, EveryCutOfAnAcceptedFileIsAReadError)
{
    for (const Variant& v : acceptedVariants()) {
        const std::string whole = bytes(v.file);
        for (std::size_t length = 1; length < whole.size(); ++length) {
            SCOPED_TRACE(v.name + " cut to " + std::to_string(length));
            expect(whole.substr(0, length), ReadError);
        }
    }
}

TEST_F(HostileTest, PictureOfExactlyTheCapLoads)
{
    BmpFile f = rgb24(4096, 4096, 4096 / 8 * 4096);
    f.bitCount = 1;
    f.palette = {0x000000, 0xFFFFFF};
    ASSERT_EQ(std::size_t(4096) * 4096 * 4, TBitmap::MaxImageBytes);
    expect(bytes(f), "ok", 4096, 4096);
}

TEST_F(HostileTest, FileLongerThanTheLimitIsRefused)
{
    write("hostile.bmp", bytes(acceptedVariants().front().file));
    std::filesystem::resize_file("hostile.bmp", bitmap::MaxFileBytes + 1);
    EXPECT_EQ(outcome(bitmap_, "hostile.bmp"), TooLarge);
    EXPECT_EQ(shown(bitmap_), previous_);
}

TEST(Decode, NoBytesGiveAnEmptyImage)
{
    const bitmap::Image image = bitmap::decode({});
    EXPECT_TRUE(image.empty());
    EXPECT_EQ(image.width, 0);
    EXPECT_EQ(image.height, 0);
}

} // namespace
} // namespace bmptest
