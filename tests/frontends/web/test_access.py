"""The game as a screen reader has it: read only from the browser's accessibility
tree (DevTools' Accessibility domain), played by activations as assistive
technology sends them (a click on a cell's element): the 24 cells' names and places
through a deal, a miss and its tick, a whole game, the keys that turn nothing, the
active cell, the counters said once, the boxes and windows modal, named and
described with the page behind inert, and the menu's entries taking the focus."""

import unittest

from page_driver import SLOT_NAMES, WebCase
from test_game import CELLS

PLACES = [f"Zeile {r + 1}, Spalte {c + 1}" for c, r in CELLS]


class Tree:
    """The page's accessibility tree as it is at each question."""

    def __init__(self, page):
        self.page = page
        page.page.send("Accessibility.enable")

    def nodes(self):
        return [n for n in self.page.page.send("Accessibility.getFullAXTree")["nodes"] if not n.get("ignored")]

    @staticmethod
    def role(node):
        return node.get("role", {}).get("value")

    @staticmethod
    def name(node):
        return node.get("name", {}).get("value")

    @staticmethod
    def prop(node, name):
        for p in node.get("properties", []):
            if p["name"] == name:
                return p["value"]
        return None

    def of_role(self, *roles):
        return [n for n in self.nodes() if self.role(n) in roles]

    def cells(self):
        """Each cell's name and place, in reading order."""
        cells = self.of_role("gridcell")
        return [(self.name(n), n.get("description", {}).get("value")) for n in cells]

    def names(self):
        cells = self.cells()
        self.page.case.assertEqual([p for _, p in cells], PLACES)
        return [n for n, _ in cells]

    def name_at(self, col, row):
        return self.names()[CELLS.index((col, row))]

    def focused(self):
        """Role, name and properties of the node with the keyboard focus."""
        found = [n for n in self.nodes() if (self.prop(n, "focused") or {}).get("value")
                 and self.role(n) != "RootWebArea"]
        self.page.case.assertLessEqual(len(found), 1)
        if not found:
            return None
        node = found[0]
        props = {p["name"]: p["value"].get("value") for p in node.get("properties", [])}
        return self.role(node), self.name(node), props

    def active_cell(self):
        """The grid's active cell as its name, and the grid focused or not."""
        grid = self.of_role("grid")[0]
        related = (self.prop(grid, "activedescendant") or {}).get("relatedNodes", [])
        idref = related[0]["idref"] if related else None
        return idref, bool((self.prop(grid, "focused") or {}).get("value"))

    def spoken(self):
        """The text of the polite live region."""
        nodes = {n["nodeId"]: n for n in self.nodes()}
        regions = [n for n in nodes.values() if (self.prop(n, "live") or {}).get("value") == "polite"]
        self.page.case.assertEqual(len(regions), 1)
        self.page.case.assertEqual(self.role(regions[0]), "status")
        return "".join(self.name(nodes[c]) or "" for c in regions[0].get("childIds", []) if c in nodes)


def activate(page, col, row):
    page.js(f"document.getElementById('Tisch-{col}-{row}').click()")
    page.settle()


def face(page, col, row):
    slot = page.slot_shown(col, row)
    return SLOT_NAMES[page.set_name][slot] if slot else slot


class AccessTest(WebCase):
    def let_time_pass(self, page, ms):
        mark = self.browser.event_mark()
        page.page.send("Emulation.setVirtualTimePolicy", {"policy": "advance", "budget": ms})
        page.page.wait_event("Emulation.virtualTimeBudgetExpired", since=mark)
        page.page.wait_for("RevealTimer.interval === null")
        page.settle()

    def test_the_cells_read_as_the_board_last_drew_them_through_a_miss_and_its_tick(self):
        page = self.open()
        tree = Tree(page)
        page.deal_and_start()
        self.assertEqual(tree.names(), ["verdeckt"] * 24)
        self.assertEqual(tree.spoken(), "Versuch 0, Fehler 0, Treffer 0")
        # Pairs until a miss, with the page's time standing still from each second
        # card on, so that the tick comes only when the test lets it.
        for a, b in ((CELLS[i], CELLS[i + 1]) for i in range(0, 24, 2)):
            activate(page, *a)
            self.assertEqual(tree.name_at(*a), face(page, *a))
            page.page.send("Emulation.setVirtualTimePolicy", {"policy": "pause"})
            activate(page, *b)
            names = tree.names()
            self.assertEqual((names[CELLS.index(a)], names[CELLS.index(b)]), (face(page, *a), face(page, *b)))
            if face(page, *a) != face(page, *b):
                break
            self.let_time_pass(page, 1500)
        else:
            self.fail("no turn missed")
        turns, misses, pairs = page.status()
        self.assertEqual(misses, "1")
        self.assertEqual(tree.spoken(), f"Versuch {turns}, Fehler 1, Treffer {pairs}")
        # The game has turned the miss face down; the board still shows it, and so
        # do the names, until the tick paints it.
        self.assertNotIn("verdeckt", (tree.name_at(*a), tree.name_at(*b)))
        self.let_time_pass(page, 1500)
        self.assertEqual((tree.name_at(*a), tree.name_at(*b)), ("verdeckt", "verdeckt"))
        self.assertEqual((face(page, *a), face(page, *b)), (0, 0))

    def test_a_cell_that_shows_nothing_reads_leer(self):
        back = self.site.path("Bilder/SpielKarten/Deckblatt.bmp")
        good = back.read_bytes()
        back.unlink()
        try:
            page = self.open()
            tree = Tree(page)
            self.assertIn("Deckblatt.bmp", page.box()["text"])
            page.key("Enter")
            page.page.wait_for("document.documentElement.classList.contains('running')")
            page.settle()
            self.assertEqual(tree.names(), ["leer"] * 24)
        finally:
            back.write_bytes(good)

    def test_activations_play_a_whole_game_to_geschafft_and_keys_turn_nothing(self):
        page = self.open()
        tree = Tree(page)
        # Before the game starts the board takes no activation.
        activate(page, 0, 0)
        page.deal_and_start()
        self.assertEqual(tree.names(), ["verdeckt"] * 24)
        self.assertEqual(page.status(), ["0", "0", "0"])
        # The keyboard turns no card: Enter and Space on the focused board.
        page.js("document.getElementById('Tisch').focus()")
        for key in ("Enter", " "):
            with self.subTest(key=key):
                before = page.cells()
                page.key(key)
                self.assertEqual(page.cells(), before)
                self.assertEqual(tree.names(), ["verdeckt"] * 24)
                self.assertEqual(page.status(), ["0", "0", "0"])
        # A player who hears only the names remembers every face read.
        seen, found = {}, set()

        def turn(cell):
            activate(page, *cell)
            name = tree.name_at(*cell)
            self.assertEqual(name, face(page, *cell), f"cell {cell} reads otherwise than it shows")
            seen[cell] = name
            return name

        def partner(cell):
            return next((c for c, n in seen.items() if c != cell and c not in found and n == seen[cell]), None)

        turns = misses = 0
        while len(found) < 22:
            known = next(((a, partner(a)) for a in seen if a not in found and partner(a)), None)
            first = known[0] if known else next(c for c in CELLS if c not in seen)
            turn(first)
            second = partner(first) or next(c for c in CELLS if c not in seen and c != first)
            turn(second)
            turns += 1
            if seen[first] == seen[second]:
                found.update((first, second))
            else:
                misses += 1
                self.let_time_pass(page, 1500)
                self.assertEqual((tree.name_at(*first), tree.name_at(*second)), ("verdeckt", "verdeckt"))
            self.assertEqual(tree.spoken(), f"Versuch {turns}, Fehler {misses}, Treffer {len(found) // 2}")
        last = [c for c in CELLS if c not in found]
        turn(last[0])
        activate(page, *last[1])
        self.assertEqual(page.box()["text"], "Geschafft!")
        # The box alone is there, the board behind it out of the tree.
        dialog = tree.of_role("dialog", "alertdialog")
        self.assertEqual([(tree.name(d), d.get("description", {}).get("value")) for d in dialog],
                         [("Information", "Geschafft!")])
        self.assertEqual(tree.of_role("gridcell"), [])
        page.key("j")
        self.assertEqual(tree.spoken(), f"Versuch {turns + 1}, Fehler {misses}, Treffer 12")
        self.assertEqual(sorted(tree.names()), sorted(SLOT_NAMES["Spielkarten"][1:] * 2))

    def test_the_current_cell_is_the_grids_active_cell(self):
        page = self.open()
        tree = Tree(page)
        page.deal_and_start()
        page.js("document.getElementById('Tisch').focus()")
        page.settle()
        self.assertEqual(tree.active_cell(), ("Tisch-0-0", True))
        # (key, modifiers, the current cell after it)
        cases = [("ArrowRight", 0, (1, 0)), ("ArrowDown", 0, (1, 1)), ("End", 0, (5, 1)), ("Home", 0, (0, 1)),
                 ("PageDown", 0, (0, 3)), ("PageUp", 0, (0, 0)), ("End", 2, (5, 3))]
        for key, modifiers, (col, row) in cases:
            with self.subTest(key=key, modifiers=modifiers):
                page.key(key, modifiers)
                self.assertEqual(tree.active_cell(), (f"Tisch-{col}-{row}", True))
        page.press(2, 1)
        self.assertEqual(tree.active_cell(), ("Tisch-2-1", True))
        activate(page, 4, 2)
        self.assertEqual(tree.active_cell(), ("Tisch-4-2", True))

    def test_boxes_and_windows_are_modal_named_described_and_give_the_focus_back(self):
        page = self.open()
        tree = Tree(page)
        page.deal_and_start()
        self.assertEqual(tree.of_role("dialog", "alertdialog"), [])
        self.assertEqual([tree.name(n) for n in tree.of_role("region")], ["Paarfix"])
        # (how it opens, its role, caption, a part of its text, the key that closes it,
        # where the focus was before it opened and comes back to)
        cases = [
            (lambda: page.menu("Datei", "Abbruch"), "alertdialog", "Bestätigung", "Willst Du aufgeben?", "n", "#Tisch"),
            (lambda: page.click("#Paarfix .caption .close"), "alertdialog", "Bestätigung", "Beenden?", "n",
             "#Paarfix .caption .close"),
            (lambda: page.menu("Hilfe", "Info"), "dialog", "Über das Programm", "Paarfix", "Escape", "#Tisch"),
            (lambda: page.menu("Hilfe", "Tips"), "dialog", "Anleitung", "Karten", "Escape", "#Tisch"),
        ]
        for open_it, role, caption, text, key, back in cases:
            with self.subTest(caption, text=text):
                page.js("document.getElementById('Tisch').focus()")
                open_it()
                dialogs = tree.of_role("dialog", "alertdialog")
                self.assertEqual([(tree.role(d), tree.name(d)) for d in dialogs], [(role, caption)])
                self.assertTrue(tree.prop(dialogs[0], "modal")["value"])
                self.assertIn(text, dialogs[0].get("description", {}).get("value", ""))
                # Behind the box nothing is there for assistive technology.
                behind = [tree.role(n) for n in tree.of_role("region", "menubar", "menuitem", "grid", "gridcell")]
                self.assertEqual(behind, [])
                self.assertNotIn("Versuch", [tree.name(n) for n in tree.of_role("textbox")])
                self.assertTrue(page.js("document.getElementById('Paarfix').closest('[inert]') !== null"))
                page.key(key)
                self.assertIsNone(page.box())
                self.assertEqual(tree.of_role("dialog", "alertdialog"), [])
                self.assertFalse(page.js("document.querySelector('[inert]') !== null"))
                self.assertTrue(page.js(f"document.activeElement === document.querySelector({back!r})"),
                                "the focus did not come back")
        # A window over a window: the lower one is inert while the upper is open.
        page.menu("Hilfe", "Info")
        page.js("document.getElementById('Copyright').focus()")
        page.key("Enter")
        self.assertEqual([tree.name(d) for d in tree.of_role("dialog", "alertdialog")], ["Der Autor"])
        page.key("Escape")
        self.assertEqual([tree.name(d) for d in tree.of_role("dialog", "alertdialog")], ["Über das Programm"])
        self.assertEqual(page.js("document.activeElement.id"), "Copyright")
        page.key("Escape")
        self.assertEqual(page.js("document.activeElement.id"), "Tisch")

    def test_the_menu_takes_the_focus_and_says_its_states(self):
        page = self.open()
        tree = Tree(page)
        # (key, the focused node's role and name after it, its state)
        cases = [
            ("F10", "menuitem", "Datei", {"expanded": False}),
            ("ArrowRight", "menuitem", "Spielbeginn", {"disabled": True}),
            ("ArrowRight", "menuitem", "Bilderwahl", {"expanded": False}),
        ]
        for key, role, name, state in cases:
            with self.subTest(key=key, name=name):
                page.key(key)
                focused = tree.focused()
                self.assertIsNotNone(focused)
                self.assertEqual(focused[:2], (role, name))
                for prop, value in state.items():
                    self.assertEqual(focused[2].get(prop), value, prop)
        # The list of sets: each entry focused in turn, the checked one said so.
        radios = []
        for _ in range(4):
            page.key("ArrowDown")
            role, name, props = tree.focused()
            radios.append((role, name, props.get("checked")))
        self.assertEqual(sorted(radios), sorted(("menuitemradio", s, "true" if s == "Spielkarten" else "false")
                                                for s in ("Spielkarten", "Urlaub", "Tiere", "Computer")))
        page.key("ArrowLeft")
        self.assertEqual(tree.focused()[:2], ("menuitem", "Spielbeginn"))
        page.key("ArrowLeft")
        page.key("ArrowDown")
        self.assertEqual(tree.focused()[:2], ("menuitem", "neu mischen"))
        # Once dealt, Spielbeginn is said as enabled.
        page.key("Escape")
        page.menu("Datei", "NeuMischen")
        page.key("F10")
        page.key("ArrowRight")
        self.assertEqual(tree.focused()[:2], ("menuitem", "Spielbeginn"))
        self.assertNotEqual(tree.focused()[2].get("disabled"), True)
        page.key("Escape")
        self.assertEqual(page.js("document.activeElement === document.body"), True)
        self.assertEqual(page.js("MainWindow.menu.open"), -1)


if __name__ == "__main__":
    unittest.main()
