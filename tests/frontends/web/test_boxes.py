"""The message boxes' keys and buttons, the close query with the farewell and the end
of the program, and the browser's own prompt when the tab closes during a game."""

import unittest

from page_driver import WebCase

YES, NO = "yes", "no"


class QuestionBoxTest(WebCase):
    # (how the question is answered, the answer the program gets)
    ANSWERS = [
        ("Enter", lambda page: page.key("Enter"), YES),
        ("J", lambda page: page.key("j"), YES),
        ("Alt+J", lambda page: page.alt("j"), YES),
        ("the button Ja", lambda page: page.click_button("Ja"), YES),
        ("Esc", lambda page: page.key("Escape"), NO),
        ("N", lambda page: page.key("n"), NO),
        ("the button Nein", lambda page: page.click_button("Nein"), NO),
        ("the close box", lambda page: page.close_top(), NO),
        ("Tab, then Enter on Nein", lambda page: (page.key("Tab"), page.key("Enter")), NO),
    ]

    def test_willst_du_aufgeben(self):
        for what, answer, expected in self.ANSWERS:
            with self.subTest(what):
                page = self.open()
                page.deal_and_start()
                page.menu("Datei", "Abbruch")
                box = page.box()
                self.assertEqual((box["caption"], box["kind"], box["text"]),
                                 ("Bestätigung", "question", "Willst Du aufgeben?"))
                self.assertEqual((box["buttons"], box["underlined"]), (["Ja", "Nein"], ["J", "N"]))
                self.assertEqual(page.js("document.activeElement.textContent"), "Ja", "Ja is not the default")
                answer(page)
                self.assertIsNone(page.box())
                self.assertEqual(page.entry("Spielbeginn")["enabled"], expected == NO)

    def test_beenden(self):
        for what, answer, expected in self.ANSWERS:
            with self.subTest(what):
                page = self.open()
                page.menu("Datei", "Beenden")
                box = page.box()
                self.assertEqual((box["caption"], box["text"]), ("Bestätigung", "Beenden?"))
                answer(page)
                box = page.box()
                if expected == NO:
                    self.assertIsNone(box)
                    self.assertTrue(page.window("Paarfix")["shown"])
                else:
                    self.assertEqual((box["caption"], box["kind"], box["text"], box["buttons"]),
                                     ("Information", "information", "Paarfix verabschiedet sich", ["Ja"]))

    def test_the_main_windows_close_box_asks_the_same(self):
        page = self.open()
        page.click("#Paarfix .caption .close")
        self.assertEqual(page.box()["text"], "Beenden?")
        page.key("n")
        self.assertIsNone(page.box())


class FarewellTest(WebCase):
    CLOSINGS = [
        ("Enter", lambda page: page.key("Enter")),
        ("J", lambda page: page.key("j")),
        ("the button Ja", lambda page: page.click_button("Ja")),
        ("the close box", lambda page: page.close_top()),
    ]

    def farewell(self):
        page = self.open()
        page.deal_and_start()
        page.menu("Datei", "Beenden")
        page.key("j")
        page.wait_box("Paarfix verabschiedet sich")
        return page

    def test_the_farewell_ends_the_program_however_it_is_closed(self):
        for what, close in self.CLOSINGS:
            with self.subTest(what):
                page = self.farewell()
                page.key("Escape")
                self.assertEqual(page.box()["text"], "Paarfix verabschiedet sich", "Esc closed the farewell")
                close(page)
                page.page.wait_for("document.getElementById('Ended') !== null")
                self.assertEqual(page.js("document.getElementById('Ended').textContent"),
                                 "Paarfix ist beendet.Neu starten")
                self.assertEqual(page.js("document.querySelectorAll('.window').length"), 0,
                                 "windows left after the end")
                self.assertEqual(page.js("RevealTimer.interval"), None)

    def test_starting_again_after_the_end(self):
        page = self.farewell()
        page.key("Enter")
        page.page.wait_for("document.getElementById('Restart') !== null")
        page.click("#Restart")
        page.wait_started()
        self.assertTrue(page.window("Paarfix")["shown"])
        self.assertEqual(page.status(), ["", "", ""])


class LeavePromptTest(WebCase):
    def test_leaving_during_a_game_asks_and_the_game_stays(self):
        page = self.open()
        page.deal_and_start()
        page.press(0, 0)
        self.assertEqual(page.leave(), "beforeunload")
        page.settle()
        self.assertEqual(page.status(), ["0", "0", "0"])
        self.assertNotIn(page.slot_shown(0, 0), (None, 0))

    def test_leaving_without_a_game_does_not_ask(self):
        page = self.open()
        page.click("#LabeledEditV")
        self.assertIsNone(page.leave())


if __name__ == "__main__":
    unittest.main()
