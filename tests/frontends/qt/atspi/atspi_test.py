#!/usr/bin/python3
"""The Qt program as a screen reader reads it over AT-SPI: the board's 24 cell names
at the deal, after a turn, at a miss and after the tick; a cell's activation turning
a card; Enter and Space turning none; the counters' value changes after a turn; a
whole game played by activations to the box "Geschafft!".

Usage: atspi_test.py PROGRAM TOP_FOLDER. Runs the program under its own Xvfb and a
private session bus (dbus-run-session), with Qt's AT-SPI bridge always on. Exits 77
(skipped) when AT-SPI, pyatspi, Xvfb or dbus-run-session is not there."""

import os
import shutil
import subprocess
import sys
import time

SKIP = 77
INNER = "PAARFIX_ATSPI_INNER"


def skip(why):
    print(f"SKIP: {why}; the AT-SPI test needs at-spi2-core, python3-pyatspi, xvfb and dbus", flush=True)
    sys.exit(SKIP)


def outer(program, top):
    """Starts Xvfb on a free display and runs this script again on a private bus."""
    try:
        import pyatspi  # noqa: F401
    except ImportError:
        skip("pyatspi cannot be imported")
    for tool in ("Xvfb", "dbus-run-session"):
        if not shutil.which(tool):
            skip(f"{tool} is missing")
    if not os.path.exists("/usr/libexec/at-spi-bus-launcher"):
        skip("at-spi-bus-launcher is missing")
    read, write = os.pipe()
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", "1024x768x24", "-nolisten", "tcp"],
                            pass_fds=(write,), stderr=subprocess.DEVNULL)
    os.close(write)
    with os.fdopen(read) as displays:
        display = displays.readline().strip()
    if not display:
        xvfb.kill()
        sys.exit("Xvfb gave no display")
    env = dict(os.environ, DISPLAY=":" + display, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb",
               **{INNER: "1"})
    env.pop("QT_SCALE_FACTOR", None)
    try:
        rc = subprocess.call(["dbus-run-session", "--", sys.executable, __file__, program, top], env=env)
    finally:
        xvfb.terminate()
        xvfb.wait()
    sys.exit(rc)


# ---- inside the private bus

def give_x_focus(title):
    """Gives the X keyboard focus to the shown top-level window of that title, as a
    window manager does when it maps one; Xvfb has none. True when it was found."""
    import ctypes
    import ctypes.util
    x11 = ctypes.CDLL(ctypes.util.find_library("X11") or "libX11.so.6")
    x11.XOpenDisplay.restype = ctypes.c_void_p
    x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
    x11.XDefaultRootWindow.restype = ctypes.c_ulong
    x11.XQueryTree.argtypes = [ctypes.c_void_p, ctypes.c_ulong] + [ctypes.c_void_p] * 4
    x11.XFetchName.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_void_p]
    x11.XSetInputFocus.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_ulong]
    x11.XFree.argtypes = [ctypes.c_void_p]
    x11.XFlush.argtypes = x11.XCloseDisplay.argtypes = [ctypes.c_void_p]
    display = x11.XOpenDisplay(None)
    if not display:
        return False
    root, parent = ctypes.c_ulong(), ctypes.c_ulong()
    children, count = ctypes.POINTER(ctypes.c_ulong)(), ctypes.c_uint()
    found = False
    if x11.XQueryTree(display, x11.XDefaultRootWindow(display), ctypes.byref(root), ctypes.byref(parent),
                      ctypes.byref(children), ctypes.byref(count)):
        for i in range(count.value):
            name = ctypes.c_char_p()
            if x11.XFetchName(display, children[i], ctypes.byref(name)) and name.value:
                if name.value.decode("utf-8", "replace") == title:
                    x11.XSetInputFocus(display, children[i], 2, 0)  # RevertToParent, CurrentTime
                    found = True
        if children:
            x11.XFree(children)
    x11.XFlush(display)
    x11.XCloseDisplay(display)
    return found


FAILURES = []


def check(condition, what):
    print(("ok   " if condition else "FAIL ") + what, flush=True)
    if not condition:
        FAILURES.append(what)
    return condition


def inner(program, top):
    import pyatspi
    from gi.repository import GLib

    context = GLib.MainContext.default()
    value_events = []   # (field name, value) in the order the program sent them
    focus_events = []   # names and places of the cells that took the focus

    def pump():
        while context.iteration(False):
            pass

    def wait_for(condition, what, seconds=20):
        """Waits, pumping the events, until condition() holds; a fault after long enough."""
        end = time.monotonic() + seconds
        while time.monotonic() < end:
            pump()
            result = condition()
            if result:
                return result
            time.sleep(0.01)
        check(False, f"in time: {what}")
        raise SystemExit(finish())

    def on_value(event):
        try:
            value_events.append((event.source.name, int(event.source.queryValue().currentValue)))
        except Exception as error:  # an object gone since
            value_events.append(("?", str(error)))

    def on_focus(event):
        if event.detail1 == 1 and event.source.getRoleName() == "table cell":
            focus_events.append((event.source.name, event.source.description))

    # Listeners first: the program asks which events are wanted as it starts.
    pyatspi.Registry.registerEventListener(on_value, "object:property-change:accessible-value")
    pyatspi.Registry.registerEventListener(on_focus, "object:state-changed:focused")

    game = subprocess.Popen([program], cwd=top)

    def finish():
        game.terminate()
        try:
            game.wait(10)
        except subprocess.TimeoutExpired:
            game.kill()
        print(f"{len(FAILURES)} failed" if FAILURES else "all passed", flush=True)
        return 1 if FAILURES else 0

    def find_app():
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.get_process_id() == game.pid:
                return app
        return None

    app = wait_for(find_app, "the program appears on the accessibility bus")

    def find(root, role, name=None):
        for node in pyatspi.findAllDescendants(root, lambda n: n.getRoleName() == role
                                               and (name is None or n.name == name)):
            return node
        return None

    frame = wait_for(lambda: find(app, "frame", "Paarfix"), "the main window 'Paarfix'")
    table = wait_for(lambda: find(frame, "table", "Tisch"), "the board, a table 'Tisch'")
    check(table.childCount == 24, f"the board has 24 cells ({table.childCount})")
    grid = table.queryTable()
    check((grid.nRows, grid.nColumns) == (4, 6), f"4 rows of 6 cells ({grid.nRows} × {grid.nColumns})")
    cells = [grid.getAccessibleAt(i // 6, i % 6) for i in range(24)]
    check([c.description for c in cells] == [f"Zeile {i // 6 + 1}, Spalte {i % 6 + 1}" for i in range(24)],
          "each cell's place: 'Zeile 1, Spalte 1' to 'Zeile 4, Spalte 6'")

    def names():
        return [c.name for c in cells]

    wait_for(lambda: names() == ["verdeckt"] * 24, "24 backs at start: 'verdeckt'")
    fields = {}
    for label in ("Versuch", "Fehler", "Treffer"):
        fields[label] = find(frame, "text", label)
        check(fields[label] is not None, f"a status field named '{label}'")

    def counts():
        return tuple(int(fields[k].queryValue().currentValue) for k in ("Versuch", "Fehler", "Treffer"))

    def menu(name):
        item = find(frame, "menu item", name)
        item.queryAction().doAction(0)

    def press(i):
        action = cells[i].queryAction()
        names_ = [action.getName(n).lower() for n in range(action.nActions)]
        action.doAction(names_.index("press"))

    menu("neu mischen")
    wait_for(lambda: counts() == (0, 0, 0), "the deal writes 0, 0, 0")
    menu("Spielbeginn")
    wait_for(lambda: table.getState().contains(pyatspi.STATE_ENABLED), "Spielbeginn enables the board")
    print("at the deal:", names(), flush=True)

    # The keyboard: the current cell is the focused one, and Enter and Space turn nothing.
    check(give_x_focus("Paarfix"), "the main window gets the X keyboard focus")
    wait_for(lambda: frame.getState().contains(pyatspi.STATE_ACTIVE), "the main window is active")
    table.queryComponent().grabFocus()  # Qt answers False, but does it
    wait_for(lambda: focus_events and focus_events[-1][1] == "Zeile 1, Spalte 1", "cell 1, 1 takes the focus")
    print("focus at the deal:", focus_events[-1], flush=True)
    keys = {"Right": 0xFF53, "Return": 0xFF0D, "space": 0x20}
    pyatspi.Registry.generateKeyboardEvent(keys["Right"], None, pyatspi.KEY_SYM)
    wait_for(lambda: focus_events[-1][1] == "Zeile 1, Spalte 2", "Right moves the focus to cell 1, 2")
    for key in ("Return", "space", "Right"):
        pyatspi.Registry.generateKeyboardEvent(keys[key], None, pyatspi.KEY_SYM)
    # The second Right comes after Enter and Space: once it has moved the focus,
    # both have been handled.
    wait_for(lambda: focus_events[-1][1] == "Zeile 1, Spalte 3", "the Right after Enter and Space arrives")
    check(names() == ["verdeckt"] * 24 and counts() == (0, 0, 0), "Enter and Space turn no card")

    # Activations: a press on each cell, as a screen reader's "activate" sends it.
    known = {}      # cell index -> face, as read
    done = set()    # cells of pairs found
    miss_seen = None
    first_checked = False
    pair_checked = False

    def turn(i):
        """Activates cell i as the first card of a turn; returns its face as read."""
        press(i)
        return wait_for(lambda: cells[i].name if cells[i].name != "verdeckt" else None, f"cell {i} turns")

    # A whole game as a player who remembers what was read: a pair known, or else
    # an unknown card, and then its match if known, or else another unknown card.
    while len(done) < 24:
        hidden = [i for i in range(24) if i not in done]
        seen = {}
        pair = None
        for i in hidden:
            if i in known:
                if known[i] in seen:
                    pair = (seen[known[i]], i)
                    break
                seen[known[i]] = i
        a = pair[0] if pair else next(i for i in hidden if i not in known)
        known[a] = turn(a)
        if not first_checked:
            first_checked = True
            check(names().count("verdeckt") == 23, f"an activation turns exactly the card activated: '{known[a]}'")
        if pair:
            b = pair[1]
        else:
            b = next((i for i in hidden if i != a and known.get(i) == known[a]), None)
            if b is None:
                b = next(i for i in hidden if i != a and i not in known)
        pump()
        before = counts()
        del value_events[:]
        press(b)
        if len(done) == 22:
            break  # the last pair: the box opens before the fields are written
        wait_for(lambda: counts()[0] == before[0] + 1, "the turn is counted")
        read = names()
        pump()
        after = counts()
        if after[2] == before[2] + 1:
            done.update((a, b))
            known[b] = known[a]
            if not pair_checked:
                pair_checked = True
                check(sorted(value_events) == sorted([("Versuch", after[0]), ("Treffer", after[2])]),
                      f"after a pair, 'Versuch' and 'Treffer' tell their new values once each: {value_events}")
        elif read[b] != "verdeckt":
            known[b] = read[b]
            if miss_seen is None and read[a] != "verdeckt":
                miss_seen = (a, b, read, list(value_events), before, after)
                # The tick turns the pair back, and its names with it.
                back = list(read)
                back[a] = back[b] = "verdeckt"
                wait_for(lambda: names() == back, "after the tick the miss reads 'verdeckt' again")
                print("after the tick:", names(), flush=True)
        # A miss read too late, after its tick, is played again later.

    check(miss_seen is not None, "a miss was read before its tick")
    if miss_seen:
        a, b, read, events, before, after = miss_seen
        print("at a miss:", read, flush=True)
        check(read[a] != "verdeckt" and read[b] != "verdeckt" and read[a] != read[b],
              f"a miss reads as its two faces until the tick: '{read[a]}', '{read[b]}'")
        check(sorted(events) == sorted([("Versuch", after[0]), ("Fehler", after[1])]),
              f"after the miss, 'Versuch' and 'Fehler' tell their new values once each: {events}")

    # The box at the end.
    box = wait_for(lambda: next((w for w in app if w is not None and find(w, "label", "Geschafft!")), None),
                   "the box 'Geschafft!'")
    print("at the end:", box.getRoleName(), repr(box.name), names(), flush=True)
    check(names().count("verdeckt") == 0, "all 24 faces are named while the box is open")
    check(box.name == "Information", f"the box is named by its caption 'Information' ({box.name!r})")
    button = find(box, "push button")
    check(button is not None and button.name.replace("&", "") == "Ja", "its one button 'Ja'")
    button.queryAction().doAction(0)
    wait_for(lambda: not any(w is not None and find(w, "label", "Geschafft!") for w in app), "the box closes")
    return finish()


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    if os.environ.get(INNER):
        sys.exit(inner(sys.argv[1], sys.argv[2]))
    outer(sys.argv[1], sys.argv[2])
