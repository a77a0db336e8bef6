// The board to screen readers on Windows: the IAccessible that Tisch answers
// WM_GETOBJECT with, a table of its cells as simple elements (child ids 1..24, row by
// row), each named as its last drawing shows it and placed by row and column, the
// current cell focused, and a default action that presses the cell's centre as the
// mouse does. OLEACC, OLE32 and OLEAUT32 are loaded at the first question, so that the
// program imports only the four system DLLs of its start.
#pragma once

#include <windows.h>

#include <string>

#include "game/game_view.h"

namespace view {

// What the accessible object asks of the board.
class AccessibleBoard {
public:
    virtual ~AccessibleBoard() = default;
    virtual HWND boardWindow() const = 0;
    virtual int colCount() const = 0;
    virtual int rowCount() const = 0;
    // The cell's name as last drawn, in UTF-8.
    virtual std::string cellName(int col, int row) const = 0;
    // The cell's device pixels in client coordinates.
    virtual RECT cellBounds(int col, int row) const = 0;
    virtual game::Cell currentCell() const = 0;
    virtual bool focused() const = 0;
};

class AccessibleObject;

// The board's accessible object, made at the first WM_GETOBJECT. A screen reader may
// hold it longer than the board lives: once the board is gone it answers that it is.
class BoardViewAccessible {
public:
    explicit BoardViewAccessible(AccessibleBoard& board) : board_(board) {}
    ~BoardViewAccessible();
    BoardViewAccessible(const BoardViewAccessible&) = delete;
    BoardViewAccessible& operator=(const BoardViewAccessible&) = delete;

    // WM_GETOBJECT's answer for the client area; 0 for any other object, or where
    // the system libraries cannot be had (the window's default answer then).
    LRESULT answer(WPARAM wParam, LPARAM lParam);

    // The cell was drawn with another name than before.
    void nameChanged(int col, int row) const;
    // The current cell moved, or the board took the focus.
    void focusMoved() const;

private:
    AccessibleBoard& board_;
    AccessibleObject* object_ = nullptr;
};

} // namespace view
