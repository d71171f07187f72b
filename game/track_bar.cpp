// SPDX-FileCopyrightText: 2026 The Orbalon developers
//
// SPDX-License-Identifier: MIT

#include "game/track_bar.h"

#include "game/rules/track_level.h"
#include "platform/retry.h"

#include <QCoreApplication>

namespace {
// Pictures of ImageList2 for the lit and the open steps.
constexpr int ReachedBelowBest = 1;
constexpr int OpenBelowBest = 3;
constexpr int OpenAboveBest = 4;
constexpr int ReachedAboveBest = 5;

// A name is set only when it changes: a reader hears exactly what changed.
void Rename(QWidget *widget, const QString &name) {
    if (widget && widget->accessibleName() != name)
        widget->setAccessibleName(name);
}
} // namespace

TTrackBar::TTrackBar(TLabel &Res, TLabel &Max, TPanel &Panel, TImageList &Faces,
                     const TRangeArray<TCell, 1, 10> &Steps)
    : LabelRes(Res)
    , LabelMax(Max)
    , PanelTrackBar(Panel)
    , ImageList2(Faces)
    , TrackButtons(Steps) {}

void TTrackBar::UpdateTrackBar(int32_t S, int32_t Best) {
    LabelRes.SetCaption(QString::number(S));
    LabelMax.SetCaption(QString::number(Best));

    // A new game puts the labels back at once but leaves the steps as the last game left them.
    if (S <= 0) {
        PutLabelsBack();
        return;
    }

    const TTrackLevel track = TrackLevelFor(S, Best);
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
                                        step->SetGlyph(ImageList2.GetBitmap(picture));
                                    });
    }
    UpdateTrackNames();
}

void TTrackBar::PutLabelsBack() {
    if (LabelsSwapped)
        SwapResultLabels();
    LabelsSwapped = false;
}

void TTrackBar::SwapResultLabels() {
    const QRect res = LabelRes.geometry();
    LabelRes.setGeometry(LabelMax.geometry());
    LabelMax.setGeometry(res);
    // The label on the left reads from the left, the one on the right from the right.
    const bool resOnLeft = LabelRes.x() < LabelMax.x();
    LabelRes.SetAlignment(resOnLeft ? Qt::AlignLeft : Qt::AlignRight);
    LabelMax.SetAlignment(resOnLeft ? Qt::AlignRight : Qt::AlignLeft);
}

// The names follow the pictures the steps show, which change only with the level.
void TTrackBar::UpdateTrackNames() {
    const QString track = QString::fromStdString(TrackName(TrackLevel, TrackAbove, PlayersWords));
    Rename(&PanelTrackBar, track);
    for (int i = 1; i <= 10; ++i)
        //: One step of the track bar; %1 is what the whole bar says, %2 the step, 1 to 10.
        Rename(TrackButtons[i].Button,
               QCoreApplication::translate("Board", "%1, step %2").arg(track).arg(i));
}
