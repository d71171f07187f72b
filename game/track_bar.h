// SPDX-FileCopyrightText: 2026 The Orbalon developers
//
// SPDX-License-Identifier: MIT

#pragma once
// The score labels and the track bar under the board: how the running game compares with the best
// recorded score. The room draws on controls the window made and owns: the two score labels, the
// track bar's panel, its ten steps (made again with the board) and the faces they show.

#include "board/cell.h"
#include "platform/controls.h"
#include "platform/pictures.h"

#include <cstdint>

class TTrackBar {
public:
    TTrackBar(TLabel &Res, TLabel &Max, TPanel &Panel, TImageList &Faces,
              const TRangeArray<TCell, 1, 10> &Steps);

    // Shows score S against Best in the labels. A score above 0 lights the steps at its level,
    // and above the best trades the labels' places; a score of 0 or less (a new game) puts the
    // labels back at once but leaves the steps as the last game left them. A step's picture that
    // keeps failing raises EPictureError after the bounded retries.
    void UpdateTrackBar(int32_t S, int32_t Best);
    // Before the window lays the labels out afresh at their own sides (a rebuild of the board):
    // they stand in their places again, so the next score above the best trades them again.
    void PutLabelsBack();
    // The track bar and each of its steps say how far the game has come against the best.
    void UpdateTrackNames();

private:
    void SwapResultLabels();

    TLabel &LabelRes;
    TLabel &LabelMax;
    TPanel &PanelTrackBar;
    TImageList &ImageList2;
    const TRangeArray<TCell, 1, 10> &TrackButtons;
    bool LabelsSwapped = false;
    // One remembered level for both kinds of drawing (below and above the best).
    int32_t TrackLevel = 0;
    bool TrackAbove = false; // the steps show the share of the score that the old best makes up
};
