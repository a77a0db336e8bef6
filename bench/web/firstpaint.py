#!/usr/bin/env python3
"""Benchmarks the browser front-end's start in headless Chromium: page load to the
first full paint (the 24 card backs and the window's texts in their font) against
the floor, a page in plain HTML, CSS and JavaScript (no WebAssembly) that shows the
same main window (caption, menu bar with its four entries, the three labelled status
fields, the board's frame, in the site's style sheet and font), reads the same 13
start-up pictures, and then draws the 24 backs; beside it the bare canvas, a page
that fetches the card back once and draws it 24 times. Two more pages tell where the
time goes: "loading alone" loads what the game loads before its first paint (the
program's code, compiled, its script, the 13 start-up pictures) and draws the backs
without running any of it; "code alone" does the same with the card back as its only
picture. Then what the page loads before that paint, pictures aside, raw and
compressed, and the time of a set change.

    python3 bench/web/firstpaint.py [--site build/web/site] [--runs 20] [--rtt MS]

--rtt adds a round trip of MS milliseconds to every request (DevTools network
emulation); 0, the default, is the local server as it is. Every page is served from
one copy of the site on 127.0.0.1 and loaded in turn, each in a fresh browser context
(no cache, the service worker bypassed), so that all meet the same machine in the
same run. The time of a page is performance.now() at the mark it sets when its 24th
picture has been drawn ("paarfix-first-paint" in the game's page), and at the next
animation frame after it, when the frame that shows the drawing is made. A set change
is timed in the page from the click on the set's menu item until the program waits
for input again, the new set drawn."""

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

# The floor: the main window as static markup in the site's style sheet, its face
# loaded as the game's first script loads it, the 13 start-up pictures read as the
# game reads them; once all are in, the frame and the 24 backs are drawn.
FLOOR = """<!doctype html>
<html lang="de"><head><meta charset="utf-8"><title>floor</title>
<link rel="stylesheet" href="page.css"><script>
const fonts = Promise.all([['paarfix-sans', '400'], ['paarfix-sans-bold', '700']].map(([file, weight]) => {
  const face = new FontFace('Paarfix Sans', `url("fonts/${file}.woff2") format("woff2")`, { weight, display: 'block' });
  document.fonts.add(face);
  return face.load();
}));
const files = @FILES@.map((url) => new Promise((resolve) => {
  const request = new XMLHttpRequest();
  request.open('GET', url);
  request.responseType = 'arraybuffer';
  request.setRequestHeader('Cache-Control', 'no-cache');
  request.onload = () => resolve(request.response);
  request.send();
}));
</script></head>
<body><div id="desktop">
<div class="window" id="Paarfix" style="left: @LEFT@px; top: @TOP@px"><div class="frame">
<div class="caption"><span class="icon"></span><span class="title">Paarfix</span>
<button class="minimize"></button><button class="close"></button></div>
<div class="menubar">@MENU@</div>
<div class="client" style="width: @W@px; height: @H@px; background: @COLOUR@">
<canvas id="c" class="board" width="@BW@" height="@BH@" style="left: @BX@px; top: @BY@px"></canvas>
@STATUS@
</div></div></div></div>
<script>
Promise.all([fonts, ...files]).then(([, back]) => createImageBitmap(new Blob([back]))).then((back) => {
  const g = document.getElementById('c').getContext('2d', { alpha: false });
  const [w, h] = [@BW@, @BH@];
  g.fillStyle = '#c0c0c0'; g.fillRect(0, 0, w, h);
  g.fillStyle = '#808080'; g.fillRect(0, 0, w, 1); g.fillRect(0, 0, 1, h);
  g.fillStyle = '#fff'; g.fillRect(0, h - 1, w, 1); g.fillRect(w - 1, 0, 1, h);
  for (let r = 0; r < 4; r++) for (let c = 0; c < 6; c++) g.drawImage(back, 2 + c * 73, 2 + r * 98);
  performance.mark('paarfix-first-paint');
});
</script></body></html>
"""


def access(caption):
    """A menu caption with its access key underlined, as the game's page shows it."""
    at = caption.index("&")
    return f"{caption[:at]}<u>{caption[at + 1]}</u>{caption[at + 2:]}"


def floor_page(site, files):
    """The floor page for the site, from the main window's layout in its script."""
    script = (site / "paarfix.js").read_text()
    found = re.search(r"^const PaarfixLayouts = (.*?);$", script, re.S | re.M)
    layout = json.loads(found.group(1))["Paarfix"]
    w, h = layout["client"]
    bx, by, bw, bh = layout["board"]
    status = []
    font = "font: 700 11px 'Paarfix Sans', sans-serif"
    for field in layout["statusFields"]:
        x, y, fw, fh = field["field"]
        status.append(f'<label class="status-label" style="width: {field["labelRight"]}px; top: {field["labelTop"]}px;'
                      f' height: {field["labelHeight"]}px; line-height: {field["labelHeight"]}px; {font}">'
                      f'{field["label"]}</label><input class="status" readonly style="left: {x}px; top: {y}px;'
                      f' width: {fw}px; height: {fh}px; {font}">')
    menu = "".join(f'<div class="entry"><span class="label">{access(e["caption"])}</span></div>' for e in layout["menu"])
    values = {"@FILES@": json.dumps(files), "@LEFT@": str((1024 - w - 8) // 2), "@TOP@": str((768 - h - 45) // 2),
              "@MENU@": menu, "@W@": str(w), "@H@": str(h), "@COLOUR@": layout["colour"], "@BW@": str(bw),
              "@BH@": str(bh), "@BX@": str(bx), "@BY@": str(by), "@STATUS@": "\n".join(status)}
    page = FLOOR
    for key, value in values.items():
        page = page.replace(key, value)
    return page


BARE = """<!doctype html>
<html><head><meta charset="utf-8"><title>bare</title></head>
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


def start_files(site):
    """The start-up pictures as the game's first script lists them."""
    first = site / "start.js"
    listed = re.search(r"for \(const url of \[\.\.\.(\[.*?\])", (first if first.exists() else site / "index.html")
                       .read_text(), re.S)
    if not listed:
        sys.exit("firstpaint: no list of start-up pictures in start.js")
    return json.loads(listed.group(1))


def loads_page(site, back_only=False):
    """The loading page for the site: its start-up pictures (or the card back alone),
    the game's script wrapped in a function nobody calls."""
    (site / "script-unrun.js").write_text("function unrun() {\n" + (site / "paarfix.js").read_text() + "\n}\n")
    files = start_files(site)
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


# A set change timed in the page: from the click on the item of the set until the
# program waits for input again with the set's bullet moved.
SET_CHANGE = """(name) => new Promise((done) => {
  const item = document.querySelector(`.dropdown .item[data-name="${name}"]`);
  const start = performance.now();
  item.click();
  const check = () => {
    if (EventQueue.waiting !== null && EventQueue.events.length === 0 && item.classList.contains('checked')) {
      done(performance.now() - start);
    } else {
      setTimeout(check, 0);
    }
  };
  check();
})"""


def load(browser, url, rtt, set_changes=()):
    """Loads url in a fresh context with rtt ms added to every request; gives the time
    of the drawing and of the next frame in ms, the resources started before the
    drawing (paths on the site), and the time of each set change in set_changes."""
    context = browser.send("Target.createBrowserContext")["browserContextId"]
    target = browser.send("Target.createTarget", {"url": "about:blank", "browserContextId": context})["targetId"]
    session = browser.send("Target.attachToTarget", {"targetId": target, "flatten": True})["sessionId"]
    page = cdp.Page(browser, target, session)
    page.send("Page.enable")
    page.send("Page.addScriptToEvaluateOnNewDocument", {"source": WATCHER})
    page.send("Network.enable")
    page.send("Network.setCacheDisabled", {"cacheDisabled": True})
    page.send("Network.setBypassServiceWorker", {"bypass": True})
    if rtt:
        page.send("Network.emulateNetworkConditions", {"offline": False, "latency": rtt, "downloadThroughput": -1,
                                                        "uploadThroughput": -1})
    page.send("Emulation.setDeviceMetricsOverride", {"width": 1024, "height": 768, "deviceScaleFactor": 1,
                                                      "mobile": False})
    page.send("Page.navigate", {"url": url})
    painted, frame = page.wait_for(TIMES, timeout=60, interval=0.01)
    resources = page.evaluate(f"performance.getEntriesByType('resource').filter(e => e.startTime < {painted})"
                              ".map(e => new URL(e.name).pathname)") + ["/"]
    changes = []
    if set_changes:
        page.wait_for("typeof EventQueue === 'object' && EventQueue.waiting !== null", timeout=60)
        changes = [page.evaluate(f"({SET_CHANGE})({name!r})") for name in set_changes]
    browser.send("Target.disposeBrowserContext", {"browserContextId": context})
    return painted, frame, resources, changes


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
    parser.add_argument("--rtt", type=float, default=0, help="round trip added to each request, ms")
    parser.add_argument("--set-changes-only", action="store_true", help="time set changes only (any site)")
    args = parser.parse_args()
    folder = pathlib.Path(tempfile.mkdtemp(prefix="paarfix-bench-"))
    site = folder / "site"
    shutil.copytree(args.site, site)
    (site / "floor.html").write_text(floor_page(site, start_files(site)))
    (site / "bare.html").write_text(BARE)
    (site / "loads.html").write_text(loads_page(site))
    (site / "code.html").write_text(loads_page(site, back_only=True))
    server = serve.SiteServer(site)
    browser = cdp.Browser()
    try:
        if args.set_changes_only:
            changes = [load(browser, server.url, args.rtt, ("Tiere", "Computer"))[3] for _ in range(args.runs)]
            flat = [t for run in changes for t in run]
            print(f"set change at {args.rtt:g} ms round trip: median {statistics.median(flat):.0f} ms"
                  f" ({', '.join(f'{q:.0f}' for q in statistics.quantiles(flat, n=4))}), {len(flat)} changes")
            return
        pages = {"paarfix": "", "floor": "floor.html", "bare": "bare.html", "loads": "loads.html",
                 "code": "code.html"}
        times = {name: [] for name in pages}
        frames = {name: [] for name in pages}
        loaded = []
        for run in range(args.runs + 1):
            order = list(pages)[run % len(pages):] + list(pages)[:run % len(pages)]
            for name in order:
                painted, frame, resources, _ = load(browser, server.url + pages[name], args.rtt)
                if run == 0:
                    continue  # the first round only warms the browser up
                times[name].append(painted)
                frames[name].append(frame)
                if name == "paarfix":
                    loaded = resources
        print(f"page load to the first full paint at {args.rtt:g} ms round trip, median of {args.runs} loads each"
              " (quartiles):")
        for what, table in (("drawn", times), ("next frame", frames)):
            game = statistics.median(table["paarfix"])
            spread = {k: ", ".join(f"{q:.1f}" for q in statistics.quantiles(v, n=4)) for k, v in table.items()}
            print(f"  {what:10}  paarfix {game:6.1f} ms ({spread['paarfix']})")
            for name, label in (("floor", "floor"), ("bare", "bare canvas"), ("loads", "loading alone"),
                                ("code", "code alone")):
                median = statistics.median(table[name])
                print(f"  {'':10}  {label:13} {median:6.1f} ms ({spread[name]})   paarfix / it {game / median:.2f}")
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
