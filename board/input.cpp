// SPDX-FileCopyrightText: 2026 The Orbalon developers
//
// SPDX-License-Identifier: MIT

// The left button on the board: one press serves both styles of moving a ball. The press starts
// a drag at once and acts as the click; a release over a cell that accepts is the drop.

#include "app/main_form.h"
#include "board/rules/cell_names.h"

namespace {
int32_t CellOf(QObject *Sender) {
    auto *button = qobject_cast<TBitBtn *>(Sender);
    if (!button)
        throw ERangeError();
    return button->Tag();
}
} // namespace

// Select a cell (ball or not), deselect it by clicking it again, switch to another ball, or
// move the selected one to a free cell. The selection survives a move: it names the cell the ball
// left.
void TMainForm::FieldButtonClick(QObject *Sender) {
    const int32_t i = CellOf(Sender);
    ShowCellInfo(i);
    if (i == SourceIndex) {
        Deselect();
    } else if (SourceIndex < 0 || IsOccupied(i)) {
        SetSourceIndex(i);
        DestIndex = -1;
        Voice->Selected(CellValue(i));
    } else {
        DestIndex = i;
        if (!MoveBall(SourceIndex, i))
            DestIndex = -1;
    }
}

void TMainForm::SetSourceIndex(int32_t Index) {
    SourceIndex = Index;
    UpdateCellNames(); // the selection, and the cells the selected ball cannot reach
    UpdateKeyCursor(); // the selection's mark
}

void TMainForm::Deselect() {
    SetSourceIndex(-1);
    CurrentButton = nullptr;
    Voice->Deselected();
}

// A drag that begins on a free cell is accepted nowhere.
void TMainForm::FieldButtonStartDrag(TBitBtn *Sender) {
    DragSource = CellOf(Sender);
    if (!IsOccupied(DragSource))
        DragSource = -1;
    FieldButtonClick(Sender);
}

void TMainForm::FieldButtonDragOver(TBitBtn *, TBitBtn *, bool &Accept) {
    Accept = DragSource >= 0;
}

void TMainForm::FieldButtonDragDrop(TBitBtn *Sender, TBitBtn *) {
    DragTarget = CellOf(Sender);
    if (DragSource != DragTarget && !MoveBall(DragSource, DragTarget))
        DragTarget = -1;
}

void TMainForm::FieldButtonEndDrag(TBitBtn *, TBitBtn *) {
    DragSource = -1;
    DragTarget = -1;
}
