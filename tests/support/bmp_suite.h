// The shared bitmap test suite as the loader's tests see it: every file's verdict and
// size, and where the suite lies. Standard library only.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "bmp_outcomes.h"

namespace bmptest {

enum class Verdict { Accept, Reject, Either };

// One file: the verdict the suite's index gives it, and the outcome it has here exactly,
// "ok" or an error as the tests write them. Either verdict fixes one of the two outcomes,
// so that a changed decoder shows every file whose outcome it changes.
struct SuiteFile {
    const char* path;
    Verdict verdict;
    std::string outcome = "ok";
    int width = 127; // of a decoded picture
    int height = 64;
};

// The suite's folder, beside the project; it may be absent.
inline std::filesystem::path suiteFolder()
{
    return PAARFIX_BMPSUITE_DIR;
}

inline const std::vector<SuiteFile>& suite()
{
    constexpr Verdict A = Verdict::Accept;
    constexpr Verdict R = Verdict::Reject;
    constexpr Verdict E = Verdict::Either;
    static const std::vector<SuiteFile> files = {
        {"g/pal1.bmp", A}, {"g/pal1bg.bmp", A}, {"g/pal1wb.bmp", A}, {"g/pal4.bmp", A},
        {"g/pal4gs.bmp", A}, {"g/pal4rle.bmp", A}, {"g/pal8-0.bmp", A}, {"g/pal8.bmp", A},
        {"g/pal8gs.bmp", A}, {"g/pal8nonsquare.bmp", A, "ok", 127, 32}, {"g/pal8os2.bmp", A},
        {"g/pal8rle.bmp", A}, {"g/pal8topdown.bmp", A}, {"g/pal8v4.bmp", A}, {"g/pal8v5.bmp", A},
        {"g/pal8w124.bmp", A, "ok", 124, 61}, {"g/pal8w125.bmp", A, "ok", 125, 62},
        {"g/pal8w126.bmp", A, "ok", 126, 63}, {"g/rgb16-565.bmp", A}, {"g/rgb16-565pal.bmp", A},
        {"g/rgb16.bmp", A}, {"g/rgb16bfdef.bmp", A}, {"g/rgb24.bmp", A}, {"g/rgb24pal.bmp", A},
        {"g/rgb32.bmp", A}, {"g/rgb32bf.bmp", A}, {"g/rgb32bfdef.bmp", A},

        {"q/pal1huffmsb.bmp", R, Unsupported}, {"q/pal1p1.bmp", A},
        {"q/pal2.bmp", E, Unsupported}, {"q/pal2color.bmp", E, Unsupported},
        {"q/pal4rlecut.bmp", A}, {"q/pal4rletrns.bmp", A}, {"q/pal8offs.bmp", A},
        {"q/pal8os2-hs.bmp", A}, {"q/pal8os2-sz.bmp", A}, {"q/pal8os2sp.bmp", A},
        {"q/pal8os2v2-16.bmp", E, Unsupported}, {"q/pal8os2v2-40sz.bmp", A},
        {"q/pal8os2v2-sz.bmp", E}, {"q/pal8os2v2.bmp", E}, {"q/pal8oversizepal.bmp", E, BadPalette},
        {"q/pal8rlecut.bmp", A}, {"q/pal8rletrns.bmp", A}, {"q/rgb16-231.bmp", A},
        {"q/rgb16-3103.bmp", A}, {"q/rgb16faketrns.bmp", A}, {"q/rgb24jpeg.bmp", R, Unsupported},
        {"q/rgb24largepal.bmp", A}, {"q/rgb24lprof.bmp", A}, {"q/rgb24png.bmp", R, Unsupported},
        {"q/rgb24prof.bmp", A}, {"q/rgb24prof2.bmp", A}, {"q/rgb24rle24.bmp", R, Unsupported},
        {"q/rgb32-111110.bmp", A}, {"q/rgb32-7187.bmp", A}, {"q/rgb32-xbgr.bmp", A},
        {"q/rgb32fakealpha.bmp", A}, {"q/rgb32h52.bmp", E, Unsupported}, {"q/rgba16-1924.bmp", A},
        {"q/rgba16-4444.bmp", A}, {"q/rgba16-5551.bmp", A}, {"q/rgba32-1.bmp", A},
        {"q/rgba32-1010102.bmp", A}, {"q/rgba32-2.bmp", A}, {"q/rgba32-61754.bmp", A},
        {"q/rgba32-81284.bmp", A}, {"q/rgba32abf.bmp", E, Unsupported},
        {"q/rgba32h56.bmp", E, Unsupported}, {"q/rgba64.bmp", R, Unsupported},

        {"b/badbitcount.bmp", R, Unsupported}, {"b/badbitssize.bmp", E}, {"b/baddens1.bmp", A},
        {"b/baddens2.bmp", A}, {"b/badfilesize.bmp", E}, {"b/badheadersize.bmp", R, Unsupported},
        {"b/badpalettesize.bmp", E, BadPalette}, {"b/badplanes.bmp", R, InvalidGraphic},
        {"b/badrle.bmp", E}, {"b/badrle4.bmp", E}, {"b/badrle4bis.bmp", E}, {"b/badrle4ter.bmp", E},
        {"b/badrlebis.bmp", E}, {"b/badrleter.bmp", E}, {"b/badwidth.bmp", R, BadDimensions},
        {"b/pal8badindex.bmp", E}, {"b/reallybig.bmp", R, TooLarge}, {"b/rgb16-880.bmp", E},
        {"b/rletopdown.bmp", E}, {"b/shortfile.bmp", R, ReadError},

        {"x/ba-bm.bmp", R, InvalidGraphic},
    };
    return files;
}

} // namespace bmptest
