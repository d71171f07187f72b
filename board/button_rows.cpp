// SPDX-FileCopyrightText: 2026 The Orbalon developers
//
// SPDX-License-Identifier: MIT

// The preview row and the track bar by keys. Each row is one stop of the Tab key, as the board
// is: the focus lands on the row's cursor, the arrows, Home and End carry it along the row's shown
// buttons, and Space or Enter clicks the button, whose action shows or hides the Best Ever table.
// A table opened by keys is read afresh and takes the focus, so a screen reader reads its rows;
// the keys put it away again and bring the focus back.

#include "app/main_form.h"
#include "platform/words.h"

#include <QKeyEvent>

#include <algorithm>
#include <cstddef>
#include <vector>

namespace {
// The shown buttons of the row that holds `button`, in order, and the row's cursor.
struct TButtonRow {
    std::vector<TBitBtn *> Shown;
    int32_t *Cursor = nullptr;
};

template<int32_t N> bool Holds(const TRangeArray<TCell, 1, N> &row, const TBitBtn *button) {
    for (const TCell &cell : row)
        if (cell.Button == button)
            return true;
    return false;
}

template<int32_t N> std::vector<TBitBtn *> Shown(const TRangeArray<TCell, 1, N> &row) {
    std::vector<TBitBtn *> shown;
    for (const TCell &cell : row)
        if (cell.Button && !cell.Button->isHidden())
            shown.push_back(cell.Button);
    return shown;
}

template<int32_t N> int32_t SlotOf(const TRangeArray<TCell, 1, N> &row, const TBitBtn *button) {
    for (int32_t i = 1; i <= N; ++i)
        if (row[i].Button == button)
            return i;
    return 1;
}
} // namespace

void TMainForm::RowButtonKeyDown(TBitBtn *Sender, QKeyEvent *Key) {
    // Keys held with Ctrl, Alt or Meta are the desktop's.
    if (Key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return;
    const std::vector<TBitBtn *> row
        = Holds(NextBalls, Sender) ? Shown(NextBalls) : Shown(TrackButtons);
    const auto at = std::find(row.begin(), row.end(), Sender);
    if (at == row.end())
        return;
    const std::ptrdiff_t pos = at - row.begin();
    const std::ptrdiff_t last = static_cast<std::ptrdiff_t>(row.size()) - 1;
    std::ptrdiff_t to = pos;
    switch (Key->key()) {
    case Qt::Key_Left:
    case Qt::Key_Up:
        to = std::max<std::ptrdiff_t>(pos - 1, 0);
        break;
    case Qt::Key_Right:
    case Qt::Key_Down:
        to = std::min(pos + 1, last);
        break;
    case Qt::Key_Home:
        to = 0;
        break;
    case Qt::Key_End:
        to = last;
        break;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Taken here, so the button's own Space never clicks a second time on the release.
        Key->accept();
        if (!Key->isAutoRepeat())
            ToggleResultsByKeys(Sender);
        return;
    default:
        return;
    }
    Key->accept();
    row[static_cast<size_t>(to)]->setFocus(Qt::OtherFocusReason);
}

void TMainForm::RowButtonEnter(TBitBtn *Sender, Qt::FocusReason) {
    if (Holds(NextBalls, Sender))
        PreviewCursor = SlotOf(NextBalls, Sender);
    else
        TrackCursor = SlotOf(TrackButtons, Sender);
    UpdateRowStops();
}

void TMainForm::UpdateRowStops() {
    const bool covered = PanelBestEver->isVisibleTo(this);
    // A preview shrunk below the cursor brings the cursor to its last ball.
    int32_t lastShown = 1;
    for (int32_t i = 1; i <= NextSlots; ++i)
        if (NextBalls[i].Button && !NextBalls[i].Button->isHidden())
            lastShown = i;
    PreviewCursor = std::min(PreviewCursor, lastShown);
    // Every button still takes the focus by a click.
    for (int32_t i = 1; i <= NextSlots; ++i)
        if (TBitBtn *ball = NextBalls[i].Button)
            ball->setFocusPolicy(i == PreviewCursor && !covered ? Qt::StrongFocus : Qt::ClickFocus);
    for (int32_t i = 1; i <= 10; ++i)
        if (TBitBtn *step = TrackButtons[i].Button)
            step->setFocusPolicy(i == TrackCursor && !covered ? Qt::StrongFocus : Qt::ClickFocus);
    BitBtnNewGame->setFocusPolicy(covered ? Qt::ClickFocus : Qt::StrongFocus);
}

// The click runs the button's action, as a mouse click does. The table that it opened is read
// from the file before the focus enters it, so that a reader hears the fresh rows; the focus
// entering the panel then reads it once more, which changes nothing.
void TMainForm::ToggleResultsByKeys(TBitBtn *Sender) {
    const QPointer<TBitBtn> opener(Sender);
    Sender->click();
    if (!PanelBestEver->isVisibleTo(this))
        return;
    TableOpener = opener.data();
    PanelBestEverEnter(BestEverList);
    BestEverList->setFocus(Qt::OtherFocusReason);
    // A row that becomes current in a list with the focus is read as the focused item: the
    // reader says the best result (or that there is none yet) as the table opens, not only after
    // the first arrow key.
    BestEverList->setCurrentRow(-1);
    BestEverList->setCurrentRow(0);
}

void TMainForm::BestEverListKeyDown(TListBox *Sender, QKeyEvent *Key) {
    if (Key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return;
    switch (Key->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
        break;
    default:
        return;
    }
    Key->accept();
    if (Key->isAutoRepeat() || !PanelBestEver->isVisibleTo(this))
        return;
    // The focus leaves the list before the table hides, so it goes where it came from rather
    // than to whatever follows the list; a table opened by the mouse gives it to the board.
    QWidget *back = TableOpener.data();
    if (!back || back->isHidden())
        back = Field[CellX(KeyCursor)][CellY(KeyCursor)].Button;
    if (back)
        back->setFocus(Qt::OtherFocusReason);
    TableOpener = nullptr;
    ActionShowResultsExecute(Sender);
}

void TMainForm::FillBestEverList() {
    QStringList rows;
    for (int row = 0; row < StringGridResults->RowCount(); ++row) {
        const QString score = StringGridResults->Cell(0, row);
        const QString name = StringGridResults->Cell(1, row);
        if (score.isEmpty() && name.isEmpty())
            continue;
        // The score as the table shows it; its number picks the plural form (a score that is
        // not a number, from a hand-edited file, takes the form of 0).
        const int points = score.toInt();
        // Filled by number in one pass: a language's form for one or two points may say the
        // number in words and leave out %1, and a name may hold a "%1" of its own.
        //: A row of the Best Ever table, for a screen reader; %1 is the score.
        rows << QString::fromStdString(
            Fill((name.isEmpty()
                      ? QCoreApplication::translate("Board", "%1 points", nullptr, points)
                      //: A row of the Best Ever table; %1 is the score, %2 the name.
                      : QCoreApplication::translate("Board", "%1 points: %2", nullptr, points))
                     .toStdString(),
                 {score.toStdString(), name.toStdString()}));
    }
    if (rows.isEmpty())
        rows << QCoreApplication::translate("Board", "no results yet");
    QStringList shown;
    for (int i = 0; i < BestEverList->count(); ++i)
        shown << BestEverList->item(i)->text();
    if (shown == rows)
        return;
    BestEverList->clear();
    BestEverList->addItems(rows);
    BestEverList->setCurrentRow(0);
}
