// The test pictures of the four sets, one colour for each set and slot: the colour,
// solid picture files and objects, the sets written into memory, and a slot's colour
// read back. Standard library only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "bitmap.h"
#include "bmp_builder.h"
#include "memory_files.h"
#include "pictures/bildsatz.h"
#include "pictures/bildwahl.h"

namespace testsupport {

// The colour (0xRRGGBB) of slot n of the set with index set in pictures::BildSaetze;
// any other set index gives colours of its own too.
inline std::uint32_t colourOf(int set, int n)
{
    return std::uint32_t(20 + 15 * n) << 16 | std::uint32_t(40 + 50 * set) << 8 | std::uint32_t(250 - 15 * n);
}

// The index of a set in pictures::BildSaetze, which picks its colours.
inline int setIndex(const pictures::TBildSatz& satz) { return pictures::IndexOf(satz); }

// A solid w × h 24-bit picture file of colour 0xRRGGBB.
inline std::string solidBmp(int w, int h, std::uint32_t colour)
{
    bmptest::BmpFile f;
    f.width = w;
    f.height = h;
    f.pixels = bmptest::packRows(24, std::vector<std::vector<std::uint32_t>>(
                                         static_cast<std::size_t>(h), std::vector<std::uint32_t>(static_cast<std::size_t>(w), colour)));
    return bmptest::bytes(f);
}

// A picture object holding a solid w × h picture of colour 0xRRGGBB.
inline std::unique_ptr<bitmap::TBitmap> solidPicture(int w, int h, std::uint32_t colour)
{
    MemoryFiles files;
    files.files["solid.bmp"] = solidBmp(w, h, colour);
    auto picture = std::make_unique<bitmap::TBitmap>();
    picture->LoadFromFile("solid.bmp", files);
    return picture;
}

// Writes the thirteen pictures of every set at its cell size, each solid in its colour.
inline void writeAllSets(MemoryFiles& files)
{
    for (const pictures::TBildSatz* satz : pictures::BildSaetze)
        for (int n = 0; n < pictures::Bildzahl; ++n)
            files.files[pictures::Pfad(*satz, n)] = solidBmp(satz->cellWidth, satz->cellHeight, colourOf(setIndex(*satz), n));
}

// The colour in the middle of the picture in a slot; 1 for a slot without a picture
// object, 0 for an empty one (no picture colour has those values).
inline std::uint32_t middleColour(const pictures::TBilder& bilder, int n)
{
    const auto& b = bilder[n];
    if (!b)
        return 1;
    if (b->Empty())
        return 0;
    return b->Pixels()[std::size_t(b->Height() / 2 * b->Width() + b->Width() / 2)] & 0xFFFFFF;
}

} // namespace testsupport
