// SPDX-FileCopyrightText: 2026 The Orbalon developers
//
// SPDX-License-Identifier: MIT

#pragma once
// How far the running game has come against the best recorded score, in tenths: the number of
// lit track-bar steps.

#include "platform/words.h"

#include <cstdint>
#include <string>

struct TTrackLevel {
    // The score has passed the best: the score labels trade places and the steps show which share
    // of the score the old best makes up.
    bool Above = false;
    int32_t Level = 0; // 0..10 lit steps
};

// For a positive score: above the best, Level = (Best * 10) div Score; otherwise
// Level = (Score * 10) div Best. Worked out in 64 bits and kept within 0..10, so a best score
// from a hand-edited results file that is negative (then any positive score is above it, Level 0)
// or a tenfold beyond 32 bits still lights only steps that exist.
// A score of 0 or less lights no step (the track bar is not redrawn for it at all).
TTrackLevel TrackLevelFor(int32_t Score, int32_t Best);

// What the track bar shows, for a screen reader: "best result track: 3 of 10 reached" below the
// best, "best result track: best passed, the best is 3 of 10" above it; said through `Say`
// (platform/words.h).
std::string TrackName(int32_t Level, bool Above, TSay Say);
