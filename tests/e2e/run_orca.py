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

The checks run one after the other in one game; game_by_ear, a whole game played by what Orca
says alone, runs only when named, in a game of its own that starts with no results file.

Usage: run_orca.py --binary PATH [--artifacts DIR] [--check NAME ...]
       run_orca.py --list
Exit status 0 when every check passed; 1 when one failed or the desktop could not be built (a
machine without Orca fails loudly, it never skips). On failure Orca's debug file, what it said and
a screenshot are kept under DIR/orca (DIR/orca-game_by_ear for the game by ear).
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
import xml.etree.ElementTree as ElementTree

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


BALL_NAMES = {1: "orange", 2: "olive", 3: "red", 4: "wine-red", 5: "violet"}
# Orca's key for its title command; pressed twice quickly, its status-bar command. The Orca key
# is Insert in its desktop layout.
ORCA_TITLE_KEY = "Insert+KP_Enter"


class Player:
    """A blind player: moves the keyboard cursor over the board by what Orca says."""

    def __init__(self, desktop, game, words=None):
        self.desktop, self.game = desktop, game
        self.words = words or ENGLISH  # the language the game speaks
        self.cursor = None  # (column, row) of the cell Orca last read
        self.last_command = 0.0  # when an Orca command was last pressed

    def heard_cell(self, utterance):
        match = self.words.cell.search(utterance)
        self.cursor = (int(match.group("column")), int(match.group("row")))

    def tab_to_board(self):
        """Presses Tab until Orca reads a cell of the board; returns what it said."""
        for _ in range(25):
            mark = self.desktop.mark()
            self.desktop.key("Tab")
            self.desktop.settle(quiet=0.4)
            # The last control the focus came to: on a busy machine Orca may say one Tab's
            # stop only after the next Tab was pressed.
            stops = [
                said
                for said in self.desktop.said_since(mark)
                if self.words.cell.search(said) or re.search(r"push button|panel\.|List with", said)
            ]
            if stops and self.words.cell.search(stops[-1]):
                self.heard_cell(stops[-1])
                return stops[-1]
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
        mark = player.desktop.mark()
        player.desktop.key("space")
        if game.arrived(before, source, target):
            (sx, sy), (tx, ty) = source, target
            colour = BALL_NAMES[before[source]]
            said = player.desktop.wait_said(
                mark, f"\\b{colour} to row {ty}, column {tx}\\b", "the move as it happened"
            )
            log(f"the move: {said!r}")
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
        "the balls and free cells": COUNTS_SAID.pattern,
    }
    missing = [what for what, pattern in wanted.items() if not re.search(pattern, status, re.I)]
    if missing:
        raise Failure(f"the status bar did not tell {', '.join(missing)}; it said {status!r}")


def check_pause(player):
    """P pauses and resumes, and the status bar says which. The game's resume timer ends any
    pause within 20 s by itself; a pause it ended before the status was read is tried again."""
    for attempt in range(1, 3):
        mark = player.desktop.mark()
        player.desktop.key("p")
        said = player.desktop.wait_said(mark, r"^(paused|playing)\b", "paused or playing")
        log(f"P: {said!r}")
        status = player.status()
        log(f"after P: {status!r}")
        if re.search(r"\bpaused\b", status, re.I):
            break
        if not re.search(r"\bplaying\b", status, re.I):
            raise Failure(f"the status bar says neither paused nor playing: {status!r}")
    else:
        raise Failure(f"the status bar did not say the game is paused; it said {status!r}")
    mark = player.desktop.mark()
    player.desktop.key("p")
    player.desktop.wait_said(mark, r"^playing\b", "playing")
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
    # The results file holds 300=Ann, 1200=Bob and 45=Cy: the table lists them best first, reads
    # the first as it opens, and the arrows read its rows from there.
    desktop.wait_said(mark, r"\b1200\b.*\bBob\b", "the first row as the table opens")
    desktop.settle()
    log(f"the table opened: {desktop.said_since(mark)!r}")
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
    "left": r"board \d+ percent full",
    "right": r"multiplier \d+",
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


# ---------------------------------------------------------------------------------------------
# Heard as it happens: what the game announces, checked against the screen.


def counted(word):
    """A counted word as the game says it: with its plural ending, or with the "(s)" of the
    untranslated English text."""
    return f"{word}(?:s|\\(s\\))?"


COUNTS_SAID = re.compile(f"(\\d+) {counted('ball')}, (\\d+) free {counted('cell')}")
GAME_OVER_SAID = re.compile(r"Game over: score (\d+)(?:, place (\d+) in the Best Ever table)?")
# A bar's value with nothing to say which bar it is.
BARE_BAR = re.compile(r"^\s*\d+ percent\.?\s*$")


# ---------------------------------------------------------------------------------------------
# What the game says, in the player's language.

TRANSLATIONS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "translations")
PLACEHOLDER = re.compile(r"%(?:\d|n)")


class Words:
    """What the game says in one language, as patterns to understand it by: every text comes
    from the game's own translation file (`orbalon_<language>.ts`: the English source texts and
    their plural forms, or the language's translations), so a player by ear understands exactly
    the words the game ships, in English and in any language it speaks."""

    def __init__(self, language="en"):
        self.language = language
        self.texts = {}  # (context, source) -> the forms said: one, or one per plural form
        path = os.path.join(TRANSLATIONS, f"orbalon_{language}.ts")
        for context in ElementTree.parse(path).getroot().iter("context"):
            name = context.findtext("name")
            for message in context.iter("message"):
                source = message.findtext("source")
                translation = message.find("translation")
                forms = [form.text or "" for form in translation.iter("numerusform")]
                if forms and language == "en":
                    forms.append(source)  # "%n ball(s)", where the game lacks its English forms
                if not forms and translation.text and translation.text.strip():
                    forms = [translation.text]
                self.texts.setdefault((name, source), forms or [source])
        self.colour_names = {v: self.text("Board", c) for v, c in BALL_NAMES.items()}
        self.ball_names = {v: self.text("Board", f"{c} ball") for v, c in BALL_NAMES.items()}
        self.colour_of = {n: v for v, n in self.colour_names.items()}
        self.colour_of.update({n: v for v, n in self.ball_names.items()})
        colours = self.either(self.colour_names.values())
        balls = self.either(self.ball_names.values())
        number = r"\d+"
        place = self.pattern("Board", "row %1, column %2", r"(?P<row>\d+)", r"(?P<column>\d+)")
        self.place = re.compile(place)
        self.cell = re.compile("^" + place)
        self.cell_ball = re.compile(
            "^" + self.pattern("Board", "%1: %2", place, f"(?P<ball>{balls})")
        )
        self.cell_empty = re.compile("^" + self.pattern("Board", "%1: empty", place))
        self.move = re.compile(self.pattern("Game", "%1 to %2", f"(?P<colour>{colours})", place))
        self.no_path = re.compile(self.pattern("Game", "no path to %1", place))
        self.drop_ball = re.compile(
            self.pattern(
                "Board",
                "%1 row %2 column %3",
                f"(?P<colour>{colours})",
                r"(?P<row>\d+)",
                r"(?P<column>\d+)",
            )
        )
        ball = self.pattern("Board", "%1 row %2 column %3", colours, number, number)
        self.drop = re.compile(
            self.pattern(
                "Game",
                "%n new ball(s): %1",
                f"(?P<balls>(?:{ball}(?:, )?)+)",
                count=r"(?P<count>\d+)",
            )
        )
        self.line = re.compile(
            self.pattern("Board", "%1 %2", r"(?P<count>\d+)", f"(?P<colour>{colours})")
        )
        lines = "(?P<lines>(?:" + self.pattern("Board", "%1 %2", number, colours) + "(?:, )?)+)"
        self.lines_scored = re.compile(
            self.pattern("Game", "%1 cleared, %n point(s)", lines, count=r"(?P<points>\d+)")
        )
        self.lines_unscored = re.compile(self.pattern("Game", "%1 cleared", lines))
        self.row = re.compile(
            "^"
            + self.pattern("Game", "row %1: %2", r"(?P<number>\d+)", r"(?P<cells>.*?)")
            + r"\.?$"
        )
        self.column = re.compile(
            "^"
            + self.pattern("Game", "column %1: %2", r"(?P<number>\d+)", r"(?P<cells>.*?)")
            + r"\.?$"
        )
        self.empty_run = re.compile(self.pattern("Game", "%n empty", count=r"(?P<count>\d+)"))
        self.paused = re.compile("^" + self.pattern("Game", "paused") + r"\b")
        self.playing = re.compile("^" + self.pattern("Game", "playing") + r"\b")
        self.selected = re.compile(
            self.either(
                [
                    self.pattern("Board", "%1 selected", ".*?"),
                    self.pattern("Board", "empty cell selected"),
                    "^" + self.pattern("Board", "deselected"),
                ]
            )
        )
        self.no_ball = self.pattern("Game", "no ball selected")
        self.game_over = re.compile(
            self.either(
                [
                    self.pattern(
                        "Game",
                        "Game over: score %1, place %2 in the Best Ever table",
                        r"\d+",
                        r"\d+",
                    ),
                    self.pattern("Game", "Game over: score %1", r"\d+"),
                ]
            )
        )
        self.new_game_button = self.text("App", "New Game") + " push button"

    def text(self, context, source):
        """The text as said when no count is in it."""
        return self.forms(context, source)[-1]

    def forms(self, context, source):
        # English says what the sources say wherever its file adds no plural forms.
        if self.language == "en":
            return self.texts.get((context, source), [source])
        return self.texts[(context, source)]

    @staticmethod
    def either(patterns):
        """One of the patterns, the longest tried first (so that "wine-red" is not taken for
        "red")."""
        # A group's name may stand only once in a pattern: the alternatives lose theirs.
        unnamed = [re.sub(r"\(\?P<\w+>", "(?:", p) for p in patterns]
        return "(?:" + "|".join(sorted(unnamed, key=len, reverse=True)) + ")"

    def pattern(self, context, source, *arguments, count=r"\d+"):
        """A regular expression for the text with its placeholders %1, %2, ... filled by
        `arguments` and %n by `count`. Each argument appears once, whatever the plural form: the
        forms agree in their placeholders and differ only in the words between them."""
        forms = self.forms(context, source)
        pieces = [PLACEHOLDER.split(form) for form in forms]
        holders = [PLACEHOLDER.findall(form) for form in forms]
        if any(h != holders[0] for h in holders):
            raise Failure(f"the plural forms of {source!r} differ in their placeholders: {forms}")
        fill = {"%n": count}
        fill.update({f"%{k}": a for k, a in enumerate(arguments, start=1)})
        result = ""
        for k, holder in enumerate(holders[0] + [None]):
            result += (
                self.either({re.escape(p[k]) for p in pieces})
                if len(forms) > 1
                else re.escape(pieces[0][k])
            )
            if holder:
                result += fill[holder]
        return result

    def line_of_cells(self, text):
        """The ten values a row or column reading names (None when it does not add up to
        ten)."""
        values = []
        for item in text.split(", "):
            item = item.strip()
            run = self.empty_run.fullmatch(item)
            if item == self.text("Game", "empty"):
                values.append(0)
            elif run:
                values.extend([0] * int(run.group("count")))
            elif item in self.colour_of:
                values.append(self.colour_of[item])
            else:
                return None
        return values if len(values) == 10 else None

    def lines_cleared(self, sentence):
        """The lines a sentence tells as cleared, as (count, colour) pairs, and the points they
        scored (None for lines a drop completed)."""
        scored = self.lines_scored.search(sentence)
        match = scored or self.lines_unscored.search(sentence)
        if not match:
            return [], None
        found = [
            (int(m.group("count")), self.colour_of[m.group("colour")])
            for m in self.line.finditer(match.group("lines"))
        ]
        return found, int(scored.group("points")) if scored else None

    def dropped(self, sentence):
        """The balls a sentence tells as dropped, as (colour, cell) pairs."""
        drop = self.drop.search(sentence)
        if not drop:
            return []
        return [
            (self.colour_of[m.group("colour")], (int(m.group("column")), int(m.group("row"))))
            for m in self.drop_ball.finditer(drop.group("balls"))
        ]


ENGLISH = Words("en")


def line_of_cells(board, row, number):
    """What R (row) or C (column) says for the board: the colours in order, free cells
    counted in runs."""
    values = [board[(k, number)] if row else board[(number, k)] for k in range(1, 11)]
    said, empty = [], 0
    for value in values + [None]:
        if value == 0:
            empty += 1
            continue
        if empty == 1:
            said.append("empty")
        elif empty > 1:
            said.append(f"{empty} empty")
        empty = 0
        if value is not None:
            said.append(BALL_NAMES[value])
    return ", ".join(said)


def check_short_cells(player):
    """A cell says where it is and what it holds in a few words, without "check box"."""
    if player.cursor is None:
        player.tab_to_board()
    x, y = player.cursor
    said = [player.go((x, 1 if y > 5 else 10)), player.go((1 if x > 5 else 10, player.cursor[1]))]
    log(f"cells: {said!r}")
    for utterance in said:
        words = len(utterance.split())
        if words > 8 or re.search(r"check box|not checked", utterance):
            raise Failure(f"a cell said more than its place and content: {utterance!r}")


def check_read_row_and_column(player):
    """R reads the cursor's row and C its column, free cells counted; B counts the balls and
    the free cells. Each is what the screen shows (read again when a timed drop came
    between)."""
    desktop, game = player.desktop, player.game
    if player.cursor is None:
        player.tab_to_board()
    for key, what in (("r", "row"), ("c", "column"), ("b", "counts")):
        for attempt in range(1, 4):
            before = game.stable_board()
            mark = desktop.mark()
            desktop.key(key)
            if what == "counts":
                said = desktop.wait_said(mark, COUNTS_SAID.pattern, "the count of balls")
                match = COUNTS_SAID.search(said)
                wanted = len(e2e.balls(before))
                heard = int(match.group(1))
                ok = heard == wanted and int(match.group(2)) == 100 - wanted
            else:
                said = desktop.wait_said(mark, f"^{what} \\d+: ", f"the {what} read out")
                number = player.cursor[1] if what == "row" else player.cursor[0]
                heard = (ENGLISH.row.match(said) or ENGLISH.column.match(said)).group("cells")
                wanted = line_of_cells(before, what == "row", number)
                ok = said.startswith(f"{what} {number}:") and heard == wanted
            after = game.stable_board()
            log(f"{key}: {said!r}")
            if ok:
                break
            if before == after:
                raise Failure(f"{key} said {said!r}; the screen shows {wanted!r}")
            log(f"attempt {attempt}: a drop came meanwhile; reading again")
        else:
            raise Failure(f"{key} never matched the screen in 3 attempts")


def check_drop_heard(player):
    """A timed drop is told with the colour and cell of every ball, and those balls are where
    it says."""
    desktop, game = player.desktop, player.game
    mark = desktop.mark()
    said = desktop.wait_said(mark, ENGLISH.drop.pattern, "a drop with its balls", timeout=12)
    board = game.stable_board()
    log(f"drop: {said!r}")
    dropped = ENGLISH.dropped(said)
    if len(dropped) != int(ENGLISH.drop.search(said).group("count")):
        raise Failure(f"the drop's count does not match its balls: {said!r}")
    if ENGLISH.lines_cleared(said)[0]:
        return  # a line the drop completed took some of them away again
    wrong = [(colour, cell) for colour, cell in dropped if board[cell] != colour]
    # A later drop cannot take a ball away; only a line can, which is told.
    if wrong and not any(ENGLISH.lines_cleared(s)[0] for s in desktop.said_since(mark)):
        raise Failure(f"the board does not hold {wrong} as told:\n{e2e.picture(board)}")


def check_no_path(player):
    """While a ball is selected, a free cell it cannot reach says "walled off" when the cursor
    comes to it, and the move there says "no path"."""
    desktop, game = player.desktop, player.game
    if player.cursor is None:
        player.tab_to_board()
    desktop.key("Escape")
    for attempt in range(1, 4):
        board = game.stable_board()
        pairs = e2e.walled_off_pairs(board)
        if not pairs:
            log("no walled-off cell yet; waiting for drops")
            time.sleep(5)
            continue
        source, target = min(
            pairs,
            key=lambda p: abs(p[0][0] - player.cursor[0])
            + abs(p[0][1] - player.cursor[1])
            + abs(p[1][0] - p[0][0])
            + abs(p[1][1] - p[0][1]),
        )
        player.go(source, r": \w[\w-]* ball")
        mark = desktop.mark()
        desktop.key("space")
        desktop.wait_said(mark, r"\bselected\b", "the selection")
        said = player.go(target)
        log(f"walled-off cell: {said!r}")
        mark = desktop.mark()
        desktop.key("space")
        heard = desktop.wait_said(mark, r"no path|\bto row|selected", "what the move did")
        desktop.key("Escape")
        if "walled off" in said and ENGLISH.no_path.search(heard):
            log(f"the move: {heard!r}")
            return
        if game.stable_board()[target] == 0 and target not in e2e.reachable(
            game.stable_board(), source
        ):
            raise Failure(f"the walled-off cell said {said!r} and the move {heard!r}")
        log(f"attempt {attempt}: a drop changed the cells; trying again")
    raise Failure("no walled-off move could be tried in 3 attempts")


def check_nothing_unnamed(player):
    """No bar's value was said without its name, in the whole run."""
    player.desktop.collect()
    bare = [s for s in player.desktop.heard if BARE_BAR.match(s)]
    if bare:
        raise Failure(f"a bar's value was said without its name: {bare!r}")


# ---------------------------------------------------------------------------------------------
# A whole game by ear: a player that knows only what Orca said.

# Orca's rate for the player: how long an utterance takes to hear.
WORDS_PER_MINUTE = 350


class EarPlayer(Player):
    """Plays by what Orca says alone: its picture of the board comes from the rows it reads
    (R), the cells its cursor comes to, and what the game announces. It hears Orca as one voice
    at WORDS_PER_MINUTE: an announcement waits for what is being said, and a new focus (a cell,
    a key's echo) cuts off whatever was still to be said, as Orca does; what was cut off is not
    understood. It waits for each utterance it needs before its next key. The screen is read
    only to measure how often its picture was wrong, never to decide."""

    def __init__(self, desktop, game, words=None, key_interval=None, pausing=True):
        super().__init__(desktop, game, words)
        # At most one key every `key_interval` seconds (None: a walk's keys at once), listening
        # between them; `pausing`: the player pauses the game while it thinks and moves.
        self.key_interval, self.pausing = key_interval, pausing
        self.last_key = 0.0
        self.waiting = 0.0  # seconds spent waiting for speech
        self.board = {cell: 0 for cell in e2e.cells()}
        self.heard_upto = desktop.mark()
        self.voice = []  # (start, end, utterance) still being said or waiting, in order
        self.understood = []  # utterances heard to their end, in order
        self.read_upto = 0
        self.listening = 0.0  # seconds of speech heard to its end
        self.moves = self.lines = self.refused = self.cut = 0
        self.looks = self.wrong_looks = self.wrong_cells = 0
        self.over = None  # the game-over utterance
        self.points = 0

    # -- hearing --------------------------------------------------------------------------

    def interrupts(self, utterance):
        """A new focus or a key's echo: Orca stops what it was saying for it."""
        return bool(
            self.words.cell.match(utterance)
            or re.match(r"\w+ $", utterance)
            or re.search(r"push button|panel\.|List with", utterance)
        )

    def hear(self):
        """Follows Orca's voice up to now: new utterances join it, and what has been said to
        its end is understood."""
        now = time.monotonic()
        for utterance in self.desktop.said_since(self.heard_upto):
            self.heard_upto += 1
            length = len(utterance.split()) * 60.0 / WORDS_PER_MINUTE
            if self.interrupts(utterance):
                for begun, end, u in self.voice:
                    if end > now:
                        self.cut += 1
                        # Heard up to the cut: the words said before it, if any.
                        if begun < now:
                            words = u.split()
                            part = int(len(words) * (now - begun) / (end - begun))
                            self.understand(" ".join(words[:part]), cut=True)
                            self.listening += now - begun
                self.voice, start = [v for v in self.voice if v[1] <= now], now
            else:
                start = max([now] + [end for _, end, _ in self.voice])
            self.voice.append((start, start + length, utterance))
        while self.voice and self.voice[0][1] <= now:
            _, end, utterance = self.voice.pop(0)
            self.listening += len(utterance.split()) * 60.0 / WORDS_PER_MINUTE
            self.understood.append(utterance)
            self.understand(utterance)

    def wait_for_speech(self, pattern, what, timeout=2 * SPEECH_TIMEOUT):
        """Waits until an utterance matching `pattern` has been said to its end; returns it
        (None when the game ended meanwhile)."""
        started = time.monotonic()
        try:
            return self.wait_for_utterance(pattern, what, started + timeout)
        finally:
            self.waiting += time.monotonic() - started

    def wait_for_utterance(self, pattern, what, deadline):
        wanted = re.compile(pattern)
        while time.monotonic() < deadline:
            self.hear()
            for utterance in self.understood[self.read_upto :]:
                self.read_upto += 1
                if wanted.search(utterance):
                    return utterance
            if self.over:
                return None
            time.sleep(0.03)
        raise Failure(
            f"Orca did not say {what} (/{pattern}/); it said {self.desktop.heard[-10:]!r}"
        )

    def reply(self, pattern):
        """What the game answered to a key (None when it said nothing that fits: the player
        goes on from a fresh look)."""
        try:
            return self.wait_for_speech(pattern, "the answer to a key")
        except Failure as failure:
            log(f"no answer: {failure}")
            self.unanswered += 1
            if self.unanswered > 5:
                raise
            return None

    unanswered = 0

    def wait_quiet(self, quiet=0.3, longest=5.0):
        """Listens until Orca has said everything and nothing new came for `quiet` seconds, or
        for `longest` seconds while drops keep coming."""
        started = since = time.monotonic()
        while (time.monotonic() - since < quiet or self.voice) and (
            time.monotonic() - started < longest
        ):
            before = self.heard_upto
            self.hear()
            if self.heard_upto != before or self.voice:
                since = time.monotonic()
            time.sleep(0.03)
        self.waiting += time.monotonic() - started
        self.read_upto = len(self.understood)

    def press(self, *keys):
        """Presses the keys, no faster than one every `key_interval` seconds, hearing Orca
        between them."""
        if self.key_interval is None:
            self.desktop.key(*keys)
            return
        for key in keys:
            while time.monotonic() < self.last_key + self.key_interval:
                self.hear()
                time.sleep(0.02)
            self.desktop.key(key)
            self.last_key = time.monotonic()

    def understand(self, utterance, cut=False):
        """Puts what was heard into the picture. Of an utterance cut short (`cut`), only the
        balls of a drop heard to their column count; its last one may have lost digits."""
        words = self.words
        if re.match(words.pattern("Game", "%n new ball(s): %1", ""), utterance):
            # Paused, balls drop only with a move and are told with it: a drop told on its own
            # says the clock runs, though its "playing" went unheard.
            self.paused = False
        if cut:
            for colour, cell in words.dropped(utterance)[:-1]:
                self.board[cell] = colour
            return
        cell = words.cell_ball.match(utterance) or words.cell_empty.match(utterance)
        if cell:
            self.cursor = (int(cell.group("column")), int(cell.group("row")))
            self.board[self.cursor] = words.colour_of.get(cell.groupdict().get("ball"), 0)
        for reading, row in (
            (words.row.match(utterance), True),
            (words.column.match(utterance), False),
        ):
            if reading and (values := words.line_of_cells(reading.group("cells"))):
                number = int(reading.group("number"))
                for k, value in enumerate(values, start=1):
                    self.board[(k, number) if row else (number, k)] = value
        for sentence in utterance.split(". "):
            move = words.move.search(sentence)
            if move and self.pending_move:
                source, target = self.pending_move
                self.board[source] = 0
                target = (int(move.group("column")), int(move.group("row")))
                self.board[target] = words.colour_of[move.group("colour")]
                self.pending_move = None
            for colour, cell in words.dropped(sentence):
                self.board[cell] = colour
            cleared, points = words.lines_cleared(sentence)
            for _, colour in cleared:
                self.clear_run(colour)
            if points is not None:
                self.lines += len(cleared)
                self.points += points
        if words.paused.match(utterance) or words.playing.match(utterance):
            self.paused = bool(words.paused.match(utterance))
        if words.game_over.search(utterance) or words.new_game_button in utterance:
            self.over = utterance

    pending_move = None
    paused = False

    def clear_run(self, colour):
        """Takes the run of five or more of `colour` out of the picture."""
        for start in e2e.cells():
            for dx, dy in ((1, 0), (0, 1), (1, 1), (1, -1)):
                run = []
                x, y = start
                while 1 <= x <= 10 and 1 <= y <= 10 and self.board[(x, y)] == colour:
                    run.append((x, y))
                    x, y = x + dx, y + dy
                if len(run) >= 5:
                    for c in run:
                        self.board[c] = 0
                    return

    # -- acting ---------------------------------------------------------------------------

    def walk(self, cell):
        """The arrow keys to `cell` at once (each new cell cuts off the last one's name);
        returns the name said there."""
        if self.cursor == cell:
            return None
        dx, dy = cell[0] - self.cursor[0], cell[1] - self.cursor[1]
        keys = ["Right" if dx > 0 else "Left"] * abs(dx) + ["Down" if dy > 0 else "Up"] * abs(dy)
        self.press(*keys)
        # The player knows where its arrows went, even when Orca did not say it.
        self.cursor = cell
        return self.heard_at(cell)

    def heard_at(self, cell):
        """The name of the cell the cursor has just come to."""
        place = self.words.pattern("Board", "row %1, column %2", str(cell[1]), str(cell[0]))
        return self.reply(f"^{place}:")

    def read_board(self):
        """R on every row, from the top."""
        self.walk((self.cursor[0], 1))
        for y in range(1, 11):
            if self.over:
                return
            self.press(*(["Down"] if y > 1 else []), "r")
            # The key's echo cuts the cell's name short: the player knows where Down went.
            self.cursor = (self.cursor[0], y)
            self.wait_for_speech(
                "^" + self.words.pattern("Game", "row %1: %2", str(y), ""), f"row {y}"
            )

    def look(self):
        """Measures the picture against the screen (not used to decide)."""
        actual = self.game.read_board()
        wrong = sum(1 for c in e2e.cells() if actual[c] != self.board[c])
        self.looks += 1
        if wrong:
            self.wrong_looks += 1
            self.wrong_cells += wrong
            if self.wrong_looks <= 3:
                log(f"picture:\n{e2e.picture(self.board)}\nscreen:\n{e2e.picture(actual)}")

    def choose(self):
        """The move that makes the longest run of its colour, from the shortest run, nearest
        first. A move that makes no longer run than the ball stands in comes last, and then
        moves the ball that stands most alone: shuffling a ball between two runs of four, or
        breaking a run, would drop balls at every move and clear none."""
        best = None
        for source in e2e.balls(self.board):
            reach = e2e.reachable(self.board, source)
            walk = abs(source[0] - self.cursor[0]) + abs(source[1] - self.cursor[1])
            standing = self.run_after(source, source)
            for target in reach:
                keys = walk + abs(target[0] - source[0]) + abs(target[1] - source[1])
                run = min(self.run_after(source, target), 5)
                key = (run if run > standing or run == 5 else 0, -standing, run, -keys)
                if best is None or key > best[0]:
                    best = (key, source, target)
        return best and best[1:]

    def run_after(self, source, target):
        colour = self.board[source]
        longest = 0
        for dx, dy in ((1, 0), (0, 1), (1, 1), (1, -1)):
            length = 1
            for sign in (1, -1):
                x, y = target[0] + sign * dx, target[1] + sign * dy
                while (
                    1 <= x <= 10
                    and 1 <= y <= 10
                    and (x, y) != source
                    and self.board[(x, y)] == colour
                ):
                    length += 1
                    x, y = x + sign * dx, y + sign * dy
            longest = max(longest, length)
        return longest

    def pause(self):
        """P until the game says it is paused (a game held under the Best Ever table plays on
        at the first P)."""
        for _ in range(2):
            self.press("p")
            said = self.reply(f"{self.words.paused.pattern}|{self.words.playing.pattern}")
            if not said or self.words.paused.match(said):
                return

    def play(self, limit):
        """Plays until the game is over or `limit` seconds have passed; returns the time."""
        started = time.monotonic()
        if self.pausing:
            self.pause()  # the board read while the clock runs would change under the reading
        self.read_board()
        while not self.over and time.monotonic() - started < limit:
            self.wait_quiet()
            self.look()
            choice = self.choose()
            if not choice:
                self.read_board()
                continue
            source, target = choice
            colour = self.board[source]
            self.wait_quiet(longest=3.0)  # a drop still being told, before a new focus cuts it
            if self.pausing and not self.paused:
                # The clock's drops would be cut short by the keys of the move: paused, balls
                # drop only with a move that clears no line, and are told with it. The game ends
                # a pause by itself within 20 seconds ("playing"), and the player pauses again.
                self.pause()
                continue
            said = self.walk(source)
            if self.over:
                break
            if said and self.board[source] != colour:
                continue  # the picture was wrong here; the cell's name has put it right
            self.press("space")
            said = self.reply(self.words.selected.pattern)
            if self.over:
                break
            ball = re.escape(self.words.ball_names[colour])
            if not said or not re.search(self.words.pattern("Board", "%1 selected", ball), said):
                continue  # not the ball it meant: the next look starts afresh
            self.wait_quiet(longest=3.0)
            said = self.walk(target)
            if self.over:
                break
            if said and self.board[target] != 0:
                continue  # a ball dropped there meanwhile
            if said and re.search(self.words.pattern("Board", "%1, walled off", ".*"), said):
                self.read_board()  # the picture was wrong on the way: read it afresh
                continue
            self.pending_move = (source, target)
            self.press("space")
            words = self.words
            result = self.reply(
                Words.either(
                    [
                        words.move.pattern,
                        words.no_path.pattern,
                        words.no_ball,
                        words.selected.pattern,
                    ]
                )
            )
            self.pending_move = None
            if result and words.move.search(result):
                self.moves += 1
            elif result and words.no_path.search(result):
                self.refused += 1
                self.read_board()
        return time.monotonic() - started


# How long the player by ear plays; then it lets the clock fill the board, listening, for at
# most EAR_END_LIMIT seconds, so that the end of the game is heard too.
EAR_GAME_LIMIT = 200.0
EAR_END_LIMIT = 200.0


def check_game_by_ear(player):
    """An empty table says so; then a whole game played by ear scores lines (pausing while it
    moves, as the pause button allows), no bar is heard without its name, and the end says the
    score and the place before the name dialog, which says what the name is for."""
    desktop, game = player.desktop, player.game
    for _ in range(25):
        mark = desktop.mark()
        desktop.key("Tab")
        desktop.settle(quiet=0.4)
        if re.search(r"next ball", " ".join(desktop.said_since(mark)), re.I):
            break
    mark = desktop.mark()
    desktop.key("space")
    said = desktop.wait_said(mark, r"no results yet", "that the table is empty")
    log(f"the empty table: {said!r}")
    desktop.key("Escape")
    desktop.settle()
    ear = EarPlayer(desktop, game)
    ear.tab_to_board()
    ear.heard_upto = desktop.mark()
    took = ear.play(EAR_GAME_LIMIT)
    summary = (
        f"by ear: {ear.moves} moves, {ear.lines} lines, {ear.points} points in {took:.0f} s "
        f"({ear.listening:.0f} s of listening at {WORDS_PER_MINUTE} words a minute, "
        f"{ear.cut} utterances cut off by the next focus); "
        f"{ear.refused} moves refused; the picture was wrong at {ear.wrong_looks} of "
        f"{ear.looks} looks ({ear.wrong_cells} cells in all)"
    )
    log(summary)
    print(f"EAR GAME: {summary}", flush=True)
    if ear.moves < 1 or ear.lines < 1:
        raise Failure(f"the player by ear did not move and score: {summary}")
    check_nothing_unnamed(player)
    deadline = time.monotonic() + EAR_END_LIMIT
    while not ear.over and time.monotonic() < deadline:
        ear.hear()  # no more pauses: the game resumes by itself and the drops fill the board
        time.sleep(0.1)
    if not ear.over:
        raise Failure(f"the game was not over {EAR_END_LIMIT:.0f} s after the player stopped")
    # The end: the score and place before the dialog, which says what the name is for; once
    # the dialog is answered the game-over panel takes the focus and says it again.
    desktop.collect()
    first = next(i for i, said in enumerate(desktop.heard) if GAME_OVER_SAID.search(said))
    score, place = GAME_OVER_SAID.search(desktop.heard[first]).groups()
    dialog = desktop.wait_said(
        first, f"the name for your score of {score}\\b", "what the name is for", timeout=15
    )
    log(f"the end: {desktop.heard[first]!r}, then {dialog!r}")
    if not place:
        raise Failure(f"the end of a game that took the first place said {desktop.heard[first]!r}")
    early = [s for s in desktop.heard[:first] if re.search(r"Enter Your Name|\bGood\b", s)]
    if early:
        raise Failure(f"the name dialog was read before the game's end was told: {early!r}")
    mark = desktop.mark()
    desktop.key("Escape")
    said = desktop.wait_said(mark, f"Game over: score {score}\\b.*panel", "the game-over panel")
    log(f"the panel: {said!r}")


CHECKS = {
    "cell_focus": check_cell_focus,
    "short_cells": check_short_cells,
    "select": check_select,
    "title": check_title,
    "read_row_and_column": check_read_row_and_column,
    "drop_heard": check_drop_heard,
    "move_and_status": check_move_and_status,
    "no_path": check_no_path,
    "pause": check_pause,
    "bars": check_bars,
    "best_ever": check_best_ever,
    "marks": check_marks,
    "nothing_unnamed": check_nothing_unnamed,
    "game_by_ear": check_game_by_ear,
}
# Checks that run on a desktop of their own, with no results file, when asked for by name.
ALONE = ("game_by_ear",)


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

    checks = args.check or [name for name in CHECKS if name not in ALONE]
    alone = all(name in ALONE for name in checks)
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
            desktop.display,
            os.path.abspath(args.binary),
            workdir,
            results=None if alone else e2e.RESULTS_ABC,
        )
        game.env = dict(desktop.env, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        game.start()
        desktop.procs.append(game.proc)
        game.wait_window()
        log("the game's window is up")
        desktop.hear_window(game)
        # Orca reads what the pointer rests on: off the board, so that only the keys' focus
        # reads cells.
        game.park_pointer()
        desktop.settle()
        player = Player(desktop, game)
        for name in checks:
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
            # Each run keeps its own: the checks that run alone beside the others.
            keep = os.path.join(args.artifacts, "orca" + ("-" + "-".join(checks) if alone else ""))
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
