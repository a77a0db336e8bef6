// The main window "Paarfix" on the page: its menu bar, the board's canvas with the
// mouse, touch, keyboard and focus it reports, and the three status fields.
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
    this.context = canvas.getContext('2d', { alpha: false });
    this.sizeCanvas(width, height);
    this.listen(canvas);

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
  },

  show() {
    this.win.show();
    Desktop.fit(true);
  },

  // The canvas shows the board one to one; where the desktop is scaled, its pixels
  // stay square blocks when each one covers a whole number of screen pixels.
  sizeCanvas(width, height) {
    this.canvas.style.width = `${width}px`;
    this.canvas.style.height = `${height}px`;
    this.fitPixels();
  },

  fitPixels() {
    if (!this.canvas) return;
    const perPixel = Desktop.scale * devicePixelRatio;
    this.canvas.classList.toggle('crisp', Math.abs(perPixel - Math.round(perPixel)) < 1e-6);
  },

  putBoard(pixels, width, height, x, y, w, h) {
    if (this.canvas.width !== width || this.canvas.height !== height) {
      this.canvas.width = width;
      this.canvas.height = height;
      this.sizeCanvas(width, height);
    }
    this.context.putImageData(new ImageData(pixels, width, height), 0, 0, x, y, w, h);
  },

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

  // A point of the canvas in its own pixels, frame included.
  boardPoint(event) {
    const box = this.canvas.getBoundingClientRect();
    return [Math.floor((event.clientX - box.left) * this.canvas.width / box.width),
      Math.floor((event.clientY - box.top) * this.canvas.height / box.height)];
  },

  // A press inside the frame of an enabled board gives it the keyboard focus first,
  // as the board's own press handling expects.
  press(event, button, isDouble) {
    if (Modal.top()) return;
    const [x, y] = this.boardPoint(event);
    const inside = x >= 2 && y >= 2 && x < this.canvas.width - 2 && y < this.canvas.height - 2;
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
