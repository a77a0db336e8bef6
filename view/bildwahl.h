// Filling, changing and releasing the thirteen picture slots, and fitting the
// board and the window to a picture set.
#pragma once

#include "bildsatz.h"
#include "drawgrid.h"

namespace view {

// What a set change needs from the main window.
class BildwahlHost {
public:
    virtual ~BildwahlHost() = default;

    // Checks the set's menu entry; the radio group unchecks the others.
    virtual void checkSetEntry(const TBildSatz& satz) = 0;
    // The board grid Tisch.
    virtual platform::TDrawGrid& tisch() = 0;
    // Sets the main window's outer width, frame included. Under a frame wider than
    // the widths are made for, the window keeps the board and its margins in view
    // and grows wider instead.
    virtual void setOuterWidth(int width) = 0;
};

// Start-up load: for n = 0..12, puts a new empty picture into slot n, then loads
// it with the playing cards' picture n. The first failing load throws (see
// bitmap::TBitmap::LoadFromFile); its slot stays empty and the later slots
// stay without a picture object.
void LadeStartBilder(TBilder& bilder);

// Set change, in this order: checks the set's menu entry; sets Tisch's cell width,
// then its cell height; sets its height, then its width from its settings (frame
// included); sets the window's outer width to Tisch's width + 20; loads slots
// 0..12 from the set's files into the objects already there (a slot without one
// gets a new empty object first). The first failing load throws: slots before it
// hold the new set, it and the later ones the old. Nothing is repainted here;
// the cell-size settings have marked Tisch for painting.
void Bildwechsel(const TBildSatz& satz, TBilder& bilder, BildwahlHost& host);

// Releases the picture objects of slots 0..12 in this order; empty slots are skipped.
void FreigebenBilder(TBilder& bilder);

} // namespace view
