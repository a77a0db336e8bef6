#!/usr/bin/env python3
"""Writes one PNG of the same corner of the page's main window at 100 %, 150 % and
200 %, side by side in the screen's device pixels, as headless Chromium shows them:

    python3 frontends/web/tools/density_sheet.py [--site build/web/site] OUTPUT.png

The corner (caption, menu bar and the board's first two cards) shows the frame, the
lines and the cards drawn in device pixels, at 200 % from the twice-size files."""

import argparse
import base64
import pathlib
import struct
import sys
import zlib

sys.dont_write_bytecode = True
TOP = pathlib.Path(__file__).resolve().parents[3]
sys.path.insert(0, str(TOP / "tests" / "frontends" / "web"))
sys.path.insert(0, str(TOP / "frontends" / "web"))

import cdp  # noqa: E402
import images  # noqa: E402
import serve  # noqa: E402

SCALES = (1, 1.5, 2)
# The corner in CSS pixels from the main window's top-left: caption, menu, two cards.
CORNER = (0, 0, 170, 150)
GAP = 8  # device pixels of page colour between the pictures


def shot(browser, url, scale):
    page = browser.new_page()
    page.send("Page.enable")
    page.send("Emulation.setDeviceMetricsOverride", {"width": 800, "height": 600, "deviceScaleFactor": scale,
                                                      "mobile": False})
    page.send("Page.navigate", {"url": url})
    page.wait_for("typeof PaarfixPage === 'object' && PaarfixPage.painted"
                  " && document.documentElement.classList.contains('running')")
    x, y = page.evaluate("(() => { const b = document.getElementById('Paarfix').getBoundingClientRect();"
                         " return [b.left, b.top]; })()")
    clip = {"x": x + CORNER[0], "y": y + CORNER[1], "width": CORNER[2], "height": CORNER[3], "scale": 1}
    data = page.send("Page.captureScreenshot", {"format": "png", "clip": clip})["data"]
    browser.send("Target.closeTarget", {"targetId": page.target})
    return images.read_png(base64.b64decode(data))


def write_png(path, width, height, rows):
    raw = b"".join(b"\0" + bytes(v for pixel in row for v in pixel) for row in rows)

    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))

    png = (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0))
           + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))
    pathlib.Path(path).write_bytes(png)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--site", default=str(TOP / "build" / "web" / "site"))
    parser.add_argument("output")
    args = parser.parse_args()
    server = serve.SiteServer(args.site)
    browser = cdp.Browser()
    try:
        pictures = [shot(browser, server.url, scale) for scale in SCALES]
    finally:
        browser.close()
        server.stop()
    height = max(p.height for p in pictures)
    width = sum(p.width for p in pictures) + GAP * (len(pictures) - 1)
    background = (0, 128, 0)
    rows = []
    for y in range(height):
        row = []
        for i, picture in enumerate(pictures):
            if i:
                row += [background] * GAP
            row += picture.rows[y] if y < picture.height else [background] * picture.width
        rows.append(row)
    write_png(args.output, width, height, rows)


if __name__ == "__main__":
    main()
