// SPDX-FileCopyrightText: 2026 The Orbalon developers
//
// SPDX-License-Identifier: MIT

// The right-button hint: pressing the right button on a cell hides the balls that a ball of the
// current colour there would join into a line of five or more. Only visibility changes: a hidden
// ball keeps its value and goes on counting for lines, reachability and free cells.

#include "app/main_form.h"
#include "platform/retry.h"

namespace {
// The hint looks along the line of each search, first the way that leads up the board (along a
// row: to the left), then the opposite way.
struct THintLine {
    TLineStep first;
    TLineStep second;
};

THintLine HintLine(TLineKind kind) {
    const TLineStep forward = ForwardStep(kind);
    const TLineStep backward{-forward.dX, -forward.dY};
    const bool forwardLeadsUp = forward.dY < 0 || (forward.dY == 0 && forward.dX < 0);
    return forwardLeadsUp ? THintLine{forward, backward} : THintLine{backward, forward};
}
} // namespace

// Runs for the right and the middle button (a left press starts a drag instead). Every press
// records the cell as DragSource; the right one shows the hint for the colour of the cell last
// looked up, or of the pressed cell when none is.
void TMainForm::FieldButtonOrgMouseDown(TBitBtn *Sender, Qt::MouseButton Button) {
    const int32_t i = Sender->Tag();
    DragSource = i;
    if (Button == Qt::RightButton) {
        const int32_t c = CurrentButton ? CellValue(CurrentButton->Tag()) : CellValue(i);
        for (const TLineKind kind : LineKinds) {
            const auto [first, second] = HintLine(kind);
            const int32_t a = CountRun(i, c, first.dX, first.dY);
            const int32_t b = CountRun(i, c, second.dX, second.dY);
            if (HintShowsRuns(a, b)) {
                HideRun(i, c, first.dX, first.dY);
                HideRun(i, c, second.dX, second.dY);
            }
        }
    }
    if (CellValue(i) == 0)
        RetryPictureThenPassErrorOn(QStringLiteral("FieldButtonMouseDown"),
                                    [Sender] { Sender->ClearGlyph(); });
}

int32_t TMainForm::CountRun(int32_t i, int32_t c, int32_t dX, int32_t dY) {
    return CountRunGrid(Values(), i, c, dX, dY);
}

void TMainForm::HideRun(int32_t i, int32_t c, int32_t dX, int32_t dY) {
    int32_t j = i;
    for (int32_t n = CountRun(i, c, dX, dY); n > 0; --n) {
        j = StepFrom(j, dX, dY);
        if (TBitBtn *button = ButtonWithIndex(j))
            button->hide();
    }
}

// The hint never shows its cells again by itself; the restart prompt calls this once answered.
void TMainForm::RestoreHiddenCells() {
    for (TFieldColumn &column : Field)
        for (TCell &cell : column)
            if (cell.Button)
                cell.Button->show();
}
