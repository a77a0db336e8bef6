// Windows on the page: the desktop they lie on, scaled down to fit a small screen;
// each window's frame and caption bar with its buttons, dragging and minimising;
// and the modal layers that boxes and help windows open in.
'use strict';

// A caption with an ampersand before its access key: the text to show with the key
// underlined, and the key in lower case ("&&" is an ampersand).
function accessText(caption) {
  const fragment = document.createDocumentFragment();
  let plain = '';
  for (let i = 0; i < caption.length; i++) {
    if (caption[i] === '&' && i + 1 < caption.length) {
      i++;
      if (caption[i] !== '&') {
        fragment.append(plain);
        plain = '';
        const key = document.createElement('u');
        key.textContent = caption[i];
        fragment.append(key);
        continue;
      }
    }
    plain += caption[i];
  }
  fragment.append(plain);
  return fragment;
}

function accessKey(caption) {
  for (let i = 0; i + 1 < caption.length; i++) {
    if (caption[i] === '&') {
      if (caption[i + 1] !== '&') return caption[i + 1].toLowerCase();
      i++;
    }
  }
  return null;
}

function element(tag, className, parent) {
  const made = document.createElement(tag);
  if (className) made.className = className;
  if (parent) parent.append(made);
  return made;
}

// The layouts' fonts: every face is drawn in the one sans-serif face the site ships,
// so that the windows look the same in every browser.
function applyFont(target, font) {
  target.style.fontFamily = '"Paarfix Sans", sans-serif';
  target.style.fontSize = `${font.px}px`;
  target.style.fontWeight = font.bold ? '700' : '400';
  target.style.textDecoration = font.underline ? 'underline' : 'none';
}

const Desktop = {
  element: null,
  taskbar: null,
  scale: 1,
  // The window the desktop is fitted to: the main window.
  fitted: null,

  init() {
    this.element = document.getElementById('desktop');
    this.taskbar = element('div', 'taskbar', this.element);
    addEventListener('resize', () => this.fit(true));
    this.fit(false);
  },

  width() { return Math.round(innerWidth / this.scale); },
  height() { return Math.round(innerHeight / this.scale); },

  // A screen narrower or lower than the main window shows the whole desktop scaled
  // down, keeping its proportions; otherwise it is drawn one to one. A new screen
  // size centres again the windows that were never moved; a window that changed
  // its width keeps its place.
  fit(recentre) {
    const w = this.fitted && !this.fitted.element.hidden ? this.fitted.outerWidth() : 0;
    const h = this.fitted && !this.fitted.element.hidden ? this.fitted.outerHeight() : 0;
    this.scale = Math.min(1, w ? innerWidth / w : 1, h ? innerHeight / h : 1);
    const style = this.element.style;
    style.transform = this.scale < 1 ? `scale(${this.scale})` : '';
    style.setProperty('--desktop-scale', String(this.scale));
    style.width = `${this.width()}px`;
    style.height = `${this.height()}px`;
    document.documentElement.classList.toggle('scaled', this.scale < 1);
    for (const win of PageWindow.all) win.keepInView(recentre);
    if (this.onFit) this.onFit();
  },
};

// The frame's width and the caption bar's height as page.css draws them: a window
// with a client size of its own knows its outer size without asking the browser to
// lay the page out.
const FrameWidth = 3;
const CaptionHeight = 18;

class PageWindow {
  // caption, client [width, height], colour, minimize; onClose runs on the close box.
  constructor(name, layout, onClose) {
    if (layout.client) {
      this.width = layout.client[0] + 2 * FrameWidth;
      this.height = layout.client[1] + CaptionHeight + 2 * FrameWidth;
    }
    this.name = name;
    this.onClose = onClose;
    this.shownBefore = false;
    this.moved = false;
    const win = element('div', 'window');
    win.id = name;
    win.hidden = true;
    win.setAttribute('role', 'dialog');
    win.setAttribute('aria-labelledby', `${name}-caption`);
    const frame = element('div', 'frame', win);
    const bar = element('div', 'caption', frame);
    element('span', 'icon', bar);
    this.title = element('span', 'title', bar);
    this.title.id = `${name}-caption`;
    this.title.textContent = layout.caption;
    if (layout.minimize) {
      const minimize = element('button', 'minimize', bar);
      minimize.tabIndex = -1;
      minimize.setAttribute('aria-label', 'Minimieren');
      minimize.addEventListener('click', () => this.minimize());
    }
    // The close box is in the tab order, so that every window closes by the keyboard.
    const close = element('button', 'close', bar);
    close.setAttribute('aria-label', 'Schließen');
    close.addEventListener('click', () => this.onClose && this.onClose());
    this.closeBox = close;
    this.frame = frame;
    this.client = element('div', 'client', frame);
    if (layout.client) {
      this.client.style.width = `${layout.client[0]}px`;
      this.client.style.height = `${layout.client[1]}px`;
    }
    if (layout.colour) this.client.style.background = layout.colour;
    if (layout.font) applyFont(this.client, layout.font);
    this.element = win;
    this.caption = bar;
    this.dragging(bar);
    Desktop.element.append(win);
    PageWindow.all.add(this);
  }

  outerWidth() { return this.width === undefined ? this.element.offsetWidth : this.width; }
  outerHeight() { return this.height === undefined ? this.element.offsetHeight : this.height; }

  // The first showing centres the window on the desktop; a later one puts it back
  // where it was, also where it was dragged to.
  show() {
    this.element.hidden = false;
    if (!this.shownBefore) {
      this.shownBefore = true;
      this.centre();
    }
    this.keepInView(false);
  }

  hide() {
    this.element.hidden = true;
    if (this.taskButton) this.restore();
  }

  centre() {
    this.moveTo(Math.max(0, Math.floor((Desktop.width() - this.outerWidth()) / 2)),
      Math.max(0, Math.floor((Desktop.height() - this.outerHeight()) / 2)));
  }

  moveTo(left, top) {
    this.left = left;
    this.top = top;
    this.element.style.left = `${left}px`;
    this.element.style.top = `${top}px`;
    if (this.onMove) this.onMove();
  }

  // A window that the desktop lost sight of (a smaller screen, a turned phone)
  // comes back so that its caption bar can be reached.
  keepInView(recentre) {
    if (this.element.hidden || this.left === undefined) return;
    if (recentre && !this.moved) {
      this.centre();
      return;
    }
    const left = Math.min(Math.max(this.left, 40 - this.outerWidth()), Desktop.width() - 40);
    const top = Math.min(Math.max(this.top, 0), Math.max(0, Desktop.height() - 20));
    if (left !== this.left || top !== this.top) this.moveTo(left, top);
  }

  setOuterWidth(width) {
    this.width = width;
    this.element.style.width = `${width}px`;
    this.client.style.width = 'auto';
  }

  dragging(bar) {
    let from = null;
    bar.addEventListener('pointerdown', (event) => {
      if (event.button !== 0 || event.target.closest('button')) return;
      event.preventDefault();
      from = { x: event.clientX, y: event.clientY, left: this.left, top: this.top };
      bar.setPointerCapture(event.pointerId);
    });
    bar.addEventListener('pointermove', (event) => {
      if (!from) return;
      this.moved = true;
      this.moveTo(Math.round(from.left + (event.clientX - from.x) / Desktop.scale),
        Math.round(from.top + (event.clientY - from.y) / Desktop.scale));
      this.keepInView(false);
    });
    const end = () => { from = null; };
    bar.addEventListener('pointerup', end);
    bar.addEventListener('pointercancel', end);
  }

  // Minimised, the window leaves a button on the desktop's task bar that restores it.
  minimize() {
    if (this.taskButton) return;
    this.element.hidden = true;
    const button = element('button', 'task', Desktop.taskbar);
    element('span', 'icon', button);
    button.append(this.title.textContent);
    button.addEventListener('click', () => this.restore());
    this.taskButton = button;
  }

  restore() {
    this.taskButton.remove();
    this.taskButton = null;
    this.element.hidden = false;
  }

  destroy() {
    if (this.taskButton) this.restore();
    this.element.remove();
    PageWindow.all.delete(this);
  }
}
PageWindow.all = new Set();

// Modal layers: each covers the desktop so that the windows below take no input,
// and takes the keyboard while it is the topmost. To assistive technology the
// window is a modal dialog, named by its caption and described by its text
// (description, an element of it), and everything else on the desktop is inert.
const Modal = {
  layers: [],

  open(win, onKey, description) {
    const layer = element('div', 'modal', Desktop.element);
    layer.style.zIndex = String(100 + this.layers.length);
    layer.append(win.element);
    // A window closed while another layer was open came back to the desktop inert.
    win.element.inert = false;
    win.element.setAttribute('aria-modal', 'true');
    if (description) {
      if (!description.id) description.id = `${win.element.id}-text`;
      win.element.setAttribute('aria-describedby', description.id);
    }
    const entry = { layer, win, onKey, focusBefore: document.activeElement };
    this.layers.push(entry);
    this.makeInert();
    win.show();
    return entry;
  },

  // All but the topmost layer is inert while a layer is open.
  makeInert() {
    const top = this.top();
    for (const child of Desktop.element.children) {
      // The task bar stays live: a minimised window comes back from it.
      child.inert = Boolean(top) && child !== top.layer && child !== Desktop.taskbar;
    }
    // A canvas's fallback content (the board's cells) stays in the accessibility
    // tree under an inert window; it leaves it while its window is inert.
    for (const grid of Desktop.element.querySelectorAll('canvas[role="grid"]')) {
      const inert = grid.closest('[inert]') !== null;
      for (const row of grid.children) row.hidden = inert;
    }
  },

  close(entry) {
    const at = this.layers.indexOf(entry);
    if (at < 0) return;
    this.layers.splice(at, 1);
    entry.win.hide();
    Desktop.element.append(entry.win.element);
    entry.layer.remove();
    entry.win.element.removeAttribute('aria-modal');
    this.makeInert();
    const back = entry.focusBefore;
    if (back && back.isConnected && typeof back.focus === 'function') back.focus({ preventScroll: true });
  },

  top() { return this.layers.length ? this.layers[this.layers.length - 1] : null; },

  // Tab and Shift+Tab stay inside the topmost window, its close box included.
  trapTab(event, entry) {
    const focusable = [...entry.win.element.querySelectorAll('button, textarea, input, a[href], [tabindex="0"]')]
      .filter((e) => e.tabIndex >= 0 && e.offsetParent !== null);
    if (!focusable.length) {
      event.preventDefault();
      return;
    }
    const at = focusable.indexOf(document.activeElement);
    const next = event.shiftKey ? (at <= 0 ? focusable.length - 1 : at - 1) : (at + 1) % focusable.length;
    focusable[next].focus();
    event.preventDefault();
  },
};
