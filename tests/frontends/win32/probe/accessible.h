// The probe's reading of the program through its accessible objects.
#pragma once

#include <windows.h>

#include <string>

// The board's object and its cells (keys board.* and cell.1 to cell.24); with press
// above 0, that cell's default action afterwards (key press).
int accessibleBoard(HWND board, LONG press);
// A control's object, under the key.
int accessibleField(HWND field, const std::string& key);
