// The draw grid painted in device pixels, for screens whose device pixel ratio is
// not 1: every cell the same size, each line and the frame in whole device pixels.
#include <QPainter>

#include "devicepixels.h"
#include "drawgrid.h"

namespace platform {

void TDrawGrid::paintScaled(QPainter& painter, const QRegion& region)
{
    const TDevicePixels device(painter);
    const QRect client = clientRect();
    if (!client.contains(region.boundingRect()))
        drawFrame(painter, device.rect(rect()), device.rect(rect().adjusted(1, 1, -1, -1)), device.rect(client),
                  frameColours());

    const QRect clientPixels = device.rect(client);
    painter.setClipRect(clientPixels);
    // What Qt paints of region lies inside area; whatever is drawn in area, lines
    // and cells, is drawn whole there, so that the two agree on every pixel.
    const QRegion area = device.covering(region) & clientPixels;
    const int pitchX = colWidth_ + lineWidth_;
    const int pitchY = rowHeight_ + lineWidth_;
    const QPoint origin = client.topLeft();
    const QRect grid = device.rect(QRect(origin, QSize(colCount_ * pitchX, rowCount_ * pitchY)));
    const QColor window = palette().color(QPalette::Active, QPalette::Base);
    const QColor highlight = palette().color(QPalette::Active, QPalette::Highlight);
    // The lines are what the cells leave of the grid.
    for (const QRect& r : area - QRegion(grid))
        painter.fillRect(r, window);
    for (const QRect& r : area & QRegion(grid))
        painter.fillRect(r, GridLineColor);

    const QSize cellSize(deviceLength(colWidth_, device.scale()), deviceLength(rowHeight_, device.scale()));
    const bool focused = hasFocus();
    const pictures::GridRange selection = selection_.selection();
    for (int row = 0; row < rowCount_; ++row) {
        for (int col = 0; col < colCount_; ++col) {
            const QPoint corner(device.x(origin.x() + col * pitchX), device.y(origin.y() + row * pitchY));
            const QRect cell(corner, cellSize);
            // The cell with the lines right of it and below it, up to the next cell.
            const QRect withLines(corner, QPoint(device.x(origin.x() + (col + 1) * pitchX) - 1,
                                                 device.y(origin.y() + (row + 1) * pitchY) - 1));
            if (!area.intersects(withLines))
                continue;
            const pictures::CellMarking marking = selection_.marking(col, row, focused);
            TGridDrawState state;
            state.Selected = selection.contains(col, row);
            state.Focused = marking.focusRect;
            state.Scale = device.scale();
            bool covered = false;
            if (OnDrawCell && OnCellExtent) {
                const QSize extent = OnCellExtent(col, row);
                covered = extent.width() >= colWidth_ && extent.height() >= rowHeight_;
            }
            if (!covered)
                painter.fillRect(cell, marking.highlit ? highlight : window);
            if (OnDrawCell)
                OnDrawCell(col, row, cell, state, painter);
            if (marking.focusRect)
                drawFocusRect(painter, cell);
        }
    }
}

} // namespace platform
