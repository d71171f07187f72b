// Playing with the keyboard. The board is one stop of the Tab key: the focus lands on the cell of
// the keyboard cursor, the arrow keys carry the focus from cell to cell, and Space or Enter acts
// on the cell exactly as a left click does, through the same press-and-release of the automatic
// drag. A screen reader follows the focus and reads each cell's name.

#include "app/main_form.h"

#include <QKeyEvent>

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
    Pause,
    NewGame,
    Deselect
};

TBoardKey BoardKeyOf(const QKeyEvent *event) {
    // Keys held with Ctrl, Alt or Meta are the desktop's, not the board's.
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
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
    case Qt::Key_P:
    case Qt::Key_Pause:
        return TBoardKey::Pause;
    case Qt::Key_F2:
        return TBoardKey::NewGame;
    case Qt::Key_Escape:
        return TBoardKey::Deselect;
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
    // A held key repeats the moves of the cursor, never a click, a pause or the prompt.
    if (Key->isAutoRepeat()
        && (key == TBoardKey::Click || key == TBoardKey::Pause || key == TBoardKey::NewGame))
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
    case TBoardKey::Pause:
        BitBtnPause->click();
        break;
    case TBoardKey::NewGame:
        // Not a mouse gesture: the drag indices that a right-button release writes stay as
        // they are.
        AskNewGame();
        break;
    case TBoardKey::Deselect:
        if (SourceIndex >= 0)
            Deselect();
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
    for (int32_t Y = 1; Y <= 10; ++Y)
        for (int32_t X = 1; X <= 10; ++X) {
            TBitBtn *cell = Field[X][Y].Button;
            if (!cell)
                continue;
            const bool cursor = CellIndex(X, Y) == KeyCursor;
            // One tab stop for the whole board; every cell still takes the focus by a click.
            cell->setFocusPolicy(cursor && !covered ? Qt::StrongFocus : Qt::ClickFocus);
            cell->SetFramed(cursor && KeyCursorShown && !covered && cell->hasFocus());
        }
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
    return QWidget::eventFilter(watched, event);
}
