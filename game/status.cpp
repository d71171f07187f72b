// SPDX-FileCopyrightText: 2026 The Orbalon developers
//
// SPDX-License-Identifier: MIT

// The status update: the pace of the game re-derived from the free space on the board after every
// change of it.

#include "app/main_form.h"
#include "game/rules/pacing.h"
#include "platform/system.h"

// Re-enters itself through the refill of an emptied board (every dropped ball runs a status
// update of its own) and may end the game, which can open the modal name dialog.
void TMainForm::UpdateStatus() {
    const int32_t free = CountFreeCells();
    const TPace pace = PaceFor(free, Running, Timer1->Interval());
    Koef = pace.Koef;
    NewBallCount = pace.NewBallCount;
    //: The multiplier label; %1 is the multiplier, e.g. "x 2".
    LabelKoef->SetCaption(QCoreApplication::translate("Game", "x %1").arg(Koef));

    // The tick difference is modular: across a wrap of the 32-bit counter it is still the time
    // that has passed, never a negative number.
    if (ScoredMoves > 0)
        AvgMoveTime = TicksSince(GameStartTick, Clock().GetTickCount()) / ScoredMoves;

    // A multiplier above 10 fills its bar.
    ProgressBarFull->SetPosition(CheckedSub(100, free));
    ProgressBarVrednost->SetPosition(Koef);
    UpdateBarNames(free);

    // The labels above show this run's values; those below come after a refill or the end of the
    // game, so they include the refill's bonus and a best score the end has just raised.
    if (free == 100) {
        Score = CheckedAdd(Score, ClearedBoardBonus);
        BonusTotal = CheckedAddU(BonusTotal, ClearedBoardBonus);
        Voice->BoardCleared();
        DropBalls();
    } else if (free <= 0) {
        EndGame();
    }

    //: The label of the time bonus earned so far.
    LabelAvarage->SetCaption(QCoreApplication::translate("Game", "Bonus %1").arg(BonusTotal));
    TrackBar->UpdateTrackBar(Score, BestScore);
    UpdateStatusReport();
}
