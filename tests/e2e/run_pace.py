#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 The Orbalon developers
#
# SPDX-License-Identifier: MIT

"""By ear at the game's pace: whole games played by the player of run_orca.py that acts only on
what Orca says, and by the same player with the same strategy reading the board from the screen.

The player by ear hears Orca as one voice at WORDS_PER_MINUTE, each new focus cutting off what
was still to be said, and waits for what it needs; the player by sight reads the board from a
screenshot at once and takes what the game tells (a selection, a move, the pause) the moment Orca
gets it, as the screen would show it, without waiting for it to be spoken. Both press at most one
key every KEY_INTERVAL seconds and choose the same moves: the longest run of a colour, nearest
first. Each plays in real time, or pausing the game (P) while it thinks and moves; the game ends a
pause by itself within 20 seconds, and the player pauses again. Each game runs on a private
desktop of its own (Xvfb, D-Bus, openbox, Orca; see run_orca.py), in English or in German.

This is a measurement, not a test: it prints, for each game, the moves, lines, points and time,
the words the game said per drop and per move (counted in every utterance Orca got, whoever
heard it), the share of the time spent waiting for speech, and for the player by ear the share
of the words heard to their end. A game that is not over after --limit seconds is stopped there,
and the output says so.

Usage: run_pace.py --binary PATH [--games N] [--jobs N] [--limit SECONDS]
                   [--player ear|sight] [--timing real|pausing] [--language en|de]
"""

import argparse
import json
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
import run_orca as orca
from run_e2e import log

KEY_INTERVAL = 0.33
# How the game is told to speak a language: the desktop's own variables, as a player sets them.
LANGUAGES = {
    "en": {"LANG": "C.UTF-8"},
    "de": {"LANG": "de_DE.UTF-8", "LANGUAGE": "de"},
}
PLAYERS = ("ear", "sight")
TIMINGS = ("real", "pausing")


class SightPlayer(orca.EarPlayer):
    """The player by ear's strategy and keys, with the board read from the screen at once. What
    the game tells reaches it as soon as Orca has it: a player by sight sees the ring of the
    selection, the moved ball and the pause button's picture without waiting for any voice."""

    def hear(self):
        for utterance in self.desktop.said_since(self.heard_upto):
            self.heard_upto += 1
            self.understood.append(utterance)
            self.understand(utterance)

    def read_board(self):
        self.hear()
        self.board = self.game.read_board()

    def wait_quiet(self, quiet=0.3, longest=5.0):
        self.read_board()
        self.read_upto = len(self.understood)

    def heard_at(self, cell):
        self.read_board()
        return None

    def look(self):
        pass  # its picture is the screen


class Refereed:
    """Stops the play the moment the game is over, whether the player heard it or not: a game
    over said while a new focus cut it off still ends the game."""

    def hear(self):
        super().hear()
        if self.over is None:
            for utterance in self.desktop.said_since(self.refereed_upto):
                self.refereed_upto += 1
                if self.words.game_over.search(utterance):
                    self.over = utterance


class RefereedEar(Refereed, orca.EarPlayer):
    pass


class RefereedSight(Refereed, SightPlayer):
    pass


def sentences(utterance):
    return utterance.split(". ")


def word_count(text):
    return len(text.split())


def tally(heard, words):
    """What the game told during a game, whoever heard it: moves, lines, points, the score at
    the end, and the words of each drop told on its own and of each move's whole answer."""
    moves = lines = points = 0
    score = None
    drop_words, move_words = [], []
    for utterance in heard:
        if words.move.search(utterance):
            moves += 1
            move_words.append(word_count(utterance))
        elif words.drop.match(utterance):
            drop_words.append(word_count(utterance))
        for sentence in sentences(utterance):
            cleared, scored = words.lines_cleared(sentence)
            if scored is not None:
                lines += len(cleared)
                points += scored
        over = words.game_over.search(utterance)
        if over and score is None:
            score = int(re.search(r"\d+", over.group(0)).group(0))
    return {
        "moves": moves,
        "lines": lines,
        "points": points,
        "score": score,
        "drop_words": drop_words,
        "move_words": move_words,
    }


def play_game(binary, player_kind, timing, language, limit):
    """One whole game on a desktop of its own; returns its figures."""
    orca.become_subreaper()
    workdir = tempfile.mkdtemp(prefix="orbalon-pace-")
    desktop = orca.Desktop(workdir)
    try:
        desktop.start()
        game = e2e.Game(desktop.display, os.path.abspath(binary), workdir, results=None)
        env = dict(desktop.env, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        env.pop("LC_ALL", None)  # the desktop's C locale is Orca's; the game speaks the player's
        env.update(LANGUAGES[language])
        game.env = env
        game.start()
        desktop.procs.append(game.proc)
        game.wait_window()
        desktop.hear_window(game)
        game.park_pointer()
        desktop.settle()
        kind = RefereedEar if player_kind == "ear" else RefereedSight
        player = kind(
            desktop,
            game,
            orca.Words(language),
            key_interval=KEY_INTERVAL,
            pausing=timing == "pausing",
        )
        player.tab_to_board()
        start = player.heard_upto = player.refereed_upto = desktop.mark()
        started, stuck = time.monotonic(), None
        try:
            took = player.play(limit)
        except e2e.Failure as failure:  # the player gave up: what it did still counts
            took, stuck = time.monotonic() - started, str(failure)
        desktop.collect()
        spoken = desktop.heard[start:]
        log("What Orca said:\n" + "\n".join(f"  {u}" for u in spoken))
        figures = tally(spoken, player.words)
        spoken_words = sum(word_count(u) for u in spoken)
        figures.update(
            over=bool(player.over),
            seconds=took,
            waiting=player.waiting / took if took else 0.0,
            heard_words=(
                sum(word_count(u) for u in player.understood) / spoken_words
                if player_kind == "ear" and spoken_words
                else None
            ),
            stuck=stuck,
            refused=player.refused,
            cut=player.cut,
            wrong_looks=player.wrong_looks,
            looks=player.looks,
        )
        return figures
    finally:
        desktop.stop()
        shutil.rmtree(workdir, ignore_errors=True)


def mean(values):
    return sum(values) / len(values) if values else float("nan")


def describe(kind, figures):
    player_kind, timing, language = kind
    if figures["stuck"]:
        ended = f"STOPPED, the player was stuck: {figures['stuck'][:200]}"
    elif figures["over"]:
        ended = "game over"
    else:
        ended = f"STOPPED at the {LIMIT_NOTE} limit, not over"
    line = (
        f"{player_kind:5} {timing:7} {language}: {figures['moves']:3} moves, "
        f"{figures['lines']:3} lines, {figures['points']:4} points"
        + (f" (score {figures['score']})" if figures["score"] is not None else "")
        + f", {figures['seconds'] / 60:4.1f} min ({ended}); "
        f"words per drop {mean(figures['drop_words']):.1f} ({len(figures['drop_words'])} drops), "
        f"per move {mean(figures['move_words']):.1f}; "
        f"waiting for speech {100 * figures['waiting']:.0f} % of the time"
    )
    if figures["heard_words"] is not None:
        line += (
            f", {100 * figures['heard_words']:.0f} % of the words heard to their end, "
            f"{figures['cut']} utterances cut off, picture wrong at {figures['wrong_looks']} of "
            f"{figures['looks']} looks"
        )
    return line


LIMIT_NOTE = ""


def main():
    global LIMIT_NOTE
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--binary", required=True)
    parser.add_argument("--games", type=int, default=1, help="games of each kind (default 1)")
    parser.add_argument("--jobs", type=int, default=1, help="games played at once (default 1)")
    parser.add_argument(
        "--limit", type=float, default=1200, help="seconds after which a game is stopped"
    )
    parser.add_argument("--player", choices=PLAYERS, action="append")
    parser.add_argument("--timing", choices=TIMINGS, action="append")
    parser.add_argument("--language", choices=sorted(LANGUAGES), action="append")
    parser.add_argument(
        "--logs",
        default=os.path.join(tempfile.gettempdir(), "orbalon-pace"),
        help="folder for each game's log",
    )
    parser.add_argument("--one", help=argparse.SUPPRESS)  # a child's single game, as JSON
    args = parser.parse_args()
    LIMIT_NOTE = f"{args.limit:.0f} s"
    signal.signal(signal.SIGTERM, lambda *_: sys.exit("terminated"))
    if args.one:
        kind = json.loads(args.one)
        try:
            print("RESULT " + json.dumps(play_game(args.binary, *kind, args.limit)), flush=True)
        except Exception:
            traceback.print_exc()
            return 1
        return 0

    # The longest games first, so that games played at once end close together.
    kinds = [
        (p, t, lang)
        for t in reversed(args.timing or TIMINGS)
        for p in args.player or PLAYERS
        for lang in args.language or ["en", "de"]
    ]
    queue = [kind for kind in kinds for _ in range(args.games)]
    log(f"{len(queue)} games, {args.jobs} at a time, each stopped after {args.limit:.0f} s")
    os.makedirs(args.logs, exist_ok=True)
    running, results = [], []
    try:
        play_all(args, queue, running, results)
    finally:
        for proc, _, _ in running:  # each ends its own desktop on SIGTERM
            proc.terminate()
        for proc, _, _ in running:
            proc.wait()
    print("== All games")
    for kind, figures in sorted(results, key=lambda r: (r[0][2], r[0][1], r[0][0])):
        print(describe(kind, figures))
    return 0


def play_all(args, queue, running, results):
    while queue or running:
        while queue and len(running) < args.jobs:
            kind = queue.pop(0)
            name = "-".join(kind) + f"-{len(results) + len(running) + 1}.log"
            out = open(os.path.join(args.logs, name), "w+b")
            proc = subprocess.Popen(
                [sys.executable, __file__, "--binary", args.binary, "--limit", str(args.limit)]
                + ["--one", json.dumps(kind)],
                stdout=out,
                stderr=subprocess.STDOUT,
            )
            running.append((proc, kind, out))
            log(f"started: {' '.join(kind)}, its log in {os.path.join(args.logs, name)}")
        time.sleep(1)
        for entry in list(running):
            proc, kind, out = entry
            if proc.poll() is None:
                continue
            running.remove(entry)
            out.seek(0)
            found = [
                line[len("RESULT ") :]
                for line in out.read().decode(errors="replace").splitlines()
                if line.startswith("RESULT ")
            ]
            if found:
                figures = json.loads(found[-1])
                results.append((kind, figures))
                print(describe(kind, figures), flush=True)
            else:
                print(f"{' '.join(kind)}: FAILED to play (exit {proc.returncode})", flush=True)


if __name__ == "__main__":
    sys.exit(main())
