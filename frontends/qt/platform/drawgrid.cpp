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

#include "errorbox.h"

namespace platform {

namespace {

// The sunken edge of qDrawWinPanel, pixel for pixel, from eight filled rectangles:
// the polylines qDrawWinPanel strokes cost more than the whole rest of a repaint.
void drawSunkenFrame(QPainter& painter, const QRect& r, const QPalette& colours)
{
    const int x = r.x();
    const int y = r.y();
    const int w = r.width();
    const int h = r.height();
    if (w < 2 || h < 2)
        return;
    painter.fillRect(x, y, 1, h - 1, colours.dark());
    painter.fillRect(x, y, w - 1, 1, colours.dark());
    painter.fillRect(x, y + h - 1, w, 1, colours.light());
    painter.fillRect(x + w - 1, y, 1, h, colours.light());
    if (w > 4 && h > 4) {
        painter.fillRect(x + 1, y + 1, 1, h - 3, colours.shadow());
        painter.fillRect(x + 1, y + 1, w - 3, 1, colours.shadow());
        painter.fillRect(x + 1, y + h - 2, w - 2, 1, colours.midlight());
        painter.fillRect(x + w - 2, y + 1, 1, h - 2, colours.midlight());
    }
}

} // namespace

TDrawGrid::TDrawGrid(QWidget* parent) : QWidget(parent)
{
    // Qt would take the focus on any press, the frame included; press() takes it
    // for presses inside the client area only, so a click focus is left out here.
    setFocusPolicy(Qt::TabFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TDrawGrid::setColCount(int count)
{
    colCount_ = std::max(count, 1);
    current_ = clamp(current_);
    anchor_ = clamp(anchor_);
    update();
}

void TDrawGrid::setRowCount(int count)
{
    rowCount_ = std::max(count, 1);
    current_ = clamp(current_);
    anchor_ = clamp(anchor_);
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

TGridRect TDrawGrid::Selection() const
{
    return {std::min(current_.X, anchor_.X), std::min(current_.Y, anchor_.Y), std::max(current_.X, anchor_.X),
            std::max(current_.Y, anchor_.Y)};
}

void TDrawGrid::Repaint()
{
    repaint(clientRect());
}

TGridCoord TDrawGrid::clamp(TGridCoord cell) const
{
    return {std::clamp(cell.X, 0, colCount_ - 1), std::clamp(cell.Y, 0, rowCount_ - 1)};
}

// ---- painting

void TDrawGrid::paintEvent(QPaintEvent* event)
{
    std::exception_ptr failure;
    {
        QPainter painter(this);
        if (!clientRect().contains(event->rect())) {
            // A disabled grid looks like an enabled one: always the active colours.
            QPalette colours = palette();
            colours.setCurrentColorGroup(QPalette::Active);
            drawSunkenFrame(painter, rect(), colours);
        }

        painter.translate(FrameWidth, FrameWidth);
        const QRect client(QPoint(0, 0), clientRect().size());
        painter.setClipRect(client);
        const QRegion region = event->region().translated(-FrameWidth, -FrameWidth) & client;
        try {
            paintCells(painter, region);
        } catch (...) {
            failure = std::current_exception();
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
            Cover cover = Open;
            if (OnDrawCell && OnCellExtent) {
                const QSize extent = OnCellExtent(col, row);
                if (extent.width() >= colWidth_ && extent.height() >= rowHeight_)
                    cover = extent == QSize(colWidth_, rowHeight_) ? Exactly : Covered;
                beyondCells = beyondCells || extent.width() > colWidth_ || extent.height() > rowHeight_;
            }
            covers[row * colCount_ + col] = cover;
        }
    // Where nothing is drawn beyond its cell, a line beside a cell drawn exactly to
    // its size shows only the line's colour, whoever paints it.
    const auto withLine = [&](int col, int row) {
        return !beyondCells && lineWidth_ > 0 && covers[row * colCount_ + col] == Exactly;
    };

    // What lies beyond the last column or row has the window colour.
    for (const QRect& r : region - QRegion(grid))
        painter.fillRect(r, window);

    // Each vertical line down the rows whose cell does not draw it, in runs.
    for (int col = 0; col < colCount_; ++col) {
        for (int row = 0; row < rowCount_;) {
            if (withLine(col, row)) {
                ++row;
                continue;
            }
            const int first = row;
            while (row < rowCount_ && !withLine(col, row))
                ++row;
            const QRect line(col * pitchX + colWidth_, first * pitchY, lineWidth_, (row - first) * pitchY);
            if (region.intersects(line))
                painter.fillRect(line, GridLineColor);
        }
    }
    for (int row = 0; row < rowCount_; ++row) {
        const QRect line(0, row * pitchY + rowHeight_, grid.width(), lineWidth_);
        if (region.intersects(line))
            painter.fillRect(line, GridLineColor);
    }

    const bool focused = hasFocus();
    const TGridRect selection = Selection();
    for (int row = 0; row < rowCount_; ++row) {
        for (int col = 0; col < colCount_; ++col) {
            const QRect cell = CellRect(col, row);
            if (!region.intersects(cell.adjusted(0, 0, lineWidth_, lineWidth_)))
                continue;
            TGridDrawState state;
            state.Selected = selection.contains(col, row);
            state.Focused = focused && col == current_.X && row == current_.Y;
            state.WithLine = withLine(col, row);
            if (covers[row * colCount_ + col] == Open)
                painter.fillRect(cell, state.Selected && !state.Focused ? highlight : window);
            if (OnDrawCell)
                OnDrawCell(col, row, cell, state, painter);
            if (state.Focused)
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
    painter.setCompositionMode(QPainter::RasterOp_NotDestination);
    const auto dot = [&](int x, int y) {
        if ((x - rect.left() + y - rect.top()) % 2 == 0)
            painter.fillRect(x, y, 1, 1, Qt::black);
    };
    for (int x = rect.left(); x <= rect.right(); ++x) {
        dot(x, rect.top());
        if (rect.bottom() > rect.top())
            dot(x, rect.bottom());
    }
    for (int y = rect.top() + 1; y < rect.bottom(); ++y) {
        dot(rect.left(), y);
        if (rect.right() > rect.left())
            dot(rect.right(), y);
    }
    painter.restore();
}

// ---- mouse and keyboard

void TDrawGrid::mousePressEvent(QMouseEvent* event)
{
    press(event, false);
}

void TDrawGrid::mouseDoubleClickEvent(QMouseEvent* event)
{
    press(event, true);
}

void TDrawGrid::press(QMouseEvent* event, bool isDouble)
{
    event->accept();
    const QPoint at = event->position().toPoint();
    if (!clientRect().contains(at))
        return;
    setFocus(Qt::MouseFocusReason);
    const QPoint client = widgetToClient(at);
    if (event->button() == Qt::LeftButton && !isDouble) {
        const TGridCoord cell = MouseToCell(client.x(), client.y());
        if (cell.X >= 0) {
            if (event->modifiers() & Qt::ShiftModifier)
                moveCurrent(current_, cell);
            else
                moveCurrent(cell, cell);
            selecting_ = true;
        }
    }
    if (OnMouseDown) {
        const TShiftState shift{event->modifiers(), event->buttons(), isDouble};
        const Qt::MouseButton button = event->button();
        guarded([&] { OnMouseDown(button, shift, client.x(), client.y()); });
    }
}

void TDrawGrid::mouseMoveEvent(QMouseEvent* event)
{
    if (!selecting_ || !(event->buttons() & Qt::LeftButton))
        return;
    const QPoint client = widgetToClient(event->position().toPoint());
    const TGridCoord cell = MouseToCell(client.x(), client.y());
    if (cell.X >= 0 && !(cell == anchor_))
        moveCurrent(current_, cell);
}

void TDrawGrid::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        selecting_ = false;
}

void TDrawGrid::keyPressEvent(QKeyEvent* event)
{
    const bool ctrl = event->modifiers() & Qt::ControlModifier;
    TGridCoord next = current_;
    switch (event->key()) {
    case Qt::Key_Up:
        if (!ctrl)
            --next.Y;
        break;
    case Qt::Key_Down:
        if (!ctrl)
            ++next.Y;
        break;
    case Qt::Key_Left:
        if (!ctrl)
            --next.X;
        break;
    case Qt::Key_Right:
        if (!ctrl)
            ++next.X;
        break;
    // Every row is in view, so a page is all rows.
    case Qt::Key_PageUp:
        next.Y = ctrl ? 0 : next.Y - rowCount_;
        break;
    case Qt::Key_PageDown:
        next.Y = ctrl ? rowCount_ - 1 : next.Y + rowCount_;
        break;
    case Qt::Key_Home:
        next.X = 0;
        if (ctrl)
            next.Y = 0;
        break;
    case Qt::Key_End:
        next.X = colCount_ - 1;
        if (ctrl)
            next.Y = rowCount_ - 1;
        break;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    next = clamp(next);
    if (event->modifiers() & Qt::ShiftModifier)
        moveCurrent(next, anchor_);
    else
        moveCurrent(next, next);
}

} // namespace platform
