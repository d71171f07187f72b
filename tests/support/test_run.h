// SPDX-FileCopyrightText: 2026 The Orbalon developers
//
// SPDX-License-Identifier: MIT

#pragma once
// The body of every test program's main: an offscreen platform with one 800 x 600 screen of the
// given device pixel ratio, a private runtime folder, and the game's own application object.
// With `framed`, windows get a frame around them (see PrepareOffscreenScreen).

int RunTestsOnScreen(int argc, char **argv, int dpr, bool framed = false);
