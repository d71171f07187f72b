// SPDX-FileCopyrightText: 2026 The Orbalon developers
//
// SPDX-License-Identifier: MIT

// The main of the test programs for high-density screens (orb_add_test_suite's DENSE_SCREEN): the
// same 800 x 600 screen with two device pixels to every pixel each way.

#include "tests/support/test_run.h"

int main(int argc, char **argv) {
    return RunTestsOnScreen(argc, argv, 2);
}
