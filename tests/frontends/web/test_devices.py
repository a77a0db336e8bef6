"""The page on different screens: a phone of 390 × 844 at three device pixels a pixel,
played with taps on a window scaled to fit; a desktop at scale 1, where the screen
shows the board's pixels unchanged; the shipped font; and the menu by keyboard."""

import base64
import unittest

import images
from page_driver import CELL_DIGEST, WebCase


class PhoneTest(WebCase):
    def fits(self, page, selector):
        x, y, w, h = page.rect(selector)
        self.assertGreaterEqual(x, -0.01)
        self.assertGreaterEqual(y, -0.01)
        self.assertLessEqual(x + w, 390.01, f"{selector} is wider than the screen")
        self.assertLessEqual(y + h, 844.01)

    def test_taps_play_on_a_window_scaled_to_the_screen(self):
        page = self.open(width=390, height=844, scale=3, mobile=True, touch=True)
        self.assertAlmostEqual(page.js("Desktop.scale"), 390 / 469, places=4)
        self.fits(page, "#Paarfix")
        x, y, w, h = page.rect("#Paarfix")
        self.assertAlmostEqual(w / h, 469 / page.js("document.getElementById('Paarfix').offsetHeight"), places=3)
        page.tap_on('.menubar .entry[data-name="Datei"]')
        page.tap_on('.dropdown .item[data-name="NeuMischen"]')
        self.assertEqual(page.status(), ["0", "0", "0"])
        page.tap_on('.menubar .entry[data-name="Spielbeginn"]')
        before = page.cells()
        page.tap(*page.cell_point(3, 2))
        after = page.cells()
        changed = [(c, r) for r in range(4) for c in range(6) if after[r][c] != before[r][c]]
        self.assertEqual(changed, [(3, 2)], "the tap turned another card")
        # A set with wider cells widens the window, and the page scales it again.
        page.tap_on('.menubar .entry[data-name="Bilderwahl"]')
        page.tap_on('.dropdown .item[data-name="Computer"]')
        page.set_name = "Computer"
        self.assertAlmostEqual(page.js("Desktop.scale"), 390 / 576, places=4)
        self.fits(page, "#Paarfix")
        page.tap_on('.menubar .entry[data-name="Datei"]')
        page.tap_on('.dropdown .item[data-name="Abbruch"]')
        self.fits(page, ".modal .window")
        page.tap_on(".modal .buttons button:last-child")
        self.assertIsNone(page.box())


    # The width and height of the area where a tap reaches the target (the target
    # itself or what lies inside it), along the lines through its middle, in steps
    # of a quarter pixel.
    HIT_AREA = """(selector) => {
        const target = document.querySelector(selector);
        const box = target.getBoundingClientRect();
        const reaches = (x, y) => { const e = document.elementFromPoint(x, y); return Boolean(e && e.closest(selector) === target); };
        const run = (at) => { let n = 0; for (let d = 0; d < 40 && at(d); d += 0.25) n++;
            let m = 0; for (let d = -0.25; d > -40 && at(d); d -= 0.25) m++; return (n + m) * 0.25; };
        const x = box.left + box.width / 2, y = box.top + box.height / 2;
        return [run((d) => reaches(x + d, y)), run((d) => reaches(x, y + d))]; }"""

    def shot(self, page):
        x, y, w, h = page.rect("#Paarfix")
        return page.page.send("Page.captureScreenshot", {"format": "png", "clip": {
            "x": x, "y": y, "width": w, "height": h, "scale": 1}})["data"]

    def test_tap_targets_are_24_pixels_square_and_move_no_pixel(self):
        metrics = dict(width=390, height=844, scale=3, mobile=True)
        plain = self.open(**metrics)
        self.assertFalse(plain.js("matchMedia('(pointer: coarse)').matches"))
        unchanged = self.shot(plain)
        self.browser.send("Target.closeTarget", {"targetId": self.pages.pop().page.target}, timeout=10)
        page = self.open(**metrics, touch=True)
        self.assertTrue(page.js("matchMedia('(pointer: coarse)').matches"))
        self.assertEqual(self.shot(page), unchanged, "the hit areas moved pixels of the window")
        # (what, what opens it first, the target, its least width and height). The
        # main window's close box lies at the screen's right edge, 2 pixels from the
        # minimise box: its area reaches the edge. A list's items lie 17 pixels apart:
        # each has its row, and an item at the list's edge grows beyond it.
        edge = 390 - page.rect("#Paarfix .caption .minimize")[0] - page.rect("#Paarfix .caption .minimize")[2]
        targets = [
            ("a menu bar entry", None, '.menubar .entry[data-name="Datei"]', 24, 24),
            ("the main window's minimise box", None, "#Paarfix .caption .minimize", 24, 24),
            ("the main window's close box", None, "#Paarfix .caption .close", edge, 24),
            ("a list's first item", '.menubar .entry[data-name="Datei"]', '.dropdown .item[data-name="NeuMischen"]',
             24, 17 * 390 / 469 + (24 - 17 * 390 / 469) / 2),
            ("a box's button", "#Paarfix .caption .close", '.modal .buttons button[data-answer="2"]', 24, 24),
            ("a box's close box", "#Paarfix .caption .close", ".modal .caption .close", 24, 24),
        ]
        for what, opener, target, least_width, least_height in targets:
            with self.subTest(what):
                if opener:
                    page.tap_on(opener)
                width, height = page.js(f"({self.HIT_AREA})({target!r})")
                self.assertGreaterEqual(width, least_width - 0.5, f"{target}: {width} x {height}")
                self.assertGreaterEqual(height, least_height - 0.5, f"{target}: {width} x {height}")
                if opener and "modal" in target:
                    page.key("n")
                elif opener:
                    page.key("Escape")
                self.assertIsNone(page.box())


class DesktopTest(WebCase):
    def test_at_scale_1_the_screen_shows_the_boards_pixels_unchanged(self):
        page = self.open(width=1024, height=768, scale=1)
        self.assertEqual(page.js("Desktop.scale"), 1)
        self.assertEqual(page.js("getComputedStyle(document.getElementById('desktop')).transform"), "none")
        x, y, w, h = page.rect("#Tisch")
        self.assertTrue((x, y) == (int(x), int(y)), "the board lies between screen pixels")
        self.assertEqual((w, h), (442, 396))
        shot = page.page.send("Page.captureScreenshot", {"format": "png", "clip": {
            "x": x, "y": y, "width": w, "height": h, "scale": 1}})
        screen = images.read_png(base64.b64decode(shot["data"]))
        canvas = page.js(f"({CELL_DIGEST})(0, 0, 442, 396)")
        self.assertEqual(images.digest(screen.rows), canvas)

    def test_the_windows_use_the_shipped_font(self):
        page = self.open()
        page.page.wait_for("document.fonts.status === 'loaded'")
        faces = page.js("[...document.fonts].filter(f => f.family.replace(/\"/g, '') === 'Paarfix Sans')"
                        ".map(f => [f.weight, f.status])")
        self.assertEqual(sorted(faces), [["400", "loaded"], ["700", "loaded"]])
        self.assertEqual(page.js("getComputedStyle(document.querySelector('.status-label')).fontFamily"),
                         '"Paarfix Sans", sans-serif')


class FocusTest(WebCase):
    def test_a_focused_status_field_shows_its_focus(self):
        page = self.open()
        for field in page.js("[...document.querySelectorAll('input.status')].map(e => e.id)"):
            with self.subTest(field):
                look = f"(() => {{ const s = getComputedStyle(document.getElementById('{field}'));" \
                       " return [s.outlineStyle, s.outlineWidth]; })()"
                self.assertEqual(page.js(look)[0], "none")
                page.click(f"#{field}")
                self.assertEqual(page.js("document.activeElement.id"), field)
                self.assertEqual(page.js(look), ["dotted", "1px"])


class MenuKeysTest(WebCase):
    def test_the_menu_by_keyboard(self):
        page = self.open()
        # Spielbeginn is greyed: neither its access key nor a click runs it.
        page.alt("s")
        page.menu("Spielbeginn")
        page.menu("Datei", "NeuMischen")
        page.press(0, 0)
        self.assertEqual(page.slot_shown(0, 0), 0, "the greyed Spielbeginn enabled the board")
        # Alt and the access key open a list; a letter there runs its entry.
        page.alt("b")
        self.assertEqual(page.js("MainWindow.menu.entries[MainWindow.menu.open].name"), "Bilderwahl")
        self.assertEqual(page.js("document.querySelector('.dropdown:not([hidden])').previousElementSibling"
                                 ".dataset.name"), "Bilderwahl")
        page.key("t")
        self.assertEqual(page.js("document.querySelector('.dropdown:not([hidden])')"), None)
        self.assertTrue(page.entry("Tiere")["checked"])
        page.set_name = "Tiere"
        # F10 selects the bar without opening a list; the arrows walk it, Enter runs
        # the command on it.
        page.key("F10")
        self.assertEqual(page.js("[MainWindow.menu.open, document.querySelector('.dropdown:not([hidden])')]"),
                         [0, None])
        page.key("ArrowRight")
        self.assertEqual(page.js("document.querySelector('.dropdown:not([hidden])')"), None)
        page.key("Enter")
        page.press(0, 0)
        self.assertNotIn(page.slot_shown(0, 0), (None, 0), "Enter on Spielbeginn did not start the game")
        # Down in an open list and Enter; Esc closes a list and runs nothing. The
        # list opens under the resting mouse pointer, which takes no highlight until
        # it moves.
        page.alt("d")
        x, y, w, h = page.rect('.dropdown .item[data-name="Beenden"]')
        page.key("Escape")
        self.assertEqual(page.js("MainWindow.menu.open"), -1)
        page.move(x + w / 2, y + h / 2)
        page.alt("d")
        page.js("new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done)))")
        page.key("ArrowDown")
        page.key("Enter")
        self.assertEqual(page.box()["text"], "Willst Du aufgeben?")
        page.key("n")


if __name__ == "__main__":
    unittest.main()
