// Painting, presses and keyboard moves of the draw grid.
#include "drawgrid.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QVarLengthArray>
#include <algorithm>
#include <cstdint>
#include <exception>
#include <optional>

#include "accessibility.h"
#include "devicepixels.h"
#include "errorbox.h"

namespace platform {

// The sunken edge of qDrawWinPanel, pixel for pixel when each ring is one pixel
// wide, from eight filled rectangles: the polylines qDrawWinPanel strokes cost
// more than the whole rest of a repaint. Rings of other widths keep the corners'
// order: the dark top and left stop short of the light bottom and right.
void TDrawGrid::drawFrame(QPainter& painter, const QRect& outer, const QRect& middle, const QRect& inner,
                          const QPalette& colours)
{
    // Fills the pixels from left, top up to right, bottom, those excluded.
    const auto fill = [&](int left, int top, int right, int bottom, const QColor& colour) {
        // An empty strip is skipped, so a ring of no width, as when middle equals outer, paints
        // nothing.
        if (left < right && top < bottom)
            painter.fillRect(QRect(left, top, right - left, bottom - top), colour);
    };
    // The first column and row past the rectangle, as fill expects; QRect::right() and bottom()
    // would give the last ones inside it.
    const auto rightOf = [](const QRect& r) { return r.x() + r.width(); };
    const auto bottomOf = [](const QRect& r) { return r.y() + r.height(); };
    if (middle.isEmpty())
        return;
    // With outer 100 × 50 at (0, 0) and middle one pixel inside, the dark strips take rows 0 to 48
    // on the left and columns 0 to 98 on top; the light ones take all of row 49 and column 99, so
    // the bottom-left and top-right corners are light.
    fill(outer.x(), outer.y(), middle.x(), bottomOf(middle), colours.dark().color());
    fill(outer.x(), outer.y(), rightOf(middle), middle.y(), colours.dark().color());
    fill(outer.x(), bottomOf(middle), rightOf(outer), bottomOf(outer), colours.light().color());
    fill(rightOf(middle), outer.y(), rightOf(outer), bottomOf(outer), colours.light().color());
    if (inner.isEmpty())
        return;
    fill(middle.x(), middle.y(), inner.x(), bottomOf(inner), colours.shadow().color());
    fill(middle.x(), middle.y(), rightOf(inner), inner.y(), colours.shadow().color());
    fill(middle.x(), bottomOf(inner), rightOf(middle), bottomOf(middle), colours.midlight().color());
    fill(rightOf(inner), middle.y(), rightOf(middle), bottomOf(middle), colours.midlight().color());
}

QPalette TDrawGrid::frameColours() const
{
    QPalette colours = palette();
    // The colours are looked up in the current group, so this makes dark(), light() and the others
    // answer the active ones. Only the copy changes, not the widget's palette.
    colours.setCurrentColorGroup(QPalette::Active);
    return colours;
}

TDrawGrid::TDrawGrid(QWidget* parent) : QWidget(parent)
{
    // Qt would take the focus on any press, the frame included; press() takes it
    // for presses inside the client area only, so a click focus is left out here.
    setFocusPolicy(Qt::TabFocus);
    // Qt then clears nothing before a paint event, so the painting has to cover every pixel of the
    // region itself: frame, lines, cells and what lies beyond the last cell.
    setAttribute(Qt::WA_OpaquePaintEvent);
    InstallAccessibility();
}

void TDrawGrid::setColCount(int count)
{
    colCount_ = std::max(count, 1);
    // The selection gets the count as limited above, not the argument, so it works with the same
    // bounds as the painting loops.
    selection_.setSize(colCount_, rowCount_);
    update();
}

void TDrawGrid::setRowCount(int count)
{
    rowCount_ = std::max(count, 1);
    selection_.setSize(colCount_, rowCount_);
    update();
}

void TDrawGrid::setDefaultColWidth(int width)
{
    colWidth_ = width;
    update();
}

void TDrawGrid::setDefaultRowHeight(int height)
{
    rowHeight_ = height;
    update();
}

void TDrawGrid::setGridLineWidth(int width)
{
    lineWidth_ = width;
    update();
}

void TDrawGrid::setWidth(int width)
{
    resize(width, height());
}

void TDrawGrid::setHeight(int height)
{
    resize(width(), height);
}

QRect TDrawGrid::clientRect() const
{
    return rect().adjusted(FrameWidth, FrameWidth, -FrameWidth, -FrameWidth);
}

pictures::GridGeometry TDrawGrid::Geometry() const
{
    return {colCount_, rowCount_, colWidth_, rowHeight_, lineWidth_};
}

QRect TDrawGrid::CellRect(int col, int row) const
{
    const pictures::Rect r = Geometry().cellRect(col, row);
    return QRect(r.x, r.y, r.width, r.height);
}

TGridCoord TDrawGrid::MouseToCell(int x, int y) const
{
    const game::Cell cell = Geometry().cellAt(x, y);
    return {cell.col, cell.row};
}

void TDrawGrid::Repaint()
{
    // The rectangle holds no frame pixel, which is how paintEvent knows to leave the frame out.
    repaint(clientRect());
}

// ---- painting

void TDrawGrid::paintEvent(QPaintEvent* event)
{
    // An error is kept here while the painter is alive and thrown again inside guarded below, so
    // it does not pass through Qt's event handling.
    std::exception_ptr failure;
    {
        QPainter painter(this);
        // The scaled painting takes the region in widget coordinates and does the frame as well,
        // so nothing is translated or clipped for it here.
        if (deviceScale(painter) != 1) {
            try {
                paintScaled(painter, event->region());
            } catch (...) {
                failure = std::current_exception();
            }
        } else {
            // The frame comes before the translation because its rectangles are in widget
            // coordinates. The one-pixel inset splits the two-pixel frame into an outer and an
            // inner ring.
            if (!clientRect().contains(event->rect()))
                drawFrame(painter, rect(), rect().adjusted(1, 1, -1, -1), clientRect(), frameColours());
            painter.translate(FrameWidth, FrameWidth);
            const QRect client(QPoint(0, 0), clientRect().size());
            // A drawing may reach beyond its cell; this clip keeps it off the frame.
            painter.setClipRect(client);
            // The translation moves only what the painter draws, so the region has to be shifted
            // to client coordinates by hand.
            const QRegion region = event->region().translated(-FrameWidth, -FrameWidth) & client;
            try {
                paintCells(painter, region);
            } catch (...) {
                failure = std::current_exception();
            }
        }
    }
    // The error box opens only once the painter has been given back.
    if (failure)
        guarded([&] { std::rethrow_exception(failure); });
}

void TDrawGrid::paintCells(QPainter& painter, const QRegion& region)
{
    const QColor window = palette().color(QPalette::Active, QPalette::Base);
    const QColor highlight = palette().color(QPalette::Active, QPalette::Highlight);
    // The distance from one cell's left edge to the next: 64 + 2 = 66 with the starting sizes,
    // which makes a grid of 6 × 4 cells 396 × 104 pixels, last lines included.
    const int pitchX = colWidth_ + lineWidth_;
    const int pitchY = rowHeight_ + lineWidth_;
    const QRect grid(0, 0, colCount_ * pitchX, rowCount_ * pitchY);

    // What each cell's drawing covers, asked of all cells, those outside the region
    // too: a drawing that reaches beyond its cell may reach into the region.
    enum Cover : std::uint8_t { Open, Covered, Exactly };
    QVarLengthArray<Cover, 64> covers(qsizetype(colCount_) * rowCount_);
    bool beyondCells = false;
    for (int row = 0; row < rowCount_; ++row)
        for (int col = 0; col < colCount_; ++col) {
            // Without both handlers a cell stays Open and is filled, since an extent means nothing
            // when nobody draws.
            Cover cover = Open;
            if (OnDrawCell && OnCellExtent) {
                const QSize extent = OnCellExtent(col, row);
                // Both sides must reach. In a 64 × 24 cell a drawing of 80 × 20 leaves the cell
                // Open, yet still counts as reaching beyond it.
                if (extent.width() >= colWidth_ && extent.height() >= rowHeight_)
                    cover = extent == QSize(colWidth_, rowHeight_) ? Exactly : Covered;
                beyondCells = beyondCells || extent.width() > colWidth_ || extent.height() > rowHeight_;
            }
            covers[row * colCount_ + col] = cover;
        }
    // Where nothing is drawn beyond its cell, a line beside a cell drawn exactly to
    // its size shows only the line's colour, whoever paints it.
    const auto withLine = [&](int col, int row) {
        // One drawing that reaches out turns this off for the whole grid: all lines are then down
        // before the first cell is drawn, and no later cell's line cuts through it.
        return !beyondCells && lineWidth_ > 0 && covers[row * colCount_ + col] == Exactly;
    };

    // What lies beyond the last column or row has the window colour.
    for (const QRect& r : region - QRegion(grid))
        painter.fillRect(r, window);

    // Each vertical line down the rows whose cell does not draw it, in runs.
    for (int col = 0; col < colCount_; ++col) {
        // The loop has no step of its own; each pass moves row on, past one cell that draws its
        // line or past a whole run of others.
        for (int row = 0; row < rowCount_;) {
            if (withLine(col, row)) {
                ++row;
                continue;
            }
            const int first = row;
            while (row < rowCount_ && !withLine(col, row))
                ++row;
            // With four rows of which only row 1 draws its line, column 0 gets two strips at x =
            // 64: y 0 to 25 for row 0, and y 52 to 103 for rows 2 and 3.
            const QRect line(col * pitchX + colWidth_, first * pitchY, lineWidth_, (row - first) * pitchY);
            if (region.intersects(line))
                painter.fillRect(line, GridLineColor);
        }
    }
    for (int row = 0; row < rowCount_; ++row) {
        // Runs the full width, so it also fills the crossings below cells drawn WithLine, whose
        // handlers paint the line over the cell's rows only.
        const QRect line(0, row * pitchY + rowHeight_, grid.width(), lineWidth_);
        if (region.intersects(line))
            painter.fillRect(line, GridLineColor);
    }

    const bool focused = hasFocus();
    const pictures::GridRange selection = selection_.selection();
    for (int row = 0; row < rowCount_; ++row) {
        for (int col = 0; col < colCount_; ++col) {
            const QRect cell = CellRect(col, row);
            // The lines count as part of the cell here: when only the line to its right needs
            // painting, a cell drawn WithLine must still be drawn, as the loop above left that
            // line out.
            if (!region.intersects(cell.adjusted(0, 0, lineWidth_, lineWidth_)))
                continue;
            const pictures::CellMarking marking = selection_.marking(col, row, focused);
            TGridDrawState state;
            state.Selected = selection.contains(col, row);
            state.Focused = marking.focusRect;
            state.WithLine = withLine(col, row);
            if (covers[row * colCount_ + col] == Open)
                painter.fillRect(cell, marking.highlit ? highlight : window);
            if (OnDrawCell)
                OnDrawCell(col, row, cell, state, painter);
            // Comes after the handler, since it inverts the pixels already there and a picture
            // drawn later would hide it.
            if (marking.focusRect)
                drawFocusRect(painter, cell);
        }
    }
}

// Inverts every second pixel along the edges of rect, starting at its top-left corner.
void TDrawGrid::drawFocusRect(QPainter& painter, const QRect& rect) const
{
    if (rect.isEmpty())
        return;
    painter.save();
    // Inverting a pixel twice restores it, so each edge pixel may be visited only once; the checks
    // and loop bounds below see to that.
    painter.setCompositionMode(QPainter::RasterOp_NotDestination);
    const auto dot = [&](int x, int y) {
        // Counted from the rectangle's own corner, so the dots fall alike in every cell wherever
        // it lies.
        if ((x - rect.left() + y - rect.top()) % 2 == 0)
            painter.fillRect(x, y, 1, 1, Qt::black);
    };
    for (int x = rect.left(); x <= rect.right(); ++x) {
        dot(x, rect.top());
        // In a rectangle one pixel high the bottom row is the top row, and a second pass would
        // erase the dots.
        if (rect.bottom() > rect.top())
            dot(x, rect.bottom());
    }
    // The corners belong to the horizontal edges above, so the first and last rows are left out.
    for (int y = rect.top() + 1; y < rect.bottom(); ++y) {
        dot(rect.left(), y);
        if (rect.right() > rect.left())
            dot(rect.right(), y);
    }
    painter.restore();
}

// ---- mouse and keyboard

namespace {

std::optional<pictures::GridButton> gridButton(Qt::MouseButton button)
{
    switch (button) {
    case Qt::LeftButton:
        return pictures::GridButton::Left;
    case Qt::RightButton:
        return pictures::GridButton::Right;
    case Qt::MiddleButton:
        return pictures::GridButton::Middle;
    // For other buttons press() leaves the selection alone but still calls OnMouseDown.
    default:
        return std::nullopt;
    }
}

std::optional<pictures::GridKey> gridKey(int key)
{
    switch (key) {
    case Qt::Key_Up:
        return pictures::GridKey::Up;
    case Qt::Key_Down:
        return pictures::GridKey::Down;
    case Qt::Key_Left:
        return pictures::GridKey::Left;
    case Qt::Key_Right:
        return pictures::GridKey::Right;
    case Qt::Key_PageUp:
        return pictures::GridKey::PageUp;
    case Qt::Key_PageDown:
        return pictures::GridKey::PageDown;
    case Qt::Key_Home:
        return pictures::GridKey::Home;
    case Qt::Key_End:
        return pictures::GridKey::End;
    default:
        return std::nullopt;
    }
}

} // namespace

void TDrawGrid::mousePressEvent(QMouseEvent* event)
{
    press(event, false);
}

void TDrawGrid::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Qt sends the second press of a double click as this event in place of a press, so it has to
    // take the same path.
    press(event, true);
}

void TDrawGrid::press(QMouseEvent* event, bool isDouble)
{
    // Done before the position is tested, so a press on the frame is not handed on to the parent
    // either.
    event->accept();
    const QPoint at = event->position().toPoint();
    if (!clientRect().contains(at))
        return;
    // Focus that arrives at once runs focusInEvent here, which marks the cells with the selection
    // still unmoved; markAnew below then has only the selection's change to compare.
    setFocus(Qt::MouseFocusReason);
    const QPoint client = widgetToClient(at);
    if (const auto button = gridButton(event->button())) {
        // markAnew compares old and new state, so the copy must be taken before the selection
        // moves.
        const pictures::GridSelection before = selection_;
        selection_.press(Geometry().cellAt(client.x(), client.y()), *button, isDouble,
                         event->modifiers() & Qt::ShiftModifier);
        markAnew(before);
    }
    // Called after the selection has taken the press, so the handler reads the new state from
    // Col(), Row() and Selection().
    if (OnMouseDown) {
        const TShiftState shift{event->modifiers(), event->buttons(), isDouble};
        const Qt::MouseButton button = event->button();
        guarded([&] { OnMouseDown(button, shift, client.x(), client.y()); });
    }
}

void TDrawGrid::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint client = widgetToClient(event->position().toPoint());
    const pictures::GridSelection before = selection_;
    // The held buttons are asked because button() names none in a move event. While a button is
    // held Qt keeps sending moves from outside the widget, so the point may lie on no cell.
    selection_.drag(Geometry().cellAt(client.x(), client.y()), event->buttons() & Qt::LeftButton);
    markAnew(before);
}

void TDrawGrid::mouseReleaseEvent(QMouseEvent* event)
{
    // The position plays no part in a release, and nothing is marked for painting.
    if (const auto button = gridButton(event->button()))
        selection_.release(*button);
}

void TDrawGrid::keyPressEvent(QKeyEvent* event)
{
    const auto key = gridKey(event->key());
    if (!key) {
        // QWidget ignores keys it has no use for, which lets the parent widget have them.
        QWidget::keyPressEvent(event);
        return;
    }
    const pictures::GridSelection before = selection_;
    selection_.key(*key, event->modifiers() & Qt::ShiftModifier, event->modifiers() & Qt::ControlModifier);
    markAnew(before);
}

} // namespace platform
