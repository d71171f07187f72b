// SPDX-FileCopyrightText: 2026 The Orbalon developers
//
// SPDX-License-Identifier: MIT

// Reachability and moving a ball. A ball moves only along free cells by horizontal and vertical
// steps; a move that completes no line may bring new balls.

#include "app/main_form.h"
#include "board/rules/cell_names.h"
#include "game/rules/pacing.h"
#include "platform/retry.h"

// The search works on a copy of the values, so the board never holds a -1 mark, not even when
// an error cuts the search short.
bool TMainForm::CanReach(int32_t Source, int32_t Target) {
    TValueGrid grid = Values();
    return CanReachGrid(grid, Source, Target);
}

// Callers never pass Source = Target. May drop balls, end the game and open its dialogs (through
// CheckLines and DropBalls). From the 15th move of a game on, a running drop timer alone brings
// new balls; while it is off (paused), every move without a line brings a drop.
bool TMainForm::MoveBall(int32_t Source, int32_t Target) {
    if (!CanReach(Source, Target)) {
        Voice->NoMove(CellValue(Source), Target);
        return false;
    }
    TBitBtn *from = ButtonWithIndex(Source);
    TBitBtn *to = ButtonWithIndex(Target);
    RetryPictureThenPassErrorOn(QStringLiteral("xxx7"), [from, to] {
        to->ClearGlyph();
        to->SetGlyph(from->Glyph());
    });
    SetCellValue(Target, CellValue(Source));
    SetCellValue(Source, 0);
    RetryPictureThenPassErrorOn(QStringLiteral("xxx8"), [from] { from->ClearGlyph(); });
    MoveCount = CheckedAdd(MoveCount, 1);
    Voice->Moved(CellValue(Target), Source, Target);
    if (CellValue(Target) <= 0)
        return false; // an empty source: the move counts, nothing else happens
    if (!CheckLines(Target, true) && MoveBringsDrop(MoveCount, Timer1->Enabled()))
        DropBalls();
    CurrentButton = nullptr;
    ResumeTimer();
    UpdateStatusReport();
    return true;
}
