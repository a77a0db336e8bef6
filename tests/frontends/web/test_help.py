"""The help windows in the browser: the rules window's text, the info window's link
looks and real links, the author window over it with its tooltip, and each window
coming back where it was left."""

import unittest

from page_driver import WebCase

RULES = ("Es werden 12 Kartenpaare verdeckt hingelegt.\nDu musst die Pärchen ermitteln.\n"
         "Dazu klickst du eine Karte an,\nanschließend eine zweite.\nSind beide Karten gleich, bleiben\n"
         "sie offen liegen andernfalls werden sie \nwieder verdeckt.\nTrainiere also dein Gedächtnis!!!\n\nViel Spaß")


# Each line of the rules window's text as the memo lays it out: a copy of the memo,
# styled as it is computed, with each line in a span of its own; a line that wraps
# has more than one box. Gives the boxes relative to the memo's client box, and that box.
LINE_BOXES = """(() => {
  const memo = document.getElementById('MemoTip');
  const style = getComputedStyle(memo);
  const copy = document.createElement('div');
  for (const property of style) copy.style.setProperty(property, style.getPropertyValue(property));
  copy.style.whiteSpace = 'pre-wrap';
  copy.style.overflowWrap = 'break-word';
  memo.parentElement.append(copy);
  const lines = memo.value.split('\\n').map((text) => {
    const span = document.createElement('span');
    span.textContent = text || '\\u200b';
    copy.append(span, '\\n');
    return span;
  });
  const at = copy.getBoundingClientRect();
  const left = at.left + copy.clientLeft, top = at.top + copy.clientTop;
  const boxes = lines.map((span) => [...span.getClientRects()].map((r) =>
    [r.left - left, r.top - top, r.right - left, r.bottom - top]));
  const client = [copy.clientWidth, copy.clientHeight];
  copy.remove();
  return {boxes, client, memoClient: [memo.clientWidth, memo.clientHeight]};
})()"""


class HelpTest(WebCase):
    def style(self, page, selector):
        return page.js(f"""(() => {{ const e = document.querySelector({selector!r}); const s = getComputedStyle(e);
            const b = e.getBoundingClientRect();
            return {{decoration: s.textDecorationLine, colour: s.color, size: s.fontSize, weight: s.fontWeight,
                     left: b.left, top: b.top, width: b.width, height: b.height}}; }})()""")

    def test_the_rules_window(self):
        page = self.open()
        page.menu("Hilfe", "Tips")
        self.assertEqual(page.box()["caption"], "Anleitung")
        self.assertEqual(page.js("document.getElementById('MemoTip').value"), RULES)
        self.assertEqual(page.js("document.getElementById('LabelH').textContent"), "Hinweise zum Spiel")
        self.assertEqual(page.js("document.activeElement.id"), "MemoTip")
        page.key("x")
        page.key("Enter")
        self.assertEqual(page.js("document.getElementById('MemoTip').value"), RULES, "typing changed the rules")
        # While it is open the main window takes no input.
        page.click('.menubar .entry[data-name="Datei"]')
        self.assertEqual(page.js("document.querySelector('.dropdown:not([hidden])')"), None)
        self.assertEqual(page.box()["caption"], "Anleitung")
        page.close_top()
        self.assertIsNone(page.box())
        page.menu("Datei", "NeuMischen")
        self.assertEqual(page.status(), ["0", "0", "0"])

    def tab_to(self, page, selector):
        """Presses Tab until the focus is on selector inside the topmost window."""
        for _ in range(8):
            page.key("Tab")
            if page.js(f"document.activeElement === Modal.top().win.element.querySelector({selector!r})"):
                return
        self.fail(f"Tab never reached {selector}")

    def test_every_window_closes_by_the_keyboard(self):
        page = self.open()
        info = lambda: page.menu("Hilfe", "Info")  # noqa: E731

        def autor():
            info()
            self.tab_to(page, "#Copyright")
            page.key("Enter")

        # (window, how it opens, the key that closes it after Tab reached what, the window below it)
        cases = [
            ("Anleitung", lambda: page.menu("Hilfe", "Tips"), "Escape", None, None),
            ("Über das Programm", info, "Escape", None, None),
            ("Der Autor", autor, "Escape", None, "Über das Programm"),
            ("Anleitung", lambda: page.menu("Hilfe", "Tips"), "Enter", ".caption .close", None),
            ("Über das Programm", info, " ", ".caption .close", None),
            ("Der Autor", autor, "Enter", ".caption .close", "Über das Programm"),
        ]
        for caption, open_it, key, tab_to, below in cases:
            with self.subTest(caption, key=key, tab_to=tab_to):
                open_it()
                self.assertEqual(page.box()["caption"], caption)
                if tab_to:
                    self.tab_to(page, tab_to)
                page.key(key)
                box = page.box()
                self.assertEqual(box and box["caption"], below)
                if below:
                    page.key("Escape")
                    self.assertIsNone(page.box())
        # A box's close box is reached by Tab too, and Enter on it gives the close
        # box's answer, not the default button's (Ja, which would give up the game).
        page.deal_and_start()
        page.menu("Datei", "Abbruch")
        self.tab_to(page, ".caption .close")
        page.key("Enter")
        self.assertIsNone(page.box())
        self.assertTrue(page.entry("Spielbeginn")["enabled"], "Enter on the close box gave up the game")

    def test_the_rules_show_every_line_whole_at_every_density(self):
        for scale in (1, 1.5, 2, 3):
            with self.subTest(scale=scale):
                page = self.open(scale=scale)
                page.page.wait_for("document.fonts.status === 'loaded'")
                page.menu("Hilfe", "Tips")
                laid = page.js(LINE_BOXES)
                self.assertEqual(laid["client"], laid["memoClient"])
                width, height = laid["client"]
                self.assertEqual(len(laid["boxes"]), 10)
                for n, boxes in enumerate(laid["boxes"], 1):
                    self.assertEqual(len(boxes), 1, f"line {n} wraps")
                # The last line's whole box, descender included, lies inside the client box.
                left, top, right, bottom = laid["boxes"][-1][0]
                self.assertTrue(0 <= left and right <= width and 0 <= top and bottom <= height,
                                f"the last line's box {laid['boxes'][-1][0]} leaves the client box {width} x {height}")
                # Nothing to scroll: the memo itself cannot be moved.
                self.assertEqual(page.js("(() => { const m = document.getElementById('MemoTip');"
                                         " m.scrollTop = 1000; m.scrollLeft = 1000;"
                                         " return [m.scrollTop, m.scrollLeft]; })()"), [0, 0])
                page.key("Escape")

    def test_the_links_change_their_look_under_the_pointer(self):
        page = self.open()
        page.menu("Hilfe", "Info")
        self.assertEqual(page.box()["caption"], "Über das Programm")
        for link, colour in (("#Internet", "rgb(128, 0, 128)"), ("#MailTo", "rgb(255, 0, 0)")):
            with self.subTest(link):
                before = self.style(page, link)
                self.assertEqual((before["decoration"], before["colour"], before["size"], before["weight"]),
                                 ("none", "rgb(0, 0, 0)", "13px", "700"))
                page.hover(link)
                over = self.style(page, link)
                self.assertEqual((over["decoration"], over["colour"], over["size"]), ("underline", colour, "19px"))
                # It grows to the right and downward from its left and top edges.
                self.assertEqual((over["left"], over["top"]), (before["left"], before["top"]))
                self.assertGreater(over["width"], before["width"])
                self.assertGreater(over["height"], before["height"])
                page.move(5, 5)
                after = self.style(page, link)
                self.assertEqual((after["decoration"], after["colour"], after["size"]), ("none", "rgb(0, 0, 0)", "13px"))
                self.assertEqual((after["width"], after["height"]), (before["width"], before["height"]))

    def test_the_links_open_the_web_address_in_a_new_tab_and_the_mail_address(self):
        page = self.open()
        page.deal_and_start()
        page.menu("Hilfe", "Info")
        self.assertEqual(page.js("document.getElementById('Internet').getAttribute('href')"), "http://www.paarfix.example")
        self.assertEqual(page.js("document.getElementById('MailTo').getAttribute('href')"),
                         "mailto:kontakt@paarfix.example?subject=Probieren")
        self.browser.send("Target.setDiscoverTargets", {"discover": True})
        mark = self.browser.event_mark()
        page.click("#Internet")
        opened = self.browser.wait_event("Target.targetCreated", since=mark,
                                         predicate=lambda p: p["targetInfo"].get("openerId") == page.page.target)
        tab = opened["targetInfo"]["targetId"]
        self.browser.wait_event("Target.targetInfoChanged", since=mark,
                                predicate=lambda p: p["targetInfo"]["targetId"] == tab
                                and p["targetInfo"]["url"].startswith("http://www.paarfix.example"))
        self.browser.send("Target.closeTarget", {"targetId": tab})
        # The info window stays open and unchanged, the link keeps its look under the pointer.
        self.assertEqual(page.box()["caption"], "Über das Programm")
        self.assertEqual(self.style(page, "#Internet")["decoration"], "underline")
        self.assertTrue(page.js("location.href").startswith(self.server.url))
        # The mail link hands its address on and the page stays, with no question of
        # leaving; leaving the game afterwards still asks.
        mark = self.browser.event_mark()
        page.click("#MailTo")
        page.page.wait_event("Page.frameStoppedLoading", since=mark)
        self.assertEqual(self.browser.events("Page.javascriptDialogOpening", since=mark), [])
        self.assertEqual(page.box()["caption"], "Über das Programm")
        self.assertTrue(page.js("location.href").startswith(self.server.url))
        self.assertEqual(page.leave(), "beforeunload")

    def test_the_author_window_opens_over_the_info_window_with_its_tooltip(self):
        page = self.open()
        page.menu("Hilfe", "Info")
        page.click("#Copyright")
        self.assertEqual(page.box()["caption"], "Der Autor")
        self.assertTrue(page.window("InfoBox")["shown"])
        self.assertEqual(page.js("Modal.layers.map(l => l.win.name)"), ["InfoBox", "Autor"])
        page.page.wait_for("document.getElementById('AutorBild').complete")
        self.assertEqual(page.js("[document.getElementById('AutorBild').naturalWidth,"
                                 " document.getElementById('AutorBild').naturalHeight]"), [150, 156])
        self.assertEqual(page.js("getComputedStyle(document.getElementById('AutorBild')).cursor"), "pointer")
        page.hover("#AutorBild")
        page.page.wait_for("document.getElementById('Tooltip') !== null")
        self.assertEqual(page.js("document.getElementById('Tooltip').textContent"), "Altmeister")
        page.click("#AutorBild")
        self.assertEqual(page.box()["caption"], "Der Autor", "a click on the picture did something")
        page.close_top()
        self.assertEqual(page.box()["caption"], "Über das Programm")
        page.close_top()
        self.assertIsNone(page.box())

    def test_minimised_windows_come_back_from_the_task_bar(self):
        page = self.open()
        for name, caption, open_it in (("RegelnBox", "Anleitung", lambda: page.menu("Hilfe", "Tips")),
                                       ("Paarfix", "Paarfix", lambda: None)):
            with self.subTest(name):
                open_it()
                before = page.window(name)
                page.click(f"#{name} .caption .minimize")
                self.assertFalse(page.window(name)["shown"])
                self.assertEqual(page.js("[...document.querySelectorAll('.taskbar .task')].map(b => b.textContent)"),
                                 [caption])
                page.click(".taskbar .task")
                after = page.window(name)
                self.assertTrue(after["shown"])
                self.assertEqual((after["left"], after["top"]), (before["left"], before["top"]))
                self.assertEqual(page.js("document.querySelectorAll('.taskbar .task').length"), 0)
                if name == "RegelnBox":
                    page.close_top()
        # The info window has no minimise box.
        page.menu("Hilfe", "Info")
        self.assertEqual(page.js("document.querySelectorAll('#InfoBox .caption .minimize').length"), 0)

    def test_a_window_comes_back_where_it_was_left(self):
        page = self.open()
        page.menu("Hilfe", "Info")
        first = page.window("InfoBox")
        x, y, w, _ = page.rect("#InfoBox .caption")
        page.page.send("Input.dispatchMouseEvent", {"type": "mousePressed", "x": x + 60, "y": y + 8,
                                                    "button": "left", "buttons": 1, "clickCount": 1})
        page.page.send("Input.dispatchMouseEvent", {"type": "mouseMoved", "x": x + 20, "y": y + 40,
                                                    "button": "left", "buttons": 1})
        page.page.send("Input.dispatchMouseEvent", {"type": "mouseReleased", "x": x + 20, "y": y + 40,
                                                    "button": "left", "buttons": 0, "clickCount": 1})
        moved = page.window("InfoBox")
        self.assertEqual((moved["left"], moved["top"]), (first["left"] - 40, first["top"] + 32))
        page.close_top()
        page.menu("Hilfe", "Info")
        again = page.window("InfoBox")
        self.assertEqual((again["left"], again["top"]), (moved["left"], moved["top"]))


if __name__ == "__main__":
    unittest.main()
