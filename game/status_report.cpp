// SPDX-FileCopyrightText: 2026 The Orbalon developers
//
// SPDX-License-Identifier: MIT

// The facts of the window's status for screen readers, which the voice words (voice/voice.h), and
// the names of the two bars. Nothing of it is drawn.

#include "app/main_form.h"

void TMainForm::UpdateStatusReport() {
    Voice->UpdateStatusReport();
}

TStatusFacts TMainForm::StatusFacts() {
    TStatusFacts facts;
    facts.Score = Score;
    facts.Best = BestScore;
    facts.Koef = Koef;
    facts.Bonus = BonusTotal;
    for (int32_t i = 1; i <= NextSlots; ++i)
        if (const TCell &slot = NextBalls[i]; slot.Button && !slot.Button->isHidden())
            facts.Next.push_back(slot.Value);
    facts.Free = CountFreeCells();
    using TPlay = TStatusFacts::TPlay;
    facts.Play = GameOver                           ? TPlay::Over
                 : !Running                         ? TPlay::Paused
                 : PanelBestEver->isVisibleTo(this) ? TPlay::HeldByTable
                                                    : TPlay::Playing;
    facts.MarksShown = MarksShown;
    return facts;
}

void TMainForm::BeforeAnnouncement() {
    UpdateCellNames();
}

void TMainForm::UpdateBarNames(int32_t Free) {
    // The board has 100 cells: its percentage is its count of balls.
    //: The left bar: how full the board is.
    const QString full
        = QCoreApplication::translate("Game", "board %1 percent full").arg(100 - Free);
    if (ProgressBarFull->accessibleName() != full)
        ProgressBarFull->setAccessibleName(full);
    // A multiplier above 10 fills its bar.
    //: The right bar: the score multiplier.
    const QString multiplier = QCoreApplication::translate("Game", "multiplier %1").arg(Koef);
    if (ProgressBarVrednost->accessibleName() != multiplier)
        ProgressBarVrednost->setAccessibleName(multiplier);
}
