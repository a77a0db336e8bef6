// Reading the twice-size pictures beside the slots' files.
#include "pictures/sharp_pictures.h"

#include "rtl/errors.h"

namespace pictures {

namespace {

std::uint64_t versionOf(const TBilder& bilder, int n)
{
    return bilder[n] ? bilder[n]->Version() : 0;
}

} // namespace

void SharpPictures::noteLoads(const TBilder& bilder, const TBildSatz& satz)
{
    for (int n = 0; n < Bildzahl; ++n) {
        Slot& slot = slots_[static_cast<std::size_t>(n)];
        const std::uint64_t version = versionOf(bilder, n);
        if (version == slot.loaded)
            continue;
        slot = Slot{version, &satz, false, std::nullopt};
    }
}

const bitmap::TBitmap* SharpPictures::of(const TBilder& bilder, int n, const bitmap::FileSystem& files)
{
    Slot& slot = slots_.at(static_cast<std::size_t>(rtl::checkedIndex(n, 0, Bildzahl - 1)));
    const auto& small = bilder[n];
    if (!small || small->Empty() || !slot.satz || small->Version() != slot.loaded)
        return nullptr;
    if (!slot.read) {
        slot.read = true;
        bitmap::TBitmap sharp;
        try {
            sharp.LoadFromFile(Pfad2x(*slot.satz, n), files);
        } catch (const rtl::Exception&) {
            // A missing or broken twice-size file leaves the slot's own picture to be drawn.
            return nullptr;
        }
        if (sharp.Width() == 2 * small->Width() && sharp.Height() == 2 * small->Height())
            slot.sharp = std::move(sharp);
    }
    return slot.sharp ? &*slot.sharp : nullptr;
}

} // namespace pictures
