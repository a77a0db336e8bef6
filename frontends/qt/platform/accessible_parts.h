// The accessible interfaces behind accessibility.h, for its factory.
#pragma once

#include <QAccessibleInterface>

class QLabel;
class QLineEdit;

namespace platform {

class TDrawGrid;

QAccessibleInterface* NewGridAccessible(TDrawGrid* grid);
QAccessibleInterface* NewCounterAccessible(QLineEdit* field);
QAccessibleInterface* NewLinkAccessible(QLabel* label);

// The dynamic property that marks a component for one of these interfaces, and its
// values.
inline constexpr char AccessibleKind[] = "paarfixAccessible";
inline constexpr char KindCounter[] = "counter";
inline constexpr char KindLink[] = "link";

} // namespace platform
