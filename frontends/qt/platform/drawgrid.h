// The draw grid: a frame around equal cells that the owner paints, with a current
// cell, a range selection and mouse presses reported in client coordinates.
#pragma once

#include <QColor>
#include <QRect>
#include <QWidget>
#include <functional>

#include "pictures/grid_geometry.h"
#include "pictures/grid_selection.h"

class QPainter;

namespace platform {

// A cell of the grid; X the column, Y the row. (-1, -1) for a point on no cell.
struct TGridCoord {
    int X = -1;
    int Y = -1;

    friend bool operator==(const TGridCoord&, const TGridCoord&) = default;
};

// The cells from column Left, row Top to column Right, row Bottom, all inclusive.
using TGridRect = pictures::GridRange;

// How a cell is being drawn: inside the selection, and whether it is the current
// cell of a grid that has the keyboard focus. WithLine asks the handler to paint,
// besides the cell, the grid line to its right over the cell's rows (GridLineWidth
// columns in TDrawGrid::GridLineColor), which the grid then leaves out: one blit
// of a picture with the line beside it costs about what the picture alone costs,
// while the line drawn on its own goes row by row. Scale is the device pixels per
// layout pixel of what the grid paints on (a screen scaled to 150 % gives 1.5):
// where it is not 1 the painter paints in device pixels, the cell's rectangle is
// given in them, and WithLine is never set.
struct TGridDrawState {
    bool Selected = false;
    bool Focused = false;
    bool WithLine = false;
    qreal Scale = 1;
};

// The keys and buttons held at a press, and whether the press is the second one
// of a double click.
struct TShiftState {
    Qt::KeyboardModifiers Keys;
    Qt::MouseButtons Buttons;
    bool Double = false;
};

// A grid of ColCount × RowCount cells, all DefaultColWidth × DefaultRowHeight
// pixels, with GridLineWidth pixels of silver line after each column and each row,
// inside a sunken frame of FrameWidth pixels. The client area is the inside of
// the frame; cell rectangles, press positions and MouseToCell use its coordinates.
// On a screen whose device pixel ratio s is not 1 the grid paints in device
// pixels: every cell deviceLength(width, s) × deviceLength(height, s) of them (the
// same size everywhere), its corner on the device pixel nearest to where the
// layout puts it, the lines filling what lies between, the frame in whole device
// pixels. Presses still map to cells by the layout's coordinates.
// The grid never scrolls. Drawing and presses reach the owner through OnDrawCell
// and OnMouseDown; an error they throw ends the event and shows the error box.
// An enabled grid takes the keyboard focus by Tab and by any press inside the
// client area; a press on the frame does nothing. A disabled grid takes no press
// and no focus, and is painted as an enabled one.
// Besides Repaint, the cell-size setters and what the window system needs
// (showing, uncovering), only a change of a cell's marking paints that cell anew:
// the current cell when the focus comes or goes, the cells a move of the current
// cell or the selection touches. A change of the window's activation, of the
// enabled state, the style or the font leaves every pixel as it is, so it paints
// nothing; the owner may rely on cells staying as last painted (a card kept on
// screen until the next Repaint). A new palette paints the whole grid.
class TDrawGrid : public QWidget {
    Q_OBJECT

public:
    static constexpr int FrameWidth = 2;
    // The grid lines' colour, silver.
    static inline const QColor GridLineColor{192, 192, 192};

    // Paints one cell: its column and row, its rectangle in client coordinates,
    // its state, and a painter in client coordinates clipped to the client area
    // (not to the cell). At a Scale other than 1 the rectangle and the painter are
    // in the device pixels of the painting instead, and a picture of w × h layout
    // pixels takes deviceLength(w, Scale) × deviceLength(h, Scale) of them (see
    // devicepixels.h). Called after the cell has been filled. The handler leaves
    // the painter's state (pen, brush, transform, clip, composition mode) as it
    // found it; the grid does not save and restore it for every cell.
    using DrawCellHandler = std::function<void(int col, int row, const QRect& rect, TGridDrawState state,
                                               QPainter& painter)>;
    // Reports a press of any button, x and y in client coordinates.
    using MouseDownHandler = std::function<void(Qt::MouseButton button, TShiftState shift, int x, int y)>;

    explicit TDrawGrid(QWidget* parent = nullptr);

    // The size of what OnDrawCell will paint with opaque pixels from the cell's
    // top-left corner; an empty size for nothing. Must not throw. A cell that it
    // covers is not filled first, since its fill would be painted over anyway. Where
    // it is exactly the cell's size, and no cell's drawing reaches beyond its own
    // cell, the cell is drawn WithLine. Without it every cell is filled and every
    // line drawn by the grid.
    using CellExtentHandler = std::function<QSize(int col, int row)>;

    DrawCellHandler OnDrawCell;
    CellExtentHandler OnCellExtent;
    MouseDownHandler OnMouseDown;
    // What a screen reader reads as the cell's name (see accessibility.h); the
    // owner tells a change through NotifyCellNameChanged.
    std::function<QString(int col, int row)> OnCellName;

    int ColCount() const { return colCount_; }
    int RowCount() const { return rowCount_; }
    // Counts below 1 are taken as 1; the current cell and the selection are
    // moved inside the new bounds.
    void setColCount(int count);
    void setRowCount(int count);

    int DefaultColWidth() const { return colWidth_; }
    int DefaultRowHeight() const { return rowHeight_; }
    int GridLineWidth() const { return lineWidth_; }
    // Each of these marks the whole grid for painting, even when the value stays.
    void setDefaultColWidth(int width);
    void setDefaultRowHeight(int height);
    void setGridLineWidth(int width);

    // The outer size, frame included; the client area is 2 × FrameWidth smaller.
    int Width() const { return width(); }
    int Height() const { return height(); }
    void setWidth(int width);
    void setHeight(int height);

    // The client area in widget coordinates, and conversions between the two.
    QRect clientRect() const;
    static QPoint clientToWidget(QPoint client) { return client + QPoint(FrameWidth, FrameWidth); }
    static QPoint widgetToClient(QPoint widget) { return widget - QPoint(FrameWidth, FrameWidth); }

    // The grid's measures as they are now.
    pictures::GridGeometry Geometry() const;
    // The rectangle of a cell, without its lines, in client coordinates.
    QRect CellRect(int col, int row) const;
    // The cell at a client point: a point on the line right of or below a cell
    // belongs to that cell; (-1, -1) when no column or no row fits.
    TGridCoord MouseToCell(int x, int y) const;

    // The current cell (at start 0, 0) and the selected cells (at start the
    // current cell alone); how presses, drags and keys move them is the core's
    // GridSelection.
    int Col() const { return selection_.current().col; }
    int Row() const { return selection_.current().row; }
    TGridRect Selection() const { return selection_.selection(); }

    // Paints the whole client area, every line and every cell, before returning
    // (when it is visible). The frame, which nothing changes, is left as it is.
    void Repaint();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool event(QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void press(QMouseEvent* event, bool isDouble);
    // Marks for painting the cells whose marking differs from what it was with the
    // selection before and the focus as last marked; notes the focus as marked now.
    void markAnew(const pictures::GridSelection& before);
    void paintCells(QPainter& painter, const QRegion& region);
    // Paints the frame where region (widget coordinates) reaches it, and the cells
    // and lines in region, in device pixels (drawgrid_scaled.cpp).
    void paintScaled(QPainter& painter, const QRegion& region);
    // The sunken frame between outer and inner, its outer ring reaching to middle.
    static void drawFrame(QPainter& painter, const QRect& outer, const QRect& middle, const QRect& inner,
                          const QPalette& colours);
    // A disabled grid looks like an enabled one: always the active colours.
    QPalette frameColours() const;
    void drawFocusRect(QPainter& painter, const QRect& rect) const;

    int colCount_ = 6;
    int rowCount_ = 4;
    int colWidth_ = 64;
    int rowHeight_ = 24;
    int lineWidth_ = 2;
    pictures::GridSelection selection_{colCount_, rowCount_};
    bool focusShown_ = false;  // hasFocus() as the cells were last marked
};

} // namespace platform
