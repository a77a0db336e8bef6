// Reading the twice-size pictures beside the slots' files.
#include "pictures/sharp_pictures.h"

#include "rtl/errors.h"

namespace pictures {

namespace {

// Remembers for each slot which picture version was noted, which set it came from and the result
// of reading its twice-size file. A slot without a picture counts as version 0, the same as a
// fresh record. noteLoads has to follow a load, since the lookups give nullptr while the slot's
// version differs from the noted one.
std::uint64_t versionOf(const TBilder& bilder, int n)
{
    return bilder[n] ? bilder[n]->Version() : 0;
}

} // namespace

std::optional<bitmap::TBitmap> ReadTwiceSize(const std::string& path, int width, int height,
                                             const bitmap::FileSystem& files)
{
    bitmap::TBitmap sharp;
    try {
        sharp.LoadFromFile(path, files);
    } catch (const rtl::Exception&) {
        // A missing or broken twice-size file leaves the picture's own to be drawn.
        return std::nullopt;
    }
    if (sharp.Width() != 2 * width || sharp.Height() != 2 * height)
        return std::nullopt;
    return sharp;
}

void SharpPictures::noteLoads(const TBilder& bilder, const TBildSatz& satz)
{
    for (int n = 0; n < Bildzahl; ++n) {
        Slot& slot = slots_[static_cast<std::size_t>(n)];
        const std::uint64_t version = versionOf(bilder, n);
        // An unchanged slot keeps its earlier set, even when satz is another one, as after a load
        // that stopped part of the way.
        if (version == slot.loaded)
            continue;
        // Replacing the whole record drops the old twice-size picture and lets the new file be
        // read. Only the address of satz is kept, so the set must outlive the record.
        slot = Slot{version, &satz, false, std::nullopt};
    }
}

const TBildSatz* SharpPictures::loadedFrom(const TBilder& bilder, int n) const
{
    const Slot& slot = slots_.at(static_cast<std::size_t>(rtl::checkedIndex(n, 0, Bildzahl - 1)));
    return slot.loaded == versionOf(bilder, n) ? slot.satz : nullptr;
}

const bitmap::TBitmap* SharpPictures::of(const TBilder& bilder, int n, const bitmap::FileSystem& files)
{
    Slot& slot = slots_.at(static_cast<std::size_t>(rtl::checkedIndex(n, 0, Bildzahl - 1)));
    const auto& small = bilder[n];
    if (!small || small->Empty() || !slot.satz || small->Version() != slot.loaded)
        return nullptr;
    if (!slot.read) {
        // A failed read counts as well, so a missing file is not looked for at every call.
        slot.read = true;
        slot.sharp = ReadTwiceSize(Pfad2x(*slot.satz, n), small->Width(), small->Height(), files);
    }
    return slot.sharp ? &*slot.sharp : nullptr;
}

} // namespace pictures
