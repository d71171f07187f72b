#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 The Orbalon developers
#
# SPDX-License-Identifier: MIT

"""What a blind player hears: the real binary played by keys with the Orca screen reader listening.

One run builds a small desktop of its own: a home, XDG folders and a runtime folder; an Xvfb on a
free display; a private D-Bus session with the accessibility bus started first; accessibility
switched on in GSettings (a keyfile backend in the private home, so every process of the run reads
the same value); openbox (without a window manager no window is active and Orca ignores the
game); and Orca, started through its own Python entry rather than /usr/bin/orca (whose --replace
ends every Orca of the user, a parallel run's too), with a speech server of this file's own that
only logs, so no speech synthesiser is needed and Orca's start-up alarm is not hit. Orca writes
every utterance to its debug file as a `SPEECH OUTPUT: '...'` line before it hands it to the
speech server; those lines are what the checks read.

Then the game runs with Qt's accessibility bridge on, is played with xdotool keys, and each check
asserts what Orca said. Every process the run started (and whatever they started in turn) is
ended by its id at the end.

Usage: run_orca.py --binary PATH [--artifacts DIR] [--check NAME ...]
       run_orca.py --list
Exit status 0 when every check passed; 1 when one failed or the desktop could not be built (a
machine without Orca fails loudly, it never skips). On failure Orca's debug file, what it said and
a screenshot are kept under DIR/orca.
"""

import argparse
import ctypes
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import traceback

import run_e2e as e2e
from run_e2e import Failure, log, wait_for

# Orca and the accessibility bus are slow to come up on a shared, busy machine.
ORCA_START_TIMEOUT = 40.0
SPEECH_TIMEOUT = 8.0

# Seconds within which Orca takes a second press of a key as a double press.
DOUBLE_PRESS = 1.0

# What runs as Orca: its own entry, with a debug file that is written line by line, a settings
# folder of the run's own and a speech server that only logs. Arguments: the debug file's path,
# the settings folder. The customised settings are applied again whenever Orca reloads its
# settings, so they hold for the whole run.
ORCA_ENTRY = r"""
import sys, types
from orca import debug, speechserver

debug.debugLevel = debug.LEVEL_INFO
debug.eventDebugLevel = debug.LEVEL_OFF
debug.debugFile = open(sys.argv[1], "w", buffering=1)


class SpeechServer(speechserver.SpeechServer):
    # Orca has already logged the utterance when it reaches the server: nothing is left to do.
    _only = None

    @staticmethod
    def getFactoryName():
        return "log only"

    @staticmethod
    def getSpeechServers():
        return [SpeechServer.getSpeechServer()]

    @staticmethod
    def getSpeechServer(info=None):
        if SpeechServer._only is None:
            SpeechServer._only = SpeechServer()
        return SpeechServer._only

    @staticmethod
    def shutdownActiveServers():
        pass

    def getInfo(self):
        return ["log only", "log only"]

    def getVoiceFamilies(self):
        return []


module = types.ModuleType("orbalon_log_speech")
module.SpeechServer = SpeechServer
sys.modules[module.__name__] = module

from orca import orca

orca.getSettingsManager().activate(
    sys.argv[2],
    {
        "speechServerFactory": module.__name__,
        "speechFactoryModules": [module.__name__],
        "speechServerInfo": None,
        "enableSpeech": True,
        "enableBraille": False,
        "enableBrailleMonitor": False,
        "enableSound": False,
        "enableSpeechIndentation": False,
        # Orca reads what the pointer rests on: the way to hear the two bars, which never take
        # the focus.
        "enableMouseReview": True,
        # Orca times a double press from when it takes the first one in; on a busy machine it
        # may finish presenting the title later than its half-second default allows.
        "doubleClickTimeout": DOUBLE_PRESS,
    },
)
sys.exit(orca.main())
""".replace(
    "DOUBLE_PRESS", str(DOUBLE_PRESS)
)

# The utterance, then which voice says it: an optional " voice=NAME" and the voice's settings
# as a Python dictionary.
SPEECH_LINE = re.compile(r"SPEECH OUTPUT: '(.*)'(?: voice=\w+)?\s*(?:\{.*\})?$")


# ---------------------------------------------------------------------------------------------
# Processes


def become_subreaper():
    """Makes this process the parent of every orphan among its descendants (the services D-Bus
    starts on demand, a daemon that detaches), so that all of them can be found and ended."""
    libc = ctypes.CDLL(None, use_errno=True)
    PR_SET_CHILD_SUBREAPER = 36
    libc.prctl(PR_SET_CHILD_SUBREAPER, 1, 0, 0, 0)


def children_of(pid):
    found = []
    for entry in os.listdir("/proc"):
        if not entry.isdigit():
            continue
        try:
            with open(f"/proc/{entry}/stat", "rb") as f:
                stat = f.read().decode(errors="replace")
        except OSError:
            continue
        # The command name is in brackets and may hold spaces: the parent follows the last ")".
        fields = stat[stat.rindex(")") + 2 :].split()
        if int(fields[1]) == pid:
            found.append(int(entry))
    return found


def descendants_of(pid):
    result = []
    queue = [pid]
    while queue:
        for child in children_of(queue.pop()):
            result.append(child)
            queue.append(child)
    return result


def end_pids(pids, grace=5.0):
    """Ends the given processes (all of them ours) politely, then by force."""
    for pid in pids:
        try:
            os.kill(pid, signal.SIGTERM)
        except ProcessLookupError:
            pass
    deadline = time.monotonic() + grace
    for pid in pids:
        while time.monotonic() < deadline:
            try:
                os.kill(pid, 0)
            except ProcessLookupError:
                break
            reap()
            time.sleep(0.02)
        else:
            try:
                os.kill(pid, signal.SIGKILL)
            except ProcessLookupError:
                pass
    reap()


def reap():
    """Collects the exit status of orphans handed to us as their subreaper."""
    while True:
        try:
            pid, _ = os.waitpid(-1, os.WNOHANG)
        except ChildProcessError:
            return
        if pid == 0:
            return


# ---------------------------------------------------------------------------------------------
# The desktop


class Desktop:
    """A private desktop: folders, Xvfb, D-Bus session with the accessibility bus, openbox and
    Orca. `env` is the environment a program of this desktop runs with."""

    def __init__(self, workdir):
        self.workdir = workdir
        self.display = e2e.VirtualDisplay(workdir)
        self.procs = []
        self.env = None
        self.debug_path = os.path.join(workdir, "orca-debug.txt")
        self.orca = None
        self.read_offset = 0
        self.heard = []  # every utterance so far, in order

    def check_machine(self):
        missing = [
            tool
            for tool in ("Xvfb", "openbox", "dbus-daemon", "dbus-send", "gsettings", "xdotool")
            if not shutil.which(tool)
        ]
        probe = subprocess.run(
            ["/usr/bin/python3", "-c", "import pyatspi, orca.orca_platform as p; print(p.version)"],
            stdout=subprocess.PIPE,
            stderr=subprocess.PIPE,
        )
        if probe.returncode != 0:
            missing.append("orca (python3 cannot import it: " + probe.stderr.decode().strip() + ")")
        if missing:
            raise Failure(
                "THIS MACHINE CANNOT RUN THE SCREEN-READER TEST: missing "
                + ", ".join(missing)
                + " (./dev installs them)"
            )
        log(f"Orca {probe.stdout.decode().strip()}")

    def folders(self):
        home = os.path.join(self.workdir, "desktop", "home")
        env = {
            "HOME": home,
            "XDG_CONFIG_HOME": os.path.join(home, ".config"),
            "XDG_DATA_HOME": os.path.join(home, ".local", "share"),
            "XDG_CACHE_HOME": os.path.join(home, ".cache"),
            "XDG_STATE_HOME": os.path.join(home, ".local", "state"),
            "XDG_RUNTIME_DIR": os.path.join(self.workdir, "desktop", "runtime"),
        }
        for path in env.values():
            os.makedirs(path, mode=0o700, exist_ok=True)
        return env

    def start(self):
        self.check_machine()
        self.display.start()
        self.procs.append(self.display.proc)
        log(f"Xvfb on {self.display.name}")
        self.display.set_mode(800, 600)
        env = dict(self.display.env)
        for name in ("DBUS_SESSION_BUS_ADDRESS", "AT_SPI_BUS_ADDRESS", "WAYLAND_DISPLAY"):
            env.pop(name, None)
        env.pop("QT_QPA_PLATFORM", None)
        env.update(self.folders())
        env.update(
            LANG="C.UTF-8",
            LC_ALL="C.UTF-8",
            GSETTINGS_BACKEND="keyfile",
        )
        self.env = env
        self.start_bus()
        self.run(
            [
                "dbus-send",
                "--session",
                "--print-reply",
                "--dest=org.a11y.Bus",
                "/org/a11y/bus",
                "org.a11y.Bus.GetAddress",
            ]
        )
        self.run(
            ["gsettings", "set", "org.gnome.desktop.interface", "toolkit-accessibility", "true"]
        )
        self.start_window_manager()
        self.start_orca()

    def run(self, args):
        return e2e.run(args, self.env)

    def spawn(self, args, name):
        out = open(os.path.join(self.workdir, f"{name}.log"), "wb")
        proc = subprocess.Popen(
            args, env=self.env, stdout=out, stderr=subprocess.STDOUT, stdin=subprocess.DEVNULL
        )
        out.close()
        self.procs.append(proc)
        return proc

    def start_bus(self):
        with open(os.path.join(self.workdir, "dbus.log"), "wb") as err:
            proc = subprocess.Popen(
                ["dbus-daemon", "--session", "--nofork", "--print-address=1"],
                env=self.env,
                stdout=subprocess.PIPE,
                stderr=err,
                stdin=subprocess.DEVNULL,
            )
        self.procs.append(proc)
        address = proc.stdout.readline().decode().strip()
        if not address:
            raise Failure("the D-Bus session daemon did not give its address")
        self.env["DBUS_SESSION_BUS_ADDRESS"] = address
        log(f"D-Bus session at {address}")

    def start_window_manager(self):
        self.spawn(["openbox", "--sm-disable"], "openbox")

        def managed():
            out = subprocess.run(
                ["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"],
                env=self.env,
                stdout=subprocess.PIPE,
                stderr=subprocess.DEVNULL,
            ).stdout
            return b"window id" in out

        wait_for(managed, e2e.START_TIMEOUT, "openbox to manage the screen")
        log("openbox manages the screen")

    def start_orca(self):
        prefs = os.path.join(self.workdir, "orca-settings")
        os.mkdir(prefs)
        self.orca = self.spawn(
            ["/usr/bin/python3", "-c", ORCA_ENTRY, self.debug_path, prefs], "orca"
        )

        def ready():
            self.collect()
            # The last step of Orca's start: it listens to the registry from here on.
            return (
                self.orca.poll() is not None
                or "ORCA: Starting ATSPI registry." in self.read_file("orca-debug.txt")
            )

        try:
            wait_for(ready, ORCA_START_TIMEOUT, "Orca to start", interval=0.1)
        except Failure as failure:
            raise Failure(f"ORCA COULD NOT START on this machine: {failure}")
        if self.orca.poll() is not None:
            raise Failure(
                f"ORCA COULD NOT START on this machine (exit {self.orca.returncode}); "
                f"its output:\n{self.read_file('orca.log')}\nits debug file ends:\n"
                + "\n".join(self.read_file("orca-debug.txt").splitlines()[-30:])
            )
        log(f"Orca is listening; it said {self.heard}")

    def read_file(self, name):
        try:
            with open(os.path.join(self.workdir, name), "rb") as f:
                return f.read().decode(errors="replace")
        except OSError:
            return ""

    # -- what Orca said ------------------------------------------------------------------------

    def collect(self):
        """Reads the utterances Orca logged since the last call."""
        try:
            with open(self.debug_path, "rb") as f:
                f.seek(self.read_offset)
                data = f.read()
        except FileNotFoundError:
            return
        end = data.rfind(b"\n") + 1  # a line still being written waits for the next call
        self.read_offset += end
        for line in data[:end].decode(errors="replace").splitlines():
            match = SPEECH_LINE.search(line)
            if match:
                self.heard.append(match.group(1))

    def mark(self):
        self.collect()
        return len(self.heard)

    def said_since(self, mark):
        self.collect()
        return self.heard[mark:]

    def wait_said(self, mark, wanted, what, timeout=SPEECH_TIMEOUT):
        """Waits until an utterance since `mark` matches the regular expression `wanted`;
        returns it."""
        pattern = re.compile(wanted)

        def heard():
            for utterance in self.said_since(mark):
                if pattern.search(utterance):
                    return utterance
            return None

        try:
            return wait_for(heard, timeout, what, interval=0.05)
        except Failure:
            raise Failure(
                f"Orca did not say {what} (/{wanted}/); it said {self.said_since(mark)!r}"
            )

    def settle(self, quiet=0.6, timeout=SPEECH_TIMEOUT):
        """Waits until Orca has said nothing new for `quiet` seconds."""
        deadline = time.monotonic() + timeout
        count, since = self.mark(), time.monotonic()
        while time.monotonic() < deadline:
            time.sleep(0.05)
            now = self.mark()
            if now != count:
                count, since = now, time.monotonic()
            elif time.monotonic() - since >= quiet:
                return

    def hear_window(self, game):
        """Waits for Orca to say the game's window as it becomes active. Now and then Orca
        misses that activation, the game's accessibility bridge still starting up (about one run
        in six here); Orca then ignores the game until its window is active again, so the window
        is minimised and restored, as a player would bring it back."""
        try:
            self.wait_said(0, r"ORBALON", "the game's window", timeout=6)
            return
        except Failure as failure:
            log(f"{failure}; minimising and restoring the window")
        self.run(["xdotool", "windowminimize", "--sync", str(game.window)])
        self.run(["xdotool", "windowactivate", "--sync", str(game.window)])
        self.wait_said(0, r"ORBALON", "the game's window once restored")

    def key(self, *keys):
        """Presses keys as a player does: to the window that has the keyboard focus."""
        self.run(["xdotool", "key", "--delay", "80"] + list(keys))

    def stop(self):
        ours = []
        for proc in reversed(self.procs):
            if proc.poll() is None:
                ours.extend(descendants_of(proc.pid))
                ours.append(proc.pid)
        # Orphans D-Bus activated (the accessibility bus launcher and its daemons) are ours too.
        ours.extend(p for p in descendants_of(os.getpid()) if p not in ours)
        end_pids(ours)
        for proc in self.procs:
            try:
                proc.wait(timeout=1)
            except subprocess.TimeoutExpired:
                pass


# ---------------------------------------------------------------------------------------------
# The checks: each plays the game by keys and asserts what Orca said.


CELL_SAID = re.compile(r"row (\d+), column (\d+)")
BALL_NAMES = {1: "orange", 2: "olive", 3: "red", 4: "wine-red", 5: "violet"}
# Orca's key for its title command; pressed twice quickly, its status-bar command. The Orca key
# is Insert in its desktop layout.
ORCA_TITLE_KEY = "Insert+KP_Enter"


class Player:
    """A blind player: moves the keyboard cursor over the board by what Orca says."""

    def __init__(self, desktop, game):
        self.desktop, self.game = desktop, game
        self.cursor = None  # (column, row) of the cell Orca last read
        self.last_command = 0.0  # when an Orca command was last pressed

    def heard_cell(self, utterance):
        match = CELL_SAID.search(utterance)
        self.cursor = (int(match.group(2)), int(match.group(1)))

    def tab_to_board(self):
        """Presses Tab until Orca reads a cell of the board; returns what it said."""
        for _ in range(25):
            mark = self.desktop.mark()
            self.desktop.key("Tab")
            self.desktop.settle(quiet=0.4)
            for said in self.desktop.said_since(mark):
                if CELL_SAID.search(said):
                    self.heard_cell(said)
                    return said
        raise Failure(f"Tab never reached the board; Orca said {self.desktop.heard[-40:]!r}")

    def go(self, cell, wanted=""):
        """Moves the cursor to `cell` by arrow keys; returns what Orca said there, which must
        match `wanted` after the cell's place."""
        if self.cursor is None:
            self.tab_to_board()
        dx, dy = cell[0] - self.cursor[0], cell[1] - self.cursor[1]
        keys = ["Right" if dx > 0 else "Left"] * abs(dx) + ["Down" if dy > 0 else "Up"] * abs(dy)
        if not keys:
            return None
        mark = self.desktop.mark()
        self.desktop.key(*keys)
        said = self.desktop.wait_said(
            mark, f"row {cell[1]}, column {cell[0]}\\b{wanted}", f"the cell {cell}"
        )
        self.cursor = cell
        return said

    def orca_command(self, twice):
        """Orca's title command, or pressed twice its status-bar command; returns what Orca
        said."""
        # Apart from the last command by more than a double press, so Orca does not take this
        # one for the last one's second press.
        self.desktop.settle()
        time.sleep(max(0.0, self.last_command + DOUBLE_PRESS + 0.2 - time.monotonic()))
        mark = self.desktop.mark()
        if twice:
            self.desktop.run(
                ["xdotool", "keydown", "Insert", "key", "KP_Enter", "KP_Enter", "keyup", "Insert"]
            )
        else:
            self.desktop.key(ORCA_TITLE_KEY)
        self.last_command = time.monotonic()
        self.desktop.settle()
        return self.desktop.said_since(mark)

    def status(self):
        """What Orca's status-bar command says, as one text."""
        return " ".join(self.orca_command(twice=True))


def check_cell_focus(player):
    said = player.tab_to_board()
    log(f"focus on the board: {said!r}")
    x, y = player.cursor
    neighbour = (x + 1 if x < 10 else x - 1, y)
    log(f"next cell: {player.go(neighbour)!r}")


def check_select(player):
    game = player.game
    board = game.stable_board()
    source, _ = game.choose_move(board)
    said = player.go(source, f": {BALL_NAMES[board[source]]} ball")
    log(f"on a ball: {said!r}")
    mark = player.desktop.mark()
    player.desktop.key("space")
    said = player.desktop.wait_said(mark, r"(?<!not )\b(checked|selected)\b", "that it is selected")
    log(f"Space: {player.desktop.said_since(mark)!r}")
    if any(re.search(r"not (checked|selected)", s) for s in player.desktop.said_since(mark)):
        raise Failure(f"Orca said both: {player.desktop.said_since(mark)!r}")
    mark = player.desktop.mark()
    player.desktop.key("space")
    player.desktop.wait_said(mark, r"not (checked|selected)|deselected", "that it is deselected")
    log(f"Space again: {player.desktop.said_since(mark)!r}")


def check_title(player):
    said = player.orca_command(twice=False)
    log(f"title command: {said!r}")
    if not any("ORBALON" in s for s in said):
        raise Failure(f'the title command did not say "ORBALON"; it said {said!r}')


def short_move(board, cursor):
    """The ball and the free cell it can reach without completing a line that take the fewest
    arrow keys from `cursor`: a blind player's keys are slow, and timed drops keep coming."""
    best = None
    for source in e2e.balls(board):
        to_source = abs(source[0] - cursor[0]) + abs(source[1] - cursor[1])
        for target in e2e.reachable(board, source):
            if e2e.forms_line(board, source, target):
                continue
            keys = to_source + abs(target[0] - source[0]) + abs(target[1] - source[1])
            if best is None or keys < best[0]:
                best = (keys, source, target)
    if best is None:
        raise Failure("no ball on the board can move:\n" + e2e.picture(board))
    return best[1], best[2]


def check_move_and_status(player):
    """A move by keys, then the status bar: the score, the best score, the multiplier, the
    bonus, the next balls, the pause and what the move and its drop did."""
    game = player.game
    if player.cursor is None:
        player.tab_to_board()
    player.desktop.key("Escape")  # no ball selected, whatever the checks before left
    for attempt in range(1, 5):
        before = game.stable_board()
        source, target = short_move(before, player.cursor)
        log(f"move: {source} -> {target}")
        player.go(source, r": \w[\w-]* ball")
        player.desktop.key("space")
        player.go(target)
        player.desktop.key("space")
        if game.arrived(before, source, target):
            break
        log(f"attempt {attempt}: a timed drop got in the way; trying again")
        player.desktop.key("Escape")
    else:
        raise Failure("no clear move by keys in 4 attempts")
    status = player.status()
    log(f"status bar: {status!r}")
    (sx, sy), (tx, ty) = source, target
    colours = "|".join(BALL_NAMES.values())
    wanted = {
        "the score": r"\bscore \d+",
        "the best score": r"\bbest \d+",
        "the multiplier": r"\bmultiplier x ?\d+",
        "the bonus": r"\bbonus \d+",
        "the next balls": f"\\bnext balls: ({colours})",
        "whether play is paused": r"\b(paused|playing)\b",
        "the move": f"\\bfrom row {sy}, column {sx} to row {ty}, column {tx}\\b",
        "the drop": f"\\b({colours}) ball dropped at row \\d+, column \\d+",
    }
    missing = [what for what, pattern in wanted.items() if not re.search(pattern, status, re.I)]
    if missing:
        raise Failure(f"the status bar did not tell {', '.join(missing)}; it said {status!r}")


def check_pause(player):
    """P pauses and resumes, and the status bar says which. The game's resume timer ends any
    pause within 20 s by itself; a pause it ended before the status was read is tried again."""
    for attempt in range(1, 3):
        player.desktop.key("p")
        status = player.status()
        log(f"after P: {status!r}")
        if re.search(r"\bpaused\b", status, re.I):
            break
        if not re.search(r"\bplaying\b", status, re.I):
            raise Failure(f"the status bar says neither paused nor playing: {status!r}")
    else:
        raise Failure(f"the status bar did not say the game is paused; it said {status!r}")
    player.desktop.key("p")
    status = player.status()
    log(f"after P again: {status!r}")
    if not re.search(r"\bplaying\b", status, re.I):
        raise Failure(f"the status bar did not say the game plays again: {status!r}")


def check_best_ever(player):
    """The Best Ever table opened by keys takes the focus and its rows are read; what it covers
    cannot be reached while it is open."""
    desktop = player.desktop
    for _ in range(25):
        mark = desktop.mark()
        desktop.key("Tab")
        desktop.settle(quiet=0.4)
        said = " ".join(desktop.said_since(mark))
        if re.search(r"next ball|best result", said, re.I):
            break
    else:
        raise Failure(f"Tab never reached the preview or the track; heard {desktop.heard[-30:]!r}")
    log(f"a stop that opens the table: {said!r}")
    mark = desktop.mark()
    desktop.key("space")
    desktop.wait_said(mark, r"Best Ever", "that the table has the focus")
    desktop.settle()
    log(f"the table opened: {desktop.said_since(mark)!r}")
    # The results file holds 300=Ann, 1200=Bob and 45=Cy: the table lists them best first, and
    # the arrows read its rows from the first.
    for key, score, name in (("Down", 300, "Ann"), ("Down", 45, "Cy"), ("Home", 1200, "Bob")):
        mark = desktop.mark()
        desktop.key(key)
        said = desktop.wait_said(
            mark,
            f"\\b{score}\\b.*\\b{name}\\b|\\b{name}\\b.*\\b{score}\\b",
            f"the row {score} {name}",
        )
        log(f"{key}: {said!r}")
    mark = desktop.mark()
    for _ in range(4):
        desktop.key("Tab")
    desktop.settle()
    covered = r"row \d+, column \d+|next ball|best result track"
    stray = [s for s in desktop.said_since(mark) if re.search(covered, s)]
    log(f"Tab with the table open: {desktop.said_since(mark)!r}")
    if stray:
        raise Failure(f"the table lets the focus reach what it covers: {stray!r}")
    for _ in range(8):  # back to the table, where Escape puts it away
        if re.search(r"Best Ever|List with|Ann|Bob|Cy", desktop.heard[-1]):
            break
        mark = desktop.mark()
        desktop.key("Tab")
        desktop.settle(quiet=0.4)
    mark = desktop.mark()
    desktop.key("Escape")
    said = desktop.wait_said(mark, r"next ball|best result track", "the stop that opened the table")
    log(f"Escape: {said!r}")


def check_marks(player):
    """S shows the shapes on the balls and S again hides them, and the status bar says which."""
    for state in ("shown", "hidden"):
        player.desktop.key("s")
        status = player.status()
        log(f"after S: {status!r}")
        if not re.search(rf"shapes on the balls are {state}", status, re.I):
            raise Failure(f"the status bar did not say the shapes are {state}: {status!r}")


# What the two bars beside the board measure, as Orca names them with their value.
BARS = {
    "left": r"board filled: \d+ of 100 cells, \d+ free",
    "right": r"multiplier: \d+ of 10",
}


def check_bars(player):
    """The bars say what they measure with their value when the pointer rests on them."""
    desktop, game = player.desktop, player.game
    u = game.unit()
    # The bars stand in the window's first and last column of cells' widths, beside the board.
    places = {"left": (u // 2, u * 11 // 2), "right": (u * 23 // 2, u * 11 // 2)}
    failures = []
    for bar, wanted in BARS.items():
        mark = desktop.mark()
        x, y = game.to_screen(*places[bar])
        desktop.run(["xdotool", "mousemove", str(x), str(y)])
        try:
            said = desktop.wait_said(mark, wanted, f"the {bar} bar's measure")
            log(f"the {bar} bar: {said!r}")
        except Failure as failure:
            failures.append(str(failure))
    game.park_pointer()
    if failures:
        raise Failure("; ".join(failures))


CHECKS = {
    "cell_focus": check_cell_focus,
    "select": check_select,
    "title": check_title,
    "move_and_status": check_move_and_status,
    "pause": check_pause,
    "bars": check_bars,
    "best_ever": check_best_ever,
    "marks": check_marks,
}


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--list", action="store_true", help="print the checks' names and stop")
    parser.add_argument("--binary")
    parser.add_argument("--check", action="append", choices=sorted(CHECKS))
    parser.add_argument(
        "--artifacts", default=os.path.join(tempfile.gettempdir(), "orbalon-e2e-artifacts")
    )
    args = parser.parse_args()
    if args.list:
        print("\n".join(CHECKS))
        return 0
    if not args.binary:
        parser.error("--binary is required")

    signal.signal(signal.SIGTERM, lambda *_: sys.exit("terminated"))
    become_subreaper()
    started = time.monotonic()
    workdir = tempfile.mkdtemp(prefix="orbalon-orca-")
    desktop = Desktop(workdir)
    game = None
    results = {}
    try:
        desktop.start()
        game = e2e.Game(
            desktop.display, os.path.abspath(args.binary), workdir, results=e2e.RESULTS_ABC
        )
        game.env = dict(desktop.env, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        game.start()
        desktop.procs.append(game.proc)
        game.wait_window()
        log("the game's window is up")
        desktop.hear_window(game)
        desktop.settle()
        player = Player(desktop, game)
        for name in args.check or CHECKS:
            log(f"-- {name}")
            try:
                CHECKS[name](player)
                results[name] = None
            except Failure as failure:
                results[name] = str(failure)
            log(f"{'PASS' if results[name] is None else 'FAIL'} {name}: {results[name] or ''}")
    except Failure as failure:
        results["desktop"] = str(failure)
        print(f"FAIL: {failure}", flush=True)
    except Exception:  # a fault of the test itself: report it like a failure, then clean up
        results["desktop"] = traceback.format_exc()
        traceback.print_exc()
    finally:
        ok = results and all(r is None for r in results.values())
        if not ok:
            keep = os.path.join(args.artifacts, "orca")
            shutil.rmtree(keep, ignore_errors=True)
            os.makedirs(keep, exist_ok=True)
            if desktop.display.proc and desktop.display.proc.poll() is None:
                desktop.display.screenshot(os.path.join(keep, "screen.png"))
            for name in (
                "orca-debug.txt",
                "orca.log",
                "openbox.log",
                "dbus.log",
                "game.stderr",
                "xvfb.log",
            ):
                path = os.path.join(workdir, name)
                if os.path.exists(path):
                    shutil.copy(path, os.path.join(keep, name))
            with open(os.path.join(keep, "heard.txt"), "w") as f:
                desktop.collect()
                f.write("\n".join(desktop.heard) + "\n")
            print(f"artifacts kept in {keep}", flush=True)
        desktop.stop()
        shutil.rmtree(workdir, ignore_errors=True)
    print("What Orca said:", flush=True)
    for utterance in desktop.heard:
        print(f"  {utterance}")
    for name, failure in results.items():
        print(
            f"{'PASS' if failure is None else 'FAIL'} {name}" + (f": {failure}" if failure else "")
        )
    print(f"{'PASS' if ok else 'FAIL'} orca in {time.monotonic() - started:.1f} s", flush=True)
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())
