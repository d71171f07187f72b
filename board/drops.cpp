// SPDX-FileCopyrightText: 2026 The Orbalon developers
//
// SPDX-License-Identifier: MIT

// New balls: the preview of the next colours above the board, and the drop that puts the
// previewed balls onto random free cells.

#include "app/main_form.h"
#include "board/rules/cell_names.h"
#include "platform/system.h"

// Draws NewBallCount new colours, centred over the board's ten columns; the slots beyond them
// are hidden and keep the colours they hold. A picture that cannot be drawn is not retried: the
// error goes to the default report.
void TMainForm::ShowNextBalls() {
    if (GameOver)
        return;
    const int32_t N = NewBallCount;
    const int32_t u = ButWidth;
    const int32_t base = CheckedAdd(Field[1][1].Button->x(), CheckedMul(10 - N, u) / 2);
    for (int32_t i = 1; i <= N; ++i) {
        TCell &slot = NextBalls[i];
        slot.Value = Rng().Random(NextSlots) + 1;
        slot.Button->ClearGlyph();
        slot.Button->SetGlyph(BallPictures()->GetBitmap(slot.Value));
        UpdateNextBallName(i);
        slot.Button->move(CheckedAdd(base, CheckedMul(i - 1, u)), slot.Button->y());
        slot.Button->show();
    }
    for (int32_t i = N + 1; i <= NextSlots; ++i) {
        // The keys stay in the row: a slot that goes with the focus hands it to the last ball.
        if (NextBalls[i].Button->hasFocus() && N >= 1)
            NextBalls[N].Button->setFocus(Qt::OtherFocusReason);
        NextBalls[i].Button->hide();
    }
    UpdateRowStops();
    UpdateStatusReport();
}

// Puts the previewed balls onto the board one by one. Each ball goes through CheckLines without
// score, whose status updates re-read NewBallCount (so a drop may bring more or fewer balls than
// were shown) and end the game on a full board (EndGame, the one place a game ends). The drop
// timer is off meanwhile and gets its state back at the end, unless the game is over by then:
// the end switched it off for good.
void TMainForm::DropBalls() {
    const bool timerWasEnabled = Timer1->Enabled();
    Timer1->SetEnabled(false);
    int32_t i = 0;
    int32_t free = 0;
    do {
        if (GameOver)
            return;
        i = CheckedAdd(i, 1);
        // A full board has no cell to land on: the game ends here rather than probing for ever.
        if (CountFreeCells() <= 0) {
            EndGame();
            break;
        }
        // 99 start cells, not 100: cell 99 is reached only by probing past occupied cells.
        const int32_t start = Rng().Random(99);
        const int32_t j = ProbeFreeCell(Values(), start);
        // A slot that no preview has drawn yet (the first game on a new board) gets its colour
        // now: a dropped ball always has one.
        TCell &slot = NextBalls[i];
        if (slot.Value <= 0)
            slot.Value = Rng().Random(NextSlots) + 1;
        AssignButton(j, slot.Value);
        Voice->Dropped(slot.Value, j, i == 1);
        // The last free cell filled ends the game in CheckLines' status update.
        CheckLines(j, false);
        free = CountFreeCells();
    } while (free > 0 && i < NewBallCount);
    if (!GameOver)
        ShowNextBalls();
    Timer1->SetEnabled(timerWasEnabled && !GameOver);
}
