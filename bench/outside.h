// SPDX-FileCopyrightText: 2026 The Orbalon developers
//
// SPDX-License-Identifier: MIT

#pragma once
// Measurements of the real programs from outside, under a virtual X display: start-up to the
// first mapped window, resident memory, and processor time while the game sits idle.

// Prints the figures for the game and for the minimal Qt window; says why when it cannot
// measure (no Xvfb, no xdotool). Takes about half a minute.
void MeasureFromOutside(int runs);
