// The slots' pictures at twice their size, for screens that show a layout pixel with
// more than one device pixel: read beside each slot's file, never an error.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "bitmap/bitmap.h"
#include "bitmap/filesystem.h"
#include "pictures/bildsatz.h"
#include "pictures/bildwahl.h"

namespace pictures {

// The picture in the file at path when it loads as a picture of exactly twice width
// and height; nothing otherwise. A missing, broken or wrong-sized file is no error.
std::optional<bitmap::TBitmap> ReadTwiceSize(const std::string& path, int width, int height,
                                             const bitmap::FileSystem& files);

class SharpPictures {
public:
    // Notes, for every slot whose picture changed since the last note, that it was
    // loaded from the set satz. Called after each start-up load or set change,
    // also after one that failed part of the way.
    void noteLoads(const TBilder& bilder, const TBildSatz& satz);

    // Slot n's picture at twice its size: the file Pfad2x of the set slot n was last
    // loaded from, when it loads as a picture of exactly twice the width and height
    // of the slot's picture; nullptr otherwise, and for a slot without a picture or
    // with an empty one. A missing, broken or wrong-sized file is no error. The file
    // is read at the first call after each load of the slot, and not again.
    const bitmap::TBitmap* of(const TBilder& bilder, int n, const bitmap::FileSystem& files);

    // The set slot n's picture was loaded from, as last noted; nullptr when the
    // slot's picture changed since, or was never noted.
    const TBildSatz* loadedFrom(const TBilder& bilder, int n) const;

private:
    struct Slot {
        std::uint64_t loaded = 0;      // the slot picture's version when noted
        const TBildSatz* satz = nullptr;
        bool read = false;             // the twice-size file was read for that version
        std::optional<bitmap::TBitmap> sharp;
    };
    std::array<Slot, Bildzahl> slots_;
};

} // namespace pictures
