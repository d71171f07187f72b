// SPDX-FileCopyrightText: 2026 The Orbalon developers
//
// SPDX-License-Identifier: MIT

// The score labels and the track bar under the board: how the running game compares with the best
// recorded score.

#include "app/main_form.h"
#include "game/rules/track_level.h"
#include "platform/retry.h"

namespace {
// Pictures of ImageList2 for the lit and the open steps.
constexpr int ReachedBelowBest = 1;
constexpr int OpenBelowBest = 3;
constexpr int OpenAboveBest = 4;
constexpr int ReachedAboveBest = 5;
} // namespace

void TMainForm::UpdateTrackBar(int32_t S) {
    LabelRes->SetCaption(QString::number(S));
    LabelMax->SetCaption(QString::number(BestScore));

    // A new game puts the labels back at once but leaves the steps as the last game left them.
    if (S <= 0) {
        if (LabelsSwapped)
            SwapResultLabels();
        LabelsSwapped = false;
        return;
    }

    const TTrackLevel track = TrackLevelFor(S, BestScore);
    if (track.Above) {
        if (!LabelsSwapped)
            SwapResultLabels();
        LabelsSwapped = true;
    }
    // One remembered level for both kinds of drawing: passing the best with the same level keeps
    // the former pictures until the level changes.
    if (track.Level == TrackLevel)
        return;
    TrackLevel = track.Level;
    TrackAbove = track.Above;
    const int reached = track.Above ? ReachedAboveBest : ReachedBelowBest;
    const int open = track.Above ? OpenAboveBest : OpenBelowBest;
    for (int i = 1; i <= 10; ++i) {
        const int picture = i <= TrackLevel ? reached : open;
        TBitBtn *step = TrackButtons[i].Button;
        RetryPictureThenPassErrorOn(QStringLiteral("UpdateTrackBar ") + QString::number(picture),
                                    [this, step, picture] {
                                        step->ClearGlyph();
                                        step->SetGlyph(ImageList2->GetBitmap(picture));
                                    });
    }
    UpdateTrackNames();
}

void TMainForm::SwapResultLabels() {
    const QRect res = LabelRes->geometry();
    LabelRes->setGeometry(LabelMax->geometry());
    LabelMax->setGeometry(res);
    // The label on the left reads from the left, the one on the right from the right.
    const bool resOnLeft = LabelRes->x() < LabelMax->x();
    LabelRes->SetAlignment(resOnLeft ? Qt::AlignLeft : Qt::AlignRight);
    LabelMax->SetAlignment(resOnLeft ? Qt::AlignRight : Qt::AlignLeft);
}
