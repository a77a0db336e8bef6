// The page's first script: the start begins with the page. The program's code
// compiles, the start-up pictures and the two font files load while the rest of the
// page still comes in. It also takes away the failure text that the page shows
// where no script of its own may run.
'use strict';
document.documentElement.classList.add('scripted');

var PaarfixStart = (() => {
  // The code first: it is the larger part, and the pictures wait for it anyway.
  const wasm = typeof WebAssembly !== 'object' ? Promise.reject(new Error('WebAssembly'))
    : WebAssembly.compileStreaming(fetch('paarfix.wasm', { priority: 'high' })).catch(async () => {
      const response = await fetch('paarfix.wasm');
      if (!response.ok) throw new Error(`paarfix.wasm: ${response.status} ${response.statusText}`);
      return WebAssembly.compile(await response.arrayBuffer());
    });
  wasm.catch(() => {});
  // The windows' face in both weights, loaded at once so that the first paint shows
  // the menu and the status fields in it (the style sheet's faces would load only
  // once a text asks for them). A face that cannot be had leaves the fallback.
  const fonts = typeof FontFace !== 'function' ? Promise.resolve()
    : Promise.all([['paarfix-sans', '400'], ['paarfix-sans-bold', '700']].map(([file, weight]) => {
      const face = new FontFace('Paarfix Sans', `url("fonts/${file}.woff2") format("woff2")`,
        { weight, display: 'block' });
      document.fonts.add(face);
      return face.load();
    })).catch(() => {});
  // The pictures as XMLHttpRequest reads them: it hands over a whole file in one
  // step, where a fetch's body comes through the page's thread piece by piece. Each
  // read asks the site anew (no-cache), as every later read does. A screen of more
  // than one device pixel a pixel draws the slots from their twice-size files, which
  // the program reads right after the start-up.
  const ready = new Map();
  const files = new Map();
  for (const url of [...@START_FILES@, ...(devicePixelRatio > 1 ? @START_SHARP_FILES@ : [])]) {
    files.set(url, new Promise((resolve) => {
      const request = new XMLHttpRequest();
      request.open('GET', url);
      request.responseType = 'arraybuffer';
      request.setRequestHeader('Cache-Control', 'no-cache');
      // Anything but the file itself (an error answer, a redirect to a folder) is no file.
      request.onload = () => resolve(request.status >= 200 && request.status < 300
        && request.responseURL === new URL(url, document.baseURI).href ? new Uint8Array(request.response) : null);
      request.onerror = () => resolve(null);
      request.send();
    }).then((bytes) => { ready.set(url, bytes); return bytes; }));
  }
  return { ready, files, wasm, fonts };
})();
