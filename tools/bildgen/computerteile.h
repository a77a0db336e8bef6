// The drawings of the computer set's parts, each filling the 90 × 72 area above the caption strip.
#pragma once

#include <QColor>
#include <QPainter>

namespace bildgen::teile {

const QColor Gold(222, 178, 70);
const QColor Platine(30, 120, 70);

// Whole machines and devices.
void cray(QPainter& p);
void drucker(QPainter& p);
void g5(QPainter& p);
void modem(QPainter& p);
void tastatur(QPainter& p);
void subsystem(QPainter& p);

// Parts from inside the case, and the memory stick.
void cpu(QPainter& p);
void festplatte(QPainter& p);
void grafikkarte(QPainter& p);
void prozessor(QPainter& p);
void speicher(QPainter& p);
void usbStick(QPainter& p);

} // namespace bildgen::teile
