// SPDX-FileCopyrightText: 2026 The Orbalon developers
//
// SPDX-License-Identifier: MIT

// Playing with the keyboard. The board is one stop of the Tab key: the focus lands on the cell of
// the keyboard cursor, the arrow keys carry the focus from cell to cell, and Space or Enter acts
// on the cell exactly as a left click does, through the same press-and-release of the automatic
// drag. A screen reader follows the focus and reads each cell's name; R reads the cursor's row,
// C its column, B how many balls and free cells there are. F2 belongs to the whole window, as the
// restart prompt of the right button does, and so do P and Pause, as the pause button does: they
// work wherever the focus is, also where the window put it when it showed (the pause button),
// before any Tab.

#include "app/main_form.h"
#include "platform/application.h"

#include <QKeyEvent>

#include <array>

namespace {
enum class TBoardKey {
    None,
    Left,
    Right,
    Up,
    Down,
    RowStart,
    RowEnd,
    Click,
    Deselect,
    // Reading the board by ear: the cursor's row, its column, the count of balls and free cells.
    ReadRow,
    ReadColumn,
    ReadCounts,
};

// Keys held with Ctrl, Alt or Meta are the desktop's, not the game's.
bool DesktopKey(const QKeyEvent *event) {
    return event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
}

TBoardKey BoardKeyOf(const QKeyEvent *event) {
    if (DesktopKey(event))
        return TBoardKey::None;
    switch (event->key()) {
    case Qt::Key_Left:
        return TBoardKey::Left;
    case Qt::Key_Right:
        return TBoardKey::Right;
    case Qt::Key_Up:
        return TBoardKey::Up;
    case Qt::Key_Down:
        return TBoardKey::Down;
    case Qt::Key_Home:
        return TBoardKey::RowStart;
    case Qt::Key_End:
        return TBoardKey::RowEnd;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return TBoardKey::Click;
    case Qt::Key_Escape:
        return TBoardKey::Deselect;
    case Qt::Key_R:
        return TBoardKey::ReadRow;
    case Qt::Key_C:
        return TBoardKey::ReadColumn;
    case Qt::Key_B:
        return TBoardKey::ReadCounts;
    default:
        return TBoardKey::None;
    }
}
} // namespace

void TMainForm::FieldButtonKeyDown(TBitBtn *Sender, QKeyEvent *Key) {
    const TBoardKey key = BoardKeyOf(Key);
    if (key == TBoardKey::None)
        return;
    // Taken even when it does nothing: Space must never reach the button's own click.
    Key->accept();
    // Under a panel, and while the mouse drags a ball, the board is not the keyboard's.
    if (BoardCovered() || Sender->IsDragging())
        return;
    // A held key repeats the moves of the cursor, never a click, a pause or a reading.
    const bool once = key != TBoardKey::Left && key != TBoardKey::Right && key != TBoardKey::Up
                      && key != TBoardKey::Down && key != TBoardKey::RowStart
                      && key != TBoardKey::RowEnd;
    if (Key->isAutoRepeat() && once)
        return;
    KeyCursorShown = true;
    const int32_t i = Sender->Tag();
    switch (key) {
    case TBoardKey::Left:
        MoveKeyCursor(StepFrom(i, -1, 0));
        break;
    case TBoardKey::Right:
        MoveKeyCursor(StepFrom(i, 1, 0));
        break;
    case TBoardKey::Up:
        MoveKeyCursor(StepFrom(i, 0, -1));
        break;
    case TBoardKey::Down:
        MoveKeyCursor(StepFrom(i, 0, 1));
        break;
    case TBoardKey::RowStart:
        MoveKeyCursor(CellIndex(1, CellY(i)));
        break;
    case TBoardKey::RowEnd:
        MoveKeyCursor(CellIndex(10, CellY(i)));
        break;
    case TBoardKey::Click:
        // The frame shows before the click, whose dialogs may keep it waiting. The click may
        // move a ball, drop balls, end the game and open dialogs; the cell may be gone after.
        UpdateKeyCursor();
        Sender->DragClick();
        break;
    case TBoardKey::Deselect:
        if (SourceIndex >= 0)
            Deselect();
        break;
    case TBoardKey::ReadRow:
    case TBoardKey::ReadColumn: {
        const bool row = key == TBoardKey::ReadRow;
        std::array<int32_t, 10> values{};
        for (int32_t k = 1; k <= 10; ++k)
            values[static_cast<size_t>(k - 1)]
                = row ? Field[k][CellY(i)].Value : Field[CellX(i)][k].Value;
        Voice->LineOfCells(row, row ? CellY(i) : CellX(i), values);
        break;
    }
    case TBoardKey::ReadCounts:
        Voice->Counts(CountFreeCells());
        break;
    case TBoardKey::None:
        break;
    }
    UpdateKeyCursor();
}

void TMainForm::FieldButtonEnter(TBitBtn *Sender, Qt::FocusReason Reason) {
    KeyCursor = Sender->Tag();
    // A click brings the cursor without its frame; Tab and Shift+Tab bring both. The focus
    // coming back with the window keeps the frame as it was.
    if (Reason == Qt::MouseFocusReason)
        KeyCursorShown = false;
    else if (Reason == Qt::TabFocusReason || Reason == Qt::BacktabFocusReason)
        KeyCursorShown = true;
    UpdateKeyCursor();
}

void TMainForm::FieldButtonExit(TBitBtn *) {
    UpdateKeyCursor();
}

void TMainForm::MoveKeyCursor(int32_t Index) {
    if (Index < 0)
        return; // the edge of the board stops the cursor
    KeyCursor = Index;
    UpdateKeyCursor();
    if (TBitBtn *cell = Field[CellX(Index)][CellY(Index)].Button)
        cell->setFocus(Qt::OtherFocusReason);
}

void TMainForm::UpdateKeyCursor() {
    const bool covered = BoardCovered();
    const TBitBtn *cursorCell = Field[CellX(KeyCursor)][CellY(KeyCursor)].Button;
    // The keys are in use: their frame shows, and with it the selection's mark, which mouse play
    // never shows.
    const bool keysInUse = KeyCursorShown && !covered && cursorCell && cursorCell->hasFocus();
    for (int32_t Y = 1; Y <= 10; ++Y)
        for (int32_t X = 1; X <= 10; ++X) {
            TBitBtn *cell = Field[X][Y].Button;
            if (!cell)
                continue;
            const bool cursor = CellIndex(X, Y) == KeyCursor;
            // One tab stop for the whole board; every cell still takes the focus by a click.
            cell->setFocusPolicy(cursor && !covered ? Qt::StrongFocus : Qt::ClickFocus);
            cell->SetFramed(cursor && keysInUse);
            cell->SetMarked(keysInUse && CellIndex(X, Y) == SourceIndex);
        }
}

void TMainForm::FocusBoardFromPanels() {
    QWidget *focus = focusWidget();
    if (focus && (PanelGameOver->isAncestorOf(focus) || PanelBestEver->isAncestorOf(focus)))
        MoveKeyCursor(KeyCursor);
}

void TMainForm::keyPressEvent(QKeyEvent *event) {
    const bool pause = event->key() == Qt::Key_P || event->key() == Qt::Key_Pause;
    if ((event->key() != Qt::Key_F2 && !pause) || DesktopKey(event)) {
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
    // Under a panel the board's play waits, as on the board itself; a held P pauses once.
    if (pause) {
        if (BoardCovered() || event->isAutoRepeat() || MouseDragsABall())
            return;
        KeyCursorShown = true;
        BitBtnPause->click();
        UpdateKeyCursor();
        return;
    }
    // The table covers the whole board, where a right button could be released; a held F2 asks
    // once; and while the mouse drags a ball the keys wait.
    if (PanelBestEver->isVisibleTo(this) || event->isAutoRepeat() || MouseDragsABall())
        return;
    KeyCursorShown = true;
    // Not a mouse gesture: the drag indices that a right-button release writes stay as they are.
    RunHandler([this] { AskNewGame(); });
    UpdateKeyCursor();
}

bool TMainForm::MouseDragsABall() const {
    for (const TFieldColumn &column : Field)
        for (const TCell &cell : column)
            if (cell.Button && cell.Button->IsDragging())
                return true;
    return false;
}

bool TMainForm::BoardCovered() const {
    return PanelBestEver->isVisibleTo(this) || PanelGameOver->isVisibleTo(this);
}

bool TMainForm::eventFilter(QObject *watched, QEvent *event) {
    if ((watched == PanelBestEver || watched == PanelGameOver)
        && (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent)) {
        UpdateKeyCursor();
        UpdateRowStops();
    }
    // A press of the mouse on a cell or on the game-over panel's button leaves the keys (seen
    // here before the press does anything, even on the cell that has the focus already); a key
    // on that button takes them up again, so the new game it starts shows the cursor or not.
    if (event->type() == QEvent::MouseButtonPress) {
        KeyCursorShown = false;
        UpdateKeyCursor();
    } else if (event->type() == QEvent::KeyPress && watched == BitBtnNewGame) {
        KeyCursorShown = true;
    }
    return QWidget::eventFilter(watched, event);
}
