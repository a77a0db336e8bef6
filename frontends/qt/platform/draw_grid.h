// The draw grid: a frame around the board's cells, painted by the core's board
// painter, with a current cell, a range selection and mouse presses reported in
// client coordinates.
#pragma once

#include <QColor>
#include <QRect>
#include <QWidget>
#include <functional>
#include <vector>

#include "board_canvas.h"
#include "pictures/board_painter.h"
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
// The cells show what the pictures given to setPictures answer, painted by
// pictures::PaintBoard (its order, what it leaves out, the twice-size pictures);
// on a screen whose device pixel ratio is not 1 in device pixels, by the core's
// rounding (pictures::DeviceScale) from the device pixel nearest the client area's
// corner, the frame in whole device pixels too. Presses still map to cells by the
// layout's coordinates.
// The grid never scrolls. An error that painting a cell or a press handler throws
// ends the event and shows the error box.
// An enabled grid takes the keyboard focus by Tab and by any press inside the
// client area; a press on the frame does nothing. A disabled grid takes no press
// and no focus, and is painted as an enabled one.
// Besides Repaint, the cell-size setters and what the window system needs
// (showing, uncovering), only a change of a cell's marking paints that cell anew
// (the rectangle pictures::MarkRect gives): the current cell when the focus comes
// or goes, the cells a move of the current cell or the selection touches. Such a
// painting changes the marked cells' own device pixels and no other, also where
// Qt's rounded region reaches into their neighbours. A change
// of the window's activation, of the enabled state, the style or the font leaves
// every pixel as it is, so it paints nothing; the owner may rely on cells staying
// as last painted (a card kept on screen until the next Repaint). A new palette
// paints the whole grid.
class TDrawGrid : public QWidget {
    Q_OBJECT

public:
    static constexpr int FrameWidth = pictures::GridFrameWidth;
    // The grid lines' colour, silver.
    static inline const QColor GridLineColor = TBoardCanvas::LineColour;

    // Reports a press of any button, x and y in client coordinates.
    using MouseDownHandler = std::function<void(Qt::MouseButton button, TShiftState shift, int x, int y)>;

    explicit TDrawGrid(QWidget* parent = nullptr);

    // What the cells show, asked at each painting; it must outlive the grid or be
    // taken back with nullptr. None: every cell shows its fill.
    void setPictures(const pictures::BoardPictures* pictures) { pictures_ = pictures; }
    // Where the painter notes what each cell it paints shows (BoardScene::shown);
    // it must outlive the grid or be taken back with nullptr.
    void setShown(pictures::ShownBoard* shown) { shown_ = shown; }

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
    // The sunken frame between outer and inner, its outer ring reaching to middle.
    static void drawFrame(QPainter& painter, const QRect& outer, const QRect& middle, const QRect& inner,
                          const QPalette& colours);
    // A disabled grid looks like an enabled one: always the active colours.
    QPalette frameColours() const;

    int colCount_ = 6;
    int rowCount_ = 4;
    int colWidth_ = 64;
    int rowHeight_ = 24;
    int lineWidth_ = 2;
    pictures::GridSelection selection_{colCount_, rowCount_};
    bool focusShown_ = false;  // hasFocus() as the cells were last marked
    // The cells marked for painting since they were last painted, each with the
    // rectangle marked for it in widget coordinates.
    struct Mark {
        game::Cell cell;
        QRect rect;
    };
    std::vector<Mark> marks_;
    const pictures::BoardPictures* pictures_ = nullptr;
    pictures::ShownBoard* shown_ = nullptr;
    TSlotImages images_;  // the slots' pictures as drawn last
};

} // namespace platform
