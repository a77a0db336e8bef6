// The pictures that bildgen draws: the four card sets, the program icon and the author picture.
#pragma once

#include <QImage>
#include <array>

#include "bildsatz.h"

namespace bildgen {

// Slot 0 the card back, slots 1..12 the faces, in the order of the set's name table.
using Satz = std::array<QImage, view::Bildzahl>;

Satz spielkarten();
Satz urlaub();
Satz tiere();
Satz computer();

// The program icon at size × size pixels. Size 32 is drawn pixel by pixel in
// the 16 VGA colours on a transparent ground; larger sizes are drawn smoothly.
QImage programmsymbol(int size);

// The author picture, 150 × 156 pixels.
QImage autorbild();

} // namespace bildgen
