# SPDX-FileCopyrightText: 2026 The Orbalon developers
#
# SPDX-License-Identifier: MIT

"""The rooms' includes form layers: no room includes the window (app/), and no room includes,
through any chain of includes, a room that includes it back.

    room_includes.py [ROOT]     checks the sources under ROOT (the repository by default)
    room_includes.py --self-test   shows that it fails on a room that includes the window and on
                                   a circle, with small trees of its own

A folder is a node (board, board/rules, voice, ...); a `#include "folder/file.h"` is an arrow
from the including file's folder to that folder. The window's methods that still live in a
room's folder (WINDOW_METHODS) are the window's code, not the room's: their arrows are the
window's. Each of them must really include the window's header, so the list stays true and only
shrinks as rooms take their routines over.
"""

import re
import sys
import tempfile
from pathlib import Path

ROOMS = ["board", "game", "results", "voice"]
LAYERS = ROOMS + ["app", "display", "platform"]
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.MULTILINE)
# Files in the rooms' folders that define methods of the window (TMainForm) and include its header.
WINDOW_METHODS = {
    "board/accessible_names.cpp",
    "board/button_rows.cpp",
    "board/cells.cpp",
    "board/drops.cpp",
    "board/hint.cpp",
    "board/input.cpp",
    "board/keyboard.cpp",
    "board/lines.cpp",
    "board/marks.cpp",
    "board/moves.cpp",
    "game/game_over.cpp",
    "game/status.cpp",
    "game/status_report.cpp",
    "game/timers.cpp",
    "results/best_ever.cpp",
    "results/list_box.cpp",
    "results/save_result.cpp",
}


def folder_of(path):
    """The node of a file: its folder, a rules folder apart from its room."""
    parts = Path(path).parts
    if len(parts) > 2 and parts[1] == "rules":
        return f"{parts[0]}/rules"
    return parts[0]


def arrows(root, window_methods):
    """(from folder, to folder, file) for every include between two of the layers' folders."""
    found = []
    for layer in LAYERS:
        for source in sorted((root / layer).rglob("*")):
            if source.suffix not in (".h", ".cpp") or not source.is_file():
                continue
            name = source.relative_to(root).as_posix()
            here = "app" if name in window_methods else folder_of(name)
            for target in INCLUDE.findall(source.read_text(encoding="utf-8")):
                if target.split("/")[0] in LAYERS and folder_of(target) != here:
                    found.append((here, folder_of(target), name, target))
    return found


def circle(graph):
    """One circle of the graph as a list of nodes, or None."""
    state = {}

    def visit(node, path):
        state[node] = "open"
        for nxt in sorted(graph.get(node, ())):
            if state.get(nxt) == "open":
                return path[path.index(nxt) :] + [nxt]
            if nxt not in state:
                found = visit(nxt, path + [nxt])
                if found:
                    return found
        state[node] = "done"
        return None

    for node in sorted(graph):
        if node not in state:
            found = visit(node, [node])
            if found:
                return found
    return None


def problems(root, window_methods=WINDOW_METHODS):
    failures = []
    for name in sorted(window_methods):
        path = root / name
        if not path.exists() or '"app/main_form.h"' not in path.read_text(encoding="utf-8"):
            failures.append(
                f"{name} is listed as the window's but no longer includes its header: "
                "take it off WINDOW_METHODS"
            )
    found = arrows(root, window_methods)
    for here, there, name, target in found:
        if here.split("/")[0] in ROOMS and there == "app":
            failures.append(f"{name} includes the window's {target}: a room never does")
    graph = {}
    for here, there, _, _ in found:
        if here.split("/")[0] in ROOMS and there.split("/")[0] in ROOMS:
            graph.setdefault(here, set()).add(there)
    loop = circle(graph)
    if loop:
        shown = []
        for here, there in zip(loop, loop[1:]):
            by = next(f"{n} -> {t}" for h, th, n, t in found if h == here and th == there)
            shown.append(f"{here} -> {there} ({by})")
        failures.append("The rooms include one another in a circle:\n    " + "\n    ".join(shown))
    return failures


def self_test():
    def tree(files):
        folder = Path(tempfile.mkdtemp())
        for name, text in files.items():
            (folder / name).parent.mkdir(parents=True, exist_ok=True)
            (folder / name).write_text(text, encoding="utf-8")
        return folder

    layered = {
        "voice/voice.h": '#include "board/rules/cell_names.h"\n',
        "game/track_bar.h": '#include "board/cell.h"\n#include "voice/voice.h"\n',
        "board/cell.h": '#include "platform/buttons.h"\n',
        "app/main_form.h": '#include "game/track_bar.h"\n',
    }
    cases = [
        ("layered rooms", layered, set(), False),
        (
            "a room including the window",
            {**layered, "voice/voice.cpp": '#include "app/main_form.h"\n'},
            set(),
            True,
        ),
        (
            "a window method listed as such",
            {**layered, "board/moves.cpp": '#include "app/main_form.h"\n'},
            {"board/moves.cpp"},
            False,
        ),
        (
            "a listed file that no longer includes the window",
            {**layered, "board/moves.cpp": '#include "board/cell.h"\n'},
            {"board/moves.cpp"},
            True,
        ),
        (
            "a circle of two rooms",
            {**layered, "board/cell.h": '#include "game/track_bar.h"\n'},
            set(),
            True,
        ),
        (
            "a circle of three rooms",
            {
                **layered,
                "board/cell.h": '#include "voice/voice.h"\n',
                "voice/voice.h": '#include "game/track_bar.h"\n',
            },
            set(),
            True,
        ),
        (
            "a circle through a rules folder",
            {**layered, "board/rules/cell_names.h": '#include "voice/voice.h"\n'},
            set(),
            True,
        ),
    ]
    wrong = []
    for name, files, listed, fails in cases:
        got = problems(tree(files), listed)
        if bool(got) != fails:
            wrong.append(f"{name}: {'missed' if fails else 'failed wrongly'} {got}")
    return wrong


def main():
    if sys.argv[1:] == ["--self-test"]:
        failures = self_test()
    else:
        root = Path(sys.argv[1]) if len(sys.argv) > 1 else Path(__file__).resolve().parents[2]
        failures = problems(root)
    for failure in failures:
        print(failure, file=sys.stderr)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
