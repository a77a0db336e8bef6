"""Installable and offline: the manifest the browser reads, and a second visit that
plays with the site's server gone, from the copy the service worker keeps."""

import json
import time
import unittest

from page_driver import WebCase, serve


class OfflineTest(WebCase):
    def test_the_manifest_makes_the_site_installable(self):
        page = self.open()
        manifest = page.page.send("Page.getAppManifest")
        self.assertEqual(manifest.get("errors"), [])
        data = json.loads(manifest["data"])
        self.assertEqual((data["name"], data["display"]), ("Paarfix", "standalone"))
        for icon in data["icons"]:
            with self.subTest(icon["src"]):
                self.assertTrue(self.site.path(icon["src"]).exists())
        self.assertEqual(page.js("document.title"), "Paarfix")
        self.assertEqual(page.js("document.querySelector('link[rel=icon]').getAttribute('href')"),
                         "icons/paarfix-32.png")

    STORED = """(async () => {
        const keys = await caches.keys(); if (keys.length !== 1) return 0;
        return (await (await caches.open(keys[0])).keys()).length; })()"""
    LISTED = ("fetch('sw.js').then(r => r.text()).then(t => [t.split('\\n').filter(l => /^  \"/.test(l)).length,"
              " JSON.parse(t.match(/^const SHARP = (.*);$/m)[1]).length])")

    def open_stored(self, server):
        """Opens the site from server and waits until its service worker controls the
        page and has stored every file it lists for a screen at scale 1."""
        page = self.open(url=server.url)
        page.page.wait_for("navigator.serviceWorker.controller !== null", timeout=60)
        files = page.js(self.LISTED)[0]
        page.page.wait_for(f"{self.STORED}.then(n => n === {files})", timeout=60)
        return page

    def test_a_first_visit_stores_what_its_screen_uses(self):
        # (device pixel ratio, whether the twice-size pictures are stored)
        for scale, sharp in [(1, False), (2, True)]:
            with self.subTest(scale=scale):
                server = serve.SiteServer(self.site.root)
                try:
                    page = self.open(url=server.url, scale=scale)
                    page.page.wait_for("navigator.serviceWorker.controller !== null", timeout=60)
                    files, sharp_files = page.js(self.LISTED)
                    expected = files + (sharp_files if sharp else 0)
                    page.page.wait_for(f"{self.STORED}.then(n => n === {expected})", timeout=60)
                    asked = [path for path in server.requests if "%402x" in path or "@2x" in path]
                    if sharp:
                        self.assertTrue(asked)
                    else:
                        self.assertEqual(asked, [], "a screen at scale 1 loaded twice-size pictures")
                finally:
                    server.stop()

    def test_a_server_that_never_answers_gives_the_stored_copy(self):
        server = serve.SiteServer(self.site.root)
        try:
            page = self.open_stored(server)
            server.hang()
            page.goto(server.url)
            self.assertTrue(page.window("Paarfix")["shown"])
            self.assertIsNone(page.box())
            self.assertEqual(page.slot_shown(0, 0), 0)
            # A set change reads from the copy at once, with the network still silent.
            page.choose_set("Tiere")
            self.assertIsNone(page.box(), "a picture was missing")
            self.assertEqual(page.slot_shown(0, 0), 0)
        finally:
            server.stop()

    def test_a_set_change_asks_for_its_files_at_once(self):
        server = serve.SiteServer(self.site.root)
        try:
            page = self.open_stored(server)
            # With no answer coming, reads one after the other would leave one request
            # at the server; the browser sends at most six at once to one server. The
            # stored copy is bypassed, which would answer after its wait and let the
            # next read go out.
            page.page.send("Network.enable")
            page.page.send("Network.setBypassServiceWorker", {"bypass": True})
            server.hang()
            page.click('.menubar .entry[data-name="Bilderwahl"]')
            page.page.post("Runtime.evaluate", {"expression": "document.querySelector("
                           "'.dropdown .item[data-name=\"Tiere\"]').click()"})
            start = time.monotonic()
            while len([p for p in server.held() if p.startswith("/Bilder/Tiere/")]) < 6:
                self.assertLess(time.monotonic() - start, 60,
                                f"the set change's requests came one at a time: {server.held()}")
                time.sleep(0.05)
            server.release()
            page.settle()
            page.set_name = "Tiere"
            self.assertIsNone(page.box())
            self.assertTrue(page.entry("Tiere")["checked"])
            self.assertEqual(page.slot_shown(0, 0), 0)
        finally:
            server.stop()

    def test_a_second_visit_plays_with_the_network_off(self):
        server = serve.SiteServer(self.site.root)
        stopped = False
        try:
            page = self.open(url=server.url)
            page.page.wait_for("navigator.serviceWorker.controller !== null", timeout=60)
            stored = page.page.wait_for("""(async () => {
                const keys = await caches.keys(); if (keys.length !== 1) return 0;
                return (await (await caches.open(keys[0])).keys()).length; })()""", timeout=60)
            listed = page.js("fetch('sw.js').then(r => r.text()).then(t => t.split('\\n')"
                             ".filter(l => /^  \"/.test(l)).length)")
            self.assertEqual(stored, listed)
            server.stop()
            stopped = True
            page.goto(server.url)
            self.assertTrue(page.window("Paarfix")["shown"])
            self.assertEqual(page.slot_shown(0, 0), 0)
            page.deal_and_start()
            page.press(1, 1)
            self.assertNotIn(page.slot_shown(1, 1), (None, 0))
            # Every set is kept, not only the one the first visit showed.
            page.choose_set("Computer")
            self.assertIsNone(page.box(), "a picture was missing offline")
            self.assertEqual(page.slot_shown(0, 0), 0)
        finally:
            if not stopped:
                server.stop()


if __name__ == "__main__":
    unittest.main()
