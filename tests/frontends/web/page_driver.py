"""The browser tests' fixtures: a copy of the built site served on 127.0.0.1, one
headless browser per test class, and a driver that works the page with real input
events (mouse, keys, touch) and reads back its windows, boxes and board pixels."""

import math
import os
import pathlib
import shutil
import sys
import tempfile
import unittest

HERE = pathlib.Path(__file__).resolve().parent
TOP = HERE.parents[2]
sys.path.insert(0, str(TOP / "frontends" / "web"))

import cdp  # noqa: E402
import images  # noqa: E402
import serve  # noqa: E402

SITE = pathlib.Path(os.environ.get("PAARFIX_WEB_SITE", TOP / "build" / "web" / "site"))

# The sets as the menu names them, with their folders and cell sizes.
SETS = {
    "Spielkarten": ("SpielKarten", 71, 96),
    "Urlaub": ("Urlaub", 71, 96),
    "Tiere": ("Tiere", 71, 96),
    "Computer": ("Computer", 90, 90),
}
SLOT_NAMES = {
    "Spielkarten": ["Deckblatt", "Herz 10", "Herz 2", "Herz 3", "Herz 4", "Herz 5", "Herz 6", "Herz 7",
                    "Herz 8", "Herz 9", "Herz Bube", "Herz Dame", "Herz König"],
    "Urlaub": ["Deckblatt", "Auto", "Berg", "Boot", "Boot 2", "Cocktail", "Cocktail 2", "Eis", "Eis 2",
               "Nacht", "Strand", "Strand 2", "Teich"],
    "Tiere": ["Deckblatt", "Fisch", "Hamster", "Hase", "Hund", "Katze", "Maus 2", "Maus", "Maus 3",
              "Sittich", "Spinne", "Schildkröte", "Papagei"],
    "Computer": ["Deckblatt", "cpu", "cray", "drucker", "Festplatte", "g5", "modem", "grafikkarte",
                 "Prozessor", "speicher", "tastatur", "USB-Stick", "Subsystem"],
}
FRAME = 2
LINE = 2

# The page computes the digest of images.digest over a block of the board's canvas.
CELL_DIGEST = """
(x, y, w, h) => {
  const data = document.getElementById('Tisch').getContext('2d').getImageData(x, y, w, h).data;
  let hash = 0x811C9DC5;
  for (let i = 0; i < data.length; i += 4) {
    for (let k = 0; k < 3; k++) hash = Math.imul(hash ^ data[i + k], 0x01000193) >>> 0;
  }
  return hash;
}"""

KEY_CODES = {
    "Enter": ("Enter", 13, "\r"), "Escape": ("Escape", 27, ""), "Tab": ("Tab", 9, ""),
    "ArrowLeft": ("ArrowLeft", 37, ""), "ArrowUp": ("ArrowUp", 38, ""), "ArrowRight": ("ArrowRight", 39, ""),
    "ArrowDown": ("ArrowDown", 40, ""), "Home": ("Home", 36, ""), "End": ("End", 35, ""),
    "PageUp": ("PageUp", 33, ""), "PageDown": ("PageDown", 34, ""), "F10": ("F10", 121, ""),
    "Alt": ("AltLeft", 18, ""), " ": ("Space", 32, " "),
}
ALT, CTRL, SHIFT = 1, 2, 8


class SiteCopy:
    """A copy of the built site that a test may change, removed at the end."""

    def __init__(self):
        if not (SITE / "index.html").exists():
            raise FileNotFoundError(f"no site at {SITE}: build it with cmake --preset web")
        self.root = pathlib.Path(tempfile.mkdtemp(prefix="paarfix-site-")) / "site"
        shutil.copytree(SITE, self.root)

    def path(self, relative):
        return self.root / relative

    def write(self, relative, data):
        self.path(relative).write_bytes(data)

    def remove(self):
        shutil.rmtree(self.root.parent, ignore_errors=True)


class Pictures:
    """Digests of every slot's picture of each set, as the files on the site hold them."""

    def __init__(self, site):
        self.site = site
        self.cache = {}

    def picture(self, set_name, slot):
        folder = SETS[set_name][0]
        return images.read_bmp(self.site.path(f"Bilder/{folder}/{SLOT_NAMES[set_name][slot]}.bmp"))

    def digests(self, set_name):
        """[digest of slot 0, ..., digest of slot 12] at the set's cell size, without
        the outermost pixels, where the board's focus rectangle may lie."""
        if set_name not in self.cache:
            _, w, h = SETS[set_name]
            self.cache[set_name] = [images.digest(self.picture(set_name, n).block(1, 1, w - 2, h - 2))
                                    for n in range(13)]
        return self.cache[set_name]


class WebCase(unittest.TestCase):
    """One site copy, server and browser for the class; pages for each test."""

    @classmethod
    def setUpClass(cls):
        cls.site = SiteCopy()
        cls.server = serve.SiteServer(cls.site.root)
        cls.browser = cdp.Browser()
        cls.pictures = Pictures(cls.site)

    @classmethod
    def tearDownClass(cls):
        cls.browser.close()
        cls.server.stop()
        cls.site.remove()

    def setUp(self):
        self.pages = []

    def tearDown(self):
        for page in self.pages:
            try:
                self.browser.send("Target.closeTarget", {"targetId": page.page.target}, timeout=10)
            except (cdp.BrowserGone, cdp.ProtocolError):
                pass

    def open(self, width=1024, height=768, scale=1, mobile=False, touch=False, url=None, wait=True):
        page = PageDriver(self.browser.new_page(), self)
        self.pages.append(page)
        page.setup(width, height, scale, mobile, touch)
        page.goto(url or self.server.url, wait)
        return page


class PageDriver:
    def __init__(self, page, case):
        self.page = page
        self.case = case
        self.set_name = "Spielkarten"

    # ---- the page

    def setup(self, width, height, scale, mobile, touch):
        self.page.send("Page.enable")
        self.page.send("Runtime.enable")
        self.page.send("Emulation.setDeviceMetricsOverride",
                       {"width": width, "height": height, "deviceScaleFactor": scale, "mobile": mobile})
        if touch:
            self.page.send("Emulation.setTouchEmulationEnabled", {"enabled": True, "maxTouchPoints": 5})

    def goto(self, url, wait=True):
        self.page.send("Page.navigate", {"url": url})
        if wait:
            self.wait_started()

    def wait_started(self):
        """Until the program waits for input: its window shown, or a box open first."""
        self.page.wait_for("typeof Modal === 'object' && (document.documentElement.classList.contains('running')"
                           " || Modal.layers.length > 0)")
        self.settle()

    def settle(self):
        """Until the program has taken every queued event and waits for the next, or
        has ended."""
        self.page.wait_for("typeof EventQueue === 'object' && (PaarfixPage.ended"
                           " || EventQueue.waiting !== null && EventQueue.events.length === 0)")

    def js(self, expression):
        return self.page.evaluate(expression)

    def rect(self, selector, within_top=False):
        """The screen rectangle of the first element matching selector, in the whole
        page or inside the topmost box or window."""
        scope = "Modal.top().win.element" if within_top else "document"
        r = self.js(f"(() => {{ const e = {scope}.querySelector({selector!r});"
                    " if (!e) return null; const b = e.getBoundingClientRect();"
                    " return [b.left, b.top, b.width, b.height]; })()")
        self.case.assertIsNotNone(r, f"nothing on the page is {selector}")
        return r

    # ---- input

    def mouse(self, x, y, button="left", count=1):
        buttons = {"left": 1, "right": 2, "middle": 4}[button]
        self.page.send("Input.dispatchMouseEvent", {"type": "mouseMoved", "x": x, "y": y})
        self.page.send("Input.dispatchMouseEvent", {"type": "mousePressed", "x": x, "y": y, "button": button,
                                                    "buttons": buttons, "clickCount": count})
        self.page.send("Input.dispatchMouseEvent", {"type": "mouseReleased", "x": x, "y": y, "button": button,
                                                    "buttons": 0, "clickCount": count})
        self.settle()

    def move(self, x, y):
        self.page.send("Input.dispatchMouseEvent", {"type": "mouseMoved", "x": x, "y": y})

    def click(self, selector, button="left", within_top=False):
        x, y, w, h = self.rect(selector, within_top)
        self.mouse(x + w / 2, y + h / 2, button)

    def hover(self, selector):
        x, y, w, h = self.rect(selector)
        self.move(x + w / 2, y + h / 2)

    def tap(self, x, y):
        self.page.send("Input.dispatchTouchEvent", {"type": "touchStart", "touchPoints": [{"x": x, "y": y}]})
        self.page.send("Input.dispatchTouchEvent", {"type": "touchEnd", "touchPoints": []})
        self.settle()

    def tap_on(self, selector):
        x, y, w, h = self.rect(selector)
        self.tap(x + w / 2, y + h / 2)

    def key(self, key, modifiers=0):
        if key in KEY_CODES:
            code, vk, text = KEY_CODES[key]
        else:
            code, vk, text = f"Key{key.upper()}", ord(key.upper()), key
        down = {"type": "keyDown" if text and not modifiers & (ALT | CTRL) else "rawKeyDown", "key": key,
                "code": code, "windowsVirtualKeyCode": vk, "modifiers": modifiers}
        if down["type"] == "keyDown":
            down["text"] = text
        self.page.send("Input.dispatchKeyEvent", down)
        self.page.send("Input.dispatchKeyEvent", {"type": "keyUp", "key": key, "code": code,
                                                  "windowsVirtualKeyCode": vk, "modifiers": modifiers})
        self.settle()

    def alt(self, letter):
        """Alt held while a letter is pressed, as a keyboard sends it."""
        self.page.send("Input.dispatchKeyEvent", {"type": "rawKeyDown", "key": "Alt", "code": "AltLeft",
                                                  "windowsVirtualKeyCode": 18, "modifiers": ALT})
        self.key(letter, ALT)
        self.page.send("Input.dispatchKeyEvent", {"type": "keyUp", "key": "Alt", "code": "AltLeft",
                                                  "windowsVirtualKeyCode": 18, "modifiers": 0})
        self.settle()

    # ---- the menu

    def menu(self, entry, item=None):
        """Clicks a bar entry, then an item of its list, both by component name."""
        self.click(f'.menubar .entry[data-name="{entry}"]')
        if item:
            self.click(f'.dropdown .item[data-name="{item}"]')

    def entry(self, name):
        return self.js(f"""(() => {{ const e = document.querySelector('.menubar [data-name="{name}"]');
            return {{enabled: !e.classList.contains('disabled'), checked: e.classList.contains('checked')}}; }})()""")

    def choose_set(self, set_name):
        self.menu("Bilderwahl", set_name)
        self.set_name = set_name

    def deal_and_start(self):
        self.menu("Datei", "NeuMischen")
        self.menu("Spielbeginn")

    # ---- the board

    def geometry(self):
        _, w, h = SETS[self.set_name]
        return w, h

    def cell_point(self, col, row, dx=None, dy=None):
        """A point on the screen inside cell (col, row); by default its middle."""
        w, h = self.geometry()
        x, y, width, _ = self.rect("#Tisch")
        scale = width / self.js("MainWindow.boardWidth()")
        cx = FRAME + col * (w + LINE) + (w // 2 if dx is None else dx)
        cy = FRAME + row * (h + LINE) + (h // 2 if dy is None else dy)
        return x + (cx + 0.5) * scale, y + (cy + 0.5) * scale

    def press(self, col, row, button="left"):
        self.mouse(*self.cell_point(col, row), button)

    def board_scale(self):
        """The canvas's device pixels per board pixel."""
        return self.js("MainWindow.boardScale")

    def device_cell(self, col, row, inset=0):
        """Cell (col, row) on the canvas, in its device pixels: x, y, width, height,
        each layout length rounded on its own, as the board draws them."""
        w, h = self.geometry()
        scale = self.board_scale()

        def at(length):
            return math.floor(length * scale + 0.5)

        x = at(FRAME) + at(col * (w + LINE))
        y = at(FRAME) + at(row * (h + LINE))
        return x + inset, y + inset, at(w) - 2 * inset, at(h) - 2 * inset

    def cell_digest(self, col, row):
        return self.js(f"({CELL_DIGEST})({', '.join(map(str, self.device_cell(col, row)))})")

    def cells(self):
        """The digest of every cell, [row][col]."""
        boxes = [[list(self.device_cell(c, r)) for c in range(6)] for r in range(4)]
        return self.js(f"(() => {{ const d = {CELL_DIGEST}; return {boxes}.map(row => row.map(b => d(...b))); }})()")

    def slot_shown(self, col, row):
        """Which picture of the set the cell shows, or None; its outermost pixels,
        where the focus rectangle may lie, are left out. At scale 1 only, where the
        canvas holds the files' pixels."""
        w, h = self.geometry()
        x, y = FRAME + col * (w + LINE), FRAME + row * (h + LINE)
        found = self.js(f"({CELL_DIGEST})({x + 1}, {y + 1}, {w - 2}, {h - 2})")
        digests = self.case.pictures.digests(self.set_name)
        return digests.index(found) if found in digests else None

    def status(self):
        return self.js("[...document.querySelectorAll('input.status')].map(e => e.value)")

    # ---- boxes and windows

    def box(self):
        """The topmost box or window: caption, text, buttons, or None."""
        return self.js("""(() => { const top = Modal.top(); if (!top) return null; const w = top.win.element;
            const text = w.querySelector('.text');
            return {id: w.id, caption: w.querySelector('.caption .title').textContent,
                    text: text ? text.textContent : null, kind: ['question', 'information', 'error']
                      .find(k => w.classList.contains(k)) || null,
                    buttons: [...w.querySelectorAll('.buttons button')].map(b => b.textContent),
                    underlined: [...w.querySelectorAll('.buttons button u')].map(u => u.textContent)}; })()""")

    def wait_box(self, text):
        self.page.wait_for(f"(() => {{ const t = Modal.top(); const e = t && t.win.element.querySelector('.text');"
                           f" return e && e.textContent === {text!r}; }})()")
        self.settle()
        return self.box()

    def click_button(self, caption):
        answer = {"Ja": 1, "Nein": 2, "OK": 3}[caption]  # program::ModalResult
        self.click(f'.buttons button[data-answer="{answer}"]', within_top=True)

    def close_top(self):
        self.click(".caption .close", within_top=True)

    def window(self, name):
        return self.js(f"""(() => {{ const w = document.getElementById('{name}'); if (!w) return null;
            const b = w.getBoundingClientRect();
            return {{shown: !w.hidden, left: b.left, top: b.top, width: b.width, height: b.height,
                     modal: Boolean(w.closest('.modal'))}}; }})()""")

    def leave(self):
        """Navigates the tab away; gives the kind of dialog the browser showed first
        (which is then answered "stay"), or None when the page left without one."""
        mark = self.case.browser.event_mark()
        self.page.post("Page.navigate", {"url": "about:blank"})
        first = self.page.wait_event(("Page.javascriptDialogOpening", "Page.frameNavigated"), since=mark,
                                     predicate=lambda p: p["method"] != "Page.frameNavigated"
                                     or p["frame"]["url"] == "about:blank")
        if first["method"] == "Page.frameNavigated":
            return None
        self.page.send("Page.handleJavaScriptDialog", {"accept": False})
        return first["type"]
