// The message boxes as modal layers: caption, icon, text sized to fit, buttons
// centred below, and the keys the program's description gives them.
'use strict';

const Boxes = {
  // description: kind (question, information, error), caption, text, buttons with
  // caption and answer, the index of the default button, the answer Esc gives (or
  // null: Esc does nothing) and the answer of the close box. The answer goes back to
  // the program as an event.
  show(box, description) {
    let entry = null;
    const answer = (result) => {
      if (!entry) return;
      Modal.close(entry);
      entry.win.destroy();
      entry = null;
      EventQueue.post(EventKind.Answer, box, result);
    };
    const win = new PageWindow(`Box${box}`, { caption: description.caption }, () => answer(description.close));
    win.element.classList.add('box', description.kind);
    win.element.setAttribute('role', description.kind === 'question' ? 'alertdialog' : 'dialog');
    const message = element('div', 'message', win.client);
    element('div', `box-icon ${description.kind}`, message);
    const text = element('div', 'text', message);
    text.textContent = description.text;
    // Lines wrap at half the screen's width.
    text.style.maxWidth = `${Math.floor(Desktop.width() / 2)}px`;
    const row = element('div', 'buttons', win.client);
    const buttons = description.buttons.map((b, i) => {
      const button = element('button', i === description.default ? 'default' : '', row);
      button.append(accessText(b.caption));
      button.dataset.answer = String(b.answer);
      button.addEventListener('click', () => answer(b.answer));
      return { button, key: accessKey(b.caption), answer: b.answer };
    });
    const onKey = (event) => {
      if (event.type !== 'keydown') return;
      const letter = event.key.length === 1 ? event.key.toLowerCase() : null;
      const chosen = letter && buttons.find((b) => b.key === letter);
      if (chosen && !event.ctrlKey) {
        event.preventDefault();
        answer(chosen.answer);
      } else if (event.key === 'Enter') {
        event.preventDefault();
        const focused = buttons.find((b) => b.button === document.activeElement);
        if (document.activeElement === win.closeBox) answer(description.close);
        else answer((focused || buttons[description.default]).answer);
      } else if (event.key === 'Escape') {
        event.preventDefault();
        if (description.escape !== null) answer(description.escape);
      } else if (event.key === 'Tab') {
        Modal.trapTab(event, entry);
      } else if (event.key !== ' ') {
        event.preventDefault();
      }
    };
    entry = Modal.open(win, onKey, text);
    buttons[description.default].button.focus({ preventScroll: true });
  },
};
