#!/usr/bin/env python3
"""Walks every window of zr47 as a screen reader sees it and fails on nameless controls.

The program runs on a private virtual display (Xvfb) with its own D-Bus session and the
accessibility bus (at-spi2-core), Qt's bridge switched on. Each window is opened at start
through ZR47_START_COMMANDS (gui/app/start_hooks.h), in English and with a switch to Chinese at
run time (before a dialog opens, after a window inside the main window opens), and its
accessible tree is read with pyatspi. A push button, check box, combo box, text, spin button,
table, menu item, toolbar button, radio button or list without a name fails the check, as do
a name still in English after the switch, two groups of options with one name and a table
column or row header without a text.
Read and Write are walked against zr47sim: the confirmation first, then the progress window.
"row drag" imports six channels and drags two of them by their numbers with the mouse
(xdotool), then reads the channel names back from the grid: the rows must have moved.
"compare" names a radio text in File > Compare With...'s file dialog and walks the compare
window it opens inside the main window.

  check_accessible_names.py ZR47 ZR47SIM [WINDOW]
  check_accessible_names.py --list

With WINDOW (a name from WINDOWS, such as "key assignment") it walks that window alone, so the
windows can be checked side by side, each on a display of its own; --list prints the names,
one a line (the build registers one test for each).

Runs as root with no display, as CI does; it stops itself after a time limit and ends every
process it started.
"""

import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

TIME_LIMIT = 900  # seconds for the whole check
NAMED_ROLES = {
    "push button", "toggle button", "check box", "combo box", "text", "entry",
    "password text", "spin button", "table", "menu item", "check menu item",
    "radio menu item", "radio button", "list", "list box", "tree", "tree table",
    "page tab", "slider",
}
# (window, start commands); "read" and "write" run against the simulated radio.
WINDOWS = [
    ("main window, channel window", ""),
    ("optional features", "miFunctionSet"),
    ("key assignment", "miKey"),
    ("user tones", "miNons"),
    ("model", "miModel"),
    ("batch edit", "miBatchEdit"),
    ("memory map", "memory-map"),
    ("test mode", "miTestMode"),
    ("port dialog", "miCommunicationPort"),
    ("about", "miAbout"),
    ("backups", "miOpenBackup"),
    ("sort", "miSortChannels"),
    ("change selected channels", "miChangeSelected"),
    ("find bar", "miFind"),
    ("import preview", "miImportCsv"),
    ("row drag", "miImportCsv"),
    ("compare", "miCompareWith"),
    ("read", "miRead"),
    ("write", "miWrite"),
]

# Windows inside the main window: they open without a dialog of their own.
INSIDE_MAIN_WINDOW = ("", "miBatchEdit", "memory-map", "miFind")
# The channel list the import preview is opened on, through the file dialog.
IMPORTED_LIST = ("Location,Name,Frequency,Mode,Skip,Power\n"
                 "1,SIMP,446.006250,NFM,S,Low\n"
                 "1,AGAIN,446.100000,FM,,High\n")
# The radio the compare window puts beside the open one, as a radio text: channel 1 differs.
COMPARED_RADIO = ("---\nformat: 1\nchannels:\n"
                  "  - number: 1\n    rx: 446.00625\n    name: CLUB\n")
# The channels the row drag moves, A to F on channels 1 to 6.
DRAGGED_LIST = "Location,Name,Frequency\n" + "".join(
    f"{n + 1},{name},446.{n}00000\n" for n, name in enumerate("ABCDEF"))

# The memory map, a service tool, keeps its English captions in both languages.
# The Language menu names each language in that language itself, so its entries stay as they are
# in every language.
LANGUAGE_NAMES = {"English", "Deutsch", "Español", "Русский"}
ENGLISH_ONLY = {"memory map"}

children = []
runtime_folder = None  # the accessibility bus's, made by this check


def start(command, **kwargs):
    process = subprocess.Popen(command, start_new_session=True, **kwargs)
    children.append(process)
    return process


def stop(process):
    try:
        os.killpg(process.pid, signal.SIGKILL)
    except ProcessLookupError:
        pass
    process.wait()


def stop_all(*_):
    for process in reversed(children):
        stop(process)
    children.clear()


def on_time_limit(*_):
    stop_all()
    print(f"accessibility check: still running after {TIME_LIMIT} s", file=sys.stderr)
    os._exit(2)


def start_display_and_buses():
    # Xvfb picks a free display number itself and writes it to the pipe once it listens, so
    # checks started at the same time never race for one.
    read_end, write_end = os.pipe()
    start(["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1600x1000x24",
           "-nolisten", "tcp"],
          stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, pass_fds=(write_end,))
    os.close(write_end)
    with os.fdopen(read_end) as display:
        number = display.readline().strip()
    if not number:
        raise RuntimeError("Xvfb did not start")
    # The session bus starts the accessibility bus on demand, with the bus's environment: it
    # must know the display, and keep its socket in a runtime folder of this check alone, or
    # checks running side by side would share one accessibility bus.
    global runtime_folder
    runtime_folder = tempfile.mkdtemp()
    os.environ.update(DISPLAY=f":{int(number)}", XDG_RUNTIME_DIR=runtime_folder)
    bus = start(["dbus-daemon", "--session", "--nofork", "--print-address=1"],
                stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
    os.environ.update(DBUS_SESSION_BUS_ADDRESS=bus.stdout.readline().strip(),
                      QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb",
                      QT_ACCESSIBILITY="1", GTK_MODULES="")


class Check:
    def __init__(self, zr47, zr47sim, home):
        self.zr47 = zr47
        self.zr47sim = zr47sim
        self.home = home
        self.problems = []
        self.seen = set()
        self.english = {}  # window -> the (path, name) pairs of its English walk

    def settings(self, language, port=None):
        folder = os.path.join(self.home, ".config", "ZR47")
        os.makedirs(folder, exist_ok=True)
        with open(os.path.join(folder, "ZR47.ini"), "w") as ini:
            ini.write(f"[General]\nLanguage={language}\n")
            if port:
                ini.write(f"[Ports]\nCOM1={port}\n")
                # The write asks before its progress window shows: the read of the radio first
                # has a progress window of the same kind, which the read walks.
                ini.write("[Clone]\nReadBeforeWrite=false\n")

    def application(self, pid, wait=30):
        """The program's application on the bus, or None when it does not show up in time."""
        deadline = time.monotonic() + wait
        while time.monotonic() < deadline:
            desktop = pyatspi.Registry.getDesktop(0)
            for i in range(desktop.childCount):
                app = desktop.getChildAtIndex(i)
                try:
                    if app is not None and app.get_process_id() == pid and app.childCount:
                        return app
                except Exception:
                    pass
            time.sleep(0.3)
        return None

    def launch(self, env):
        """Starts the program and waits for it on the bus. On a loaded machine a program can
        miss the accessibility bus while the bus is still starting (it then never registers),
        so a program that has not shown up is started once more before the check fails."""
        for _ in range(2):
            program = start([self.zr47], env=env, stdout=subprocess.DEVNULL,
                            stderr=subprocess.DEVNULL)
            app = self.application(program.pid)
            if app is not None:
                return program, app
            stop(program)
        raise RuntimeError("zr47 did not show up on the accessibility bus")

    def settled(self, app, windows, replacing=None):
        """Waits until the application has `windows` top-level windows, the last one not the
        window `replacing` (still closing), and its tree stops growing."""
        deadline = time.monotonic() + 20
        last = -1
        while time.monotonic() < deadline:
            time.sleep(0.7)
            try:
                count = app.childCount
                newest = app.getChildAtIndex(count - 1) if count else None
                if newest is None or (replacing is not None and newest.name == replacing):
                    continue
                size = len(walk(newest))
            except Exception:
                continue
            if count >= windows and size == last:
                return
            last = size
        raise RuntimeError(f"the window did not open ({windows} windows expected)")

    def inspect(self, app, label, key, language):
        """Judges every node; remembers the English names to compare the Chinese walk with."""
        titles = [app.getChildAtIndex(i).name for i in range(app.childCount)]
        print(f"{label}: {' | '.join(titles)}", flush=True)
        english = self.english.setdefault(key, set()) if language == 0 else None
        for i in range(app.childCount):
            self.judge_option_groups(app.getChildAtIndex(i), label)
            for node, path, place in walk(app.getChildAtIndex(i), place=str(i)):
                if english is not None:
                    english.add((place, node.name.strip()))
                compare = self.english.get(key) if language and key not in ENGLISH_ONLY else None
                self.judge(node, path, place, label, compare)

    def judge(self, node, path, place, label, english):
        role = node.getRoleName()
        if role not in NAMED_ROLES:
            return
        # A hidden control is out of a screen reader's reach; a closed menu's items are not.
        if "menu item" not in role and not node.getState().contains(pyatspi.STATE_VISIBLE):
            return
        # A combo box's drop-down list is announced by the combo box's name.
        if role == "list" and path.rsplit("/", 2)[-2].startswith("combo box["):
            return
        name = node.name.strip()
        if not name:
            self.report(label, f"{path} {role} has no name")
        elif english is not None and looks_english(name) and (place, name) in english \
                and name not in LANGUAGE_NAMES:
            self.report(label, f"{path} {role} kept its English name after the switch")
        if role == "table":
            self.judge_headers(node, path, label)

    def judge_option_groups(self, window, label):
        """Groups of options in one window are told apart by their names."""
        named = {}
        for node, path, _ in walk(window):
            children = [node.getChildAtIndex(i) for i in range(node.childCount)]
            if node.getRoleName() == "panel" and any(
                    c is not None and c.getRoleName() == "radio button" for c in children):
                named.setdefault(node.name.strip(), []).append(path)
        for name, paths in named.items():
            if len(paths) > 1:
                self.report(label, f"{len(paths)} option groups are named {name!r}: {paths[0]}")

    def judge_headers(self, node, path, label):
        table = node.queryTable()
        for column in range(table.nColumns):
            if not table.getColumnDescription(column).strip():
                self.report(label, f"{path} column {column} has no header text")
        for row in range(table.nRows):
            if not table.getRowDescription(row).strip():
                self.report(label, f"{path} row {row} has no header text")

    def report(self, label, problem):
        """Each problem once, with the first window walk that met it."""
        if problem not in self.seen:
            self.seen.add(problem)
            self.problems.append(f"{label}: {problem}")

    def run_twice_if_lost(self, window, commands, language):
        """A walk that loses the program on the bus (a loaded machine drops a stale accessible,
        "The application no longer exists") is walked once more from a new start; the problems
        a walk reports are never a reason to walk again."""
        try:
            self.run(window, commands, language)
        except Exception as lost:  # the bus's errors have no common type
            print(f"{window}: the walk lost the program ({lost}); walking it once more",
                  flush=True)
            self.run(window, commands, language)

    def run(self, window, commands, language):
        label = f"{window} ({'English' if language == 0 else 'Chinese at run time'})"
        # The main window and the windows inside it; the others are dialogs of their own.
        windows = 1 if commands in INSIDE_MAIN_WINDOW else 2
        # The windows inside the main window stay open through the switch and must follow it;
        # a dialog holds the program until it closes, so it opens after the switch.
        if language == 1:
            commands = f"{commands} miChinese" if windows == 1 else f"miChinese {commands}"
        radio = None
        if window in ("read", "write"):
            radio = start([self.zr47sim, "--baud-pacing"], stdout=subprocess.PIPE,
                          stderr=subprocess.DEVNULL, text=True)
            self.settings(0, radio.stdout.readline().strip())
        else:
            self.settings(0)
        # Each walk starts as after a clean exit: the walk before was stopped with its changes
        # unsaved, which the program would offer to restore at this start.
        state = os.path.join(self.home, ".local", "state")
        shutil.rmtree(state, ignore_errors=True)
        env = dict(os.environ, HOME=self.home, XDG_CONFIG_HOME=os.path.join(self.home, ".config"),
                   XDG_STATE_HOME=state, ZR47_START_COMMANDS=commands)
        program = None
        try:
            program, app = self.launch(env)
            self.settled(app, windows)
            if window == "import preview":
                self.open_file(app, "list.csv", IMPORTED_LIST)
            if window == "row drag":
                self.open_file(app, "list.csv", DRAGGED_LIST)
                self.drag_rows(app, label)
            if window == "compare":
                self.open_file(app, "club.yaml", COMPARED_RADIO, windows=1)
            self.inspect(app, label, window, language)
            if radio:
                self.walk_progress(app, label, window, language)
        finally:
            if program:
                stop(program)
            if radio:
                stop(radio)

    def open_file(self, app, name, text, windows=2):
        """Names a file in the file dialog and opens it, as a person types a name and presses
        Enter; the import preview takes the dialog's place, the compare window opens inside
        the main window (`windows` top-level windows then)."""
        path = os.path.join(self.home, name)
        with open(path, "w") as file:
            file.write(text)
        dialog = app.getChildAtIndex(app.childCount - 1)
        nodes = [n for n, _, _ in walk(dialog)]
        entry = next(n for n in nodes if n.getRoleName() == "text"
                     and n.getState().contains(pyatspi.STATE_EDITABLE)
                     and n.getState().contains(pyatspi.STATE_VISIBLE))
        entry.queryEditableText().setTextContents(path)
        default = next(n for n in nodes if n.getRoleName() == "push button"
                       and n.getState().contains(pyatspi.STATE_IS_DEFAULT))
        default.queryAction().doAction(0)
        self.settled(app, windows, replacing=dialog.name)

    def drag_rows(self, app, label):
        """Imports the list the preview shows, selects channels 2 and 3 by their numbers and
        drags them by number 3 onto the upper half of channel 6's row, with the mouse as a
        person moves it; the grid must then list A D E B C F."""
        preview = app.getChildAtIndex(app.childCount - 1)
        default = next(n for n, _, _ in walk(preview) if n.getRoleName() == "push button"
                       and n.getState().contains(pyatspi.STATE_IS_DEFAULT))
        default.queryAction().doAction(0)
        self.settled(app, 1, replacing=preview.name)
        grid = next(n for n, _, _ in walk(app.getChildAtIndex(0)) if n.getRoleName() == "table")
        table = grid.queryTable()
        name = table.nColumns - 1  # the channel name, in either language

        def cell(row, column):
            return table.getAccessibleAt(row, column)

        def number(row):
            """The middle of channel row+1's number, left of its first cell."""
            extents = cell(row, 1).queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
            return extents.x - 12, extents.y + extents.height // 2

        def names():
            return "".join(cell(row, name).name or "." for row in range(6))

        def xdotool(*arguments):
            subprocess.run(["xdotool", *map(str, arguments)], check=True)
            time.sleep(0.2)

        before = names()
        grid.queryComponent().grabFocus()
        x, y = number(1)
        xdotool("mousemove", x, y, "click", 1)
        x, y = number(2)
        xdotool("keydown", "shift", "mousemove", x, y, "click", 1, "keyup", "shift")
        target = cell(5, 1).queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        xdotool("mousemove", x, y, "mousedown", 1)
        for step in range(1, 21):  # a person's move, well past the start distance
            xdotool("mousemove", x + step, y + (target.y + 3 - y) * step // 20)
        xdotool("mouseup", 1)
        deadline = time.monotonic() + 10
        while names() != "ADEBCF" and time.monotonic() < deadline:
            time.sleep(0.3)
        if names() != "ADEBCF":
            self.report(label, f"dragging channels 2-3 before channel 6 gave {names()} "
                               f"(from {before}), not ADEBCF")

    def walk_progress(self, app, label, window, language):
        """Answers the confirmation with its default button and walks the progress window."""
        question = app.getChildAtIndex(app.childCount - 1)
        buttons = [n for n, _, _ in walk(question) if n.getRoleName() == "push button"]
        buttons[0].queryAction().doAction(0)
        self.settled(app, 2, replacing=question.name)
        self.inspect(app, label + " progress", window + " progress", language)


def looks_english(name):
    """A name with a word of lower-case letters: a caption, not a figure or an abbreviation."""
    return any(len(word) >= 3 and word.isascii() and word.isalpha() and not word.isupper()
               for word in name.replace("-", " ").replace("/", " ").split())


def walk(node, path="", place=""):
    """Every node below `node` with its path of roles and names and its place (roles and child
    positions, the same in both languages). Tables are not entered: their cells are the
    model's, and their headers are checked through the table interface."""
    here = f"{path}/{node.getRoleName()}[{node.name}]"
    found = [(node, here, place)]
    if node.getRoleName() == "table":
        return found
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            found.extend(walk(child, here, f"{place}/{child.getRoleName()}{i}"))
    return found


def main():
    if sys.argv[1:] == ["--list"]:
        print("\n".join(window for window, _ in WINDOWS))
        return 0
    zr47, zr47sim = sys.argv[1:3]
    windows = [w for w in WINDOWS if len(sys.argv) < 4 or w[0] == sys.argv[3]]
    if not windows:
        print(f"accessibility check: no window named {sys.argv[3]!r}", file=sys.stderr)
        return 2
    signal.signal(signal.SIGALRM, on_time_limit)
    signal.alarm(TIME_LIMIT)
    signal.signal(signal.SIGTERM, lambda *_: (stop_all(), os._exit(3)))
    try:
        start_display_and_buses()
        global pyatspi
        import pyatspi  # after the session bus is known: it connects at import
        with tempfile.TemporaryDirectory() as home:
            check = Check(zr47, zr47sim, home)
            for window, commands in windows:
                for language in (0, 1):
                    check.run_twice_if_lost(window, commands, language)
        for problem in check.problems:
            print(problem)
        print(f"{len(windows) * 2} window walks, {len(check.problems)} problems")
        return 1 if check.problems else 0
    finally:
        stop_all()
        if runtime_folder:
            shutil.rmtree(runtime_folder, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
