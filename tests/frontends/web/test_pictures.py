"""The pictures in the browser: every cell's pixels against the decoded file, the set
change with its radio bullet and the window's width, a file changed or damaged on the
site, and a start-up picture that is missing."""

import unittest

import images
from page_driver import CELL_DIGEST, SETS, WebCase

CELLS = [(c, r) for r in range(4) for c in range(6)]
# The main window's outer width with each cell width, and the board's outer size.
SIZES = {71: (462, 442, 396), 90: (576, 556, 372)}


class PicturesTest(WebCase):
    def test_each_cell_shows_its_picture_pixel_for_pixel(self):
        page = self.open()
        for set_name in ("Computer", "Tiere"):
            with self.subTest(set_name):
                page.choose_set(set_name)
                _, w, h = SETS[set_name]
                back = self.pictures.picture(set_name, 0)
                for col, row in CELLS:
                    self.assertEqual(page.cell_digest(col, row), images.digest(back.block(0, 0, w, h)),
                                     f"cell {(col, row)} of {set_name}")
        # The faces, as a whole game would turn them: each cell shows the face of its slot.
        page.deal_and_start()
        for col, row in CELLS[:6]:
            page.press(col, row)
            slot = page.slot_shown(col, row)
            self.assertNotIn(slot, (None, 0))
            picture = self.pictures.picture("Tiere", slot)
            _, w, h = SETS["Tiere"]
            # The focus rectangle lies on the pressed card's edge; the rest is the file's.
            shown = page.js(f"[...document.getElementById('Tisch').getContext('2d')"
                            f".getImageData({2 + col * (w + 2) + 1}, {2 + row * (h + 2) + 1}, {w - 2}, 1).data]")
            expected = [v for pixel in picture.rows[1][1:w - 1] for v in (*pixel, 255)]
            self.assertEqual(shown, expected)

    def test_the_lines_and_the_frame(self):
        page = self.open()
        for set_name in ("Spielkarten", "Computer"):
            with self.subTest(set_name):
                page.choose_set(set_name)
                _, w, h = SETS[set_name]
                pixel = "(x, y) => [...document.getElementById('Tisch').getContext('2d').getImageData(x, y, 1, 1).data]"
                silver = [192, 192, 192, 255]
                # The pictures lie w + 2 apart, with a silver line of 2 pixels between.
                self.assertEqual(page.js(f"({pixel})({2 + w}, 10)"), silver)
                self.assertEqual(page.js(f"({pixel})({2 + w + 1}, 10)"), silver)
                self.assertEqual(page.js(f"({pixel})(10, {2 + h})"), silver)
                self.assertEqual(page.js(f"({pixel})({2 + 6 * (w + 2) - 1}, {2 + 4 * (h + 2) - 1})"), silver)
                # The sunken frame: dark outside at the top and left, light at the bottom and right.
                width, height = SIZES[w][1:]
                self.assertEqual(page.js(f"({pixel})(0, 5)")[:3], [128, 128, 128])
                self.assertEqual(page.js(f"({pixel})(1, 5)")[:3], [64, 64, 64])
                self.assertEqual(page.js(f"({pixel})({width - 1}, 5)")[:3], [255, 255, 255])
                self.assertEqual(page.js(f"({pixel})(5, {height - 2})")[:3], [212, 208, 200])

    def test_set_change_bullet_and_window_width(self):
        page = self.open()
        start = page.window("Paarfix")
        self.assertEqual(page.rect("#Paarfix .client")[2:], [463, 450])
        self.assertTrue(page.entry("Spielkarten")["checked"])
        for set_name in ("Computer", "Tiere", "Tiere", "Spielkarten"):
            with self.subTest(set_name):
                page.choose_set(set_name)
                checked = [s for s in SETS if page.entry(s)["checked"]]
                self.assertEqual(checked, [set_name])
                outer, board_w, board_h = SIZES[SETS[set_name][1]]
                window = page.window("Paarfix")
                self.assertEqual(window["width"], outer)
                self.assertEqual((window["left"], window["top"], window["height"]),
                                 (start["left"], start["top"], start["height"]))
                self.assertEqual(page.rect("#Tisch")[2:], [board_w, board_h])
                self.assertEqual(page.js("[document.getElementById('Tisch').width,"
                                         " document.getElementById('Tisch').height]"), [board_w, board_h])
                # The status fields keep their places.
                self.assertEqual(page.rect("#LabeledEditT")[0] - window["left"], 3 + 416)

    def test_a_set_change_keeps_the_turn(self):
        page = self.open()
        page.deal_and_start()
        page.press(3, 2)
        slot = page.slot_shown(3, 2)
        page.choose_set("Urlaub")
        self.assertEqual(page.slot_shown(3, 2), slot)
        self.assertEqual(page.status(), ["0", "0", "0"])
        page.press(4, 2)
        self.assertEqual(page.status()[0], "1")


class ChangedFilesTest(WebCase):
    def test_a_changed_file_shows_its_new_content(self):
        page = self.open()
        page.choose_set("Tiere")
        old = page.cell_digest(0, 0)
        urlaub_back = self.site.path("Bilder/Urlaub/Deckblatt.bmp").read_bytes()
        self.site.write("Bilder/Tiere/Deckblatt.bmp", urlaub_back)
        page.choose_set("Tiere")
        self.assertNotEqual(page.cell_digest(0, 0), old)
        self.assertEqual(page.cell_digest(0, 0),
                         images.digest(self.pictures.picture("Urlaub", 0).block(0, 0, 71, 96)))

    # (what the file becomes, the error box's text)
    DAMAGE = [
        ("not a BMP file", b"GIF89a" + bytes(100), "Bitmap ist ungültig."),
        ("shorter than the file header", b"BM\x00\x00\x00", "Stream-Lesefehler."),
        ("missing", None, "Datei .\\Bilder\\Tiere\\Hund.bmp kann nicht geöffnet werden."),
    ]

    def test_a_damaged_picture_shows_the_error_box_and_the_rest_goes_on(self):
        for what, content, message in self.DAMAGE:
            with self.subTest(what):
                tiere = self.pictures.digests("Tiere")
                spielkarten = self.pictures.digests("Spielkarten")
                good = self.site.path("Bilder/Tiere/Hund.bmp").read_bytes()
                if content is None:
                    self.site.path("Bilder/Tiere/Hund.bmp").unlink()
                else:
                    self.site.write("Bilder/Tiere/Hund.bmp", content)
                try:
                    page = self.open()
                    page.menu("Bilderwahl", "Tiere")
                    box = page.box()
                    self.assertEqual((box["caption"], box["kind"], box["text"], box["buttons"]),
                                     ("Paarfix", "error", message, ["OK"]))
                    # The set change went as far as the damaged file: bullet and width are Tiere's.
                    self.assertTrue(page.entry("Tiere")["checked"])
                    page.key("Escape")
                    self.assertIsNone(page.box())
                    page.set_name = "Tiere"
                    self.assertEqual(page.slot_shown(0, 0), 0)
                    # Slots 0 to 3 hold the animals now, the others still the playing cards.
                    page.deal_and_start()
                    for cell in CELLS[:4]:
                        page.press(*cell)
                        shown = page.js(f"({CELL_DIGEST})({2 + cell[0] * 73 + 1}, {2 + cell[1] * 98 + 1}, 69, 94)")
                        mixed = [tiere[n] if n < 4 else spielkarten[n] for n in range(1, 13)]
                        self.assertIn(shown, mixed, f"cell {cell} shows neither set's picture for its slot")
                    self.assertEqual(page.status()[0], "2")
                finally:
                    self.site.write("Bilder/Tiere/Hund.bmp", good)


class StartUpTest(WebCase):
    def test_a_missing_start_picture_shows_the_error_box_before_the_window(self):
        back = self.site.path("Bilder/SpielKarten/Deckblatt.bmp")
        good = back.read_bytes()
        back.unlink()
        try:
            page = self.open()
            box = page.box()
            self.assertEqual((box["caption"], box["text"]),
                             ("Paarfix", "Datei .\\Bilder\\SpielKarten\\Deckblatt.bmp kann nicht geöffnet werden."))
            self.assertFalse(page.window("Paarfix")["shown"], "the main window came before the error box")
            page.key("Enter")
            page.page.wait_for("document.documentElement.classList.contains('running')")
            page.settle()
            self.assertTrue(page.window("Paarfix")["shown"])
            # The board setup did not run: Spielbeginn stays enabled, and the cells
            # show their fill where the card back is missing: the window colour, and
            # the highlight for the selected cell, column 0, row 0.
            self.assertTrue(page.entry("Spielbeginn")["enabled"])
            fill = "(x, y) => [...document.getElementById('Tisch').getContext('2d').getImageData(x, y, 1, 1).data]"
            self.assertEqual(page.js(f"({fill})(40, 50)"), [10, 36, 106, 255])
            self.assertEqual(page.js(f"({fill})({2 + 73 + 40}, 50)"), [255, 255, 255, 255])
            white = images.digest([[(255, 255, 255)] * 71] * 96)
            self.assertEqual(page.js(f"({CELL_DIGEST})({2 + 5 * 73}, {2 + 3 * 98}, 71, 96)"), white)
        finally:
            back.write_bytes(good)


if __name__ == "__main__":
    unittest.main()
