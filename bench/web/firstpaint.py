#!/usr/bin/env python3
"""Benchmarks the browser front-end's start in headless Chromium: page load to the
first full paint of the 24 card backs, against the floor, a bare page that draws the
same 24 pictures on a canvas; and what the page loads before that paint, pictures
aside, raw and compressed. A third page tells how much of the difference is loading
alone: it loads what the game loads before its first paint (the program's code,
compiled, its script, the 13 start-up pictures, one request each), runs none of it,
and then draws the 24 backs as the floor does. A fourth page, "code alone", does the
same with the card back as its only picture: what the program's code costs by itself.

    python3 bench/web/firstpaint.py [--site build/web/site] [--runs 20]

Both pages are served from one copy of the site on 127.0.0.1 and loaded in turn, each
in a fresh browser context (no cache, no service worker), so that both meet the same
machine in the same run. The time of a page is performance.now() at the mark it sets
when its 24th picture has been drawn ("paarfix-first-paint" in the game's page), taken
at the second animation frame after it, when the frame that shows the drawing is made."""

import argparse
import gzip
import json
import re
import pathlib
import shutil
import statistics
import sys
import tempfile
import urllib.parse

sys.dont_write_bytecode = True  # nothing written beside the sources
TOP = pathlib.Path(__file__).resolve().parents[2]
sys.path.insert(0, str(TOP / "tests" / "frontends" / "web"))
sys.path.insert(0, str(TOP / "frontends" / "web"))

import cdp  # noqa: E402
import serve  # noqa: E402

FLOOR = """<!doctype html>
<html><head><meta charset="utf-8"><title>floor</title></head>
<body style="margin:0"><canvas id="c" width="442" height="396"></canvas><script>
fetch('Bilder/SpielKarten/Deckblatt.bmp').then((r) => r.blob()).then(createImageBitmap).then((back) => {
  const g = document.getElementById('c').getContext('2d', { alpha: false });
  for (let r = 0; r < 4; r++) for (let c = 0; c < 6; c++) g.drawImage(back, 2 + c * 73, 2 + r * 98);
  performance.mark('paarfix-first-paint');
});
</script></body></html>
"""

LOADS = """<!doctype html>
<html><head><meta charset="utf-8"><title>loads</title><script>
const files = @FILES@.map((url) => new Promise((resolve) => {
  const request = new XMLHttpRequest();
  request.open('GET', url);
  request.responseType = 'arraybuffer';
  request.onload = () => resolve(request.response);
  request.send();
}));
const code = WebAssembly.compileStreaming(fetch('paarfix.wasm'));
</script></head>
<body style="margin:0"><canvas id="c" width="442" height="396"></canvas><script>
Promise.all([code, ...files]).then(([, back]) => createImageBitmap(new Blob([back]))).then((back) => {
  const g = document.getElementById('c').getContext('2d', { alpha: false });
  for (let r = 0; r < 4; r++) for (let c = 0; c < 6; c++) g.drawImage(back, 2 + c * 73, 2 + r * 98);
  performance.mark('paarfix-first-paint');
});
</script><script src="script-unrun.js" async></script></body></html>
"""


def loads_page(site, back_only=False):
    """The loading page for the site: its start-up pictures as the game's page lists
    them (or the card back alone), the game's script wrapped in a function nobody
    calls."""
    listed = re.search(r"for \(const url of \[\.\.\.(\[.*?\])", (site / "start.js").read_text(), re.S)
    if not listed:
        sys.exit("firstpaint: no list of start-up pictures in start.js")
    (site / "script-unrun.js").write_text("function unrun() {\n" + (site / "paarfix.js").read_text() + "\n}\n")
    files = json.loads(listed.group(1))
    return LOADS.replace("@FILES@", json.dumps(files[:1] if back_only else files))


# Both pages get the same watcher: besides the drawing, it marks the start of the
# next animation frame, the one that puts the drawing on the screen.
WATCHER = """
new PerformanceObserver((list) => {
  if (list.getEntries().some((e) => e.name === 'paarfix-first-paint')) {
    requestAnimationFrame(() => performance.mark('paarfix-frame'));
  }
}).observe({ entryTypes: ['mark'] });
"""
TIMES = """(() => { const at = (name) => (performance.getEntriesByName(name)[0] || {}).startTime;
  const drawn = at('paarfix-first-paint'); const frame = at('paarfix-frame');
  return drawn !== undefined && frame !== undefined ? [drawn, frame] : null; })()"""


def load(browser, url):
    """Loads url in a fresh context; gives the time of the drawing and of the next
    frame in ms, and the resources started before the drawing (paths on the site)."""
    context = browser.send("Target.createBrowserContext")["browserContextId"]
    target = browser.send("Target.createTarget", {"url": "about:blank", "browserContextId": context})["targetId"]
    session = browser.send("Target.attachToTarget", {"targetId": target, "flatten": True})["sessionId"]
    page = cdp.Page(browser, target, session)
    page.send("Page.enable")
    page.send("Page.addScriptToEvaluateOnNewDocument", {"source": WATCHER})
    page.send("Network.enable")
    page.send("Network.setCacheDisabled", {"cacheDisabled": True})
    page.send("Emulation.setDeviceMetricsOverride", {"width": 1024, "height": 768, "deviceScaleFactor": 1,
                                                      "mobile": False})
    page.send("Page.navigate", {"url": url})
    painted, frame = page.wait_for(TIMES, timeout=60, interval=0.01)
    resources = page.evaluate(f"performance.getEntriesByType('resource').filter(e => e.startTime < {painted})"
                              ".map(e => new URL(e.name).pathname)") + ["/"]
    browser.send("Target.disposeBrowserContext", {"browserContextId": context})
    return painted, frame, resources


def sizes(site, paths):
    """The bytes of the files behind paths, raw and as gzip -9 sends them (a file
    that does not get smaller, such as a font in WOFF2, is counted as it is)."""
    raw = packed = 0
    for path in sorted(set(paths)):
        file = site / urllib.parse.unquote(path.lstrip("/") or "index.html")
        data = file.read_bytes()
        raw += len(data)
        packed += min(len(data), len(gzip.compress(data, 9)))
    return raw, packed


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--site", default=str(TOP / "build" / "web" / "site"))
    parser.add_argument("--runs", type=int, default=20)
    args = parser.parse_args()
    folder = pathlib.Path(tempfile.mkdtemp(prefix="paarfix-bench-"))
    site = folder / "site"
    shutil.copytree(args.site, site)
    (site / "floor.html").write_text(FLOOR)
    (site / "loads.html").write_text(loads_page(site))
    (site / "code.html").write_text(loads_page(site, back_only=True))
    server = serve.SiteServer(site)
    browser = cdp.Browser()
    try:
        pages = {"paarfix": "", "floor": "floor.html", "loads": "loads.html", "code": "code.html"}
        times = {name: [] for name in pages}
        frames = {name: [] for name in pages}
        loaded = []
        for run in range(args.runs + 1):
            order = list(pages)[run % len(pages):] + list(pages)[:run % len(pages)]
            for name in order:
                painted, frame, resources = load(browser, server.url + pages[name])
                if run == 0:
                    continue  # the first round only warms the browser up
                times[name].append(painted)
                frames[name].append(frame)
                if name == "paarfix":
                    loaded = resources
        print(f"page load to the 24 backs drawn, median of {args.runs} loads each (quartiles):")
        for what, table in (("drawn", times), ("next frame", frames)):
            game, floor = statistics.median(table["paarfix"]), statistics.median(table["floor"])
            loading = statistics.median(table["loads"])
            code = statistics.median(table["code"])
            spread = {k: ", ".join(f"{q:.1f}" for q in statistics.quantiles(v, n=4)) for k, v in table.items()}
            print(f"  {what:10}  paarfix {game:6.1f} ms ({spread['paarfix']})   "
                  f"floor {floor:6.1f} ms ({spread['floor']})   ratio {game / floor:.2f}")
            print(f"  {'':10}  loading alone {loading:6.1f} ms ({spread['loads']})   ratio {loading / floor:.2f}")
            print(f"  {'':10}  code alone {code:6.1f} ms ({spread['code']})   ratio {code / floor:.2f}")
        others = [p for p in loaded if not p.startswith("/Bilder/")]
        raw, packed = sizes(site, others)
        print(f"loaded before that paint, pictures aside: {len(set(others))} files, {raw / 1024:.1f} KB raw, "
              f"{packed / 1024:.1f} KB compressed (gzip -9)")
        for path in sorted(set(others)):
            print(f"  {path}")
    finally:
        browser.close()
        server.stop()
        shutil.rmtree(folder, ignore_errors=True)


if __name__ == "__main__":
    main()
