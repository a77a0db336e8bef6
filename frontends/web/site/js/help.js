// The help windows: the info window with its hover links and the copyright notice
// that opens the author window, the author window with its tooltip, and the rules
// window. Each opens modally; closing hides it, so it keeps its place.
'use strict';

// The system's window-text colour as the layouts' desktop has it.
const WindowText = '#000000';

function labelColour(colour) {
  return colour === 'windowtext' ? WindowText : colour;
}

const HelpWindows = {
  windows: new Map(),

  // The window's parts are built at its first showing: nothing before it needs them,
  // and the start of the program does not wait for them.
  create(name, layout) {
    this.windows.set(name, { layout, win: null, entry: null, box: 0 });
  },

  build(name, held) {
    held.win = new PageWindow(name, held.layout, () => this.close(name));
    this[`make${name}`](held.win, held.layout);
  },

  destroy(name) {
    const held = this.windows.get(name);
    if (!held) return;
    if (held.entry) Modal.close(held.entry);
    if (held.win) held.win.destroy();
    this.windows.delete(name);
  },

  // Shows a window modally; box is the program's number for its closing, 0 for the
  // author window, which the info window opens without the program.
  show(name, box) {
    const held = this.windows.get(name);
    if (!held || held.entry) return;
    if (!held.win) this.build(name, held);
    held.box = box;
    held.entry = Modal.open(held.win, (event) => {
      if (event.type !== 'keydown') return;
      if (event.key === 'Tab') Modal.trapTab(event, held.entry);
      // Esc stands in for the desktop's Alt+F4, which belongs to the browser.
      if (event.key === 'Escape') {
        event.preventDefault();
        this.close(name);
      }
    }, held.win.client);
    const first = held.win.client.querySelector('textarea, a[href]');
    if (first && name === 'RegelnBox') first.focus({ preventScroll: true });
  },

  close(name) {
    const held = this.windows.get(name);
    if (!held || !held.entry) return;
    Modal.close(held.entry);
    held.entry = null;
    if (held.box) EventQueue.post(EventKind.Answer, held.box, ModalResult.Cancel);
  },

  makeInfoBox(win, layout) {
    const panel = element('div', 'panel', win.client);
    const [x, y, w, h] = layout.panel;
    Object.assign(panel.style, { left: `${x}px`, top: `${y}px`, width: `${w}px`, height: `${h}px`,
      background: layout.panelColour });
    for (const label of layout.labels) {
      const link = layout.links[label.name];
      const made = element(link && link !== 'Autor' ? 'a' : 'div', 'label', panel);
      made.id = label.name;
      made.textContent = label.text;
      const [lx, ly, lw, lh] = label.box;
      Object.assign(made.style, { left: `${lx}px`, top: `${ly}px`, color: labelColour(label.colour) });
      applyFont(made, label.font);
      if (lw) {
        // A box of fixed size; otherwise the label fits its text, growing to the
        // right and downward from its left and top edges.
        Object.assign(made.style, { width: `${lw}px`, height: `${lh}px` });
        made.classList.add('fixed');
      }
      if (label.centre) made.style.textAlign = 'center';
      if (label.wordWrap) made.classList.add('wrap');
      if (label.handCursor) made.style.cursor = 'pointer';
      if (link === 'Autor') {
        // Reached by Tab and opened by Enter too, as the links are.
        made.tabIndex = 0;
        made.addEventListener('click', () => this.show('Autor', 0));
        made.addEventListener('keydown', (event) => {
          if (event.key !== 'Enter') return;
          event.preventDefault();
          this.show('Autor', 0);
        });
      } else if (link) {
        made.href = link;
        if (link.startsWith('http')) {
          made.target = '_blank';
          made.rel = 'noopener';
        } else {
          made.addEventListener('click', () => PaarfixPage.followMailLink());
        }
        const hover = layout.hover[label.name];
        made.addEventListener('mouseenter', () => this.restyle(made, hover));
        made.addEventListener('mouseleave', () => this.restyle(made, layout.left));
      }
    }
  },

  // A link's look: style, then colour, then size, as the pointer enters or leaves.
  restyle(link, look) {
    link.style.textDecoration = look.underline ? 'underline' : 'none';
    link.style.color = look.colour;
    link.style.fontSize = `${look.px}px`;
  },

  makeAutor(win, layout) {
    const [x, y, w, h] = layout.picture;
    const picture = element('img', 'picture', win.client);
    picture.id = 'AutorBild';
    picture.alt = layout.hint;
    picture.width = w;
    picture.height = h;
    picture.draggable = false;
    // Loaded at the first showing: nothing before it needs the picture.
    picture.dataset.src = layout.pictureUrl;
    Object.assign(picture.style, { left: `${x}px`, top: `${y}px` });
    const showing = win.show.bind(win);
    win.show = () => {
      if (!picture.src) this.loadAutor(picture, layout);
      showing();
    };
    Tooltip.attach(picture, layout.hint);
  },

  // The picture's own file first; on a screen of more than one device pixel a pixel,
  // once that has loaded, its twice-size file takes its place in the same box when it
  // loads as a picture of exactly twice the size. A missing or broken one is no error.
  loadAutor(picture, layout) {
    const [, , w, h] = layout.picture;
    picture.addEventListener('load', () => {
      if (PaarfixPage.boardScale() <= 1 || picture.dataset.sharp) return;
      picture.dataset.sharp = 'tried';
      const sharp = new Image();
      sharp.addEventListener('load', () => {
        if (sharp.naturalWidth === 2 * w && sharp.naturalHeight === 2 * h) picture.src = sharp.src;
      });
      sharp.src = layout.sharpPictureUrl;
    }, { once: true });
    picture.src = picture.dataset.src;
  },

  makeRegelnBox(win, layout) {
    const heading = element('div', 'label heading', win.client);
    heading.id = 'LabelH';
    heading.textContent = layout.headingText;
    Object.assign(heading.style, { left: `${layout.heading[0]}px`, top: `${layout.heading[1]}px`,
      color: layout.headingColour, background: layout.colour });
    applyFont(heading, layout.headingFont);
    const memo = element('textarea', 'memo', win.client);
    memo.id = 'MemoTip';
    memo.readOnly = true;
    memo.value = layout.memoText;
    memo.spellcheck = false;
    const [x, y, w, h] = layout.memo;
    Object.assign(memo.style, { left: `${x}px`, top: `${y}px`, width: `${w}px`, height: `${h}px`,
      background: layout.memoColour, color: layout.memoTextColour });
    applyFont(memo, layout.memoFont);
  },
};

// The tooltip: shown after the pointer has rested on its control for a moment,
// hidden when it leaves or presses.
const Tooltip = {
  tip: null,
  timer: null,

  attach(target, text) {
    target.addEventListener('mouseenter', (event) => this.later(event, text));
    target.addEventListener('mousemove', (event) => { this.at = [event.clientX, event.clientY]; });
    target.addEventListener('mouseleave', () => this.hide());
    target.addEventListener('mousedown', () => this.hide());
  },

  later(event, text) {
    this.hide();
    this.at = [event.clientX, event.clientY];
    this.timer = setTimeout(() => this.show(text), 500);
  },

  show(text) {
    this.tip = element('div', 'tooltip', Desktop.element);
    this.tip.id = 'Tooltip';
    this.tip.setAttribute('role', 'tooltip');
    this.tip.textContent = text;
    const box = Desktop.element.getBoundingClientRect();
    this.tip.style.left = `${Math.round((this.at[0] - box.left) / Desktop.scale)}px`;
    this.tip.style.top = `${Math.round((this.at[1] - box.top) / Desktop.scale) + 20}px`;
  },

  hide() {
    clearTimeout(this.timer);
    this.timer = null;
    if (this.tip) this.tip.remove();
    this.tip = null;
  },
};
