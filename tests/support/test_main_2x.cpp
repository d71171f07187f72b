// The main of the test programs for high-density screens: the same 800 x 600 screen with two
// device pixels to every pixel each way. A program built with this file does not take the
// archive's ordinary main.

#include "tests/support/test_run.h"

int main(int argc, char **argv) {
    return RunTestsOnScreen(argc, argv, 2);
}
