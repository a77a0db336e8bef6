// The draw grid's current cell, selection and focus: what each change of them
// marks for painting, and the changes of state that mark nothing.
#include "draw_grid.h"

#include <QAccessible>
#include <QEvent>
#include <algorithm>

#include "accessibility.h"

namespace platform {

void TDrawGrid::markAnew(const pictures::GridSelection& before)
{
    const bool focused = hasFocus();
    const pictures::DeviceScale scale{devicePixelRatioF()};
    for (const game::Cell cell : pictures::changedMarking(before, focusShown_, selection_, focused)) {
        // Enough of the layout that Qt's rounded update region holds the whole cell.
        const pictures::Rect mark = pictures::MarkRect(Geometry(), scale, cell.col, cell.row);
        const QRect rect(clientToWidget({mark.x, mark.y}), QSize(mark.width, mark.height));
        if (std::none_of(marks_.begin(), marks_.end(), [&](const Mark& m) { return m.cell == cell; }))
            marks_.push_back({cell, rect});
        update(rect);
    }
    // A screen reader follows the current cell as the focused one.
    if (focused && (!focusShown_ || before.current() != selection_.current()))
        NotifyCurrentCell(*this);
    focusShown_ = focused;
}

// QWidget's own handlers of these events would paint the whole grid anew. A
// menu's popup takes the keyboard with a focus-out and gives it back with a
// focus-in, while the focus stays in the grid: its marking does not change then,
// and nothing is painted.
void TDrawGrid::focusInEvent(QFocusEvent*)
{
    markAnew(selection_);
}

void TDrawGrid::focusOutEvent(QFocusEvent*)
{
    markAnew(selection_);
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
