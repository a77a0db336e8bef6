// Every accepted bitmap variant decodes to its exact picture in the one drawing format.
#include <cctype>

#include "bitmap_fixture.h"
#include "bmp_variants.h"

namespace bmptest {

// Writes each accepted variant to a file, loads it and compares size and pixels with the rows the
// variant carries. PrintTo makes GoogleTest show a variant by its name when a case fails.
void PrintTo(const Variant& v, std::ostream* out)
{
    *out << v.name;
}

namespace {

class VariantTest : public LoaderTest, public ::testing::WithParamInterface<Variant> {};

TEST_P(VariantTest, DecodesToItsPicture)
{
    const Variant& v = GetParam();
    write("v.bmp", bytes(v.file));
    bitmap::TBitmap bitmap;
    ASSERT_EQ(outcome(bitmap, "v.bmp"), "ok");
    // The size checks abort the test on a mismatch, because the loop below indexes the expected
    // rows by the bitmap's own width and height.
    ASSERT_EQ(bitmap.Width(), int(v.expected[0].size()));
    ASSERT_EQ(bitmap.Height(), int(v.expected.size()));
    const std::uint32_t* pixels = bitmap.Pixels();
    for (int y = 0; y < bitmap.Height(); ++y)
        for (int x = 0; x < bitmap.Width(); ++x)
            EXPECT_EQ(pixels[y * bitmap.Width() + x], 0xFF000000u | v.expected[y][x]) << "at " << x << "," << y;
}

INSTANTIATE_TEST_SUITE_P(Accepted, VariantTest, ::testing::ValuesIn(acceptedVariants()),
                         [](const auto& info) {
                             std::string name = info.param.name;
                             // GoogleTest takes only letters, digits and underscores in a case
                             // name, so a-b becomes a_b.
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c)))
                                     c = '_';
                             return name;
                         });

} // namespace
} // namespace bmptest
