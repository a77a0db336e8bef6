// The page's functions that the program calls: every call from C++ into JavaScript,
// implemented in js/library_paarfix.js. Texts are UTF-8 and null-terminated.
#pragma once

#include <cstddef>
#include <cstdint>

extern "C" {

// Waits, without blocking the page, for the next event of the page's queue and
// writes it as six integers: kind, then five arguments (see platform/message_loop.h).
// One of the two functions the program may wait in.
void paarfix_next_event(int* event);

// Reads the file at url on the site, up to limit bytes. On success gives 1, with the
// bytes in a buffer from malloc at *data (the caller frees it) and their count at
// *size; gives 0 when the file cannot be had (no such file, not a file, no network
// and nothing stored), 2 when its content broke off. The other function the program
// may wait in.
int paarfix_read_file(const char* url, std::size_t limit, std::uint8_t** data, std::size_t* size);

// The reveal timer's system timer: ticks every ms milliseconds, each tick an event
// carrying generation, until stopped.
void paarfix_timer_start(int generation, int ms);
void paarfix_timer_stop();

// Builds a window of the page, hidden, from the description the site's build wrote
// for it (ui/window_layouts.h), or removes it.
void paarfix_create_window(const char* name);
void paarfix_destroy_window(const char* name);
// Shows the main window, centred at its first showing.
void paarfix_show_main_window();
// Shows a help window modally; its closing comes back as an Answer event for box.
void paarfix_show_modal_window(const char* name, int box);
// Shows a message box (JSON: kind, caption, text, buttons, escape and close answers);
// the answer comes back as an Answer event for box.
void paarfix_show_box(int box, const char* description);

// The board's pixels: RGBA rows of width × height device pixels, drawn at scale device
// pixels a layout pixel, of which the rectangle x, y, w, h has changed. The page puts
// them on the board's canvas before returning, resizing the canvas first when its
// size differs.
void paarfix_put_board(const std::uint8_t* rgba, int width, int height, int x, int y, int w, int h,
                       double scale);
// The screen's device pixels per layout pixel of the board, as the page shows it now.
double paarfix_board_scale();
void paarfix_set_board_enabled(int enabled);
void paarfix_set_board_hand_cursor();
// The board's cells to assistive technology: the cell's name (what it shows) and its
// place, each time the name changes; and the current cell.
void paarfix_set_cell(int col, int row, const char* name, const char* place);
void paarfix_set_current_cell(int col, int row);

// The main window's menu entries by name, its status fields and its outer width.
void paarfix_set_entry_enabled(const char* name, int enabled);
void paarfix_check_entry(const char* name);
void paarfix_set_status_fields(const char* versuche, const char* fehler, const char* treffer);
void paarfix_set_outer_width(int width);
// Says text once, politely, to assistive technology (the counters after a turn).
void paarfix_announce(const char* text);

// The program has ended: the page says so and offers to start it again.
void paarfix_program_ended();

} // extern "C"
