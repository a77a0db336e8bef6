// What the Explorer shows of the program's and the installer's files: their version
// resources, and the program icon's classic images beside its PNG images.
#include <cstdint>
#include <fstream>
#include <iterator>
#include <sstream>

#include "fixture.h"

namespace wintest {
namespace {

namespace fs = std::filesystem;

// The licence's copyright line, as the version resources give it.
std::string copyright()
{
    std::ifstream in(sourceDir() / "LICENSE");
    for (std::string line; std::getline(in, line);)
        if (line.rfind("Copyright (c) ", 0) == 0)
            return "Copyright © " + line.substr(14);
    return "";
}

fs::path installer()
{
    for (const auto& entry : fs::directory_iterator(win32Build()))
        if (entry.path().filename().string().ends_with("-setup.exe"))
            return entry.path();
    return {};
}

TEST(PropertiesTest, TheProgramAndTheInstallerCarryTheProjectsVersionInGerman)
{
    const fs::path setup = installer();
    ASSERT_FALSE(setup.empty()) << "no installer in " << win32Build();
    for (const fs::path& file : {win32Build() / "paarfix.exe", setup}) {
        const Fields version = probe({"version", file.string()});
        ASSERT_EQ(version.count("error"), 0u) << file;
        EXPECT_EQ(version.at("version.fixed"), PAARFIX_VERSION ".0") << file;
        EXPECT_EQ(version.at("version.translation"), "040704b0") << file;
        EXPECT_EQ(version.at("version.ProductName"), "Paarfix") << file;
        EXPECT_EQ(version.at("version.ProductVersion"), PAARFIX_VERSION) << file;
        EXPECT_EQ(version.at("version.FileVersion"), PAARFIX_VERSION) << file;
        EXPECT_EQ(version.at("version.OriginalFilename"), file.filename().string()) << file;
        EXPECT_EQ(version.at("version.LegalCopyright"), copyright()) << file;
        EXPECT_EQ(version.at("version.CompanyName"), "The Paarfix developers") << file;
        EXPECT_EQ(version.at("version.FileDescription").rfind("Paarfix – ", 0), 0u) << file;
    }
}

// A classic image's pixels as drawn, 0xRRGGBB.
std::vector<std::uint32_t> pixelsOf(const std::string& text)
{
    std::vector<std::uint32_t> pixels;
    std::istringstream in(text);
    for (std::string pixel; std::getline(in, pixel, ',');)
        pixels.push_back(static_cast<std::uint32_t>(std::stoul(pixel, nullptr, 16)));
    return pixels;
}

TEST(PropertiesTest, TheIconHasClassicImagesAt16And32In16And256ColoursAnd32BitsBesideThePngSizes)
{
    const Fields icon = probe({"icon", (win32Build() / "paarfix.exe").string()});
    std::vector<std::string> images;
    for (int i = 0; icon.count("icon." + std::to_string(i)); ++i)
        images.push_back(icon.at("icon." + std::to_string(i)) + " " + icon.at("icon." + std::to_string(i) + ".kind"));
    const std::vector<std::string> expected{"16x16x4 bmp",  "16x16x8 bmp",   "16x16x32 bmp",  "22x22x32 png",
                                            "24x24x32 png", "32x32x4 bmp",   "32x32x8 bmp",   "32x32x32 bmp",
                                            "48x48x32 png", "64x64x32 png",  "128x128x32 png", "256x256x32 png"};
    ASSERT_EQ(images, expected);

    struct Drawn {
        std::vector<std::uint32_t> black, white;
    };
    auto drawn = [&](int i) {
        const std::string key = "icon." + std::to_string(i);
        EXPECT_EQ(icon.count(key + ".error"), 0u) << images[std::size_t(i)];
        return Drawn{pixelsOf(icon.at(key + ".black")), pixelsOf(icon.at(key + ".white"))};
    };
    // The 32-pixel icon is drawn in the VGA colours, opaque or transparent: its three
    // images show the same pixels on either ground.
    const Drawn full = drawn(7);
    ASSERT_EQ(full.black.size(), 32u * 32u);
    for (int i : {5, 6}) {
        const Drawn classic = drawn(i);
        EXPECT_EQ(classic.black, full.black) << images[std::size_t(i)];
        EXPECT_EQ(classic.white, full.white) << images[std::size_t(i)];
    }
    // Upright, its four figures in their places: the black spade top left, the red
    // heart top right, the dark red one bottom left, the purple one bottom right;
    // the corner between them transparent.
    auto at = [&](int x, int y) { return full.black[std::size_t(y * 32 + x)]; };
    EXPECT_EQ(at(7, 8), 0x000000u);
    EXPECT_EQ(full.white[8 * 32 + 7], 0x000000u);
    EXPECT_EQ(at(20, 6), 0xFF0000u);
    EXPECT_EQ(at(4, 22), 0x800000u);
    EXPECT_EQ(at(20, 22), 0x800080u);
    EXPECT_EQ(full.white[0], 0xFFFFFFu);

    // At 16 the 256-colour image holds every opaque colour of the 32-bit one, and
    // the 16-colour image is transparent where the others are.
    const Drawn smooth = drawn(2);
    ASSERT_EQ(smooth.black.size(), 16u * 16u);
    const Drawn table = drawn(1), vga = drawn(0);
    int opaque = 0;
    for (std::size_t p = 0; p < smooth.black.size(); ++p) {
        if (smooth.black[p] == smooth.white[p]) {
            ++opaque;
            EXPECT_EQ(table.black[p], smooth.black[p]) << "pixel " << p;
        }
        if (smooth.black[p] == 0x000000u && smooth.white[p] == 0xFFFFFFu) {
            EXPECT_EQ(table.white[p], 0xFFFFFFu) << "pixel " << p;
            EXPECT_EQ(vga.white[p], 0xFFFFFFu) << "pixel " << p;
        }
    }
    EXPECT_GT(opaque, 40);
}

std::string bytesOf(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The icon file that the program compiles in is the picture generator's: its PNG
// images are the PNG files of their sizes, byte for byte, so that a redrawn icon
// that leaves the icon file behind shows here.
TEST(PropertiesTest, TheIconFilesPngImagesAreThePictureGeneratorsFiles)
{
    const std::string ico = bytesOf(sourceDir() / "resources" / "paarfix.ico");
    ASSERT_GE(ico.size(), 6u);
    auto byte = [&](std::size_t at) { return std::uint32_t(std::uint8_t(ico[at])); };
    auto word = [&](std::size_t at) { return byte(at) | byte(at + 1) << 8; };
    auto dword = [&](std::size_t at) { return word(at) | word(at + 2) << 16; };
    const std::uint32_t count = word(4);
    ASSERT_EQ(count, 12u);
    int pngs = 0;
    for (std::uint32_t i = 0; i < count; ++i) {
        const std::size_t entry = 6 + 16 * i;
        const int size = byte(entry) ? int(byte(entry)) : 256;
        const std::string image = ico.substr(dword(entry + 12), dword(entry + 8));
        if (image.rfind("\x89PNG", 0) != 0)
            continue;
        ++pngs;
        EXPECT_EQ(image, bytesOf(sourceDir() / "resources" / "icons" / ("paarfix-" + std::to_string(size) + ".png")))
            << size;
    }
    EXPECT_EQ(pngs, 6);
}

} // namespace
} // namespace wintest
