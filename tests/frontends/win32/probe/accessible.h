// The probe's reading of the program through its accessible objects.
#pragma once

#include <windows.h>

#include <string>

// The board's object and its cells (keys board.* and cell.1 to cell.24).
int accessibleBoard(HWND board);
// A control's object, under the key.
int accessibleField(HWND field, const std::string& key);
// Presses the cell (child id) by its default action; once the cell is named anew,
// every cell's name (cell.N.name).
int accessiblePress(HWND board, LONG id);
