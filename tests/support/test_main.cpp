// SPDX-FileCopyrightText: 2026 The Orbalon developers
//
// SPDX-License-Identifier: MIT

// The main of every test program: an offscreen 800 x 600 screen of ordinary pixel density (the
// offscreen platform's default would be 800 x 800 with frames around windows).

#include "tests/support/test_run.h"

int main(int argc, char **argv) {
    return RunTestsOnScreen(argc, argv, 1);
}
