#!/usr/bin/env python3

# SPDX-FileCopyrightText: 2026 The Orbalon developers
#
# SPDX-License-Identifier: MIT

"""The Debian package, built and installed the way a player gets the game.

Runs `./dev package` (a Release build, CPack's DEB generator, lintian, desktop-file-validate and
appstreamcli), checks what the package holds and what it depends on, unpacks it into a temporary
root with dpkg-deb -x, and runs the installed /usr/games/orbalon there under Xvfb as the
unprivileged user "nobody" (tests/e2e/run_e2e.py): the window shows, and a result recorded on
closing lands in that user's data folder, not beside the executable.

When ORB_PACKAGE_DEB names a package that `./dev test` has just made and checked with
`./dev package` (before CTest starts, so the Release build does not compete with the other
tests), that package is checked and run instead of building it again.

Usage: check_package.py --source DIR --out DIR [--artifacts DIR]
"""

import argparse
import os
import shutil
import subprocess
import sys
import tempfile
import time

APP_ID = "io.github.orbalon.Orbalon"
ICON_SIZES = (16, 22, 24, 32, 48, 64, 128, 256)
EXPECTED = [
    "./usr/games/orbalon",
    f"./usr/share/applications/{APP_ID}.desktop",
    f"./usr/share/metainfo/{APP_ID}.metainfo.xml",
    "./usr/share/man/man6/orbalon.6.gz",
    "./usr/share/doc/orbalon/copyright",
    "./usr/share/doc/orbalon/changelog.gz",
    f"./usr/share/icons/hicolor/scalable/apps/{APP_ID}.svg",
] + [f"./usr/share/icons/hicolor/{n}x{n}/apps/{APP_ID}.png" for n in ICON_SIZES]


def fail(message):
    print(f"FAIL package: {message}", flush=True)
    sys.exit(1)


def output_of(args, **kwargs):
    done = subprocess.run(args, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, **kwargs)
    text = done.stdout.decode(errors="replace")
    if done.returncode != 0:
        fail(f"{' '.join(args)} failed ({done.returncode}):\n{text}")
    return text


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--source", required=True)
    parser.add_argument("--out", required=True)
    parser.add_argument(
        "--artifacts", default=os.path.join(tempfile.gettempdir(), "orbalon-e2e-artifacts")
    )
    args = parser.parse_args()
    started = time.monotonic()

    made = os.environ.get("ORB_PACKAGE_DEB", "")
    if made:
        if not os.path.isfile(made):
            fail(f"ORB_PACKAGE_DEB names {made!r}, which is no file")
        print(f"checking the package made by ./dev package before the tests: {made}", flush=True)
        folder = os.path.dirname(made)
    else:
        shutil.rmtree(args.out, ignore_errors=True)
        report = output_of([os.path.join(args.source, "dev"), "package", args.out], cwd=args.source)
        print(report[report.find("== lintian") :], flush=True)
        print(f"./dev package took {time.monotonic() - started:.0f} s", flush=True)
        folder = args.out
    debs = [f for f in os.listdir(folder) if f.endswith(".deb")]
    if debs != ["orbalon_1.0.0_amd64.deb"]:
        fail(f"expected orbalon_1.0.0_amd64.deb, the folder holds {debs}")
    deb = os.path.join(folder, debs[0])

    listing = output_of(["dpkg-deb", "-c", deb])
    paths = {line.split()[-1] for line in listing.splitlines() if line}
    missing = [p for p in EXPECTED if p not in paths]
    if missing:
        fail(f"the package lacks {missing}:\n{listing}")
    fields = {
        name: output_of(["dpkg-deb", "-f", deb, name]).strip() for name in ("Section", "Depends")
    }
    if fields["Section"] != "games":
        fail(f"section {fields['Section']!r}")
    # Found by dpkg-shlibdeps from the libraries the game links.
    for library in ("libqt6widgets6", "libqt6gui6", "libqt6core6", "libc6"):
        if library not in fields["Depends"]:
            fail(f"Depends lacks {library}: {fields['Depends']}")
    root = tempfile.mkdtemp(prefix="orbalon-package-root-")
    try:
        os.chmod(root, 0o755)  # the player who runs the game must reach it
        output_of(["dpkg-deb", "-x", deb, root])
        binary = os.path.join(root, "usr/games/orbalon")
        kind = output_of(["file", "-b", binary])
        if "stripped" not in kind or "not stripped" in kind:
            fail(f"the packaged executable is not stripped: {kind}")
        print(f"installed into {root}; running {binary} as a player", flush=True)
        e2e = os.path.join(args.source, "tests/e2e/run_e2e.py")
        code = subprocess.run(
            [
                sys.executable,
                e2e,
                "--binary",
                binary,
                "--in-place",
                "--test",
                "record_read_only_folder",
                "--artifacts",
                os.path.join(args.artifacts, "package"),
            ]
        ).returncode
        if code != 0:
            fail("the installed game did not keep its result in the player's data folder")
    finally:
        shutil.rmtree(root, ignore_errors=True)
    print(f"PASS package in {time.monotonic() - started:.0f} s", flush=True)


if __name__ == "__main__":
    main()
