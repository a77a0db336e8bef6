// The thirteen picture slots: filled at start-up, refilled by a set change that also
// fits the board and the window to the set, and released at the end.
#pragma once

#include <memory>

#include "bitmap/bitmap.h"
#include "game/karten.h"
#include "pictures/bildsatz.h"
#include "rtl/checked.h"

namespace pictures {

// The slots; a slot holds a picture object or none.
using TBilder = rtl::RangeArray<std::unique_ptr<bitmap::TBitmap>, 0, Bildzahl - 1>;

// The slot a card shows: 0, the card back, while it lies face down, else the slot of
// its picture number (0 too before the first deal). A number outside 0..12 raises
// ERangeError.
int SlotOf(const game::TKarte& karte);

// What a set change sets on the board grid. Each cell-size setting marks the whole
// board for painting, even when the value stays; the outer sizes include the frame.
class BoardGrid {
public:
    virtual ~BoardGrid() = default;
    virtual void setDefaultColWidth(int width) = 0;
    virtual void setDefaultRowHeight(int height) = 0;
    virtual void setHeight(int height) = 0;
    virtual void setWidth(int width) = 0;
};

// What a set change sets on the main window.
class SetChangeWindow {
public:
    virtual ~SetChangeWindow() = default;
    // Checks the set's menu entry; the radio group unchecks the other three.
    virtual void checkSetEntry(const TBildSatz& satz) = 0;
    // The window's outer width, frame included, as the set table gives it. The
    // window keeps its height, its place and the places of its other controls.
    virtual void setOuterWidth(int width) = 0;
};

// Start-up load: for n = 0..12, puts a new empty picture object into slot n, then
// loads it with the start set's picture n. The first failing load throws (see
// bitmap::TBitmap::LoadFromFile): its slot stays empty and the later slots stay
// without a picture object.
void LadeStartBilder(TBilder& bilder, const bitmap::FileSystem& files);

// Set change, in this order: checks the set's menu entry; sets the grid's cell
// width, then its cell height; sets its height, then its width (frame included);
// sets the window's outer width to the grid's width + 20; loads slots 0..12 from the
// set's files into the objects already there (a slot without one, left so by a
// failed start-up load, gets a new empty object first). The first failing load
// throws: the slots before it hold the new set, it and the later ones the old.
// Nothing is repainted here; the cell-size settings have marked the board.
void Bildwechsel(const TBildSatz& satz, TBilder& bilder, BoardGrid& grid, SetChangeWindow& window,
                 const bitmap::FileSystem& files);

// Releases the picture objects of slots 0..12 in this order; empty slots are skipped.
void FreigebenBilder(TBilder& bilder);

} // namespace pictures
