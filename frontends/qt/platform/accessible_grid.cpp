// The draw grid to screen readers: a table of ColCount × RowCount cells, each named
// by the grid's owner, placed by row and column, the current cell focused, and a
// press action that presses the cell's centre as the mouse does.
#include "accessible_parts.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>
#include <map>
#include <utility>

#include "draw_grid.h"
#include "program/board_names.h"

namespace platform {

namespace {

// Cells are numbered row by row from 0. With 5 columns, column 2 of row 3 is 3 * 5 + 2 = 17, and
// GridTable::child(17) gets back row 17 / 5 = 3 and column 17 % 5 = 2. The two must stay inverse,
// because the notifications below name a cell by this number alone.
int indexOf(const TDrawGrid& grid, int col, int row) { return row * grid.ColCount() + col; }

// A left press and release at the centre of the cell, sent to the grid as the mouse
// sends them: the grid moves its current cell and tells its owner of the press. A
// disabled grid and one behind a modal window take none, as with the mouse.
void pressCell(TDrawGrid& grid, int col, int row)
{
    // sendEvent hands the event straight to the grid, past the blocking that real input meets
    // while a modal window is open, so that is tested here. A grid inside the modal window itself
    // still takes the press.
    if (QWidget* modal = QApplication::activeModalWidget(); modal && modal != grid.window())
        return;
    // CellRect() counts from the client area's corner, inside the frame, while mouse events carry
    // widget coordinates; TDrawGrid::press() subtracts the frame again.
    const QPointF at = TDrawGrid::clientToWidget(grid.CellRect(col, row).center());
    const QPointF global = grid.mapToGlobal(at);
    QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&grid, &press);
    // The release ends the press in the grid's selection, which would otherwise still count the
    // button as held. Its buttons are empty because the left one is no longer down.
    QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&grid, &release);
}

// Holds only the grid and a place in it and reads everything else from the grid when asked, so it
// needs no update when the grid changes. It has no QObject of its own; GridTable makes it,
// registers it and deletes it.
class GridCell : public QAccessibleInterface, public QAccessibleTableCellInterface, public QAccessibleActionInterface {
public:
    GridCell(TDrawGrid* grid, int col, int row) : grid_(grid), col_(col), row_(row) {}

    // False once the grid is destroyed, as the QPointer is then null, and while the grid has too
    // few columns or rows for this place. The object outlives a shrinking of the grid and is valid
    // again if the grid grows back.
    bool isValid() const override { return grid_ && col_ < grid_->ColCount() && row_ < grid_->RowCount(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return grid_ ? grid_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    // Qt keeps one interface per object, so this gives the same table each time;
    // GridTable::indexOfChild() compares that pointer with itself.
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(grid_.data()); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }

    QString text(QAccessible::Text t) const override
    {
        if (!isValid())
            return {};
        switch (t) {
        case QAccessible::Name:
            // An owner that has set no handler leaves the cell without a name.
            return grid_->OnCellName ? grid_->OnCellName(col_, row_) : QString();
        case QAccessible::Description:
            return QString::fromStdString(program::CellPlace(col_, row_));
        default:
            return {};
        }
    }
    void setText(QAccessible::Text, const QString&) override {}

    QRect rect() const override
    {
        if (!isValid())
            return {};
        const QRect cell = grid_->CellRect(col_, row_);
        // Screen coordinates, the opposite way to GridTable::childAt().
        return QRect(grid_->mapToGlobal(TDrawGrid::clientToWidget(cell.topLeft())), cell.size());
    }
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        // Must come before the rest: isCurrent() and the lines below use grid_ without a test of
        // their own.
        if (!isValid()) {
            s.invalid = true;
            return s;
        }
        s.focusable = true;
        s.selectable = true;
        // The current cell stays active when the focus is elsewhere, but is focused only while the
        // grid has the keyboard.
        s.focused = grid_->hasFocus() && isCurrent();
        s.active = isCurrent();
        s.selected = isSelected();
        s.disabled = !grid_->isEnabled();
        s.invisible = !grid_->isVisible();
        return s;
    }

    void* interface_cast(QAccessible::InterfaceType t) override
    {
        // The casts matter: each base lies at its own address within the object, and the caller
        // takes the void pointer for exactly the interface it asked for.
        if (t == QAccessible::TableCellInterface)
            return static_cast<QAccessibleTableCellInterface*>(this);
        if (t == QAccessible::ActionInterface)
            return static_cast<QAccessibleActionInterface*>(this);
        return nullptr;
    }

    // The cell in the table.
    bool isSelected() const override { return isValid() && grid_->Selection().contains(col_, row_); }
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return col_; }
    int rowIndex() const override { return row_; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return parent(); }

    // The press, after the screen reader's request has been answered: a press may
    // open a modal box, which must not hold the request up.
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& name) override
    {
        if (name != pressAction() || !isValid())
            return;
        // The grid as context drops the call if the grid is destroyed first. The place is captured
        // by value, not through this, since the cell's interface may be gone by then.
        QTimer::singleShot(0, grid_.data(), [grid = grid_, col = col_, row = row_] {
            if (grid)
                pressCell(*grid, col, row);
        });
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    // Needs a live grid: state() asks only after isValid().
    bool isCurrent() const { return grid_->Col() == col_ && grid_->Row() == row_; }

    QPointer<TDrawGrid> grid_;
    int col_;
    int row_;
};

// The table's children are the cells, not child widgets. They come into being in cellAt(), through
// which child(), childAt(), focusChild() and selectedCells() all pass.
class GridTable : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit GridTable(TDrawGrid* grid) : QAccessibleWidget(grid, QAccessible::Table) {}
    ~GridTable() override
    {
        // The cells have no QObject whose end would take them out of Qt's cache, so they would
        // stay there without this.
        for (const auto& [index, id] : cells_)
            QAccessible::deleteAccessibleInterface(id);
    }

    int childCount() const override { return grid()->ColCount() * grid()->RowCount(); }
    QAccessibleInterface* child(int index) const override
    {
        // An index that passes also proves that ColCount() is not 0, so the division below holds.
        if (index < 0 || index >= childCount())
            return nullptr;
        return cellAt(index / grid()->ColCount(), index % grid()->ColCount());
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        if (!child || child->role() != QAccessible::Cell)
            return -1;
        // tableCellInterface() is not const, though nothing is changed through it. A cell of
        // another grid has the same role and is told apart by its table.
        auto* cell = const_cast<QAccessibleInterface*>(child)->tableCellInterface();
        if (!cell || cell->table() != this)
            return -1;
        return indexOf(*grid(), cell->columnIndex(), cell->rowIndex());
    }
    QAccessibleInterface* childAt(int x, int y) const override
    {
        const QPoint client = TDrawGrid::widgetToClient(grid()->mapFromGlobal(QPoint(x, y)));
        // The grid's coordinates are column first (X), cellAt() takes the row first, hence the
        // swapped order below. The client rectangle is in widget coordinates, so it is tested with
        // the point before the frame is taken off; a point on the frame gives no cell.
        const TGridCoord cell = grid()->MouseToCell(client.x(), client.y());
        return cell.X < 0 || !grid()->clientRect().contains(grid()->mapFromGlobal(QPoint(x, y)))
                   ? nullptr
                   : cellAt(cell.Y, cell.X);
    }
    QAccessibleInterface* focusChild() const override
    {
        return grid()->hasFocus() ? cellAt(grid()->Row(), grid()->Col()) : nullptr;
    }
    void* interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::TableInterface)
            return static_cast<QAccessibleTableInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }
    // The grid itself has no action: only its cells are pressed.
    QStringList actionNames() const override { return {}; }

    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override
    {
        // Also hides cells kept from a time when the grid was larger: they stay in the map, but
        // are not handed out.
        if (row < 0 || column < 0 || row >= grid()->RowCount() || column >= grid()->ColCount())
            return nullptr;
        const auto place = std::pair(column, row);
        if (const auto found = cells_.find(place); found != cells_.end())
            return QAccessible::accessibleInterface(found->second);
        auto* cell = new GridCell(grid(), column, row);
        // Registering gives the cell its id and puts it in Qt's cache; the map keeps only the id,
        // and the destructor deletes by it.
        cells_[place] = QAccessible::registerAccessibleInterface(cell);
        return cell;
    }
    int selectedCellCount() const override { return int(selectedCells().size()); }
    QList<QAccessibleInterface*> selectedCells() const override
    {
        QList<QAccessibleInterface*> out;
        const TGridRect s = grid()->Selection();
        // Bottom and Right belong to the selection: Left 1, Right 3 and Top = Bottom = 2 give
        // three cells.
        for (int row = s.Top; row <= s.Bottom; ++row)
            for (int col = s.Left; col <= s.Right; ++col)
                out.append(cellAt(row, col));
        return out;
    }
    // Counted from 1 for the listener: column 0 is "Spalte 1".
    QString columnDescription(int column) const override { return QStringLiteral("Spalte %1").arg(column + 1); }
    QString rowDescription(int row) const override { return QStringLiteral("Zeile %1").arg(row + 1); }
    // Selection is told by cells only, even where it covers a whole row or column.
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    int columnCount() const override { return grid()->ColCount(); }
    int rowCount() const override { return grid()->RowCount(); }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    // The selection follows the mouse and the keys only.
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

private:
    // The cast rests on the constructor, which accepts nothing but a TDrawGrid.
    TDrawGrid* grid() const { return static_cast<TDrawGrid*>(widget()); }

    // Each cell's interface by column and row, made at the first question and kept:
    // a screen reader knows a cell by its interface's id.
    mutable std::map<std::pair<int, int>, QAccessible::Id> cells_;
};

} // namespace

QAccessibleInterface* NewGridAccessible(TDrawGrid* grid) { return new GridTable(grid); }

void NotifyCellNameChanged(TDrawGrid& grid, int col, int row)
{
    if (!QAccessible::isActive())
        return;
    QAccessibleEvent event(&grid, QAccessible::NameChanged);
    // Qt finds the cell by passing this index to the table's child().
    event.setChild(indexOf(grid, col, row));
    QAccessible::updateAccessibility(&event);
}

void NotifyCurrentCell(TDrawGrid& grid)
{
    if (!QAccessible::isActive())
        return;
    // The focus event Qt sends for the widget comes after its focus-in handler.
    QTimer::singleShot(0, &grid, [&grid] {
        // Focus and current cell are read when the timer fires, so several moves in one go report
        // the last cell, and a grid that has lost the focus meanwhile reports nothing.
        if (!grid.hasFocus())
            return;
        QAccessibleEvent event(&grid, QAccessible::Focus);
        event.setChild(indexOf(grid, grid.Col(), grid.Row()));
        QAccessible::updateAccessibility(&event);
    });
}

} // namespace platform
