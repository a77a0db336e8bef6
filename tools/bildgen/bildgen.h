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

// The 16 colours of the VGA palette, in its order: the pixel-drawn icon's, and the
// colour table of the icon's 16-colour images.
inline constexpr std::array<QRgb, 16> Vga{0xFF000000, 0xFF800000, 0xFF008000, 0xFF808000, 0xFF000080, 0xFF800080,
                                          0xFF008080, 0xFFC0C0C0, 0xFF808080, 0xFFFF0000, 0xFF00FF00, 0xFFFFFF00,
                                          0xFF0000FF, 0xFFFF00FF, 0xFF00FFFF, 0xFFFFFFFF};

// The program icon at size × size in its own coordinates. Size 32 at dichte 1
// is drawn pixel by pixel in the 16 VGA colours on a transparent ground; every
// other size and density is drawn smoothly.
QImage programmsymbol(int size, int dichte);

// The author picture, 150 × 156 in its own coordinates.
QImage autorbild(int dichte);

} // namespace bildgen
