"""Playing in the browser: a whole game to "Geschafft!" with the counters, the miss
that stays in view until the reveal timer's tick, also while a box is open, and the
board's presses, current cell and phases."""

import unittest

import images
from page_driver import WebCase

CELLS = [(c, r) for r in range(4) for c in range(6)]


class Player:
    """Plays by memory: every face the board has shown is remembered, and a known pair
    is taken as soon as there is one."""

    def __init__(self, test, page):
        self.test = test
        self.page = page
        self.seen = {}     # cell -> slot
        self.found = set()
        self.turns = self.misses = self.pairs = 0

    def turn_card(self, cell):
        self.page.press(*cell)
        slot = self.page.slot_shown(*cell)
        self.test.assertNotIn(slot, (None, 0), f"cell {cell} shows no face after its press")
        self.seen[cell] = slot
        return slot

    def partner(self, cell):
        return next((c for c, s in self.seen.items()
                     if c != cell and c not in self.found and s == self.seen[cell]), None)

    def next_unknown(self, besides=None):
        return next(c for c in CELLS if c not in self.seen and c != besides)

    def play_turn(self):
        known = next(((a, self.partner(a)) for a in self.seen if a not in self.found and self.partner(a)), None)
        if known:
            first = known[0]
            self.turn_card(first)
            second = known[1]
        else:
            first = self.next_unknown()
            self.turn_card(first)
            second = self.partner(first) or self.next_unknown(first)
        self.turns += 1
        # With eleven pairs found, the two cards left are the last pair.
        last_pair = self.pairs == 11
        if last_pair:
            return first, second
        self.turn_card(second)
        if self.seen[second] == self.seen[first]:
            self.pairs += 1
            self.found.update((first, second))
        else:
            self.misses += 1
        self.test.assertEqual(self.page.status(), [str(self.turns), str(self.misses), str(self.pairs)])
        return None


class GameTest(WebCase):
    def test_a_whole_game_ends_with_geschafft_and_the_counters(self):
        page = self.open()
        self.assertEqual(page.status(), ["", "", ""])
        self.assertFalse(page.entry("Spielbeginn")["enabled"])
        page.deal_and_start()
        self.assertEqual(page.status(), ["0", "0", "0"])
        player = Player(self, page)
        last = None
        while last is None:
            last = player.play_turn()
        _, second = last
        page.press(*second)
        box = page.wait_box("Geschafft!")
        self.assertEqual((box["caption"], box["kind"], box["buttons"]), ("Information", "information", ["Ja"]))
        # All 24 faces show, while the fields still hold the counts before this turn.
        self.assertTrue(all(page.slot_shown(*cell) not in (None, 0) for cell in CELLS))
        self.assertEqual(page.status(), [str(player.turns - 1), str(player.misses), "11"])
        page.key("Escape")
        self.assertIsNotNone(page.box(), "Esc closed the information box")
        page.key("j")
        self.assertIsNone(page.box())
        self.assertEqual(page.status(), [str(player.turns), str(player.misses), "12"])
        self.assertEqual(int(page.status()[0]), 12 + player.misses)
        self.assertFalse(page.entry("Spielbeginn")["enabled"])
        # The board takes no press once the game is won.
        before = page.cells()
        page.press(0, 0)
        self.assertEqual(page.cells(), before)

    def test_a_miss_stays_in_view_until_the_tick_which_comes_while_a_box_is_open(self):
        page = self.open()
        page.deal_and_start()
        a, b = self.miss(page)
        self.assertEqual(page.status()[1], "1")
        page.menu("Datei", "Abbruch")
        self.assertEqual(page.box()["text"], "Willst Du aufgeben?")
        self.assertNotIn(page.slot_shown(*a), (None, 0), "the pair was hidden before the tick")
        self.let_time_pass(page, 1500)
        self.assertEqual(page.box()["text"], "Willst Du aufgeben?", "the box closed by itself")
        self.assertEqual((page.slot_shown(*a), page.slot_shown(*b)), (0, 0), "no tick while the box was open")
        page.key("n")
        self.assertIsNone(page.box())
        self.assertTrue(page.entry("Spielbeginn")["enabled"], "Nein gave up the game")

    def test_the_pair_shows_until_something_paints_its_cells(self):
        page = self.open()
        page.deal_and_start()
        a, b = self.miss(page)
        # Moving the current cell paints the two cells whose marking changes: the
        # second card, now face down, and the one below it; the first card keeps its face.
        page.key("ArrowDown")
        self.assertEqual(page.slot_shown(*b), 0)
        self.assertNotIn(page.slot_shown(*a), (None, 0))
        # A press on a third card repaints the whole board: the pair is hidden at once.
        # The third card is one after the pair: the cells before it may hold pairs
        # found already, and a press on a face-up card changes nothing.
        third = next(c for c in CELLS[CELLS.index(b) + 1:] if c != (b[0], b[1] + 1))
        turns = page.status()[0]
        page.press(*third)
        self.assertEqual((page.slot_shown(*a), page.slot_shown(*b)), (0, 0))
        self.assertNotIn(page.slot_shown(*third), (None, 0))
        # The deal may have given matches before the miss: the count is the miss's.
        self.assertEqual(page.status()[0], turns, "the third card counted as a second card")

    def test_presses(self):
        page = self.open()
        page.deal_and_start()
        w, h = page.geometry()
        cases = [
            # (what, how to press, turns a card)
            ("right button", lambda c: page.press(*c, button="right"), True),
            ("middle button", lambda c: page.press(*c, button="middle"), True),
            ("the line right of the card", lambda c: page.mouse(*page.cell_point(*c, dx=w + 1)), True),
            ("the line below the card", lambda c: page.mouse(*page.cell_point(*c, dy=h + 1)), True),
            ("the frame left of column 0", lambda c: page.mouse(*page.cell_point(0, c[1], dx=-1)), False),
            ("the frame above row 0", lambda c: page.mouse(*page.cell_point(c[0], 0, dy=-1)), False),
        ]
        cell = iter([(1, 1), (2, 2), (3, 1), (4, 2), (0, 3), (5, 0)])
        for what, press, turns in cases:
            with self.subTest(what):
                self.let_time_pass(page, 0)
                target = next(cell)
                before = page.cells()
                press(target)
                changed = [(c, r) for r in range(4) for c in range(6) if page.cells()[r][c] != before[r][c]]
                if turns:
                    self.assertIn(target, changed)
                    self.assertNotIn(page.slot_shown(*target), (None, 0))
                else:
                    self.assertEqual(changed, [])
                # Each turn is completed by the cell's own first card again: a press on
                # a face-up card changes nothing.
                if turns:
                    snapshot = page.cells()
                    press(target)
                    self.assertEqual(page.cells(), snapshot, "a face-up card turned again")
                    page.menu("Datei", "NeuMischen")

    def test_a_disabled_board_takes_no_press_and_spielbeginn_twice_changes_nothing(self):
        page = self.open()
        before = page.cells()
        page.press(2, 2)
        self.assertEqual(page.cells(), before, "the board took a press before the first deal")
        page.menu("Datei", "NeuMischen")
        page.press(2, 2)
        self.assertEqual(page.cells(), before, "the board took a press before Spielbeginn")
        self.assertEqual(page.js("getComputedStyle(document.getElementById('Tisch')).cursor"), "default")
        page.menu("Spielbeginn")
        page.menu("Spielbeginn")
        self.assertEqual(page.js("getComputedStyle(document.getElementById('Tisch')).cursor"), "pointer")
        page.press(2, 2)
        self.assertNotIn(page.slot_shown(2, 2), (None, 0))
        self.assertEqual(page.status(), ["0", "0", "0"])

    def test_giving_up_keeps_the_cards_and_a_deal_brings_a_fresh_board(self):
        page = self.open()
        page.deal_and_start()
        page.press(4, 1)
        face = page.slot_shown(4, 1)
        page.menu("Datei", "Abbruch")
        page.key("Enter")
        self.assertFalse(page.entry("Spielbeginn")["enabled"])
        self.assertEqual(page.slot_shown(4, 1), face, "the face-up first card turned back")
        page.press(0, 0)
        self.assertEqual(page.slot_shown(0, 0), 0, "the board took a press after giving up")
        page.menu("Datei", "NeuMischen")
        self.assertTrue(page.entry("Spielbeginn")["enabled"])
        self.assertTrue(all(page.slot_shown(*c) == 0 for c in CELLS))
        page.press(0, 0)
        self.assertEqual(page.slot_shown(0, 0), 0, "the board took a press before Spielbeginn")

    def test_a_left_press_puts_the_dotted_focus_rectangle_on_the_card(self):
        page = self.open()
        page.deal_and_start()
        page.press(2, 1)
        slot = page.slot_shown(2, 1)
        picture = self.pictures.picture(page.set_name, slot)
        w, h = page.geometry()
        x, y = 2 + 2 * (w + 2), 2 + 1 * (h + 2)
        shown = page.js(f"[...document.getElementById('Tisch').getContext('2d').getImageData({x}, {y}, 2, 2).data]")
        # Every second pixel along the edge is inverted, from the corner on.
        self.assertEqual(shown[0:3], [255 - v for v in picture.rows[0][0]])
        self.assertEqual(shown[4:7], list(picture.rows[0][1]))
        self.assertEqual(shown[8:11], list(picture.rows[1][0]))
        self.assertEqual(shown[12:15], list(picture.rows[1][1]))
        # The arrow keys move the rectangle and turn nothing.
        page.key("ArrowRight")
        self.assertEqual(page.slot_shown(3, 1), 0)
        self.assertNotEqual(page.cell_digest(3, 1), self.whole_back(page))
        self.assertEqual(page.slot_shown(2, 1), slot)
        self.assertEqual(page.cell_digest(2, 1), images.digest(picture.block(0, 0, w, h)))
        self.assertEqual(page.status(), ["0", "0", "0"])

    def whole_back(self, page):
        w, h = page.geometry()
        return images.digest(self.pictures.picture(page.set_name, 0).block(0, 0, w, h))

    # ---- helpers

    def let_time_pass(self, page, ms):
        """Lets ms of the page's time pass (virtual time, when paused) and waits until
        the reveal timer has ticked and stopped."""
        if ms:
            mark = self.browser.event_mark()
            page.page.send("Emulation.setVirtualTimePolicy", {"policy": "advance", "budget": ms})
            page.page.wait_event("Emulation.virtualTimeBudgetExpired", since=mark)
        page.page.wait_for("RevealTimer.interval === null")
        page.settle()

    def miss(self, page):
        """Turns pairs of cards until a turn misses; the page's time then stands still
        from the second card on, so that no tick can come until the test lets it."""
        pairs = [(CELLS[i], CELLS[i + 1]) for i in range(0, 24, 2)]
        for a, b in pairs:
            page.press(*a)
            page.page.send("Emulation.setVirtualTimePolicy", {"policy": "pause"})
            page.press(*b)
            if page.slot_shown(*a) != page.slot_shown(*b):
                return a, b
            self.let_time_pass(page, 1500)
        self.fail("no turn missed")


if __name__ == "__main__":
    unittest.main()
