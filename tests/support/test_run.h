#pragma once
// The body of every test program's main: an offscreen platform with one 800 x 600 screen of the
// given device pixel ratio, a private runtime folder, and the game's own application object.

int RunTestsOnScreen(int argc, char **argv, int dpr);
