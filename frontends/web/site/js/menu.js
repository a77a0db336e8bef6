// The main window's menu bar, built from the program's menu tree: drop-down lists,
// a command on the bar itself, separators, greyed entries and a radio group, with
// the mouse, touch and the keyboard (Alt and an access key, F10, arrows, letters).
// The selected entry or item takes the focus, so that assistive technology says it
// with its state; closing gives the focus back where it was.
'use strict';

class MenuBar {
  // entries: the program's menu tree; onCommand(command, set) runs an entry.
  constructor(parent, entries, onCommand) {
    this.onCommand = onCommand;
    this.bar = element('div', 'menubar', parent);
    this.bar.setAttribute('role', 'menubar');
    this.entries = entries.map((entry) => this.makeEntry(entry));
    this.open = -1;      // the bar entry whose list is open, or that is selected
    this.listShown = false;
    this.hot = -1;       // the highlighted item of the open list
    this.altAlone = false;
    document.addEventListener('pointerdown', (event) => {
      if (this.open >= 0 && !this.bar.contains(event.target)) this.close();
    }, true);
    // Where the mouse was at its last move: the browser sends moves of its own when
    // a list opens under a resting pointer, and those must not take the highlight
    // from the keyboard.
    this.pointer = null;
    document.addEventListener('pointermove', (event) => { this.pointer = [event.clientX, event.clientY]; });
  }

  // Whether a pointer event over the menu comes from the mouse moving.
  mouseMoved(event) {
    return event.pointerType === 'mouse'
      && !(this.pointer && this.pointer[0] === event.clientX && this.pointer[1] === event.clientY);
  }

  makeEntry(entry) {
    const made = { ...entry, element: element('div', 'entry', this.bar), key: accessKey(entry.caption), enabled: true };
    made.element.dataset.name = entry.name;
    made.element.setAttribute('role', 'menuitem');
    made.element.tabIndex = -1;
    element('span', 'label', made.element).append(accessText(entry.caption));
    if (entry.items.length) {
      made.element.setAttribute('aria-haspopup', 'menu');
      made.element.setAttribute('aria-expanded', 'false');
      made.list = element('div', 'dropdown', this.bar);
      made.list.hidden = true;
      made.list.setAttribute('role', 'menu');
      made.items = entry.items.map((item) => this.makeItem(made, item));
    } else {
      made.items = [];
    }
    made.element.addEventListener('pointerdown', (event) => {
      if (event.button !== 0) return;
      event.preventDefault();
      if (!made.items.length) return;
      if (this.open === this.entries.indexOf(made) && this.listShown) this.close();
      else this.show(this.entries.indexOf(made), -1);
    });
    made.element.addEventListener('click', () => {
      if (!made.items.length) this.run(made);
    });
    made.element.addEventListener('pointermove', (event) => {
      if (this.mouseMoved(event) && this.listShown && this.entries[this.open] !== made) {
        this.show(this.entries.indexOf(made), -1);
      }
    });
    return made;
  }

  makeItem(entry, item) {
    const separator = item.caption === '-';
    const made = { ...item, separator, enabled: true, key: separator ? null : accessKey(item.caption) };
    made.element = element('div', separator ? 'separator' : 'item', entry.list);
    made.element.dataset.name = item.name;
    if (separator) return made;
    made.element.setAttribute('role', item.radio ? 'menuitemradio' : 'menuitem');
    made.element.tabIndex = -1;
    element('span', 'mark', made.element);
    element('span', 'label', made.element).append(accessText(item.caption));
    if (item.radio) this.setChecked(made, item.checked);
    made.element.addEventListener('pointermove', (event) => {
      if (!this.mouseMoved(event)) return;
      this.hot = entry.items.indexOf(made);
      this.paintHot();
    });
    made.element.addEventListener('pointerdown', (event) => event.preventDefault());
    made.element.addEventListener('click', () => this.run(made));
    return made;
  }

  find(name) {
    for (const entry of this.entries) {
      if (entry.name === name) return entry;
      for (const item of entry.items) if (item.name === name) return item;
    }
    return null;
  }

  isEnabled(name) {
    const found = this.find(name);
    return Boolean(found && found.enabled);
  }

  setEnabled(name, enabled) {
    const found = this.find(name);
    if (!found) return;
    found.enabled = enabled;
    found.element.classList.toggle('disabled', !enabled);
    found.element.setAttribute('aria-disabled', String(!enabled));
  }

  setChecked(item, checked) {
    item.checked = checked;
    item.element.classList.toggle('checked', checked);
    item.element.setAttribute('aria-checked', String(checked));
  }

  // Checks a radio entry; the other radio entries of its list lose their bullet.
  check(name) {
    for (const entry of this.entries) {
      const item = entry.items.find((i) => i.name === name);
      if (!item) continue;
      for (const other of entry.items) if (other.radio) this.setChecked(other, other === item);
    }
  }

  // A greyed entry runs nothing, neither by mouse nor by key.
  run(entry) {
    if (entry.separator || !entry.enabled) return;
    this.close();
    if (entry.command) this.onCommand(entry.command, entry.set === undefined ? -1 : entry.set);
  }

  // Selects a bar entry, with its list open unless withList is false (the bar
  // selected by F10 or Alt, as on the desktop).
  show(index, hot, withList = true) {
    const focusBefore = this.open < 0 ? document.activeElement : this.focusBefore;
    this.close(false);
    this.focusBefore = focusBefore;
    this.open = index;
    const entry = this.entries[index];
    entry.element.classList.add('open');
    if (entry.list && withList) {
      entry.list.hidden = false;
      entry.element.setAttribute('aria-expanded', 'true');
      entry.list.style.left = `${entry.element.offsetLeft}px`;
      this.listShown = true;
    }
    this.hot = hot;
    this.paintHot();
  }

  close(giveBack = true) {
    if (this.open < 0) return;
    const entry = this.entries[this.open];
    entry.element.classList.remove('open');
    if (entry.list) {
      entry.list.hidden = true;
      entry.element.setAttribute('aria-expanded', 'false');
    }
    this.open = -1;
    this.listShown = false;
    this.hot = -1;
    if (!giveBack || !this.bar.contains(document.activeElement)) return;
    const back = this.focusBefore;
    this.focusBefore = null;
    if (back && back.isConnected && back !== document.body && typeof back.focus === 'function') {
      back.focus({ preventScroll: true });
    } else {
      document.activeElement.blur();
    }
  }

  // The highlighted item of the open list takes the focus, else the selected entry.
  paintHot() {
    const entry = this.entries[this.open];
    if (!entry) return;
    entry.items.forEach((item, i) => item.element.classList.toggle('hot', i === this.hot));
    const item = this.listShown && this.hot >= 0 ? entry.items[this.hot] : null;
    const target = item ? item.element : entry.element;
    if (document.activeElement !== target) target.focus({ preventScroll: true });
  }

  moveHot(step) {
    const items = this.entries[this.open].items;
    if (!items.length) return;
    let at = this.hot;
    for (let n = 0; n < items.length; n++) {
      at = (at + step + items.length) % items.length;
      if (!items[at].separator) break;
    }
    this.hot = at;
    this.paintHot();
  }

  // Takes a key for the menu; true when the menu used it.
  handleKey(event) {
    // Alt pressed and let go alone selects the bar, as F10 does.
    if (event.type === 'keyup') {
      if (event.key !== 'Alt' || !this.altAlone) return false;
      this.altAlone = false;
      this.toggleBar();
      return true;
    }
    this.altAlone = event.key === 'Alt';
    if (this.altAlone) return false;
    const letter = event.key.length === 1 ? event.key.toLowerCase() : null;
    if (event.altKey && letter && !event.ctrlKey) return this.chooseEntry(letter);
    if (event.key === 'F10') {
      this.toggleBar();
      return true;
    }
    if (this.open < 0) return false;
    const entry = this.entries[this.open];
    const count = this.entries.length;
    switch (event.key) {
      case 'Escape': this.close(); return true;
      case 'ArrowLeft':
        this.show((this.open + count - 1) % count, this.listShown ? 0 : -1, this.listShown);
        return true;
      case 'ArrowRight': this.show((this.open + 1) % count, this.listShown ? 0 : -1, this.listShown); return true;
      case 'ArrowDown':
        if (!this.listShown) this.show(this.open, this.firstItem(entry));
        else this.moveHot(1);
        return true;
      case 'ArrowUp': if (this.listShown) this.moveHot(-1); return true;
      case 'Enter':
        if (!entry.items.length) this.run(entry);
        else if (!this.listShown) this.show(this.open, this.firstItem(entry));
        else if (this.hot >= 0) this.run(entry.items[this.hot]);
        return true;
      default: break;
    }
    if (letter && !event.ctrlKey) {
      if (!this.listShown) {
        this.chooseEntry(letter);
        return true;
      }
      const item = entry.items.find((i) => i.key === letter);
      if (item) this.run(item);
      return true;
    }
    return true;
  }

  // Selects the bar, or leaves it when it is selected.
  toggleBar() {
    if (this.open >= 0) this.close();
    else this.show(0, -1, false);
  }

  // The bar entry whose access key letter is: its list opened at its first item, or
  // its command run; false when no entry has that key.
  chooseEntry(letter) {
    const index = this.entries.findIndex((e) => e.key === letter);
    if (index < 0) return false;
    const entry = this.entries[index];
    if (entry.items.length) this.show(index, this.firstItem(entry));
    else this.run(entry);
    return true;
  }

  firstItem(entry) {
    return entry.items.findIndex((i) => !i.separator);
  }
}
