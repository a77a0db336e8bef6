// The start-up load, the set change and the release of the picture slots.
#include "pictures/bildwahl.h"

namespace pictures {

// Maps a card to its picture slot, and fills, refills and releases the thirteen slots. Both loads
// go in slot order and end at the first error; a set change has by then already resized the grid
// and the window.
int SlotOf(const game::TKarte& karte)
{
    return karte.Verdeckt ? 0 : rtl::checkedIndex(karte.Bild, 0, Bildzahl - 1);
}

void LadeStartBilder(TBilder& bilder, const bitmap::FileSystem& files)
{
    for (int n = 0; n < Bildzahl; ++n) {
        bilder[n] = std::make_unique<bitmap::TBitmap>();
        bilder[n]->LoadFromFile(Pfad(StartSatz, n), files);
    }
}

void Bildwechsel(const TBildSatz& satz, TBilder& bilder, BoardGrid& grid, SetChangeWindow& window,
                 const bitmap::FileSystem& files)
{
    window.checkSetEntry(satz);
    const GridGeometry g = satz.grid();
    grid.setDefaultColWidth(g.colWidth);
    grid.setDefaultRowHeight(g.rowHeight);
    grid.setHeight(g.outerHeight());
    grid.setWidth(g.outerWidth());
    window.setOuterWidth(g.outerWidth() + WindowWidthOverBoard);
    for (int n = 0; n < Bildzahl; ++n) {
        // A start-up load that threw at slot 4 leaves slots 5..12 without an object, and
        // LoadFromFile needs one to load into.
        if (!bilder[n])
            bilder[n] = std::make_unique<bitmap::TBitmap>();
        bilder[n]->LoadFromFile(Pfad(satz, n), files);
    }
}

void FreigebenBilder(TBilder& bilder)
{
    for (int n = 0; n < Bildzahl; ++n)
        bilder[n].reset();
}

} // namespace pictures
