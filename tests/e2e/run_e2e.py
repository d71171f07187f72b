#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 The Orbalon developers
#
# SPDX-License-Identifier: MIT

"""End-to-end tests of the real orbalon binary.

Every test starts its own Xvfb, copies the binary into a fresh temporary folder (the game keeps
"Results.txt" beside itself, so the file lands there), runs it, finds the window and plays it with
xdotool, reading the board from screenshots. Most tests run without a window manager: the window's
geometry is its client area, dialogs get the keyboard focus from Qt itself, and closing the window
is a WM_DELETE_WINDOW client message sent through Xlib (see close_window). The tests of where the
window's frame lands run openbox, which puts a frame with a title bar around the window and tells
its size in _NET_FRAME_EXTENTS.

Each game has a settings folder of its own (XDG_CONFIG_HOME in the test's folder), so the shapes
on the balls are hidden unless a test shows them. The tests of where results are kept run the game
as the unprivileged user "nobody" with a home folder of its own; with --in-place the binary runs where it lies (an unpacked package) instead
of a copy.

Usage: run_e2e.py --binary PATH --test NAME [--in-place] [--artifacts DIR]
       run_e2e.py --list
Exit status 0 on success, 1 on failure; on failure a screenshot and the game's output are kept
under DIR/NAME.
"""

import argparse
import collections
import ctypes
import ctypes.util
import fcntl
import grp
import os
import pwd
import random
import shutil
import signal
import stat
import subprocess
import sys
import tempfile
import time
import traceback

# The five ball colours of the game, index = cell value.
BALL_COLOURS = {
    1: (0xFF, 0x9C, 0x00),  # orange
    2: (0x7B, 0x9C, 0x00),  # olive
    3: (0xFF, 0x18, 0x39),  # red
    4: (0x7B, 0x18, 0x39),  # wine
    5: (0x7B, 0x00, 0xFF),  # violet
}
COLOUR_NAMES = {0: "free", 1: "orange", 2: "olive", 3: "red", 4: "wine", 5: "violet"}

# Generous bounds: the machine has two slow cores shared with builds and other tests.
START_TIMEOUT = 30.0
STEP_TIMEOUT = 10.0
POLL = 0.02


class Failure(Exception):
    """A test expectation that did not hold."""


def log(message):
    print(f"[{time.monotonic() - T0:7.2f}s] {message}", flush=True)


T0 = time.monotonic()


def wait_for(condition, timeout, what, interval=POLL):
    """Polls `condition` until it returns something truthy; returns that value."""
    deadline = time.monotonic() + timeout
    while True:
        value = condition()
        if value:
            return value
        if time.monotonic() > deadline:
            raise Failure(f"timed out after {timeout:.0f} s waiting for {what}")
        time.sleep(interval)


def run(args, env, check=True, timeout=20):
    done = subprocess.run(
        args, env=env, stdout=subprocess.PIPE, stderr=subprocess.PIPE, timeout=timeout
    )
    if check and done.returncode != 0:
        raise Failure(
            f"{' '.join(args)} failed ({done.returncode}): "
            f"{done.stderr.decode(errors='replace').strip()}"
        )
    return done.stdout.decode(errors="replace")


def stop_process(proc):
    """Ends a process we started, politely first."""
    if proc and proc.poll() is None:
        proc.terminate()
        try:
            proc.wait(timeout=10)
        except subprocess.TimeoutExpired:
            proc.kill()
            proc.wait()


# ---------------------------------------------------------------------------------------------
# Images


class Image:
    """An RGB picture read from a binary PPM (what `import ... ppm:-` writes)."""

    def __init__(self, ppm):
        fields = []
        pos = 0
        while len(fields) < 4:
            while ppm[pos : pos + 1].isspace():
                pos += 1
            if ppm[pos : pos + 1] == b"#":
                pos = ppm.index(b"\n", pos) + 1
                continue
            end = pos
            while not ppm[end : end + 1].isspace():
                end += 1
            fields.append(ppm[pos:end])
            pos = end
        if fields[0] != b"P6" or fields[3] != b"255":
            raise Failure(f"unexpected screenshot format {fields!r}")
        self.width, self.height = int(fields[1]), int(fields[2])
        self.data = ppm[pos + 1 : pos + 1 + self.width * self.height * 3]

    def pixel(self, x, y):
        i = (y * self.width + x) * 3
        return self.data[i], self.data[i + 1], self.data[i + 2]

    def median(self, x0, y0, x1, y1):
        """Per-channel median of the rectangle [x0, x1) x [y0, y1)."""
        channels = ([], [], [])
        for y in range(y0, y1):
            for x in range(x0, x1):
                for c, v in zip(channels, self.pixel(x, y)):
                    c.append(v)
        return tuple(sorted(c)[len(c) // 2] for c in channels)

    def changed_fraction(self, other, x0, y0, x1, y1, tolerance=40):
        """Share of pixels in the rectangle whose colour differs noticeably between two shots."""
        changed = 0
        for y in range(y0, y1):
            for x in range(x0, x1):
                a, b = self.pixel(x, y), other.pixel(x, y)
                if sum(abs(p - q) for p, q in zip(a, b)) > tolerance:
                    changed += 1
        return changed / ((x1 - x0) * (y1 - y0))


def classify(rgb):
    """0 for a free cell (the grey button face), else the nearest of the five ball colours."""
    if max(rgb) - min(rgb) < 60:
        return 0
    return min(BALL_COLOURS, key=lambda k: sum((p - q) ** 2 for p, q in zip(rgb, BALL_COLOURS[k])))


# ---------------------------------------------------------------------------------------------
# The board as read from a screenshot: board[(x, y)] = value, x and y 1..10.


def cells():
    return [(x, y) for y in range(1, 11) for x in range(1, 11)]


def neighbours(cell):
    x, y = cell
    for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)):
        if 1 <= x + dx <= 10 and 1 <= y + dy <= 10:
            yield (x + dx, y + dy)


def reachable(board, source):
    """Free cells a ball on `source` can reach, with their path lengths."""
    dist = {}
    queue = collections.deque()
    for n in neighbours(source):
        if board[n] == 0:
            dist[n] = 1
            queue.append(n)
    while queue:
        cell = queue.popleft()
        for n in neighbours(cell):
            if board[n] == 0 and n not in dist:
                dist[n] = dist[cell] + 1
                queue.append(n)
    return dist


def forms_line(board, source, target):
    """Whether moving the ball on `source` to `target` would complete a line of five."""
    colour = board[source]
    after = dict(board)
    after[source] = 0
    after[target] = colour
    for dx, dy in ((1, 0), (0, 1), (1, 1), (1, -1)):
        run_length = 1
        for sign in (1, -1):
            x, y = target[0] + sign * dx, target[1] + sign * dy
            while 1 <= x <= 10 and 1 <= y <= 10 and after[(x, y)] == colour:
                run_length += 1
                x, y = x + sign * dx, y + sign * dy
        if run_length >= 5:
            return True
    return False


def balls(board):
    return [c for c in cells() if board[c] > 0]


def picture(board):
    """The board as ten lines of ten characters, for failure messages."""
    return "\n".join("".join(".12345"[board[(x, y)]] for x in range(1, 11)) for y in range(1, 11))


def walled_off_pairs(board):
    """(ball, free cell) pairs where no path of free cells joins the two."""
    pairs = []
    for ball in balls(board):
        reach = reachable(board, ball)
        for cell in cells():
            if board[cell] == 0 and cell not in reach:
                pairs.append((ball, cell))
    return pairs


# ---------------------------------------------------------------------------------------------
# Closing a window without a window manager


class _ClientMessage(ctypes.Structure):
    _fields_ = [
        ("type", ctypes.c_int),
        ("serial", ctypes.c_ulong),
        ("send_event", ctypes.c_int),
        ("display", ctypes.c_void_p),
        ("window", ctypes.c_ulong),
        ("message_type", ctypes.c_ulong),
        ("format", ctypes.c_int),
        ("data", ctypes.c_long * 5),
    ]


class _XEvent(ctypes.Union):
    _fields_ = [("xclient", _ClientMessage), ("pad", ctypes.c_long * 24)]


def close_window(display_name, window):
    """Asks the window to close as a window manager's close button does: a WM_DELETE_WINDOW
    client message. xdotool 3.20160805's `windowclose` destroys the window behind the client's
    back instead, and `key alt+F4` needs a window manager to mean anything."""
    xlib = ctypes.CDLL(ctypes.util.find_library("X11") or "libX11.so.6")
    xlib.XOpenDisplay.restype = ctypes.c_void_p
    xlib.XOpenDisplay.argtypes = [ctypes.c_char_p]
    xlib.XInternAtom.restype = ctypes.c_ulong
    xlib.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    xlib.XSendEvent.argtypes = [
        ctypes.c_void_p,
        ctypes.c_ulong,
        ctypes.c_int,
        ctypes.c_long,
        ctypes.c_void_p,
    ]
    xlib.XFlush.argtypes = [ctypes.c_void_p]
    xlib.XCloseDisplay.argtypes = [ctypes.c_void_p]
    dpy = xlib.XOpenDisplay(display_name.encode())
    if not dpy:
        raise Failure(f"cannot open display {display_name}")
    try:
        event = _XEvent()
        event.xclient.type = 33  # ClientMessage
        event.xclient.window = window
        event.xclient.message_type = xlib.XInternAtom(dpy, b"WM_PROTOCOLS", 0)
        event.xclient.format = 32
        event.xclient.data[0] = xlib.XInternAtom(dpy, b"WM_DELETE_WINDOW", 0)
        event.xclient.data[1] = 0  # CurrentTime
        if not xlib.XSendEvent(dpy, window, 0, 0, ctypes.byref(event)):
            raise Failure("XSendEvent refused the close message")
        xlib.XFlush(dpy)
    finally:
        xlib.XCloseDisplay(dpy)


# ---------------------------------------------------------------------------------------------
# The virtual display


class VirtualDisplay:
    """An Xvfb of its own on a free display number, with the 800 x 600, 1024 x 768 and
    1280 x 1024 modes, and a window manager when a test asks for one.

    Its framebuffer is 1920 x 1200 (Xvfb's screen can never grow past the size it starts with);
    RandR switches the screen between the modes."""

    MODES = ((800, 600), (1024, 768), (1280, 1024))

    def __init__(self, workdir):
        self.proc = None
        self.window_manager = None
        self.name = None
        self.env = None
        self.log_path = os.path.join(workdir, "xvfb.log")
        self.workdir = workdir

    def start(self):
        number = random.randint(200, 5000)
        for _ in range(50):
            number += 1
            if os.path.exists(f"/tmp/.X{number}-lock") or os.path.exists(
                f"/tmp/.X11-unix/X{number}"
            ):
                continue
            if self._try(number):
                return
        raise Failure("found no free display number for Xvfb")

    def _try(self, number):
        name = f":{number}"
        with open(self.log_path, "ab") as out:
            proc = subprocess.Popen(
                ["Xvfb", name, "-screen", "0", "1920x1200x24", "-nolisten", "tcp", "-noreset"],
                stdout=out,
                stderr=out,
                stdin=subprocess.DEVNULL,
            )
        env = dict(os.environ, DISPLAY=name)
        deadline = time.monotonic() + START_TIMEOUT
        while time.monotonic() < deadline:
            if proc.poll() is not None:
                return False  # another server took the number first
            if (
                os.path.exists(f"/tmp/.X11-unix/X{number}")
                and subprocess.run(
                    ["xdpyinfo"], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL
                ).returncode
                == 0
            ):
                self.proc, self.name, self.env = proc, name, env
                for w, h in self.MODES:
                    mode = f"{w}x{h}"
                    run(
                        [
                            "xrandr",
                            "--newmode",
                            mode,
                            "0",
                            str(w),
                            "0",
                            "0",
                            "0",
                            str(h),
                            "0",
                            "0",
                            "0",
                        ],
                        env,
                    )
                    run(["xrandr", "--addmode", "screen", mode], env)
                return True
            time.sleep(POLL)
        proc.kill()
        proc.wait()
        raise Failure(f"Xvfb {name} did not come up within {START_TIMEOUT:.0f} s")

    def set_mode(self, width, height):
        run(["xrandr", "--output", "screen", "--mode", f"{width}x{height}"], self.env)
        wait_for(
            lambda: self.size() == (width, height),
            STEP_TIMEOUT,
            f"the screen to become {width} x {height}",
        )

    def size(self):
        out = run(["xdotool", "getdisplaygeometry"], self.env).split()
        return int(out[0]), int(out[1])

    def screenshot(self, path):
        run(["import", "-silent", "-window", "root", path], self.env, check=False)

    def start_window_manager(self):
        """Runs openbox with its stock settings (a home of its own, so no one's own settings
        count) and waits until it manages the screen."""
        home = os.path.join(self.workdir, "openbox-home")
        os.makedirs(home, exist_ok=True)
        env = dict(self.env, HOME=home, XDG_CONFIG_HOME=os.path.join(home, ".config"))
        with open(os.path.join(self.workdir, "openbox.log"), "ab") as out:
            self.window_manager = subprocess.Popen(
                ["openbox", "--sm-disable"],
                env=env,
                stdout=out,
                stderr=out,
                stdin=subprocess.DEVNULL,
            )

        def managing():
            if self.window_manager.poll() is not None:
                raise Failure(f"openbox ended with code {self.window_manager.returncode}")
            out = run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], self.env, check=False)
            return "window id" in out

        wait_for(managing, START_TIMEOUT, "openbox to manage the screen")

    def stop(self):
        stop_process(self.window_manager)
        stop_process(self.proc)


# ---------------------------------------------------------------------------------------------
# The game


class Game:
    """The copied binary running on a VirtualDisplay, and what a player can do to it."""

    def __init__(self, display, binary, workdir, results=None, in_place=False):
        self.display = display
        self.workdir = workdir
        self.in_place = in_place
        if in_place:
            self.folder, self.binary = os.path.dirname(binary), binary
        else:
            self.folder = os.path.join(workdir, "game")
            os.mkdir(self.folder)
            self.binary = os.path.join(self.folder, "orbalon")
            shutil.copy2(binary, self.binary)
        self.results_path = os.path.join(self.folder, "Results.txt")
        if results is not None:
            with open(self.results_path, "wb") as f:
                f.write(results)
        self.runtime = runtime = os.path.join(workdir, "runtime")
        os.mkdir(runtime, 0o700)
        # A fixed UTF-8 locale: the game sorts its results file as text, and Qt warns on the
        # console under a non-UTF-8 one.
        # The player's settings (the shapes on the balls) in a folder of the test's own: the
        # settings of whoever runs the tests must not change what the screenshots show.
        self.env = dict(
            display.env,
            XDG_RUNTIME_DIR=runtime,
            XDG_CONFIG_HOME=os.path.join(workdir, "config"),
            LANG="C.UTF-8",
            LC_ALL="C.UTF-8",
        )
        self.env.pop("QT_QPA_PLATFORM", None)
        self.env.pop("WAYLAND_DISPLAY", None)
        self.stdout_path = os.path.join(workdir, "game.stdout")
        self.stderr_path = os.path.join(workdir, "game.stderr")
        self.proc = None
        self.window = None
        self.command = []  # what the binary runs under (as_player)
        # The cells the game may have selected after our clicks (None: nothing). A timed drop
        # can fill a free cell just before we click it, so a click can leave it unsure.
        self.selection = {None}

    # -- process --------------------------------------------------------------------------

    def start(self):
        # The game's folder is not the working folder here, so it has to find its results
        # file beside its own executable.
        with open(self.stdout_path, "wb") as out, open(self.stderr_path, "wb") as err:
            self.proc = subprocess.Popen(
                self.command + [self.binary],
                cwd=tempfile.gettempdir(),
                env=self.env,
                stdout=out,
                stderr=err,
                stdin=subprocess.DEVNULL,
            )
        self.launched = time.monotonic()

    def as_player(self, folder_writable):
        """From now on the game runs as the unprivileged user "nobody", as a player who
        installed it would: with a home folder of its own in the test's folder (XDG_DATA_HOME
        unset, so the data folder is ~/.local/share/Orbalon) and a runtime folder it owns. The
        game's folder stays root's, which that user cannot write, unless `folder_writable`.
        Returns the data folder's path."""
        uid, gid = pwd.getpwnam("nobody").pw_uid, grp.getgrnam("nogroup").gr_gid
        os.chmod(self.workdir, 0o755)  # mkdtemp made it root's alone
        self.home = os.path.join(self.workdir, "home")
        os.mkdir(self.home, 0o700)
        os.chown(self.home, uid, gid)
        os.chown(self.runtime, uid, gid)
        if folder_writable:
            os.chown(self.folder, uid, gid)
        self.env = dict(self.env, HOME=self.home, USER="nobody", LOGNAME="nobody")
        for name in (
            "XDG_DATA_HOME",
            "XDG_CONFIG_HOME",
            "XDG_CACHE_HOME",
            "XDG_STATE_HOME",
            "XAUTHORITY",
        ):
            self.env.pop(name, None)
        self.command = ["setpriv", f"--reuid={uid}", f"--regid={gid}", "--clear-groups", "--"]
        self.owner = (uid, gid)
        # The folder must be as the test means it, for that user and not only on paper.
        probe = os.path.join(self.folder, ".can-write")
        wrote = (
            subprocess.run(
                self.command + ["touch", probe], env=self.env, stderr=subprocess.DEVNULL
            ).returncode
            == 0
        )
        if wrote:
            os.unlink(probe)
        if wrote != folder_writable:
            raise Failure(
                f"nobody {'cannot' if folder_writable else 'can'} write in " f"{self.folder}"
            )
        return os.path.join(self.home, ".local", "share", "Orbalon")

    def plant_as_player(self, path, content):
        """Writes a file, and the folders leading to it inside the home folder, as the player's
        own."""
        folder = os.path.dirname(path)
        missing = []
        while not os.path.isdir(folder):
            missing.append(folder)
            folder = os.path.dirname(folder)
        for folder in reversed(missing):
            os.mkdir(folder, 0o700)
            os.chown(folder, *self.owner)
        with open(path, "wb") as f:
            f.write(content)
        os.chown(path, *self.owner)

    def wait_exit(self, timeout=STEP_TIMEOUT):
        try:
            return self.proc.wait(timeout=timeout)
        except subprocess.TimeoutExpired:
            names = [self.window_name(w) for w in self.visible_windows(".*")]
            raise Failure(
                f"the game did not end within {timeout:.0f} s; visible windows: " f"{names}"
            )

    def console_output(self):
        with open(self.stdout_path, "rb") as out, open(self.stderr_path, "rb") as err:
            return out.read() + err.read()

    def stop(self):
        stop_process(self.proc)

    def assert_running(self):
        if self.proc.poll() is not None:
            raise Failure(f"the game ended unexpectedly with code {self.proc.returncode}")

    # -- windows --------------------------------------------------------------------------

    def visible_windows(self, pattern):
        """Visible windows whose name matches `pattern` (xdotool matches without case)."""
        done = subprocess.run(
            ["xdotool", "search", "--onlyvisible", "--name", pattern],
            env=self.env,
            stdout=subprocess.PIPE,
            stderr=subprocess.DEVNULL,
        )
        return [int(w) for w in done.stdout.split()]

    def window_name(self, window):
        done = subprocess.run(
            ["xdotool", "getwindowname", str(window)],
            env=self.env,
            stdout=subprocess.PIPE,
            stderr=subprocess.DEVNULL,
        )
        return done.stdout.decode(errors="replace").rstrip("\n") if done.returncode == 0 else None

    def find_named(self, name):
        """The visible window whose name is exactly `name`, or None."""
        for w in self.visible_windows(f"^{name}$"):
            if self.window_name(w) == name:
                return w
        return None

    def wait_window(self, timeout=START_TIMEOUT):
        def found():
            self.assert_running()
            return self.find_named("ORBALON")

        self.window = wait_for(found, timeout, 'the visible window "ORBALON"')
        return self.window

    def geometry(self, window=None):
        """(x, y, width, height) of a window; without a window manager that is its client
        area."""
        out = run(["xwininfo", "-id", str(window or self.window)], self.env)
        values = {}
        for line in out.splitlines():
            key, _, value = line.strip().partition(":")
            values[key] = value.strip()
        return (
            int(values["Absolute upper-left X"]),
            int(values["Absolute upper-left Y"]),
            int(values["Width"]),
            int(values["Height"]),
        )

    def size(self):
        return self.geometry()[2:]

    def frame(self, window=None):
        """(x, y, width, height) of the window's outer frame, title bar included, from its
        client area and the frame extents the window manager set on it; None while the window
        manager has not framed it yet."""
        window = window or self.window
        out = run(["xprop", "-id", str(window), "_NET_FRAME_EXTENTS"], self.env, check=False)
        if "=" not in out:
            return None
        left, right, top, bottom = (int(v) for v in out.split("=")[1].split(","))
        x, y, w, h = self.geometry(window)
        return x - left, y - top, w + left + right, h + top + bottom

    def wait_size(self, width, height, timeout=STEP_TIMEOUT):
        def right():
            self.assert_running()
            w = self.find_named("ORBALON")
            return w is not None and self.geometry(w)[2:] == (width, height) and w

        try:
            self.window = wait_for(right, timeout, f"the window to be {width} x {height}")
        except Failure as failure:
            raise Failure(f"{failure}; it is {self.size()}") from None

    def dialog(self, title, timeout=STEP_TIMEOUT):
        def found():
            self.assert_running()
            return self.find_named(title)

        return wait_for(found, timeout, f'the dialog "{title}"')

    def dialog_gone(self, window, timeout=STEP_TIMEOUT):
        def gone():
            return window not in self.visible_windows(".*") or self.proc.poll() is not None

        wait_for(gone, timeout, "the dialog to close")

    def has_keyboard(self, window):
        """Whether the keys a player types go to `window` now."""
        out = subprocess.run(
            ["xdotool", "getwindowfocus"],
            env=self.env,
            stdout=subprocess.PIPE,
            stderr=subprocess.DEVNULL,
        ).stdout
        return out.strip() == str(window).encode()

    def press_keys(self, window, *keys):
        """Types into a dialog. Qt gives a new dialog the keyboard focus itself when there is
        no window manager; wait for that, and ask for it only if it does not come."""
        try:
            wait_for(lambda: self.has_keyboard(window), 3, "the dialog to get the keyboard focus")
        except Failure:
            log("the dialog has no keyboard focus; giving it the focus")
            run(["xdotool", "windowfocus", "--sync", str(window)], self.env)
        for key in keys:
            if key.startswith("type:"):
                run(["xdotool", "type", "--delay", "30", key[5:]], self.env)
            else:
                run(["xdotool", "key", key], self.env)

    def close(self):
        close_window(self.display.name, self.window)

    # -- pointer --------------------------------------------------------------------------

    def to_screen(self, cx, cy):
        x, y, _, _ = self.geometry()
        return x + cx, y + cy

    def click(self, cx, cy, button=1):
        sx, sy = self.to_screen(cx, cy)
        run(["xdotool", "mousemove", "--sync", str(sx), str(sy), "click", str(button)], self.env)

    def park_pointer(self):
        """Moves the pointer off the window, so no hover highlight lands in a screenshot."""
        # The window is centred at the top of the screen; the lower left corner stays free.
        run(["xdotool", "mousemove", "0", str(self.display.size()[1] - 1)], self.env)

    def drag(self, start, end, steps=8):
        """Left press at `start`, the pointer moved in steps while the button is held, release
        at `end` (client coordinates)."""
        sx, sy = self.to_screen(*start)
        ex, ey = self.to_screen(*end)
        args = [
            "xdotool",
            "mousemove",
            "--sync",
            str(sx),
            str(sy),
            "sleep",
            "0.1",
            "mousedown",
            "1",
            "sleep",
            "0.1",
        ]
        for i in range(1, steps + 1):
            x = sx + (ex - sx) * i // steps
            y = sy + (ey - sy) * i // steps
            args += ["mousemove", str(x), str(y), "sleep", "0.05"]
        args += ["sleep", "0.1", "mouseup", "1"]
        run(args, self.env)

    # -- reading the window ---------------------------------------------------------------

    def shot(self):
        data = subprocess.run(
            ["import", "-silent", "-window", str(self.window), "-depth", "8", "ppm:-"],
            env=self.env,
            stdout=subprocess.PIPE,
            stderr=subprocess.DEVNULL,
        ).stdout
        if not data:
            raise Failure("could not take a screenshot of the window")
        return Image(data)

    def unit(self):
        return self.size()[0] // 12

    def cell_centre(self, cell):
        u = self.unit()
        return cell[0] * u + u // 2, cell[1] * u + u // 2

    def read_board(self, image=None):
        image = image or self.shot()
        u = image.width // 12
        r = max(3, u // 8)
        board = {}
        for cell in cells():
            cx, cy = cell[0] * u + u // 2, cell[1] * u + u // 2
            board[cell] = classify(image.median(cx - r, cy - r, cx + r, cy + r))
        return board

    def stable_board(self, timeout=STEP_TIMEOUT):
        """The board once two reads in a row agree (a repaint can be under way)."""
        self.park_pointer()
        previous = [None]

        def settled():
            board = self.read_board()
            same = board == previous[0]
            previous[0] = board
            return board if same else None

        return wait_for(settled, timeout, "the board to settle", interval=0.1)

    def wait_balls(self, timeout=START_TIMEOUT):
        """The board of a new game, once its opening balls show."""
        self.park_pointer()

        def ready():
            self.assert_running()
            board = self.read_board()
            return board if balls(board) else None

        wait_for(ready, timeout, "balls on the board")
        return self.stable_board()

    # -- playing ----------------------------------------------------------------------------

    def click_cell(self, cell, occupied, button=1):
        self.click(*self.cell_centre(cell), button=button)
        if button == 1:
            self.track_click(cell, occupied)

    def track_click(self, cell, occupied):
        """Follows the game's selection through a left click on `cell`, occupied True, False or
        None when unsure: a click on the selected cell deselects it; a click on a ball, or with
        nothing selected, selects the cell; a click on a free cell with a selection tries a
        move and keeps the selection."""
        outcomes = set()
        for selected in self.selection:
            for occ in (True, False) if occupied is None else (occupied,):
                if cell == selected:
                    outcomes.add(None)
                elif selected is None or occ:
                    outcomes.add(cell)
                else:
                    outcomes.add(selected)
        self.selection = outcomes

    def choose_move(self, board):
        """A ball and the farthest free cell it can reach without completing a line. A ball
        that may be selected is not taken: a click on it could deselect it."""
        best = None
        sources = [b for b in balls(board) if b not in self.selection]
        random.shuffle(sources)
        for source in sources:
            for target, distance in reachable(board, source).items():
                if forms_line(board, source, target):
                    continue
                if best is None or distance > best[2]:
                    best = (source, target, distance)
        if best is None:
            raise Failure("no ball on the board can move:\n" + picture(board))
        return best[0], best[1]

    def arrived(self, before, source, target):
        """Waits for the ball on `source` to arrive on `target`. True when it clearly has;
        False when a timed drop spoiled the move (it filled the target, walled it off, or a
        line it completed took the ball away, or a ball of the same colour dropped onto the
        emptied source); a failure when the move plainly did not happen."""
        colour = before[source]
        try:
            wait_for(
                lambda: self.read_board()[target] == colour, STEP_TIMEOUT, "the ball to arrive"
            )
        except Failure:
            after = self.stable_board()
            if (
                after[target] not in (0, colour)
                or after[source] != colour
                or target not in reachable(after, source)
            ):
                log(f"before:\n{picture(before)}\nafter:\n{picture(after)}")
                return False
            raise Failure(
                f"the {COLOUR_NAMES[colour]} ball on {source} did not move to "
                f"{target}.\nbefore:\n{picture(before)}\nafter:\n{picture(after)}"
            )
        after = self.stable_board()
        # A ball of another colour on the source has dropped there after ours left.
        if after[target] == colour and after[source] != colour:
            return True
        log(f"before:\n{picture(before)}\nafter:\n{picture(after)}")
        return False

    def move(self, by_drag=False, attempts=4):
        """Moves a ball to a free cell a path reaches and checks it arrived; returns
        (board before, board after, source, target). A move that a timed drop spoiled (see
        `arrived`) proves nothing and is tried again with another ball."""
        for attempt in range(1, attempts + 1):
            before = self.stable_board()
            source, target = self.choose_move(before)
            colour = before[source]
            log(
                f"move {'by drag' if by_drag else 'by clicks'}: {COLOUR_NAMES[colour]} "
                f"{source} -> {target}"
            )
            if by_drag:
                self.drag(self.cell_centre(source), self.cell_centre(target))
                self.track_click(source, occupied=True)
            else:
                self.click_cell(source, occupied=True)
                self.click_cell(target, occupied=None)
            if self.arrived(before, source, target):
                if not by_drag:
                    self.selection = {source}  # the target was free when clicked
                return before, self.stable_board(), source, target
            log(f"attempt {attempt}: a timed drop got in the way; trying again")
        raise Failure(f"no clear move in {attempts} attempts")


# ---------------------------------------------------------------------------------------------
# The tests


def test_window(game):
    game.start()
    window = game.wait_window()
    for prop in ("WM_NAME", "_NET_WM_NAME"):
        out = run(["xprop", "-id", str(window), prop], game.env).strip()
        if not out.endswith('= "ORBALON"'):
            raise Failure(f"{prop} of the window: {out}")
    # Give the window time to settle into its size before measuring.
    game.wait_size(456, 532)
    x, _, w, _ = game.geometry()
    log(f"window at x={x}, {w} px wide")
    if x != (800 - 456) // 2:
        raise Failure(f"the window is not centred on the 800 px screen: left {x}")
    game.stable_board()  # painted and idle
    # On the 800 x 600 screen the window was laid out for, no display change is reported.
    if game.find_named("Orbalon"):
        raise Failure("a message box opened on the screen the window was designed for")
    game.close()
    code = game.wait_exit()
    if code != 0:
        raise Failure(f"the game ended with code {code} after its window was closed")
    output = game.console_output()
    if output:
        raise Failure(f"the game wrote to the console:\n{output.decode(errors='replace')}")


def test_moves(game, by_drag):
    game.start()
    game.wait_window()
    game.wait_balls()
    # Two moves: the second starts with a ball selected by the first.
    for _ in range(2):
        game.move(by_drag)


def lost_balls(before, after):
    """Cells whose ball of `before` is gone or changed in `after`."""
    return [c for c in balls(before) if after[c] != before[c]]


def test_walled_off_refused(game):
    game.start()
    game.wait_window()
    board = game.wait_balls()

    # A drag released off the board moves nothing.
    for attempt in range(3):
        board = game.stable_board()
        source, _ = game.choose_move(board)
        u = game.unit()
        off_board = (u // 2, 11 * u + u // 2)  # row 11, column 0: no control there
        log(f"dragging {COLOUR_NAMES[board[source]]} {source} off the board")
        game.drag(game.cell_centre(source), off_board)
        game.track_click(source, occupied=True)
        time.sleep(0.5)  # time to act on the release, if it wrongly would
        after = game.stable_board()
        if after[source] == board[source]:
            break
        if len(lost_balls(board, after)) < 4:  # not a line that a timed drop completed
            raise Failure(
                f"a drag released off the board moved the ball on {source}:\n"
                f"{picture(board)}\n->\n{picture(after)}"
            )
        log("a line completed by a timed drop took the ball; trying again")
    else:
        raise Failure("timed drops kept spoiling the off-board drags")

    # A click move to a free cell that no path reaches is refused. Moves fill the board
    # (each of the first 14 drops new balls) until a ball is walled off from a free cell.
    for attempt in range(3):
        for _ in range(12):
            board = game.stable_board()
            pairs = [p for p in walled_off_pairs(board) if p[0] not in game.selection]
            if pairs:
                break
            game.move()
        else:
            raise Failure(
                "twelve moves left no free cell walled off from a ball:\n" + picture(board)
            )
        source, target = random.choice(pairs)
        colour = board[source]
        log(f"{COLOUR_NAMES[colour]} {source} is walled off from {target}:\n{picture(board)}")
        game.click_cell(source, occupied=True)
        game.click_cell(target, occupied=None)
        time.sleep(0.5)  # time to act on the click, if it wrongly would
        after = game.stable_board()
        if after[source] == colour:
            break
        if after[target] == colour:
            raise Failure(
                f"the ball on {source} moved to the walled-off {target}:\n"
                f"{picture(board)}\n->\n{picture(after)}"
            )
        log("a line completed by a timed drop took the ball; trying again")
    else:
        raise Failure("timed drops kept spoiling the walled-off moves")

    if after[target] != 0:
        log("a timed drop filled the walled-off cell; whether it was clicked free is unclear")
        return
    # The refused ball stays selected: a click on a reachable free cell now moves it.
    game.selection = {source}
    reach = {c: d for c, d in reachable(after, source).items() if not forms_line(after, source, c)}
    if reach:
        target = max(reach, key=reach.get)
        log(f"clicking {target} moves the still selected ball")
        game.click_cell(target, occupied=None)
        if not game.arrived(after, source, target):
            log("a timed drop got in the way of the move")


def pause_picture_area(game):
    """The middle of the pause button (columns 5..6 of row 13), where its picture sits."""
    u = game.unit()
    return 5 * u + u // 2, 13 * u + 4, 7 * u - u // 2, 14 * u - 4


def wait_shot(game, test, what):
    """The first screenshot of the window for which `test(shot)` holds."""

    def check():
        image = game.shot()
        return image if test(image) else None

    return wait_for(check, STEP_TIMEOUT, what)


def after_first_timed_drop(game):
    """Waits for the drop timer's first tick (5 s into the game) and returns the board after
    it; the next tick is then 5 s away, and the resume timer's first tick (20 s after start-up)
    farther still."""
    opening = game.wait_balls()
    wait_for(lambda: game.read_board() != opening, 15, "the first timed drop", interval=0.1)
    board = game.stable_board()
    log(f"first timed drop: {len(balls(opening))} -> {len(balls(board))} balls")
    return board


# Longer than the drop interval at the start of a game (5 s).
QUIET_TIME = 6.5


def quiet_check_possible(game):
    """Whether a quiet time starting now ends well before the resume timer's first tick (20 s
    after start-up), which would switch the drop timer on again by itself."""
    if time.monotonic() - game.launched + QUIET_TIME < 18:
        return True
    log(
        "too late in the game to wait out a drop interval before the resume tick; "
        "not checking that no balls drop"
    )
    return False


def test_pause(game):
    game.start()
    game.wait_window()
    board = after_first_timed_drop(game)
    game.park_pointer()
    area = pause_picture_area(game)
    running = game.shot()
    u = game.unit()
    button = (6 * u, 13 * u + u // 2)

    game.click(*button)
    game.park_pointer()
    paused = wait_shot(
        game,
        lambda img: running.changed_fraction(img, *area) > 0.1,
        "the pause button to show the paused picture",
    )
    log(
        f"the paused picture differs in {running.changed_fraction(paused, *area):.0%} of the "
        "button's middle"
    )
    if quiet_check_possible(game):
        time.sleep(QUIET_TIME)
    later = game.stable_board()
    if later != board:
        raise Failure(
            "balls dropped while the game was paused:\n"
            + picture(board)
            + "\n->\n"
            + picture(later)
        )

    game.click(*button)
    game.park_pointer()
    wait_shot(
        game,
        lambda img: running.changed_fraction(img, *area) < 0.02,
        "the pause button to show the running picture again",
    )


RESULTS_ABC = b"300=Ann\r\n1200=Bob\r\n45=Cy\r\n"


def text_rows(image, x0, x1, y0, y1):
    """Bands of rows holding dark (text) pixels between x0 and x1, each as (top, bottom,
    leftmost, rightmost)."""
    bands = []
    for y in range(y0, y1):
        xs = [x for x in range(x0, x1) if sum(image.pixel(x, y)) < 250]
        if xs:
            if bands and bands[-1][1] == y - 1:
                top, _, left, right = bands[-1]
                bands[-1] = (top, y, min(left, xs[0]), max(right, xs[-1]))
            else:
                bands.append((y, y, xs[0], xs[-1]))
    return [b for b in bands if b[1] - b[0] >= 5]  # text, not a grid line


def test_best_ever(game):
    game.start()
    game.wait_window()
    after_first_timed_drop(game)
    game.park_pointer()
    u = game.unit()
    board_area = (u, u, 11 * u, 11 * u)
    before = game.shot()
    face = (u + u // 2, 12 * u + u // 2)  # the first track-bar step

    game.click(*face)
    game.park_pointer()
    shown = wait_shot(
        game,
        lambda img: before.changed_fraction(img, *board_area) > 0.3,
        "the Best Ever panel over the board",
    )
    log(f"the panel changed {before.changed_fraction(shown, *board_area):.0%} of the board area")

    # The table lists the three results by score: 1200 (four digits) above 300 above 45, so
    # the score texts get narrower from row to row.
    scores = text_rows(shown, u, 4 * u - 2, u + 2, 12 * u)
    log(f"score column text rows (top, bottom, left, right): {scores}")
    if len(scores) != 3:
        raise Failure(
            f"expected three results in the score column, found {len(scores)} rows " "of text"
        )
    widths = [right - left for _, _, left, right in scores]
    if not widths[0] > widths[1] > widths[2]:
        raise Failure(f"the scores are not listed 1200, 300, 45: text widths {widths}")

    # The panel stops the drop timer while it is shown.
    if quiet_check_possible(game):
        time.sleep(QUIET_TIME)
    # The panel covers the track bar; the pause button below it hides the panel again
    # without pausing or resuming play.
    game.click(6 * u, 13 * u + u // 2)
    game.park_pointer()
    hidden = wait_shot(
        game,
        lambda img: before.changed_fraction(img, *board_area) < 0.02,
        "the Best Ever panel to hide and show the board as before",
    )
    area = pause_picture_area(game)
    if before.changed_fraction(hidden, *area) > 0.02:
        raise Failure("the pause button changed its picture while hiding the Best Ever panel")


def right_click_prompt(game, cell):
    game.click_cell(cell, occupied=None, button=3)
    return game.dialog("Confirm")


def test_restart_yes(game):
    game.start()
    game.wait_window()
    opening = game.wait_balls()
    # Moves drop new balls, so the board holds clearly more than a new game's opening balls.
    board = opening
    while len(balls(board)) < len(balls(opening)) + 8:
        board = game.move()[1]
    board = game.stable_board()
    log(f"{len(balls(opening))} balls at the start, {len(balls(board))} before the prompt")

    prompt = right_click_prompt(game, (5, 5))
    game.press_keys(prompt, "y")
    game.dialog_gone(prompt)
    game.assert_running()
    game.wait_window()
    after = game.stable_board()
    log(f"{len(balls(after))} balls after Yes")
    if len(balls(after)) >= len(balls(board)) or after == board:
        raise Failure(
            "Yes did not start a new game:\n" + picture(board) + "\n->\n" + picture(after)
        )


def test_restart_no(game):
    game.start()
    game.wait_window()
    game.wait_balls()
    prompt = right_click_prompt(game, (5, 5))
    game.press_keys(prompt, "n")
    # Score 0 and no results file: nothing to record, so no name dialog; the game ends.
    code = game.wait_exit()
    if code != 0:
        raise Failure(f"the game ended with code {code}")
    if os.path.exists(game.results_path):
        raise Failure("a results file was written for a score of 0")


def close_and_record_eve(game):
    game.close()
    # 0 beats the lowest recorded score, -5: the name dialog opens.
    dialog = game.dialog("Good")
    game.press_keys(dialog, "ctrl+a", "type:Eve", "Return")
    code = game.wait_exit()
    if code != 0:
        raise Failure(f"the game ended with code {code}")


def test_record_on_close(game):
    game.start()
    game.wait_window()
    game.wait_balls()
    close_and_record_eve(game)
    with open(game.results_path, "rb") as f:
        content = f.read()
    # Lines in case-insensitive text order: "-" (0x2D) sorts before "0" (0x30).
    if content != b"-5=Low\r\n0=Eve\r\n":
        raise Failure(f"Results.txt holds {content!r}")


def record_on_close(game):
    """Starts the game, checks its window, closes it and records 0 for "Eve" (which beats a
    planted -5)."""
    game.start()
    game.wait_window()
    game.wait_size(456, 532)
    game.wait_balls()
    close_and_record_eve(game)
    output = game.console_output()
    if output:
        raise Failure(f"the game wrote to the console:\n{output.decode(errors='replace')}")


def read_file(path):
    if not os.path.exists(path):
        return None
    with open(path, "rb") as f:
        return f.read()


def test_record_as_player(game, folder_writable):
    """Where a player's result goes: beside the executable when the player can write there,
    else in the player's data folder, which the game reads at start (the planted -5 there is
    what lets a score of 0 in)."""
    data = game.as_player(folder_writable)
    data_results = os.path.join(data, "Results.txt")
    before = sorted(os.listdir(game.folder))
    if folder_writable:
        game.plant_as_player(game.results_path, b"-5=Low\r\n")
        before = sorted(os.listdir(game.folder))
        record_on_close(game)
        if read_file(game.results_path) != b"-5=Low\r\n0=Eve\r\n":
            raise Failure(f"Results.txt beside the game holds {read_file(game.results_path)!r}")
        if os.path.exists(os.path.join(game.home, ".local")):
            raise Failure("the game made a data folder although it could write beside itself")
    else:
        decoy = None
        if not game.in_place:
            # A table the game must not read: 1000 would keep a score of 0 out.
            decoy = b"1000=Beside\r\n"
            with open(game.results_path, "wb") as f:
                f.write(decoy)
            before = sorted(os.listdir(game.folder))
        game.plant_as_player(data_results, b"-5=Low\r\n")
        record_on_close(game)
        if read_file(data_results) != b"-5=Low\r\n0=Eve\r\n":
            raise Failure(f"{data_results} holds {read_file(data_results)!r}")
        if read_file(game.results_path) != decoy:
            raise Failure(f"Results.txt beside the game changed: {read_file(game.results_path)!r}")
        if sorted(os.listdir(data)) != ["Results.txt"]:
            raise Failure(f"the data folder holds {sorted(os.listdir(data))}")
    after = sorted(os.listdir(game.folder))
    if after != before and not folder_writable:
        raise Failure(f"the game's folder changed from {before} to {after}")
    log(f"recorded in {game.results_path if folder_writable else data_results}")


def answer_display_change(game):
    # The watcher's message box carries the application's name as its caption.
    box = game.dialog("Orbalon")
    game.press_keys(box, "Return")
    game.dialog_gone(box)


def test_start_1024(game):
    game.display.set_mode(1024, 768)
    game.start()
    answer_display_change(game)
    game.wait_size(588, 686)
    x = game.geometry()[0]
    if x != (1024 - 588) // 2:
        raise Failure(f"the window is not centred on the 1024 px screen: left {x}")
    board = game.wait_balls()
    log(f"a new game at 49 px cells with {len(balls(board))} balls")
    if game.find_named("Good"):
        raise Failure("a score of 0 without a results file was offered for the table")


def test_live_change(game):
    game.start()
    game.wait_window()
    game.wait_size(456, 532)
    game.wait_balls()

    game.display.set_mode(1024, 768)
    answer_display_change(game)
    game.wait_size(588, 686)
    board = game.wait_balls()
    log(f"rebuilt at 49 px cells with {len(balls(board))} balls")

    game.display.set_mode(800, 600)
    answer_display_change(game)
    game.wait_size(456, 532)
    board = game.wait_balls()
    log(f"rebuilt at 38 px cells with {len(balls(board))} balls")
    game.assert_running()


def wait_frame_on_screen(game, client):
    """Waits for the window to have the client size `client` inside a frame that lies wholly
    on the screen, centred across it and at its top edge, as the game places it; fails with
    where it is."""
    sw, sh = game.display.size()
    seen = []

    def placed():
        game.assert_running()
        window = game.find_named("ORBALON")
        frame = window and game.frame(window)
        if not frame:
            return None
        seen[:] = [frame, game.geometry(window)]
        if seen[1][2:] != client:
            return None
        x, y, w, h = frame
        # Before the window manager has framed the window the game cannot know the frame's
        # side borders, so it may centre the client area instead of the frame.
        border = (w - client[0]) // 2
        centred = abs(x - (sw - w) // 2) <= border
        return centred and y == 0 and x >= 0 and x + w <= sw and y + h <= sh and window

    try:
        game.window = wait_for(placed, STEP_TIMEOUT, f"a {client[0]} x {client[1]} window")
    except Failure:
        raise Failure(
            f"on the {sw} x {sh} screen the frame (x, y, w, h) is {seen[0] if seen else None}, "
            f"the client area {seen[1] if seen else None}; wanted a {client[0]} x {client[1]} "
            "client area in a frame centred at the top, whole"
        ) from None
    log(f"frame on the {sw} x {sh} screen: {seen[0]}")


def test_frame_start_large(game):
    """Started on a 1280 x 1024 screen under a window manager, then 800 x 600 and back: the
    title bar stays on the screen through every rebuild."""
    game.display.set_mode(1280, 1024)
    game.display.start_window_manager()
    game.start()
    answer_display_change(game)
    wait_frame_on_screen(game, (780, 910))
    game.wait_balls()
    game.display.set_mode(800, 600)
    answer_display_change(game)
    wait_frame_on_screen(game, (456, 532))
    game.display.set_mode(1280, 1024)
    answer_display_change(game)
    wait_frame_on_screen(game, (780, 910))
    game.wait_balls()


def test_frame_live_change(game):
    """Started on the 800 x 600 screen under a window manager, then 1280 x 1024 and back."""
    game.display.start_window_manager()
    game.start()
    game.wait_window()
    wait_frame_on_screen(game, (456, 532))
    game.wait_balls()
    game.display.set_mode(1280, 1024)
    answer_display_change(game)
    wait_frame_on_screen(game, (780, 910))
    game.display.set_mode(800, 600)
    answer_display_change(game)
    wait_frame_on_screen(game, (456, 532))
    game.wait_balls()


PICTURES = os.path.join(
    os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "pictures"
)


def committed_ball(colour, at, size, env):
    """The committed drawing of a ball (`at` "" or "@2x") resized by ImageMagick to `size`
    pixels: {(x, y): (r, g, b)} of its opaque pixels."""
    path = os.path.join(PICTURES, f"ball_{colour}{at}.png")
    raw = subprocess.run(
        ["convert", path, "-resize", f"{size}x{size}!", "-depth", "8", "rgba:-"],
        env=env,
        stdout=subprocess.PIPE,
        check=True,
    ).stdout
    pixels = {}
    for i in range(size * size):
        r, g, b, a = raw[4 * i : 4 * i + 4]
        if a == 255:
            pixels[(i % size, i // size)] = (r, g, b)
    return pixels


def distance(image, left, top, picture):
    """Root mean square difference of the picture's opaque pixels against the shot at
    (left, top)."""
    total = 0
    for (x, y), rgb in picture.items():
        total += sum((p - q) ** 2 for p, q in zip(image.pixel(left + x, top + y), rgb))
    return (total / (3 * len(picture))) ** 0.5


def check_sharp_balls(game, cell_size):
    """Balls on the board look like their sharp drawing reduced, not like the small one
    enlarged: for a few balls, the shot is compared with both, each at its best place in the
    cell."""
    size = cell_size - 3
    board = game.wait_balls()
    image = game.shot()
    u = image.width // 12
    if u != cell_size:
        raise Failure(f"cells of {u} pixels, not {cell_size}")
    references = {}
    for cell in sorted(balls(board))[:4]:
        colour = board[cell]
        if colour not in references:
            references[colour] = (
                committed_ball(colour, "@2x", size, game.env),
                committed_ball(colour, "", size, game.env),
            )
        sharp, blown_up = references[colour]
        places = [(cell[0] * u + dx, cell[1] * u + dy) for dx in range(4) for dy in range(4)]
        to_sharp = min(distance(image, x, y, sharp) for x, y in places)
        to_blown_up = min(distance(image, x, y, blown_up) for x, y in places)
        log(
            f"{COLOUR_NAMES[colour]} ball at {cell} in {u} px cells: {to_sharp:.1f} from the "
            f"sharp drawing, {to_blown_up:.1f} from the small one enlarged"
        )
        if not to_sharp * 1.5 < to_blown_up:
            raise Failure(
                f"the {COLOUR_NAMES[colour]} ball at {cell} is not made from the sharp drawing: "
                f"{to_sharp:.1f} from it, {to_blown_up:.1f} from the small one enlarged"
            )


def test_sharp_balls(game):
    """Under a window manager on 1280 x 1024 and then 1024 x 768 screens, the balls are the
    sharp drawing reduced to 62 and 46 pixels."""
    game.display.set_mode(1280, 1024)
    game.display.start_window_manager()
    game.start()
    answer_display_change(game)
    wait_frame_on_screen(game, (780, 910))
    check_sharp_balls(game, 65)
    game.display.set_mode(1024, 768)
    answer_display_change(game)
    wait_frame_on_screen(game, (588, 686))
    check_sharp_balls(game, 49)


def frame_at(image, cell, u):
    """Whether the keyboard cursor's frame (a bright yellow ring inside a dark one) shows on
    `cell`: the middle of its left and top edges, a few pixels in."""
    x0, y0 = cell[0] * u, cell[1] * u
    for x, y in ((x0 + 3, y0 + u // 2), (x0 + u // 2, y0 + 3)):
        r, g, b = image.pixel(x, y)
        if not (r > 200 and g > 200 and b < 80):
            return False
    return True


def test_move_by_keys(game):
    game.start()
    game.wait_window()
    game.wait_balls()
    # Without a window manager nobody gives the window the keyboard: do what one would.
    run(["xdotool", "windowfocus", "--sync", str(game.window)], game.env)
    u = game.unit()
    # The focus starts on the pause button; Tab brings it to the board, near its centre.
    run(["xdotool", "key", "Tab"], game.env)
    cursor = (5, 5)
    wait_shot(game, lambda img: frame_at(img, cursor, u), "the cursor's frame on (5, 5)")

    def go(cell):
        nonlocal cursor
        keys = []
        dx, dy = cell[0] - cursor[0], cell[1] - cursor[1]
        keys += ["Right" if dx > 0 else "Left"] * abs(dx)
        keys += ["Down" if dy > 0 else "Up"] * abs(dy)
        if keys:
            run(["xdotool", "key", "--delay", "20"] + keys, game.env)
        cursor = cell

    for attempt in range(1, 5):
        before = game.stable_board()
        source, target = game.choose_move(before)
        log(f"move by keys: {COLOUR_NAMES[before[source]]} {source} -> {target}")
        go(source)
        wait_shot(game, lambda img: frame_at(img, source, u), f"the cursor's frame on {source}")
        run(["xdotool", "key", "space"], game.env)
        game.track_click(source, occupied=True)
        go(target)
        run(["xdotool", "key", "Return"], game.env)
        game.track_click(target, occupied=None)
        if game.arrived(before, source, target):
            game.selection = {source}
            return
        log(f"attempt {attempt}: a timed drop got in the way; trying again")
    raise Failure("no clear move by keys in 4 attempts")


def shapes_on_balls(image):
    """The balls on the board, read beside their middles (where no shape lies), and how many of
    them show a shape: a good share of near-black or near-white pixels around the middle."""
    u = image.width // 12
    found, shaped = 0, 0
    for cell in cells():
        cx, cy = cell[0] * u + u // 2, cell[1] * u + u // 2
        side = cx - u * 3 // 10
        if classify(image.median(side - 2, cy - 2, side + 2, cy + 2)) == 0:
            continue
        found += 1
        r = u * 3 // 20
        near = [
            (x, y)
            for y in range(cy - r, cy + r + 1)
            for x in range(cx - r, cx + r + 1)
            if (x - cx) ** 2 + (y - cy) ** 2 <= r * r
        ]
        plain = 0
        for x, y in near:
            p = image.pixel(x, y)
            if max(p) - min(p) < 50 and (max(p) < 70 or min(p) > 185):
                plain += 1
        if plain >= len(near) // 4:
            shaped += 1
    return found, shaped


def test_shapes_kept(game):
    """S shows a shape on every ball, and the next start of the game shows them again; S hides
    them and the next start keeps them hidden."""
    for shown in (True, False):
        game.start()
        game.wait_window()
        # Balls come with or without their shapes from the first drop, as last chosen.
        found, shaped = wait_for(
            lambda: (lambda f, s: (f, s) if f >= 3 else None)(*shapes_on_balls(game.shot())),
            START_TIMEOUT,
            "balls on the board",
        )
        log(f"at start: {shaped} of {found} balls with a shape")
        if shaped != (0 if shown else found):
            raise Failure(f"{shaped} of {found} balls show a shape at the start")
        run(["xdotool", "windowfocus", "--sync", str(game.window), "key", "s"], game.env)
        game.park_pointer()

        def changed():
            found, shaped = shapes_on_balls(game.shot())
            return (found, shaped) if found and shaped == (found if shown else 0) else None

        found, shaped = wait_for(
            changed, STEP_TIMEOUT, f"every ball {'with' if shown else 'without'} its shape"
        )
        log(f"after S: {shaped} of {found} balls with a shape")
        game.close()
        code = game.wait_exit()
        if code != 0:
            raise Failure(f"the game ended with code {code} after its window was closed")
    if os.path.exists(game.results_path):
        raise Failure("the shapes wrote a results file")


# ---------------------------------------------------------------------------------------------
# Ends from outside while the game asks for a name or waits for another copy

NOT_RECORDED = "Orbalon: your score of 0 was not recorded: "


def hold_results_lock(game):
    """Takes the table's lock as another copy of the game does while it saves (an flock on
    "Results.txt.lock"), and keeps it for as long as this process lives."""
    fd = os.open(game.results_path + ".lock", os.O_RDONLY | os.O_CREAT, 0o644)
    fcntl.flock(fd, fcntl.LOCK_EX | fcntl.LOCK_NB)
    return fd


def name_dialog_after_a_named_result(game):
    """The name dialog of a second result, with the name the player confirmed for his first one
    (Eve) already in it: Yes to "Start New Game?" records 0 for Eve; the player then takes that
    line out of the table by hand, and closing the window offers the new game's 0 again."""
    prompt = right_click_prompt(game, (5, 5))
    game.press_keys(prompt, "y")
    game.press_keys(game.dialog("Good"), "ctrl+a", "type:Eve", "Return")
    wait_for(
        lambda: read_file(game.results_path) == b"-5=Low\r\n0=Eve\r\n",
        STEP_TIMEOUT,
        "the first result in the table",
    )
    with open(game.results_path, "wb") as f:
        f.write(b"-5=Low\r\n")
    game.wait_balls()
    game.close()
    return game.dialog("Good")


def wait_notice(game):
    """The notice that another copy is saving, after the player named his result."""
    hold_results_lock(game)
    game.close()
    game.press_keys(game.dialog("Good"), "ctrl+a", "type:Eve", "Return")
    return game.dialog("Orbalon")


# What the table holds after each end, and what the standard error must say (None: nothing
# about the result).
OPEN_AT_THE_END = {
    "named_dialog": (name_dialog_after_a_named_result, b"-5=Low\r\n0=Eve\r\n", None),
    "unnamed_dialog": (
        lambda game: (game.close(), game.dialog("Good"))[1],
        b"-5=Low\r\n",
        NOT_RECORDED + "the game ended before you gave a name",
    ),
    "wait_notice": (
        wait_notice,
        b"-5=Low\r\n",
        NOT_RECORDED + "another copy of Orbalon is saving its results",
    ),
}


def end_from_outside(game, how):
    if how in ("SIGTERM", "SIGHUP"):
        game.proc.send_signal(getattr(signal, how))
    elif how == "window_destroyed":
        # xdotool's windowclose destroys the window, as xkill -id does.
        run(["xdotool", "windowclose", str(game.window)], game.env)
    elif how == "display_gone":
        game.display.proc.kill()
        game.display.proc.wait()
    else:
        raise ValueError(how)


def test_end_from_outside(game, how, state):
    """A game over with its name dialog or its wait notice open, ended from outside: the score
    goes into the table under the name the player confirmed last in this run, or the standard
    error says why it does not."""
    open_dialog, table, said = OPEN_AT_THE_END[state]
    game.start()
    game.wait_window()
    game.wait_balls()
    dialog = open_dialog(game)
    log(f"{state} open ({dialog}); ending the game by {how}")
    end_from_outside(game, how)
    code = game.wait_exit(timeout=START_TIMEOUT)
    stderr = open(game.stderr_path, "rb").read().decode(errors="replace")
    log(f"the game ended with code {code}; its standard error:\n{stderr}")
    if code < 0:
        raise Failure(f"the game was killed by signal {-code}")
    if how != "display_gone" and code != 0:
        raise Failure(f"the game ended with code {code}")
    if read_file(game.results_path) != table:
        raise Failure(f"Results.txt holds {read_file(game.results_path)!r}, not {table!r}")
    reports = [line for line in stderr.splitlines() if line.startswith(NOT_RECORDED)]
    if reports != ([said] if said else []):
        raise Failure(f"the standard error says {reports}, not {said!r}")


# ---------------------------------------------------------------------------------------------
# Paths that are not UTF-8, and the settings file's odd cases


def test_record_in_latin1_folder(game):
    """The game in a folder whose name is Latin-1 bytes ("caf\\xe9") under a UTF-8 locale: its
    table is the one beside it, and the result goes there, not into the data folder."""
    folder = os.path.join(game.workdir, "caf\udce9")  # the byte 0xE9, as the system holds it
    os.rename(game.folder, folder)
    game.folder = folder
    game.binary = os.path.join(folder, "orbalon")
    game.results_path = os.path.join(folder, "Results.txt")
    data = os.path.join(game.workdir, "data")
    game.env = dict(game.env, XDG_DATA_HOME=data)
    with open(game.results_path, "wb") as f:
        f.write(b"-5=Low\r\n")
    game.start()
    game.wait_window()
    game.wait_balls()
    close_and_record_eve(game)
    if read_file(game.results_path) != b"-5=Low\r\n0=Eve\r\n":
        raise Failure(f"the table beside the game holds {read_file(game.results_path)!r}")
    if os.path.exists(data):
        raise Failure(f"the game made a data folder: {os.listdir(data)}")


def settings_folder(game):
    return os.path.join(game.env["XDG_CONFIG_HOME"], "Orbalon")


def show_shapes_by_key(game):
    """Presses S in the game's window and waits until every ball on the board wears its shape."""
    run(["xdotool", "windowfocus", "--sync", str(game.window), "key", "s"], game.env)
    wait_for(
        lambda: (lambda f, s: f and s == f)(*shapes_on_balls(game.shot())),
        STEP_TIMEOUT,
        "every ball with its shape",
    )


def test_settings_fifo(game):
    """A FIFO at the settings file's name: the game shows its window all the same (the setting
    is off), S shows the shapes, and the FIFO stays a FIFO."""
    folder = settings_folder(game)
    os.makedirs(folder)
    conf = os.path.join(folder, "Orbalon.conf")
    os.mkfifo(conf)
    game.start()
    game.wait_window()
    game.wait_balls()
    show_shapes_by_key(game)
    game.proc.send_signal(signal.SIGTERM)
    if game.wait_exit() != 0:
        raise Failure("the game did not end cleanly")
    if not stat.S_ISFIFO(os.lstat(conf).st_mode):
        raise Failure("the FIFO was replaced")


def test_settings_lock_not_a_lock(game):
    """A folder, a FIFO or another user's private file at the settings' lock's name: S shows
    the shapes and the game goes on (a logout then still ends it cleanly); the thing stays.
    The game runs as an ordinary player, in whose settings folder root left the file."""
    game.as_player(folder_writable=True)
    folder = os.path.join(game.home, ".config", "Orbalon")
    lock = os.path.join(folder, "Orbalon.conf.lock")
    for kind in ("folder", "FIFO", "another user's 0600 file"):
        log(f"a {kind} at the lock's name")
        shutil.rmtree(folder, ignore_errors=True)
        game.plant_as_player(os.path.join(folder, "Orbalon.conf"), b"")
        if kind == "folder":
            os.mkdir(lock)
        elif kind == "FIFO":
            os.mkfifo(lock)
        else:
            with open(lock, "wb"):
                pass
            os.chmod(lock, 0o600)
        before = os.lstat(lock)
        game.start()
        game.wait_window()
        game.wait_balls()
        show_shapes_by_key(game)
        game.proc.send_signal(signal.SIGTERM)
        if game.wait_exit() != 0:
            raise Failure(f"the game did not end cleanly with a {kind} at the lock's name")
        after = os.lstat(lock)
        if (after.st_ino, after.st_mode) != (before.st_ino, before.st_mode):
            raise Failure(f"the {kind} at the lock's name was changed")


def test_keys_from_the_start(game):
    """Under a window manager, the window's own keys work from the moment it shows, before any
    Tab: P pauses, Pause resumes, S shows the shapes on the balls and F2 asks for a new game."""
    game.display.start_window_manager()
    game.start()
    game.wait_window()
    # A player's keys go where the window manager puts the keyboard: the new window.
    wait_for(
        lambda: game.has_keyboard(game.window),
        STEP_TIMEOUT,
        "openbox to give the new window the keyboard",
    )
    area = pause_picture_area(game)
    running = game.shot()
    run(["xdotool", "key", "p"], game.env)
    wait_shot(
        game,
        lambda img: running.changed_fraction(img, *area) > 0.1,
        "P to pause the game at once (the pause button's paused picture)",
    )
    run(["xdotool", "key", "Pause"], game.env)
    wait_shot(
        game,
        lambda img: running.changed_fraction(img, *area) < 0.02,
        "the Pause key to resume (the running picture again)",
    )
    run(["xdotool", "key", "s"], game.env)

    def shaped():
        found, shaped = shapes_on_balls(game.shot())
        return (found, shaped) if found and shaped == found else None

    found, _ = wait_for(shaped, STEP_TIMEOUT, "S to show a shape on every ball")
    log(f"P, Pause and S at the start; {found} balls with their shapes")
    run(["xdotool", "key", "F2"], game.env)
    prompt = game.dialog("Confirm")
    game.press_keys(prompt, "y")
    game.dialog_gone(prompt)
    game.assert_running()


TESTS = {
    "window": (test_window, None),
    "move_by_clicks": (lambda game: test_moves(game, by_drag=False), None),
    "move_by_drag": (lambda game: test_moves(game, by_drag=True), None),
    "walled_off_refused": (test_walled_off_refused, None),
    "pause": (test_pause, None),
    "best_ever": (test_best_ever, RESULTS_ABC),
    "restart_yes": (test_restart_yes, None),
    "restart_no": (test_restart_no, None),
    "record_on_close": (test_record_on_close, b"-5=Low\r\n"),
    "start_1024": (test_start_1024, None),
    "live_change": (test_live_change, None),
    "frame_start_large": (test_frame_start_large, None),
    "frame_live_change": (test_frame_live_change, None),
    "sharp_balls": (test_sharp_balls, None),
    "move_by_keys": (test_move_by_keys, None),
    "shapes_kept": (test_shapes_kept, None),
    "keys_from_the_start": (test_keys_from_the_start, None),
    "record_read_only_folder": (lambda game: test_record_as_player(game, False), None),
    "record_writable_folder": (lambda game: test_record_as_player(game, True), None),
    "record_in_latin1_folder": (test_record_in_latin1_folder, None),
    "settings_fifo": (test_settings_fifo, None),
    "settings_lock_not_a_lock": (test_settings_lock_not_a_lock, None),
}
# Each way a game ends from outside, with each dialog of a recording open.
for _how in ("SIGTERM", "SIGHUP", "window_destroyed", "display_gone"):
    for _state in OPEN_AT_THE_END:
        TESTS[f"end_by_{_how.lower()}_at_{_state}"] = (
            lambda game, how=_how, state=_state: test_end_from_outside(game, how, state),
            b"-5=Low\r\n",
        )


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument(
        "--list",
        action="store_true",
        help="print the names of the tests, one a line, in their order, and stop",
    )
    parser.add_argument("--binary")
    parser.add_argument("--test", choices=sorted(TESTS))
    parser.add_argument(
        "--in-place", action="store_true", help="run the binary where it lies, not a copy of it"
    )
    parser.add_argument(
        "--artifacts", default=os.path.join(tempfile.gettempdir(), "orbalon-e2e-artifacts")
    )
    args = parser.parse_args()
    # The build registers one test for each name listed here (tests/e2e/CMakeLists.txt).
    if args.list:
        print("\n".join(TESTS))
        return 0
    if not args.binary or not args.test:
        parser.error("--binary and --test are required")

    # CTest stops a test that overruns with SIGTERM: clean up all the same.
    signal.signal(signal.SIGTERM, lambda *_: sys.exit("terminated"))

    test, results = TESTS[args.test]
    workdir = tempfile.mkdtemp(prefix=f"orbalon-e2e-{args.test}-")
    display = VirtualDisplay(workdir)
    game = None
    ok = False
    started = time.monotonic()
    try:
        display.start()
        log(f"Xvfb on {display.name}")
        display.set_mode(800, 600)
        game = Game(display, os.path.abspath(args.binary), workdir, results, args.in_place)
        test(game)
        ok = True
    except Failure as failure:
        print(f"FAIL {args.test}: {failure}", flush=True)
    except Exception:  # a fault of the test itself: report it like a failure, then clean up
        traceback.print_exc()
    finally:
        if not ok:
            keep = os.path.join(args.artifacts, args.test)
            shutil.rmtree(keep, ignore_errors=True)
            os.makedirs(keep, exist_ok=True)
            if display.proc and display.proc.poll() is None:
                display.screenshot(os.path.join(keep, "screen.png"))
            for name in ("game.stdout", "game.stderr", "xvfb.log", "game/Results.txt"):
                path = os.path.join(workdir, name)
                if os.path.exists(path):
                    shutil.copy(path, os.path.join(keep, os.path.basename(name)))
            print(f"artifacts kept in {keep}", flush=True)
        if game:
            game.stop()
        display.stop()
        shutil.rmtree(workdir, ignore_errors=True)
    print(
        f"{'PASS' if ok else 'FAIL'} {args.test} in {time.monotonic() - started:.1f} s", flush=True
    )
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())
