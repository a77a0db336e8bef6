// The pictures that bildgen draws: the four card sets, the program icon and the author picture.
#pragma once

#include <QImage>
#include <array>

#include "pictures/bildsatz.h"

namespace bildgen {

// Slot 0 the card back, slots 1..12 the faces, in the order of the set's name table.
using Satz = std::array<QImage, pictures::Bildzahl>;

// Every picture is drawn in its own coordinates, the pixels of the program's
// cell size, onto a canvas with dichte times as many pixels each way and that
// device pixel ratio: dichte 1 gives the files the program loads, 2 the same
// pictures drawn at twice the detail for screens scaled to 200 %.
Satz spielkarten(int dichte);
Satz urlaub(int dichte);
Satz tiere(int dichte);
Satz computer(int dichte);

// The program icon at size × size in its own coordinates. Size 32 at dichte 1
// is drawn pixel by pixel in the 16 VGA colours on a transparent ground; every
// other size and density is drawn smoothly.
QImage programmsymbol(int size, int dichte);

// The author picture, 150 × 156 in its own coordinates.
QImage autorbild(int dichte);

} // namespace bildgen
