// Painting (the frame, and the board through the core's painter), presses and
// keyboard moves of the draw grid.
#include "draw_grid.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <QVarLengthArray>
#include <algorithm>
#include <exception>
#include <optional>
#include <span>
#include <vector>

#include "accessibility.h"
#include "device_painter.h"
#include "error_box.h"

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
        if (left < right && top < bottom)
            painter.fillRect(QRect(left, top, right - left, bottom - top), colour);
    };
    const auto rightOf = [](const QRect& r) { return r.x() + r.width(); };
    const auto bottomOf = [](const QRect& r) { return r.y() + r.height(); };
    if (middle.isEmpty())
        return;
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
    colours.setCurrentColorGroup(QPalette::Active);
    return colours;
}

TDrawGrid::TDrawGrid(QWidget* parent) : QWidget(parent)
{
    // Qt would take the focus on any press, the frame included; press() takes it
    // for presses inside the client area only, so a click focus is left out here.
    setFocusPolicy(Qt::TabFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    InstallAccessibility();
}

void TDrawGrid::setColCount(int count)
{
    colCount_ = std::max(count, 1);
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
    repaint(clientRect());
}

// ---- painting

void TDrawGrid::paintEvent(QPaintEvent* event)
{
    const QRegion region = event->region();
    QRegion marked;
    for (const Mark& mark : marks_)
        marked += mark.rect;
    // Nothing but marked cells to paint: Qt's region for them, rounded to device
    // pixels, reaches into their neighbours at a scale that is not whole.
    const bool markingOnly = !marks_.empty() && (region - marked).isEmpty();
    std::exception_ptr failure;
    {
        QPainter painter(this);
        const pictures::DeviceScale scale = paintInDevicePixels(painter, clientToWidget({0, 0}));
        const QSize client = clientRect().size();
        const pictures::BoardScene scene{Geometry(),  scale,      scale.at(client.width()), scale.at(client.height()),
                                         &selection_, hasFocus(), pictures_,               shown_};
        if (!markingOnly && !clientRect().contains(region.boundingRect())) {
            const int frame = scale.at(FrameWidth);
            const QRect inner(0, 0, scene.width, scene.height);
            const QRect outer = inner.adjusted(-frame, -frame, frame, frame);
            const int ring = scale.at(1);
            drawFrame(painter, outer, outer.adjusted(ring, ring, -ring, -ring), inner, frameColours());
        }
        QVarLengthArray<pictures::Rect, 8> area;
        if (markingOnly) {
            // A marking changes only its cells' own device pixels (MarkRect). The rest
            // of the region keeps the pixels it has: the grid paints opaquely, so Qt
            // leaves them in the backing store, and a neighbour kept on screen (a miss
            // until the tick) stays as it was painted.
            QRegion cells;
            for (const Mark& mark : marks_) {
                const pictures::Rect r = scene.cellRect(mark.cell.col, mark.cell.row);
                area.push_back(r);
                cells += QRect(r.x, r.y, r.width, r.height);
            }
            painter.setClipRegion(cells);
        } else {
            painter.setClipRect(0, 0, scene.width, scene.height);
            // What Qt repaints of each rectangle of the region, in client device pixels.
            for (const QRect& r : region) {
                const QPoint corner = widgetToClient(r.topLeft());
                area.push_back(pictures::RepaintedArea({corner.x(), corner.y(), r.width(), r.height()}, scale));
            }
        }
        try {
            TBoardCanvas canvas(painter, palette(), images_);
            pictures::PaintBoard(scene, canvas, std::span<const pictures::Rect>(area.data(), area.size()));
        } catch (...) {
            failure = std::current_exception();
        }
    }
    // A mark stays until a painting holds the whole of its rectangle.
    std::erase_if(marks_, [&](const Mark& mark) { return (QRegion(mark.rect) - region).isEmpty(); });
    // The error box opens only once the painter has been given back.
    if (failure)
        guarded([&] { std::rethrow_exception(failure); });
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
    if (const auto button = gridButton(event->button())) {
        const pictures::GridSelection before = selection_;
        selection_.press(Geometry().cellAt(client.x(), client.y()), *button, isDouble,
                         event->modifiers() & Qt::ShiftModifier);
        markAnew(before);
    }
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
    selection_.drag(Geometry().cellAt(client.x(), client.y()), event->buttons() & Qt::LeftButton);
    markAnew(before);
}

void TDrawGrid::mouseReleaseEvent(QMouseEvent* event)
{
    if (const auto button = gridButton(event->button()))
        selection_.release(*button);
}

void TDrawGrid::keyPressEvent(QKeyEvent* event)
{
    const auto key = gridKey(event->key());
    if (!key) {
        QWidget::keyPressEvent(event);
        return;
    }
    const pictures::GridSelection before = selection_;
    selection_.key(*key, event->modifiers() & Qt::ShiftModifier, event->modifiers() & Qt::ControlModifier);
    markAnew(before);
}

} // namespace platform
