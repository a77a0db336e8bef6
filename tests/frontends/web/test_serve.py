"""The site's server (frontends/web/serve.py): conditional requests answered with 304
while a file stays as it is and with its new content once it changes, in both of the
encodings it sends, the caching it asks of the browser, and 127.0.0.1 only."""

import gzip
import http.client
import os
import unittest

from page_driver import SiteCopy, serve


class ServeTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.site = SiteCopy()
        cls.server = serve.SiteServer(cls.site.root)

    @classmethod
    def tearDownClass(cls):
        cls.server.stop()
        cls.site.remove()

    def get(self, path, **headers):
        connection = http.client.HTTPConnection("127.0.0.1", self.server.port, timeout=30)
        try:
            connection.request("GET", path, headers=headers)
            response = connection.getresponse()
            body = response.read()
            if response.getheader("Content-Encoding") == "gzip":
                body = gzip.decompress(body)
            return response.status, dict(response.getheaders()), body
        finally:
            connection.close()

    # (what, path, the file on the site, request headers)
    FILES = [
        ("a picture, compressed", "/Bilder/Tiere/Hund.bmp", "Bilder/Tiere/Hund.bmp", {"Accept-Encoding": "gzip"}),
        ("a picture, as it is", "/Bilder/Tiere/Hund.bmp", "Bilder/Tiere/Hund.bmp", {}),
        ("a font, never compressed", "/fonts/paarfix-sans.woff2", "fonts/paarfix-sans.woff2",
         {"Accept-Encoding": "gzip"}),
        ("the folder's page", "/", "index.html", {"Accept-Encoding": "gzip"}),
    ]

    def test_a_conditional_get_is_a_304_until_the_file_changes(self):
        for what, path, file, headers in self.FILES:
            with self.subTest(what):
                original = self.site.path(file).read_bytes()
                status, first, body = self.get(path, **headers)
                self.assertEqual((status, body), (200, original))
                self.assertEqual(first["Cache-Control"], "no-cache")
                self.assertIn("Last-Modified", first)
                tag = first["ETag"]
                status, again, body = self.get(path, **headers, **{"If-None-Match": tag})
                self.assertEqual((status, body, again["ETag"]), (304, b"", tag))
                # A list of tags that holds it, as a browser with several copies sends.
                self.assertEqual(self.get(path, **headers, **{"If-None-Match": f'"other", {tag}'})[0], 304)
                # Changed within the same second, and of the same length: a new tag, the new content.
                changed = bytes([original[0] ^ 1]) + original[1:]
                info = os.stat(self.site.path(file))
                try:
                    self.site.write(file, changed)
                    os.utime(self.site.path(file), ns=(info.st_atime_ns, info.st_mtime_ns + 1))
                    status, after, body = self.get(path, **headers, **{"If-None-Match": tag})
                    self.assertEqual((status, body), (200, changed))
                    self.assertNotEqual(after["ETag"], tag)
                finally:
                    self.site.write(file, original)

    def test_the_two_encodings_have_their_own_tags(self):
        plain = self.get("/paarfix.js")[1]["ETag"]
        packed = self.get("/paarfix.js", **{"Accept-Encoding": "gzip"})[1]
        self.assertEqual(packed["Content-Encoding"], "gzip")
        self.assertNotEqual(packed["ETag"], plain)
        self.assertEqual(self.get("/paarfix.js", **{"If-None-Match": packed["ETag"]})[0], 200)

    def test_a_missing_file_is_a_404_and_the_server_listens_on_127_0_0_1_only(self):
        self.assertEqual(self.get("/Bilder/Tiere/Einhorn.bmp", **{"If-None-Match": '"x"'})[0], 404)
        self.assertEqual(self.server.httpd.server_address[0], "127.0.0.1")


if __name__ == "__main__":
    unittest.main()
