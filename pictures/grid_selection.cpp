// The moves of the grid's current cell and selection, and the cells they mark anew.
#include "pictures/grid_selection.h"

#include <algorithm>

namespace pictures {

// Keeps two opposite corners, current_ and anchor_, on a grid of at least one column and row, and
// works out the selected rectangle and each cell's marking from them on demand. Mouse input
// outside the grid is ignored, while keys and resizing are clamped into it, so both corners stay
// inside. A drag takes effect only between a left press and its release. changedMarking compares
// two such states cell by cell.
GridSelection::GridSelection(int colCount, int rowCount) : colCount_(std::max(colCount, 1)), rowCount_(std::max(rowCount, 1))
{
}

void GridSelection::setSize(int colCount, int rowCount)
{
    colCount_ = std::max(colCount, 1);
    rowCount_ = std::max(rowCount, 1);
    // The new counts must be stored first, because clamp reads them: shrinking from 6 to 4 columns
    // moves a corner in column 5 to column 3.
    current_ = clamp(current_);
    anchor_ = clamp(anchor_);
}

GridRange GridSelection::selection() const
{
    return {std::min(current_.col, anchor_.col), std::min(current_.row, anchor_.row),
            std::max(current_.col, anchor_.col), std::max(current_.row, anchor_.row)};
}

game::Cell GridSelection::clamp(game::Cell cell) const
{
    // std::clamp needs an upper bound no lower than 0, which holds because both counts are at
    // least 1.
    return {std::clamp(cell.col, 0, colCount_ - 1), std::clamp(cell.row, 0, rowCount_ - 1)};
}

bool GridSelection::inside(game::Cell cell) const
{
    return cell.col >= 0 && cell.col < colCount_ && cell.row >= 0 && cell.row < rowCount_;
}

void GridSelection::press(game::Cell cell, GridButton button, bool isDouble, bool shift)
{
    if (button != GridButton::Left || isDouble || !inside(cell))
        return;
    if (!shift)
        current_ = cell;
    // With Shift the mouse moves the anchor and current_ stays, whereas Shift with a key moves
    // current_ and the anchor stays.
    anchor_ = cell;
    dragging_ = true;
}

void GridSelection::drag(game::Cell cell, bool leftHeld)
{
    if (dragging_ && leftHeld && inside(cell))
        anchor_ = cell;
}

void GridSelection::release(GridButton button)
{
    if (button == GridButton::Left)
        dragging_ = false;
}

void GridSelection::key(GridKey key, bool shift, bool ctrl)
{
    game::Cell next = current_;
    switch (key) {
    case GridKey::Up:
        if (!ctrl)
            --next.row;
        break;
    case GridKey::Down:
        if (!ctrl)
            ++next.row;
        break;
    case GridKey::Left:
        if (!ctrl)
            --next.col;
        break;
    case GridKey::Right:
        if (!ctrl)
            ++next.col;
        break;
    // Every row is in view, so a page is all rows.
    case GridKey::PageUp:
        // The row may leave the grid here: from row 2 of 4 it becomes -2, which the clamp below
        // turns into 0.
        next.row = ctrl ? 0 : next.row - rowCount_;
        break;
    case GridKey::PageDown:
        next.row = ctrl ? rowCount_ - 1 : next.row + rowCount_;
        break;
    case GridKey::Home:
        next.col = 0;
        if (ctrl)
            next.row = 0;
        break;
    case GridKey::End:
        next.col = colCount_ - 1;
        if (ctrl)
            next.row = rowCount_ - 1;
        break;
    }
    // Clamping comes before the anchor is copied, so the anchor also stays inside.
    current_ = clamp(next);
    if (!shift)
        anchor_ = current_;
}

CellMarking GridSelection::marking(int col, int row, bool focused) const
{
    const bool isCurrent = col == current_.col && row == current_.row;
    return {selection().contains(col, row) && !(focused && isCurrent), focused && isCurrent};
}

std::vector<game::Cell> changedMarking(const GridSelection& before, bool focusedBefore, const GridSelection& after,
                                       bool focusedAfter)
{
    std::vector<game::Cell> cells;
    for (int row = 0; row < after.rowCount(); ++row)
        for (int col = 0; col < after.colCount(); ++col) {
            // A cell that only the later grid has is compared with an unmarked one, so it is
            // listed only if it is marked now.
            const bool wasInside = col < before.colCount() && row < before.rowCount();
            const CellMarking was = wasInside ? before.marking(col, row, focusedBefore) : CellMarking{};
            if (!(was == after.marking(col, row, focusedAfter)))
                cells.push_back({col, row});
        }
    return cells;
}

} // namespace pictures
