// The grid's current cell and selection: moves by key, press and drag, the marking of
// each cell, and the cells a change marks anew.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pictures/grid_selection.h"

using namespace pictures;
using game::Cell;

namespace {

// Drives a GridSelection through presses, drags, keys and size changes and compares the state it
// reaches, written as text by show, with the expected text. Except for the drag test, which starts
// on a new grid, the tests set up their grids with at, so they rest on a plain and a Shift press
// working. The selection is the rectangle between the current cell and the anchor, with its edges
// sorted whichever of the two lies further left or up. The last two tests turn to what is drawn:
// the marking of one cell, and the cells whose marking differs between two states.
std::string show(const GridSelection& s)
{
    const GridRange r = s.selection();
    return "current " + std::to_string(s.current().col) + "," + std::to_string(s.current().row) + " selection "
           + std::to_string(r.Left) + "," + std::to_string(r.Top) + ".." + std::to_string(r.Right) + ","
           + std::to_string(r.Bottom);
}

// A grid of 6 × 4 cells with the current cell at current and the anchor at anchor:
// a press makes current the current cell, one with Shift moves the anchor.
GridSelection at(Cell current, Cell anchor)
{
    GridSelection s;
    // The plain press has to come first: it puts the current cell and the anchor on the same cell,
    // so after the Shift press it would take the anchor along.
    s.press(current, GridButton::Left, false, false);
    s.press(anchor, GridButton::Left, false, true);
    // Both presses start a drag; without the release the grid would be handed over still dragging.
    s.release(GridButton::Left);
    return s;
}

} // namespace

// Each case starts from a grid of its own and sends one key. The columns run 0 to 5 and the rows 0
// to 3, and a move past an edge stays on the edge cell. With Shift the current cell moves and the
// anchor stays: from current 2,1 and anchor 4,3, Shift+Ctrl+End goes to 5,3, and the anchor, now
// left of it, gives 4,3..5,3.
TEST(GridSelection, KeysMoveTheCurrentCellInsideTheGridAndShiftStretchesFromTheAnchor)
{
    const struct {
        Cell current, anchor;
        GridKey key;
        bool shift, ctrl;
        const char* expected;
    } cases[] = {
        {{2, 1}, {2, 1}, GridKey::Right, false, false, "current 3,1 selection 3,1..3,1"},
        {{2, 1}, {2, 1}, GridKey::Down, false, false, "current 2,2 selection 2,2..2,2"},
        {{0, 0}, {0, 0}, GridKey::Up, false, false, "current 0,0 selection 0,0..0,0"},
        {{0, 0}, {0, 0}, GridKey::Left, false, false, "current 0,0 selection 0,0..0,0"},
        {{5, 3}, {5, 3}, GridKey::Right, false, false, "current 5,3 selection 5,3..5,3"},
        {{5, 3}, {5, 3}, GridKey::Down, false, false, "current 5,3 selection 5,3..5,3"},
        // Ctrl holds an arrow's move back, yet without Shift the selection still
        // becomes the current cell alone.
        {{2, 1}, {4, 3}, GridKey::Left, false, true, "current 2,1 selection 2,1..2,1"},
        {{2, 1}, {4, 3}, GridKey::Up, true, true, "current 2,1 selection 2,1..4,3"},
        // A page is every row.
        {{3, 2}, {3, 2}, GridKey::PageUp, false, false, "current 3,0 selection 3,0..3,0"},
        {{3, 1}, {3, 1}, GridKey::PageDown, false, false, "current 3,3 selection 3,3..3,3"},
        {{3, 2}, {3, 2}, GridKey::PageUp, false, true, "current 3,0 selection 3,0..3,0"},
        {{3, 1}, {3, 1}, GridKey::PageDown, false, true, "current 3,3 selection 3,3..3,3"},
        {{3, 2}, {3, 2}, GridKey::Home, false, false, "current 0,2 selection 0,2..0,2"},
        {{3, 2}, {3, 2}, GridKey::End, false, false, "current 5,2 selection 5,2..5,2"},
        {{3, 2}, {3, 2}, GridKey::Home, false, true, "current 0,0 selection 0,0..0,0"},
        {{3, 2}, {3, 2}, GridKey::End, false, true, "current 5,3 selection 5,3..5,3"},
        // Shift: the anchor stays where it was.
        {{2, 1}, {2, 1}, GridKey::Right, true, false, "current 3,1 selection 2,1..3,1"},
        {{2, 1}, {4, 3}, GridKey::Left, true, false, "current 1,1 selection 1,1..4,3"},
        {{2, 1}, {4, 3}, GridKey::End, true, true, "current 5,3 selection 4,3..5,3"},
        {{2, 1}, {4, 3}, GridKey::PageUp, true, false, "current 2,0 selection 2,0..4,3"},
        {{0, 2}, {3, 2}, GridKey::Left, true, false, "current 0,2 selection 0,2..3,2"},
    };
    for (const auto& c : cases) {
        GridSelection s = at(c.current, c.anchor);
        // Checks the starting state first, so that a fault in the setup is not taken for a fault
        // of the key.
        ASSERT_EQ(s.current(), c.current);
        ASSERT_EQ(s.anchor(), c.anchor);
        s.key(c.key, c.shift, c.ctrl);
        EXPECT_EQ(show(s), c.expected) << "from " << c.current.col << "," << c.current.row << " key "
                                       << int(c.key) << (c.shift ? " shift" : "") << (c.ctrl ? " ctrl" : "");
    }
}

// One grid goes through the steps in order, so a step added or moved changes what the later ones
// expect. A drag moves the anchor while the current cell stays: from 2,1 a drag to 1,0 selects
// 1,0..2,1. Cells outside the grid, such as -1,-1 and 6,0, change nothing, and a press there
// starts no drag.
TEST(GridSelection, OnlyALeftPressMovesTheCurrentCellAndADragStretchesTheSelectionUntilRelease)
{
    // Each step acts on the grid the steps before left; the expected text is after it.
    enum Action { Press, ShiftPress, DoublePress, RightPress, MiddlePress, Drag, DragUnheld, Release, RightRelease };
    const struct {
        Action action;
        // Left at its default for the releases, which take no cell.
        Cell cell;
        const char* expected;
        // Whether a drag is under way after the step; it can stay true while the selection stands
        // still, as after a drag with the button not held.
        bool dragging;
    } steps[] = {
        {Press, {2, 1}, "current 2,1 selection 2,1..2,1", true},
        {Drag, {4, 3}, "current 2,1 selection 2,1..4,3", true},
        {Drag, {1, 0}, "current 2,1 selection 1,0..2,1", true},
        {Drag, {-1, -1}, "current 2,1 selection 1,0..2,1", true},
        {Drag, {6, 0}, "current 2,1 selection 1,0..2,1", true},
        {DragUnheld, {5, 3}, "current 2,1 selection 1,0..2,1", true},
        {RightRelease, {}, "current 2,1 selection 1,0..2,1", true},
        {Release, {}, "current 2,1 selection 1,0..2,1", false},
        {Drag, {5, 3}, "current 2,1 selection 1,0..2,1", false},
        {RightPress, {5, 3}, "current 2,1 selection 1,0..2,1", false},
        {MiddlePress, {5, 3}, "current 2,1 selection 1,0..2,1", false},
        {DoublePress, {5, 3}, "current 2,1 selection 1,0..2,1", false},
        {Press, {-1, -1}, "current 2,1 selection 1,0..2,1", false},
        {ShiftPress, {4, 2}, "current 2,1 selection 2,1..4,2", true},
        {Drag, {0, 3}, "current 2,1 selection 0,1..2,3", true},
        {Press, {5, 0}, "current 5,0 selection 5,0..5,0", true},
    };
    GridSelection s;
    int n = 0;
    for (const auto& step : steps) {
        switch (step.action) {
        case Press:
            s.press(step.cell, GridButton::Left, false, false);
            break;
        case ShiftPress:
            s.press(step.cell, GridButton::Left, false, true);
            break;
        case DoublePress:
            // The third argument marks the double press: it neither moves the current cell nor
            // starts a drag.
            s.press(step.cell, GridButton::Left, true, false);
            break;
        case RightPress:
            s.press(step.cell, GridButton::Right, false, false);
            break;
        case MiddlePress:
            s.press(step.cell, GridButton::Middle, false, false);
            break;
        case Drag:
            s.drag(step.cell, true);
            break;
        case DragUnheld:
            // The same call as Drag but for the flag that the button is held. Without it the cell
            // is ignored, yet the drag is not ended; that takes the release of the left button.
            s.drag(step.cell, false);
            break;
        case Release:
            s.release(GridButton::Left);
            break;
        case RightRelease:
            s.release(GridButton::Right);
            break;
        }
        EXPECT_EQ(show(s), step.expected) << "step " << n;
        EXPECT_EQ(s.dragging(), step.dragging) << "step " << n;
        // Counts the steps for the messages, as several steps expect the same text.
        ++n;
    }
}

TEST(GridSelection, ASmallerGridTakesTheCurrentCellAndTheAnchorInside)
{
    GridSelection s = at({5, 3}, {2, 1});
    // Three columns and two rows end at 2,1, so the current cell 5,3 is drawn in to 2,1, where the
    // anchor already lies.
    s.setSize(3, 2);
    EXPECT_EQ(show(s), "current 2,1 selection 2,1..2,1");
    // Zero and negative sizes count as 1, so cell 0,0 is there for the current cell and the
    // anchor.
    s.setSize(0, -4);
    EXPECT_EQ(s.colCount(), 1);
    EXPECT_EQ(s.rowCount(), 1);
    EXPECT_EQ(show(s), "current 0,0 selection 0,0..0,0");
}

// The first value of a CellMarking is the highlight, the second the focus rectangle. The selection
// is 2,1..3,2: the focus changes the marking of the current cell 2,1, while 3,2 keeps its
// highlight. The cells 4,2 and 1,1 lie just outside and have neither.
TEST(GridSelection, TheCurrentCellOfAFocusedGridHasTheFocusRectangleInsteadOfTheHighlight)
{
    const GridSelection s = at({2, 1}, {3, 2});
    EXPECT_EQ(s.marking(2, 1, false), (CellMarking{true, false}));
    EXPECT_EQ(s.marking(2, 1, true), (CellMarking{false, true}));
    EXPECT_EQ(s.marking(3, 2, true), (CellMarking{true, false}));
    EXPECT_EQ(s.marking(4, 2, true), (CellMarking{}));
    EXPECT_EQ(s.marking(1, 1, false), (CellMarking{}));
}

TEST(GridSelection, AChangeMarksAnewTheCellsWhoseMarkingDiffersAndNoOther)
{
    const struct {
        const char* what;
        Cell current, anchor;
        bool focused;
        Cell nextCurrent, nextAnchor;
        bool nextFocused;
        // The order counts, since whole vectors are compared: row by row from the top, and from
        // left to right within a row. A stretch from 1,1 to 2,2 thus gives 2,1, then 1,2 and 2,2.
        std::vector<Cell> expected;
    } cases[] = {
        {"a focused move: the old and the new current cell", {1, 1}, {1, 1}, true, {2, 1}, {2, 1}, true,
         {{1, 1}, {2, 1}}},
        {"an unfocused move: the highlight goes with it", {1, 1}, {1, 1}, false, {2, 1}, {2, 1}, false,
         {{1, 1}, {2, 1}}},
        {"the focus comes: the current cell alone", {3, 2}, {4, 3}, false, {3, 2}, {4, 3}, true, {{3, 2}}},
        {"the focus goes: the current cell alone", {3, 2}, {3, 2}, true, {3, 2}, {3, 2}, false, {{3, 2}}},
        {"no change", {3, 2}, {4, 3}, true, {3, 2}, {4, 3}, true, {}},
        {"a stretch: the cells it takes in", {1, 1}, {1, 1}, true, {1, 1}, {2, 2}, true, {{2, 1}, {1, 2}, {2, 2}}},
        {"a shrink: the cells it leaves", {1, 1}, {3, 2}, true, {1, 1}, {2, 1}, true,
         {{3, 1}, {1, 2}, {2, 2}, {3, 2}}},
        // The current cell moves inside the selection: focused, its highlight and
        // focus rectangle change places; unfocused, nothing shows a difference.
        {"focused, the current cell inside the selection", {1, 1}, {2, 1}, true, {2, 1}, {1, 1}, true,
         {{1, 1}, {2, 1}}},
        {"unfocused, the current cell inside the selection", {1, 1}, {2, 1}, false, {2, 1}, {1, 1}, false, {}},
    };
    for (const auto& c : cases) {
        // Two separate grids stand for before and after, so the result depends on the two states
        // and the two focus flags, not on the input that led from one to the other.
        const GridSelection before = at(c.current, c.anchor);
        const GridSelection after = at(c.nextCurrent, c.nextAnchor);
        EXPECT_EQ(changedMarking(before, c.focused, after, c.nextFocused), c.expected) << c.what;
    }
}
