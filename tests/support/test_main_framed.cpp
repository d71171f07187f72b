// SPDX-FileCopyrightText: 2026 The Orbalon developers
//
// SPDX-License-Identifier: MIT

// The main of the test programs for windows with a frame around them: the 800 x 600 screen,
// where every window gets a border as a window manager's frame, so a window's outer bounds and
// its client area differ. A program built with this file does not take the archive's main.

#include "tests/support/test_run.h"

int main(int argc, char **argv) {
    return RunTestsOnScreen(argc, argv, 1, true);
}
