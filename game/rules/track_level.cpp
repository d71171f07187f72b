// SPDX-FileCopyrightText: 2026 The Orbalon developers
//
// SPDX-License-Identifier: MIT

#include "game/rules/track_level.h"

#include <algorithm>

TTrackLevel TrackLevelFor(int32_t Score, int32_t Best) {
    TTrackLevel result;
    result.Above = Score > Best;
    if (Score <= 0)
        return result;
    // Integer division rounding toward zero, as the game counts its tenths.
    const int64_t level = result.Above ? int64_t{Best} * 10 / Score : int64_t{Score} * 10 / Best;
    result.Level = static_cast<int32_t>(std::clamp<int64_t>(level, 0, 10));
    return result;
}

std::string TrackName(int32_t Level, bool Above, TSay Say) {
    const std::string level = std::to_string(Level);
    //: The track bar, for a screen reader: %1 of its 10 steps are lit.
    return Fill(Above ? Say("Game", "best result track: best passed, the best is %1 of 10")
                      : Say("Game", "best result track: %1 of 10 reached"),
                {level});
}
