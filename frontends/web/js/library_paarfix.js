// The program's calls into the page (declared in platform/bridge.h): each hands its
// arguments to the page's object PaarfixPage (site/js/page.js), turning pointers
// into strings and byte views. The two waiting calls suspend the program through
// Asyncify while the page goes on.
mergeInto(LibraryManager.library, {
  paarfix_next_event: function (event) {
    return Asyncify.handleAsync(async () => {
      const next = await PaarfixPage.nextEvent();
      for (let i = 0; i < 6; i++) HEAP32[(event >> 2) + i] = next[i] | 0;
    });
  },

  // A file that is already at hand is handed over at once, without suspending the
  // program; only a call that starts afresh may do so (while Asyncify rewinds, the
  // call must take the same way it took before it suspended).
  paarfix_read_file__deps: ['malloc'],
  paarfix_read_file: function (url, limit, data, size) {
    const hand = (bytes) => {
      if (!(bytes instanceof Uint8Array)) return bytes === PaarfixPage.BrokenOff ? 2 : 0;
      const at = _malloc(Math.max(bytes.length, 1));
      HEAPU8.set(bytes, at);
      HEAPU32[data >> 2] = at;
      HEAPU32[size >> 2] = bytes.length;
      return 1;
    };
    if (Asyncify.state === Asyncify.State.Normal) {
      const ready = PaarfixPage.readReady(UTF8ToString(url), limit >>> 0);
      if (ready !== undefined) return hand(ready);
    }
    return Asyncify.handleAsync(async () => hand(await PaarfixPage.readFile(UTF8ToString(url), limit >>> 0)));
  },

  paarfix_timer_start: function (generation, ms) {
    PaarfixPage.timerStart(generation, ms);
  },
  paarfix_timer_stop: function () {
    PaarfixPage.timerStop();
  },

  paarfix_create_window: function (name) {
    PaarfixPage.createWindow(UTF8ToString(name));
  },
  paarfix_destroy_window: function (name) {
    PaarfixPage.destroyWindow(UTF8ToString(name));
  },
  paarfix_show_main_window: function () {
    PaarfixPage.showMainWindow();
  },
  paarfix_show_modal_window: function (name, box) {
    PaarfixPage.showModalWindow(UTF8ToString(name), box);
  },
  paarfix_show_box: function (box, description) {
    PaarfixPage.showBox(box, JSON.parse(UTF8ToString(description)));
  },

  paarfix_put_board: function (rgba, width, height, x, y, w, h, scale) {
    const pixels = new Uint8ClampedArray(HEAPU8.buffer, rgba, width * height * 4);
    PaarfixPage.putBoard(pixels, width, height, x, y, w, h, scale);
  },
  paarfix_board_scale: function () {
    return PaarfixPage.boardScale();
  },
  paarfix_set_board_enabled: function (enabled) {
    PaarfixPage.setBoardEnabled(enabled !== 0);
  },
  paarfix_set_board_hand_cursor: function () {
    PaarfixPage.setBoardHandCursor();
  },

  paarfix_set_cell: function (col, row, name, place) {
    PaarfixPage.setCell(col, row, UTF8ToString(name), UTF8ToString(place));
  },
  paarfix_set_current_cell: function (col, row) {
    PaarfixPage.setCurrentCell(col, row);
  },

  paarfix_set_entry_enabled: function (name, enabled) {
    PaarfixPage.setEntryEnabled(UTF8ToString(name), enabled !== 0);
  },
  paarfix_check_entry: function (name) {
    PaarfixPage.checkEntry(UTF8ToString(name));
  },
  paarfix_set_status_fields: function (versuche, fehler, treffer) {
    PaarfixPage.setStatusFields(UTF8ToString(versuche), UTF8ToString(fehler), UTF8ToString(treffer));
  },
  paarfix_set_outer_width: function (width) {
    PaarfixPage.setOuterWidth(width);
  },

  paarfix_announce: function (text) {
    PaarfixPage.announce(UTF8ToString(text));
  },

  paarfix_program_ended: function () {
    PaarfixPage.programEnded();
  },
});
