// SPDX-FileCopyrightText: 2026 The Orbalon developers
//
// SPDX-License-Identifier: MIT

// The names a screen reader reads: each cell's place and what it holds, the preview's colours and
// the pause button's purpose. Qt tells the screen reader of a new name itself (an accessibility
// event for the widget), but also of a name equal to the old one: a name is set only when it
// changes, so the reader hears exactly the cells that changed.

#include "app/main_form.h"
#include "board/rules/board_rules.h"
#include "board/rules/cell_names.h"

namespace {
void Rename(QWidget *widget, const QString &name) {
    if (widget && widget->accessibleName() != name)
        widget->setAccessibleName(name);
}
} // namespace

// A reader does not speak a new name of the focused cell: a change of the selection is told as it
// happens (voice/voice.cpp), and the name says it when the cursor comes back.
void TMainForm::UpdateCellName(int32_t Index) {
    UpdateCellName(Index, ReachedFromSelection());
}

TValueGrid TMainForm::ReachedFromSelection() {
    TValueGrid grid = Values();
    if (SourceIndex >= 0 && IsOccupied(SourceIndex))
        FloodFillGrid(grid, CellX(SourceIndex), CellY(SourceIndex));
    return grid;
}

void TMainForm::UpdateCellName(int32_t Index, const TValueGrid &Reached) {
    const TCell &cell = Field[CellX(Index)][CellY(Index)];
    const bool selected = Index == SourceIndex;
    QString name = QString::fromStdString(CellName(Index, cell.Value, selected, PlayersWords));
    // While a ball is selected, a free cell it cannot reach says so before a move is tried.
    if (cell.Value < 1 && SourceIndex >= 0 && !selected && IsOccupied(SourceIndex)
        && Reached[static_cast<size_t>(Index)] != -1)
        //: A free cell that the selected ball cannot reach: "row 4, column 5: empty, walled off".
        name = QCoreApplication::translate("Board", "%1, walled off").arg(name);
    Rename(cell.Button, name);
}

void TMainForm::UpdateCellNames() {
    const TValueGrid reached = ReachedFromSelection();
    for (int32_t i = 0; i < 100; ++i)
        UpdateCellName(i, reached);
}

void TMainForm::UpdateNextBallName(int32_t Slot) {
    const TCell &slot = NextBalls[Slot];
    Rename(slot.Button, QString::fromStdString(NextBallName(Slot, slot.Value, PlayersWords)));
}

void TMainForm::UpdatePauseName() {
    //: The pause button, for a screen reader: what a press does.
    Rename(BitBtnPause, !Running ? QCoreApplication::translate("Board", "Resume", "a button")
                                 : QCoreApplication::translate("Board", "Pause", "a button"));
}
