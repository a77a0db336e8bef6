"""The page under a strict Content-Security-Policy: its own policy, set in index.html,
lets it play without a violation; where a host's policy, or the browser, takes away
what it needs, it says so in German, whatever the policy."""

import unittest

from page_driver import WebCase, serve

# Every violation the page's policy reports, kept where the test can read it; added
# by the DevTools protocol, which no policy stops.
WATCH = """window.paarfixViolations = [];
document.addEventListener('securitypolicyviolation',
  (event) => window.paarfixViolations.push(`${event.violatedDirective} ${event.blockedURI}`));"""

FAILURE = """(() => { const e = document.getElementById('failure'); const box = e.getBoundingClientRect();
  return getComputedStyle(e).display !== 'none' && box.width > 0 && box.height > 0 ? e.innerText.trim() : null; })()"""

NO_WASM = "Paarfix kann hier nicht laufen.\n\nDieser Browser führt hier kein WebAssembly aus."
NO_SCRIPT = "Paarfix kann hier nicht laufen.\n\nPaarfix braucht JavaScript und WebAssembly."


class PolicyTest(WebCase):
    def visit(self, headers=None, before=""):
        server = serve.SiteServer(self.site.root, headers=headers)
        self.addCleanup(server.stop)
        page = self.open(url="about:blank", wait=False)
        page.page.send("Page.addScriptToEvaluateOnNewDocument", {"source": WATCH + before})
        page.goto(server.url, wait=False)
        return page

    def test_the_page_plays_under_its_own_policy(self):
        page = self.visit()
        page.wait_started()
        self.assertEqual(page.js("document.querySelector('meta[http-equiv=Content-Security-Policy]').content"),
                         "default-src 'self'; script-src 'self' 'wasm-unsafe-eval'; style-src 'self'")
        self.assertEqual(page.js("[...document.scripts].filter(s => !s.src).length"), 0)
        # Styles set through the style object are the page's own, which the policy allows.
        self.assertEqual(page.js("document.querySelectorAll('style').length"), 0)
        page.deal_and_start()
        page.press(0, 0)
        self.assertNotIn(page.slot_shown(0, 0), (None, 0))
        page.menu("Hilfe", "Info")
        page.close_top()
        self.assertIsNone(page.js(FAILURE))
        self.assertEqual(page.js("window.paarfixViolations"), [])

    # (what, the host's policy header, a script run before the page's own, the page's text)
    CASES = [
        ("a host's policy without wasm-unsafe-eval", {"Content-Security-Policy": "script-src 'self'"}, "",
         NO_WASM),
        ("a browser without WebAssembly", None, "delete window.WebAssembly;", NO_WASM),
        ("a host's policy that lets no script run", {"Content-Security-Policy": "script-src 'none'"}, "",
         NO_SCRIPT),
        ("a host's policy that lets neither script nor style sheet in",
         {"Content-Security-Policy": "default-src 'none'"}, "", NO_SCRIPT),
    ]

    def test_where_it_cannot_run_it_says_why_in_german(self):
        for what, headers, before, text in self.CASES:
            with self.subTest(what):
                page = self.visit(headers, before)
                page.page.wait_for("document.readyState === 'complete'")
                self.assertEqual(page.page.wait_for(f"{FAILURE} === {text!r} && {FAILURE}"), text)
                self.assertFalse(page.js("document.documentElement.classList.contains('running')"))


if __name__ == "__main__":
    unittest.main()
