// What screen readers get of the program's own components: the draw grid as a table
// of cells, the status fields with their values, link labels as links; and the
// events that tell them of a change.
#pragma once

class QLabel;
class QLineEdit;

namespace platform {

class TDrawGrid;

// Puts the program's accessible interfaces in place of Qt's for the draw grid, the
// status fields and the labels marked as links. Idempotent; each of those components
// calls it as it is made.
void InstallAccessibility();

// The cell at col, row of grid was drawn with another name than before.
void NotifyCellNameChanged(TDrawGrid& grid, int col, int row);
// The grid's current cell moved, or the grid took the focus: the current cell
// becomes the focused one, once the focus event of the widget itself is out.
void NotifyCurrentCell(TDrawGrid& grid);

// A read-only field whose text is a number, as the status fields are: it is named
// by the label whose buddy it is, tells that number as its value, and each change
// of its text is a change of its value.
void MarkAsCounter(QLineEdit& field);

// The label acts as a link: a click on it follows it. Screen readers get it as a
// link named by its text, whose press action clicks it.
void MarkAsLink(QLabel& label);

} // namespace platform
