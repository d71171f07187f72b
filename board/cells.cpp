// SPDX-FileCopyrightText: 2026 The Orbalon developers
//
// SPDX-License-Identifier: MIT

// The board's cells: looking a cell up by its index, putting a ball on it, counting free cells.
// Every look-up goes through Field's range test, so an index outside 0..99 raises ERangeError.

#include "app/main_form.h"
#include "platform/dialogs.h"
#include "platform/retry.h"

TBitBtn *TMainForm::ButtonWithIndex(int32_t Index) {
    const int32_t Y = CellY(Index);
    const int32_t X = CellX(Index);
    TBitBtn *button = Field[X][Y].Button;
    if (!button)
        Dialogs().ShowMessage(
            QStringLiteral("ButtonWithIndex %1 => X %2 Y %3 = nil").arg(Index).arg(X).arg(Y));
    return button;
}

int32_t TMainForm::CellValue(int32_t Index) {
    return Field[CellX(Index)][CellY(Index)].Value;
}

bool TMainForm::IsOccupied(int32_t Index) {
    return CellValue(Index) > 0;
}

// Does not look whether the cell was free: the drop passes only free cells. The value is
// written only once the picture shows the ball; a picture that keeps failing raises
// EPictureError after the bounded retries and leaves the cell empty.
bool TMainForm::AssignButton(int32_t Index, int32_t Colour) {
    CurrentButton = ButtonWithIndex(Index);
    SetCellValue(Index, 0);
    if (TBitBtn *button = CurrentButton) {
        RetryPictureThenPassErrorOn(QStringLiteral("AssignButton"), [this, button, Colour] {
            button->ClearGlyph();
            button->SetGlyph(BallPictures()->GetBitmap(Colour));
        });
    }
    SetCellValue(Index, Colour);
    return true;
}

void TMainForm::SetCellValue(int32_t Index, int32_t Value) {
    Field[CellX(Index)][CellY(Index)].Value = Value;
    UpdateCellName(Index);
}

int32_t TMainForm::CountFreeCells() {
    int32_t free = 0;
    for (const TFieldColumn &column : Field)
        for (const TCell &cell : column)
            if (cell.Value < 1)
                ++free;
    return free;
}

// The look-up of every click. The hidden diagnostic labels show the ball's tag and position; a
// button whose tag names another cell is reported.
void TMainForm::ShowCellInfo(int32_t Index) {
    CurrentButton = ButtonWithIndex(Index);
    if (CellValue(Index) <= 0 || !CurrentButton)
        return;
    const int32_t T = CurrentButton->Tag();
    Label1->SetCaption(QString::number(T));
    Label2->SetCaption(QString::number(CellX(T)));
    Label3->SetCaption(QString::number(CellY(T)));
    if (Index != T)
        //: "Error: cell %1 holds the number %2" (a cell's button names another cell); the
        //: designed text is Serbian.
        Dialogs().ShowMessage(
            QCoreApplication::translate("Board", "Greska polje %1 ima broj %2").arg(Index).arg(T));
}

TValueGrid TMainForm::Values() const {
    TValueGrid grid{};
    for (int32_t X = 1; X <= 10; ++X)
        for (int32_t Y = 1; Y <= 10; ++Y)
            grid[static_cast<size_t>(CellIndex(X, Y))] = Field[X][Y].Value;
    return grid;
}
