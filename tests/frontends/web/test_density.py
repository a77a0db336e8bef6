"""The board on screens of more than one device pixel a pixel: at two, the cells come
from the twice-size files, also after a set change, for a face and after the screen's
scale changed under a running page; a missing, broken
or wrong-sized twice-size file falls back to the slot's own picture without a word; at
one and a half, every cell is drawn alike, the lines are solid and the screen shows
the canvas unchanged; and the author picture's twice-size file."""

import base64

import images
from page_driver import CELL_DIGEST, SETS, SLOT_NAMES, WebCase

CELLS = [(c, r) for r in range(4) for c in range(6)]

# Counts the board's pixels between the given cells that are not silver, and gives the
# widths of the gaps between neighbouring cells of the first row and column.
LINES = """
(cells) => {
  const canvas = document.getElementById('Tisch');
  const data = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
  const flat = cells.flat();
  const [left, top] = flat[0];
  let wrong = 0;
  const frame = Math.min(left, top);
  for (let y = frame; y < canvas.height - frame; y++) {
    for (let x = frame; x < canvas.width - frame; x++) {
      if (flat.some(([cx, cy, w, h]) => x >= cx && x < cx + w && y >= cy && y < cy + h)) continue;
      const i = (y * canvas.width + x) * 4;
      if (data[i] !== 192 || data[i + 1] !== 192 || data[i + 2] !== 192) wrong++;
    }
  }
  const gaps = [];
  for (let c = 0; c + 1 < cells[0].length; c++) gaps.push(cells[0][c + 1][0] - cells[0][c][0] - cells[0][c][2]);
  for (let r = 0; r + 1 < cells.length; r++) gaps.push(cells[r + 1][0][1] - cells[r][0][1] - cells[r][0][3]);
  return { wrong, gaps };
}"""


def doubled(picture):
    """The picture with every pixel drawn as two by two."""
    rows = []
    for row in picture.rows:
        wide = [pixel for pixel in row for _ in (0, 1)]
        rows += [wide, list(wide)]
    return images.Image(2 * picture.width, 2 * picture.height, rows)


class DensityTest(WebCase):
    def sharp(self, set_name, slot):
        folder = SETS[set_name][0]
        return images.read_bmp(self.site.path(f"Bilder/{folder}/{SLOT_NAMES[set_name][slot]}@2x.bmp"))

    def test_at_two_device_pixels_a_pixel_the_cells_come_from_the_twice_size_files(self):
        page = self.open(scale=2)
        self.assertEqual(page.js("[document.getElementById('Tisch').width, document.getElementById('Tisch').height]"),
                         [884, 792])
        self.assertEqual(page.rect("#Tisch")[2:], [442, 396])
        for set_name in ("Spielkarten", "Computer", "Tiere"):
            with self.subTest(set_name):
                if set_name != page.set_name:
                    page.choose_set(set_name)
                back = images.digest(self.sharp(set_name, 0).rows)
                self.assertEqual(page.cells(), [[back] * 6 for _ in range(4)])
        # A face: its cell, but for the focus rectangle on its edge, is one of the
        # set's twice-size faces.
        page.deal_and_start()
        page.press(2, 1)
        x, y, w, h = page.device_cell(2, 1, inset=2)
        shown = page.js(f"({CELL_DIGEST})({x}, {y}, {w}, {h})")
        faces = [images.digest(self.sharp("Tiere", n).block(2, 2, w, h)) for n in range(1, 13)]
        self.assertIn(shown, faces)

    def test_a_change_of_the_screens_scale_draws_the_board_anew_at_it(self):
        page = self.open(scale=1)
        self.assertEqual(page.js("document.getElementById('Tisch').width"), 442)
        # The browser's zoom: more device pixels a layout pixel, fewer layout pixels.
        page.page.send("Emulation.setDeviceMetricsOverride",
                       {"width": 1000, "height": 700, "deviceScaleFactor": 2, "mobile": False})
        page.page.wait_for("document.getElementById('Tisch').width === 884")
        page.settle()
        back = images.digest(self.sharp("Spielkarten", 0).rows)
        self.assertEqual(page.cells(), [[back] * 6 for _ in range(4)])
        self.assertEqual(page.rect("#Tisch")[2:], [442, 396])

    def test_a_missing_broken_or_wrong_sized_twice_size_file_falls_back_without_a_message(self):
        path = self.site.path("Bilder/SpielKarten/Deckblatt@2x.bmp")
        original = path.read_bytes()
        ordinary = self.site.path("Bilder/SpielKarten/Deckblatt.bmp").read_bytes()
        expected = images.digest(doubled(self.pictures.picture("Spielkarten", 0)).rows)
        try:
            for what, content in (("missing", None), ("broken", original[:70]), ("wrong size", ordinary)):
                with self.subTest(what):
                    if content is None:
                        path.unlink()
                    else:
                        path.write_bytes(content)
                    page = self.open(scale=2)
                    self.assertIsNone(page.box())
                    self.assertEqual(page.cells(), [[expected] * 6 for _ in range(4)])
        finally:
            path.write_bytes(original)

    def test_at_one_and_a_half_every_cell_is_drawn_alike_and_the_lines_are_solid(self):
        page = self.open(scale=1.5)
        self.assertEqual(page.js("[document.getElementById('Tisch').width, document.getElementById('Tisch').height]"),
                         [663, 594])
        cells = page.cells()
        self.assertEqual(len({d for row in cells for d in row}), 1, "the cells are not drawn alike")
        boxes = [[list(page.device_cell(c, r)) for c in range(6)] for r in range(4)]
        self.assertEqual({tuple(b[2:]) for row in boxes for b in row}, {(107, 144)})
        lines = page.js(f"({LINES})({boxes})")
        self.assertEqual(lines["wrong"], 0, "a pixel between the cells is not silver")
        self.assertLessEqual(max(lines["gaps"]) - min(lines["gaps"]), 1)
        self.assertGreaterEqual(min(lines["gaps"]), 2)
        # The frame: two rings of whole device pixels, two and one of them.
        pixel = "(x, y) => [...document.getElementById('Tisch').getContext('2d').getImageData(x, y, 1, 1).data]"
        self.assertEqual([page.js(f"({pixel})({x}, 50)")[:3] for x in range(3)],
                         [[128, 128, 128], [128, 128, 128], [64, 64, 64]])
        # The screen shows the canvas's device pixels as they are.
        x, y, w, h = page.rect("#Tisch")
        shot = page.page.send("Page.captureScreenshot", {"format": "png", "clip": {
            "x": x, "y": y, "width": w, "height": h, "scale": 1}})
        screen = images.read_png(base64.b64decode(shot["data"]))
        self.assertEqual((screen.width, screen.height), (663, 594))
        self.assertEqual(images.digest(screen.rows), page.js(f"({CELL_DIGEST})(0, 0, 663, 594)"))

    def test_the_author_picture_comes_from_its_twice_size_file(self):
        page = self.open(scale=2)
        page.menu("Hilfe", "Info")
        page.click("#Copyright")
        page.page.wait_for("document.getElementById('AutorBild').src.endsWith('autor@2x.bmp')"
                           " && document.getElementById('AutorBild').complete")
        self.assertEqual(page.js("[document.getElementById('AutorBild').naturalWidth,"
                                 " document.getElementById('AutorBild').naturalHeight]"), [300, 312])
        self.assertEqual(page.rect("#AutorBild")[2:], [150, 156])
