// The start-up load, the set change and the release of the picture slots.
#include "bildwahl.h"

#include "karten.h"

namespace view {

void LadeStartBilder(TBilder& bilder)
{
    for (int n = 0; n < Bildzahl; ++n) {
        bilder[n] = std::make_unique<bitmap::TBitmap>();
        // If this throws, the slot holds an empty picture; TischDrawCell skips that just as it
        // skips a missing one.
        bilder[n]->LoadFromFile(Pfad(Spielkarten, n));
    }
}

void Bildwechsel(const TBildSatz& satz, TBilder& bilder, BildwahlHost& host)
{
    host.checkSetEntry(satz);
    platform::TDrawGrid& tisch = host.tisch();
    tisch.setDefaultColWidth(satz.cellWidth);
    tisch.setDefaultRowHeight(satz.cellHeight);
    const int frame = 2 * platform::TDrawGrid::FrameWidth;
    tisch.setHeight((tisch.DefaultRowHeight() + tisch.GridLineWidth()) * game::Zeilen + frame);
    // For Computer, 6 × (90 + 2) gives 552 and 4 × (90 + 2) gives 368, each plus the frame.
    tisch.setWidth((tisch.DefaultColWidth() + tisch.GridLineWidth()) * game::Spalten + frame);
    host.setOuterWidth(tisch.Width() + 20);
    // Menu entry, grid and window already follow the new set, and a throwing load leaves them so.
    for (int n = 0; n < Bildzahl; ++n) {
        // Slots are null when the start-up load stopped early.
        if (!bilder[n])
            bilder[n] = std::make_unique<bitmap::TBitmap>();
        bilder[n]->LoadFromFile(Pfad(satz, n));
    }
}

void FreigebenBilder(TBilder& bilder)
{
    for (int n = 0; n < Bildzahl; ++n)
        bilder[n].reset();
}

} // namespace view
