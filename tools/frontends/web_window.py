#!/usr/bin/env python3
"""Photographs the browser front-end's main window (the page's own window, its
caption and menu bar included) at 100 % in headless Chromium: the browser part of
docs/frontends.png.

    python3 tools/frontends/web_window.py [--site build/web/site] SLOT OUTPUT.png

Deals and turns up the first two cards of the top row until they are the pair of
SLOT (1..12), the state the other front-ends are photographed in."""

import argparse
import base64
import pathlib
import sys
import unittest

sys.dont_write_bytecode = True
TOP = pathlib.Path(__file__).resolve().parents[2]
sys.path.insert(0, str(TOP / "tests" / "frontends" / "web"))

import page_driver  # noqa: E402

# A deal puts the pair on the two cells once in 276; 5000 tries miss it once in 10^7.
ATTEMPTS = 5000


class Site:
    """The built site's files, where the driver reads the pictures it compares with."""

    def __init__(self, root):
        self.root = pathlib.Path(root)

    def path(self, relative):
        return self.root / relative


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--site", default=str(TOP / "build" / "web" / "site"))
    parser.add_argument("slot", type=int, choices=range(1, 13), metavar="SLOT")
    parser.add_argument("output")
    args = parser.parse_args()
    site = Site(args.site)
    if not site.path("index.html").exists():
        sys.exit(f"web_window: no site at {site.root}: build it with cmake --preset web")
    server = page_driver.serve.SiteServer(site.root)
    browser = page_driver.cdp.Browser()
    try:
        # The driver reports through a test case's assertions; this one only carries them.
        case = unittest.TestCase()
        case.pictures = page_driver.Pictures(site)
        case.browser = browser
        page = page_driver.PageDriver(browser.new_page(), case)
        page.setup(1024, 768, 1, False, False)
        page.goto(server.url)
        for _ in range(ATTEMPTS):
            page.deal_and_start()
            page.press(0, 0)
            page.press(1, 0)
            if page.slot_shown(0, 0) == args.slot and page.slot_shown(1, 0) == args.slot:
                break
        else:
            sys.exit(f"web_window: no deal put the pair of slot {args.slot} on the first two cards")
        x, y, width, height = page.rect("#Paarfix")
        clip = {"x": x, "y": y, "width": width, "height": height, "scale": 1}
        data = page.page.send("Page.captureScreenshot", {"format": "png", "clip": clip})["data"]
        pathlib.Path(args.output).write_bytes(base64.b64decode(data))
    finally:
        browser.close()
        server.stop()


if __name__ == "__main__":
    main()
