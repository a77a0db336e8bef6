// The page around the program: what the program's calls reach (PaarfixPage), the
// keyboard's way to the topmost window, the start of the program, the leave prompt
// during a game, the page shown once the program has ended, and the service worker.
'use strict';

const PaarfixPage = {
  ended: false,

  nextEvent: () => EventQueue.next(),
  readFile: (url, limit) => SiteFiles.read(url, limit),
  readReady: (url, limit) => SiteFiles.readReady(url, limit),
  BrokenOff,
  timerStart: (generation, ms) => RevealTimer.start(generation, ms),
  timerStop: () => RevealTimer.stop(),

  // The windows' descriptions come with the page (PaarfixLayouts, written from the
  // program's layouts when the site was built).
  createWindow(name) {
    if (name === 'Paarfix') MainWindow.create(PaarfixLayouts[name]);
    else HelpWindows.create(name, PaarfixLayouts[name]);
  },
  destroyWindow(name) {
    if (name === 'Paarfix') {
      MainWindow.win.destroy();
      Desktop.fitted = null;
    } else {
      HelpWindows.destroy(name);
    }
  },
  showMainWindow() {
    MainWindow.show();
    document.documentElement.classList.add('running');
  },
  showModalWindow: (name, box) => HelpWindows.show(name, box),
  showBox: (box, description) => Boxes.show(box, description),

  putBoard(pixels, width, height, x, y, w, h, scale) {
    MainWindow.putBoard(pixels, width, height, x, y, w, h, scale);
    if (!this.painted) {
      this.painted = true;
      performance.mark('paarfix-first-paint');
    }
  },
  // Device pixels per layout pixel of the board: the screen's, times the desktop's
  // own scale on a screen too small for it.
  boardScale: () => Desktop.scale * devicePixelRatio,
  setBoardEnabled: (enabled) => MainWindow.setBoardEnabled(enabled),
  setBoardHandCursor: () => MainWindow.setBoardHandCursor(),
  setCell: (col, row, name, place) => MainWindow.setCell(col, row, name, place),
  setCurrentCell: (col, row) => MainWindow.setCurrentCell(col, row),
  announce: (text) => MainWindow.announce(text),
  setEntryEnabled: (name, enabled) => MainWindow.menu.setEnabled(name, enabled),
  checkEntry: (name) => MainWindow.menu.check(name),
  setStatusFields: (...texts) => MainWindow.setStatusFields(...texts),
  setOuterWidth(width) {
    MainWindow.win.setOuterWidth(width);
    Desktop.fit(false);
  },

  // The program has ended: the windows are gone; the page says so and offers to
  // start the program again.
  programEnded() {
    const layout = PaarfixLayouts.Ended;
    this.ended = true;
    RevealTimer.stop();
    document.documentElement.classList.remove('running');
    const ended = element('div', 'ended', Desktop.element);
    ended.id = 'Ended';
    const text = element('p', '', ended);
    text.textContent = layout.text;
    const restart = element('button', '', ended);
    restart.id = 'Restart';
    restart.append(accessText(layout.restart));
    restart.addEventListener('click', () => location.reload());
    const key = accessKey(layout.restart);
    document.addEventListener('keydown', (event) => {
      if (event.key.toLowerCase() === key && !event.ctrlKey) location.reload();
    });
    restart.focus();
  },

  // A mail link was followed: the leave question that the browser raises for it
  // right away is no question of leaving. A moment later it is one again.
  followMailLink() {
    this.mailLink = true;
    clearTimeout(this.mailLinkTimer);
    this.mailLinkTimer = setTimeout(() => { this.mailLink = false; }, 1000);
  },

  // Something the page cannot run without failed: the browser's WebAssembly (missing,
  // or refused by the host's policy), or the program. The page says which, in the
  // program's language; what went wrong in detail goes to the console.
  failed(reason) {
    if (this.ended) return;
    this.ended = true;
    const failure = document.getElementById('failure');
    failure.classList.add('shown');
    const noWasm = typeof WebAssembly !== 'object' || reason instanceof WebAssembly.CompileError
      || /WebAssembly|wasm/i.test(String(reason));
    failure.querySelector('.reason').textContent = noWasm
      ? 'Dieser Browser führt hier kein WebAssembly aus.' : 'Das Programm ist auf einen Fehler gestoßen.';
    console.warn('Paarfix:', reason);
  },
};

// Every key goes to the topmost modal layer while one is open, else to the main
// window; the board's own keys come through its canvas.
for (const type of ['keydown', 'keyup']) {
  document.addEventListener(type, (event) => {
    if (PaarfixPage.ended) return;
    const top = Modal.top();
    if (top) top.onKey(event);
    else if (MainWindow.win) MainWindow.handleKey(event);
  });
}

// Closing the tab or leaving the page while a game is dealt or under way asks first,
// in the browser's own words: a page may not word the question itself. A mail link
// hands its address to the mail program without leaving the page, yet the browser
// asks the page as if it left: that one time it is not asked.
addEventListener('beforeunload', (event) => {
  if (PaarfixPage.mailLink) {
    PaarfixPage.mailLink = false;
    return;
  }
  if (PaarfixPage.ended || !MainWindow.menu || !MainWindow.menu.isEnabled('Spielbeginn')) return;
  event.preventDefault();
  event.returnValue = '';
});

Desktop.init();
Desktop.onFit = () => MainWindow.fitPixels();

// The program's code was compiled, and the start-up pictures loaded, by the page's
// first script (js/start.js), while the rest of the page came in. The program starts
// as soon as its code is ready; it waits for the pictures where it reads them.
var Module = {
  instantiateWasm(imports, receive) {
    // The fonts are in before the program starts, so that its first paint shows its
    // texts in them; they load beside the code and are the smaller part.
    Promise.all([PaarfixStart.wasm.then((module) => WebAssembly.instantiate(module, imports)), PaarfixStart.fonts])
      .then(([instance]) => {
        receive(instance);
        Module._paarfix_start();
      })
      .catch((error) => PaarfixPage.failed(error));
    return {};
  },
  onAbort: (what) => PaarfixPage.failed(what),
  print: (text) => console.log(text),
  printErr: (text) => console.warn(text),
};

addEventListener('error', (event) => PaarfixPage.failed(event.message));
addEventListener('unhandledrejection', (event) => PaarfixPage.failed(event.reason));

// Offline play: the service worker keeps the site once it has been visited. It is
// registered after the page has loaded, so that it takes nothing from the start;
// even asking for the worker's readiness costs the start two milliseconds, so that
// too waits for the load. It keeps the twice-size pictures only where a screen draws
// from them: it is told so on such a screen, and when the scale grows to more than
// one device pixel.
if ('serviceWorker' in navigator) {
  addEventListener('load', () => {
    navigator.serviceWorker.register('sw.js').catch((error) => console.warn('service worker:', error));
    navigator.serviceWorker.ready.then(() => PaarfixPage.keepSharp());
  });
  PaarfixPage.keepSharp = () => {
    if (PaarfixPage.boardScale() <= 1 || PaarfixPage.sharpKept) return;
    PaarfixPage.sharpKept = true;
    navigator.serviceWorker.ready.then((registration) => registration.active.postMessage('sharp'));
  };
}
