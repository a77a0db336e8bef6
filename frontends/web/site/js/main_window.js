// The main window "Paarfix" on the page: its menu bar, the board's canvas with the
// mouse, touch, keyboard and focus it reports, the board's cells to assistive
// technology, and the three status fields with the announcement of their counts.
'use strict';

// The menu bar's height as page.css draws it.
const MenuBarHeight = 19;

const MainWindow = {
  win: null,
  menu: null,
  canvas: null,
  context: null,
  fields: [],
  boardEnabled: false,
  handCursor: false,
  dragging: false,

  create(layout) {
    this.win = new PageWindow('Paarfix', layout, () => EventQueue.post(EventKind.CloseRequest));
    // The main window is no dialog: a region named by its caption.
    this.win.element.setAttribute('role', 'region');
    this.win.onMove = () => this.alignCanvas();
    Desktop.fitted = this.win;
    this.menu = new MenuBar(this.win.frame, layout.menu,
      (command, set) => EventQueue.post(EventKind.Command, command, set));
    this.win.frame.insertBefore(this.menu.bar, this.win.client);
    this.win.height += MenuBarHeight;

    const [left, top, width, height] = layout.board;
    const canvas = element('canvas', 'board', this.win.client);
    canvas.id = 'Tisch';
    canvas.width = width;
    canvas.height = height;
    canvas.style.left = `${left}px`;
    canvas.style.top = `${top}px`;
    canvas.tabIndex = -1;
    canvas.setAttribute('aria-label', 'Tisch');
    this.canvas = canvas;
    this.makeCells(canvas, layout.boardCells);
    this.context = canvas.getContext('2d', { alpha: false });
    this.sizeCanvas(width, height);
    this.listen(canvas);
    this.watchDensity();

    for (const status of layout.statusFields) {
      const label = element('label', 'status-label', this.win.client);
      label.htmlFor = status.name;
      label.textContent = status.label;
      label.style.width = `${status.labelRight}px`;
      label.style.top = `${status.labelTop}px`;
      label.style.height = label.style.lineHeight = `${status.labelHeight}px`;
      applyFont(label, layout.statusFont);
      const field = element('input', 'status', this.win.client);
      field.id = status.name;
      field.type = 'text';
      field.readOnly = true;
      field.maxLength = layout.maxLength;
      field.autocomplete = 'off';
      const [x, y, w, h] = status.field;
      Object.assign(field.style, { left: `${x}px`, top: `${y}px`, width: `${w}px`, height: `${h}px` });
      applyFont(field, layout.statusFont);
      this.fields.push(field);
    }
    // Said once for each change of the counts, politely; drawn nowhere.
    this.spoken = element('div', 'spoken', this.win.client);
    this.spoken.setAttribute('role', 'status');
    this.spoken.setAttribute('aria-live', 'polite');
  },

  // The board to assistive technology: a grid of cells inside the canvas, which the
  // browser draws nothing of, named by the program as each cell was last painted.
  // The canvas keeps the keyboard focus; the current cell is its active cell. An
  // activation of a cell (a click on its element, which screen readers send) is a
  // press on that cell, as the mouse gives it.
  cells: [],

  makeCells(canvas, [cols, rows]) {
    canvas.setAttribute('role', 'grid');
    canvas.setAttribute('aria-rowcount', String(rows));
    canvas.setAttribute('aria-colcount', String(cols));
    for (let row = 0; row < rows; row++) {
      const line = element('div', '', canvas);
      line.setAttribute('role', 'row');
      for (let col = 0; col < cols; col++) {
        const cell = element('div', '', line);
        cell.id = `Tisch-${col}-${row}`;
        cell.setAttribute('role', 'gridcell');
        cell.addEventListener('click', (event) => {
          event.preventDefault();
          if (Modal.top()) return;
          if (this.boardEnabled && document.activeElement !== canvas) canvas.focus({ preventScroll: true });
          EventQueue.post(EventKind.Activate, col, row);
        });
        this.cells.push(cell);
      }
    }
  },

  cellAt(col, row) { return document.getElementById(`Tisch-${col}-${row}`); },

  setCell(col, row, name, place) {
    const cell = this.cellAt(col, row);
    if (!cell) return;
    cell.setAttribute('aria-label', name);
    cell.setAttribute('aria-description', place);
  },

  setCurrentCell(col, row) {
    const cell = this.cellAt(col, row);
    if (cell) this.canvas.setAttribute('aria-activedescendant', cell.id);
  },

  announce(text) {
    this.spoken.textContent = text;
  },

  show() {
    this.win.show();
    Desktop.fit(true);
  },

  // The program draws the board in the screen's device pixels (boardScale of them a
  // layout pixel), so that the canvas reaches the screen one to one. Until it has
  // drawn at a new scale, the canvas's pixels stay square blocks where each one
  // covers a whole number of screen pixels.
  boardScale: 1,
  postedScale: null,

  sizeCanvas(width, height) {
    this.canvas.style.width = `${width / this.boardScale}px`;
    this.canvas.style.height = `${height / this.boardScale}px`;
    this.fitPixels();
  },

  fitPixels() {
    if (!this.canvas) return;
    const perPixel = PaarfixPage.boardScale() / this.boardScale;
    this.canvas.classList.toggle('crisp', Math.abs(perPixel - Math.round(perPixel)) < 1e-6);
    this.alignCanvas();
    this.scaleChanged();
  },

  // Where a layout pixel is a fraction of device pixels (125 %, 150 %), the canvas
  // may come to lie between device pixels, and the screen would blend its pixels:
  // it is moved by less than one onto whole ones. At whole scales every layout
  // position is a whole device position already, and nothing is asked of the page's
  // layout.
  alignCanvas() {
    const scale = PaarfixPage.boardScale();
    if (this.canvas && this.canvas.style.translate) this.canvas.style.translate = '';
    if (!this.canvas || Number.isInteger(scale) || this.win.element.hidden) return;
    const box = this.canvas.getBoundingClientRect();
    const shift = (at) => (Math.round(at * devicePixelRatio) - at * devicePixelRatio) / scale;
    this.canvas.style.translate = `${shift(box.left)}px ${shift(box.top)}px`;
  },

  // A new scale (another screen, the browser's zoom, the desktop fitted anew) is
  // the program's to draw at; the event wakes it to do so.
  scaleChanged() {
    const scale = PaarfixPage.boardScale();
    if (this.postedScale === null) this.postedScale = scale;
    if (scale === this.postedScale) return;
    this.postedScale = scale;
    if (PaarfixPage.keepSharp) PaarfixPage.keepSharp();
    EventQueue.post(EventKind.Scale);
  },

  watchDensity() {
    matchMedia(`(resolution: ${devicePixelRatio}dppx)`).addEventListener('change', () => {
      this.fitPixels();
      this.watchDensity();
    }, { once: true });
  },

  putBoard(pixels, width, height, x, y, w, h, scale) {
    if (this.canvas.width !== width || this.canvas.height !== height || this.boardScale !== scale) {
      this.boardScale = scale;
      this.canvas.width = width;
      this.canvas.height = height;
      this.sizeCanvas(width, height);
    }
    this.context.putImageData(new ImageData(pixels, width, height), 0, 0, x, y, w, h);
  },

  // The board's size in layout pixels, frame included.
  boardWidth() { return this.canvas.width / this.boardScale; },
  boardHeight() { return this.canvas.height / this.boardScale; },

  setBoardEnabled(enabled) {
    this.boardEnabled = enabled;
    this.canvas.tabIndex = enabled ? 0 : -1;
    if (!enabled && document.activeElement === this.canvas) this.canvas.blur();
    this.showCursor();
  },

  setBoardHandCursor() {
    this.handCursor = true;
    this.showCursor();
  },

  // The hand shows only while the board takes presses; a disabled board shows the
  // window's arrow.
  showCursor() {
    this.canvas.style.cursor = this.boardEnabled && this.handCursor ? 'pointer' : 'default';
  },

  setStatusFields(...texts) {
    texts.forEach((text, i) => { this.fields[i].value = text; });
  },

  // A point of the board in its layout pixels, frame included.
  boardPoint(event) {
    const box = this.canvas.getBoundingClientRect();
    return [Math.floor((event.clientX - box.left) * this.boardWidth() / box.width),
      Math.floor((event.clientY - box.top) * this.boardHeight() / box.height)];
  },

  // A press inside the frame of an enabled board gives it the keyboard focus first,
  // as the board's own press handling expects.
  press(event, button, isDouble) {
    if (Modal.top()) return;
    const [x, y] = this.boardPoint(event);
    const inside = x >= 2 && y >= 2 && x < this.boardWidth() - 2 && y < this.boardHeight() - 2;
    if (this.boardEnabled && inside && document.activeElement !== this.canvas) this.canvas.focus({ preventScroll: true });
    EventQueue.post(EventKind.MouseDown, x, y, button, isDouble ? 1 : 0, event.shiftKey ? 1 : 0);
  },

  listen(canvas) {
    canvas.addEventListener('mousedown', (event) => {
      event.preventDefault();
      if (event.button > 2) return;
      // The second press of a left double click is reported as such.
      this.press(event, event.button, event.button === 0 && event.detail === 2);
      if (event.button === 0) this.dragging = true;
    });
    document.addEventListener('mousemove', (event) => {
      if (!this.dragging) return;
      const [x, y] = this.boardPoint(event);
      EventQueue.post(EventKind.MouseMove, x, y, event.buttons & 1);
    });
    document.addEventListener('mouseup', (event) => {
      if (event.button === 0 && this.dragging) {
        this.dragging = false;
        EventQueue.post(EventKind.MouseUp, 0, 0, 0);
      }
    });
    // A tap is a press of the left button. Taking the default away keeps the
    // browser from sending the same press again as a mouse press, and from zooming.
    canvas.addEventListener('pointerdown', (event) => {
      if (event.pointerType === 'mouse') return;
      event.preventDefault();
      this.press(event, 0, false);
    });
    canvas.addEventListener('pointerup', (event) => {
      if (event.pointerType !== 'mouse') EventQueue.post(EventKind.MouseUp, 0, 0, 0);
    });
    canvas.addEventListener('contextmenu', (event) => event.preventDefault());
    canvas.addEventListener('focus', () => EventQueue.post(EventKind.Focus, 1));
    canvas.addEventListener('blur', () => EventQueue.post(EventKind.Focus, 0));
    canvas.addEventListener('keydown', (event) => {
      const key = GridKeys[event.key];
      if (!key || Modal.top() || event.altKey || this.menu.open >= 0) return;
      event.preventDefault();
      EventQueue.post(EventKind.Key, key, event.shiftKey ? 1 : 0, event.ctrlKey ? 1 : 0);
    });
  },

  // The window's keys while no box is open: the menu's first.
  handleKey(event) {
    if (this.menu && this.menu.handleKey(event)) event.preventDefault();
  },
};
