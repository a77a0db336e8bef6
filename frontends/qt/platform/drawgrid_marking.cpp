// The draw grid's current cell, selection and focus: what each change of them
// marks for painting, and the changes of state that mark nothing.
#include "drawgrid.h"

#include <QAccessible>
#include <QEvent>

namespace platform {

bool TDrawGrid::marksDiffer(int col, int row, TGridCoord oldCurrent, const TGridRect& oldSelection) const
{
    const bool focused = hasFocus();
    const bool wasCurrent = col == oldCurrent.X && row == oldCurrent.Y;
    const bool isCurrent = col == current_.X && row == current_.Y;
    const bool wasHighlit = oldSelection.contains(col, row) && !(focused && wasCurrent);
    const bool isHighlit = Selection().contains(col, row) && !(focused && isCurrent);
    return wasHighlit != isHighlit || (focused && wasCurrent != isCurrent);
}

void TDrawGrid::moveCurrent(TGridCoord current, TGridCoord anchor)
{
    const TGridCoord oldCurrent = current_;
    const TGridRect oldSelection = Selection();
    current_ = clamp(current);
    anchor_ = clamp(anchor);
    for (int row = 0; row < rowCount_; ++row)
        for (int col = 0; col < colCount_; ++col)
            if (marksDiffer(col, row, oldCurrent, oldSelection))
                update(QRect(clientToWidget(CellRect(col, row).topLeft()), CellRect(col, row).size()));
}

void TDrawGrid::updateCells(const TGridRect& cells)
{
    for (int row = cells.Top; row <= cells.Bottom; ++row)
        for (int col = cells.Left; col <= cells.Right; ++col)
            update(QRect(clientToWidget(CellRect(col, row).topLeft()), CellRect(col, row).size()));
}

// QWidget's own handlers of these events would paint the whole grid anew.
void TDrawGrid::focusInEvent(QFocusEvent*)
{
    focusChanged();
}

void TDrawGrid::focusOutEvent(QFocusEvent*)
{
    focusChanged();
}

// A menu's popup takes the keyboard with a focus-out and gives it back with a
// focus-in, while the focus stays in the grid: its marking does not change then.
void TDrawGrid::focusChanged()
{
    if (hasFocus() == focusShown_)
        return;
    focusShown_ = hasFocus();
    updateCells({current_.X, current_.Y, current_.X, current_.Y});
}

bool TDrawGrid::event(QEvent* event)
{
    switch (event->type()) {
    // The grid looks the same in an active and an inactive window; QWidget would
    // paint it all anew when the palette's active and inactive colours differ. The
    // focus that goes with the activation comes as a focus event of its own.
    case QEvent::WindowActivate:
    case QEvent::WindowDeactivate:
        return true;
    // No text is drawn and nothing is mirrored; QWidget would paint all anew.
    case QEvent::LanguageChange:
    case QEvent::LayoutDirectionChange:
        changeEvent(event);
        return true;
    default:
        return QWidget::event(event);
    }
}

void TDrawGrid::changeEvent(QEvent* event)
{
    switch (event->type()) {
    case QEvent::EnabledChange: {
        // Painted as an enabled grid; QWidget would paint all anew. What else it
        // does, telling assistive tools, is done here.
#if QT_CONFIG(accessibility)
        QAccessible::State state;
        state.disabled = true;
        QAccessibleStateChangeEvent change(this, state);
        QAccessible::updateAccessibility(&change);
#endif
        return;
    }
    case QEvent::FontChange:
    case QEvent::StyleChange:
        // The grid draws itself without the style and writes no text.
        updateGeometry();
        return;
    default:
        QWidget::changeEvent(event);
    }
}

} // namespace platform
