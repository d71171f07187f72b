// SPDX-FileCopyrightText: 2026 The Orbalon developers
//
// SPDX-License-Identifier: MIT

// Lines of five or more equal balls through the cell that has just received a ball: finding,
// clearing and scoring them.

#include "app/main_form.h"
#include "board/rules/cell_names.h"
#include "game/rules/pacing.h"
#include "platform/retry.h"

#include <array>
#include <vector>

TLineResult TMainForm::VerticalLine(int32_t Index) {
    return FindLine(Values(), Index, TLineKind::Vertical);
}

TLineResult TMainForm::HorizontalLine(int32_t Index) {
    return FindLine(Values(), Index, TLineKind::Horizontal);
}

TLineResult TMainForm::DiagonalLineDown(int32_t Index) {
    return FindLine(Values(), Index, TLineKind::DiagonalDown);
}

TLineResult TMainForm::DiagonalLineUp(int32_t Index) {
    return FindLine(Values(), Index, TLineKind::DiagonalUp);
}

// Runs the status update before and after, so it may end the game (a full board is not searched)
// or refill an emptied board. All four searches look at the board before anything is cleared,
// so a ball where two lines cross counts in both. Several lines at once multiply Koef for this
// call only: the closing status update sets the band value again.
bool TMainForm::CheckLines(int32_t Index, bool Scoring) {
    UpdateStatus();
    if (GameOver)
        return false;

    struct TFound {
        TLineKind kind;
        TLineResult line;
    };
    const std::array<TFound, 4> searches{{
        {TLineKind::Vertical, VerticalLine(Index)},
        {TLineKind::Horizontal, HorizontalLine(Index)},
        {TLineKind::DiagonalDown, DiagonalLineDown(Index)},
        {TLineKind::DiagonalUp, DiagonalLineUp(Index)},
    }};
    int32_t lines = 0;
    for (const TFound &s : searches)
        if (s.line.Found)
            ++lines;
    const bool result = lines > 0;
    const int32_t scoreBefore = Score;

    if (result && Scoring) {
        // The time bonus, once per scoring move, from the average time the status update keeps.
        ScoredMoves = CheckedAddU(ScoredMoves, 1);
        MoveBonus = TimeBonus(AvgMoveTime);
        if (MoveBonus > 0) {
            Score = CheckedAdd(Score, static_cast<int32_t>(MoveBonus));
            BonusTotal = CheckedAddU(BonusTotal, MoveBonus);
        }
    }
    Koef = LinesKoef(Koef, lines);

    const int32_t colour = CellValue(Index);
    std::vector<TClearedLine> cleared;
    for (const TFound &s : searches) {
        if (!s.line.Found)
            continue;
        cleared.push_back({s.line.Count, colour});
        for (int32_t k = 0; k < s.line.Count; ++k)
            ClearButton(LineCellX(s.line, s.kind, k), LineCellY(s.line, s.kind, k));
        if (Scoring)
            Score = CheckedAdd(Score, CheckedMul(s.line.Count, Koef));
    }
    Voice->Cleared(cleared, Scoring, CheckedSub(Score, scoreBefore));

    UpdateStatus();
    return result;
}

// Up to six attempts, each failure reported with its number; after the sixth the cell is left
// as it is (its value already 0) and the caller goes on.
void TMainForm::ClearButton(int32_t X, int32_t Y) {
    TCell &cell = Field[X][Y];
    RetryPictureStep(
        TPictureGiveUp::Quietly,
        [X, Y](int n) {
            return QStringLiteral("ClearButton  X %1 Y %2 n %3").arg(X).arg(Y).arg(n);
        },
        [this, &cell, X, Y] {
            SetCellValue(CellIndex(X, Y), 0);
            if (cell.Button)
                cell.Button->ClearGlyph();
        });
}
