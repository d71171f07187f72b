// Placeholder definitions for routines still being written; each moves to its own room.
#include "app/main_form.h"

#include <stdexcept>

// Throws with the name of the enclosing function as the message, because __func__ takes its value
// where the macro is used: "CellValue", for example, without the class. The throw ends the
// function, so bodies with a return type need no return statement.
#define ORB_PENDING throw std::logic_error(__func__)

// Index 57 gives column 57 % 10 + 1 = 8. The range is not checked: -1 gives column 0, since the
// remainder keeps the sign.
int32_t CellX(int32_t Index) {
    return Index % 10 + 1;
}
// Index 57 gives row 57 / 10 + 1 = 6; index 100 gives row 11, which CellIndex refuses.
int32_t CellY(int32_t Index) {
    return Index / 10 + 1;
}
int32_t CellIndex(int32_t X, int32_t Y) {
    // Both coordinates are tested before the formula, which would otherwise wrap into another row:
    // X = 11, Y = 1 would give 10, the cell at column 1, row 2.
    if (X < 1 || X > 10 || Y < 1 || Y > 10)
        return -1;
    // The inverse of CellX and CellY: column 8, row 6 gives 5 * 10 + 7 = 57.
    return (Y - 1) * 10 + (X - 1);
}
TBitBtn *TMainForm::ButtonWithIndex(int32_t) {
    ORB_PENDING;
}
int32_t TMainForm::CellValue(int32_t) {
    ORB_PENDING;
}
bool TMainForm::IsOccupied(int32_t) {
    ORB_PENDING;
}
bool TMainForm::AssignButton(int32_t, int32_t) {
    ORB_PENDING;
}
int32_t TMainForm::CountFreeCells() {
    ORB_PENDING;
}
void TMainForm::ShowCellInfo(int32_t) {
    ORB_PENDING;
}
TValueGrid TMainForm::Values() const {
    ORB_PENDING;
}
bool TMainForm::CanReach(int32_t, int32_t) {
    ORB_PENDING;
}
void TMainForm::FloodFill(int32_t, int32_t) {
    ORB_PENDING;
}
bool TMainForm::MoveBall(int32_t, int32_t) {
    ORB_PENDING;
}
bool TMainForm::CheckLines(int32_t, bool) {
    ORB_PENDING;
}
TLineResult TMainForm::VerticalLine(int32_t) {
    ORB_PENDING;
}
TLineResult TMainForm::HorizontalLine(int32_t) {
    ORB_PENDING;
}
TLineResult TMainForm::DiagonalLineDown(int32_t) {
    ORB_PENDING;
}
TLineResult TMainForm::DiagonalLineUp(int32_t) {
    ORB_PENDING;
}
void TMainForm::ClearButton(int32_t, int32_t) {
    ORB_PENDING;
}
// Empty instead of throwing, as is DropBalls: a call returns normally and the caller carries on
// with nothing changed.
void TMainForm::ShowNextBalls() {}
void TMainForm::DropBalls() {}
void TMainForm::FieldButtonClick(QObject *) {
    ORB_PENDING;
}
void TMainForm::FieldButtonStartDrag(TBitBtn *) {
    ORB_PENDING;
}
void TMainForm::FieldButtonDragOver(TBitBtn *, TBitBtn *, bool &) {
    ORB_PENDING;
}
void TMainForm::FieldButtonDragDrop(TBitBtn *, TBitBtn *) {
    ORB_PENDING;
}
void TMainForm::FieldButtonEndDrag(TBitBtn *, TBitBtn *) {
    ORB_PENDING;
}
void TMainForm::FieldButtonOrgMouseDown(TBitBtn *, Qt::MouseButton) {
    ORB_PENDING;
}
int32_t TMainForm::CountRun(int32_t, int32_t, int32_t, int32_t) {
    ORB_PENDING;
}
void TMainForm::HideRun(int32_t, int32_t, int32_t, int32_t) {
    ORB_PENDING;
}
// Returns without effect, whereas HideRun throws.
void TMainForm::RestoreHiddenCells() {}
