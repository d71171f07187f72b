// SPDX-FileCopyrightText: 2026 The Orbalon developers
//
// SPDX-License-Identifier: MIT

// The end of a game, closing the window, the right-button restart prompt, and the game-over
// panel's signature and the bonus label's diagnostic.

#include "app/main_form.h"
#include "platform/application.h"
#include "platform/dialogs.h"
#include "platform/system.h"
#include "results/results_file.h"
#include "results/rules/result_line.h"
#include "results/rules/results_order.h"

#include <exception>

int32_t TMainForm::PlaceInTable() {
    // Behind every better result in the file. A file that cannot be read is reported when the
    // result is offered; here the place is left out.
    if (Score <= LowestBest)
        return 0;
    int32_t better = 0;
    try {
        if (ResultsFileExists())
            for (const std::string &line : ReadResultsFile().Lines)
                if (const auto score = ResultScore(line); score && *score > Score)
                    ++better;
    } catch (const std::exception &) {
        return 0;
    }
    return better < BestEverRows ? better + 1 : 0;
}

// May run more than once for one game (a full board, then closing the window; a display change):
// each run repeats every step, and recording the result finds an already recorded line. A run
// that comes while recording is still open (from a tick during its dialogs) records nothing.
void TMainForm::EndGame() {
    const bool ending = !GameOver; // the first end of this game is told
    // Set before the name dialog opens: the timers keep ticking while it is open, and a drop tick
    // must find the game blocked.
    TimerBlocked = true;
    GameOver = true;
    Timer1->SetEnabled(false);

    // Every preview slot goes, not only the NewBallCount the last status update counted: a
    // preview drawn while paused shows more balls than the one that filled the board.
    for (int k = 1; k <= NextSlots; ++k)
        NextBalls[k].Button->hide();
    UpdateStatusReport();
    if (ending) // said before the name dialog opens
        PanelGameOver->setAccessibleName(Voice->Ended(Score, PlaceInTable()));

    // A results file that cannot be read or written is reported as any error is, but the player
    // still gets the game-over panel and the raised best score.
    try {
        SaveResult();
    } catch (const std::exception &error) {
        TApplication::HandleException(error);
    }

    if (Score > BestScore)
        BestScore = Score;
    UpdateStatusReport(); // with the best that the game may just have raised

    PanelGameOver->show();
    PanelGameOver->raise();
    BitBtnNewGame->setFocus();
}

void TMainForm::FormCloseQuery(QObject *, bool &CanClose) {
    EndGame();
    CanClose = true;
}

void TMainForm::FieldButtonOrgMouseUp(TBitBtn *Sender, Qt::MouseButton Button) {
    if (Button == Qt::RightButton)
        AskNewGame();
    DragTarget = Sender->Tag();
    DragSource = DragTarget;
}

void TMainForm::AskNewGame() {
    // The drop timer keeps running while the prompt is open: balls may drop meanwhile.
    const bool yes = Dialogs().ConfirmYesNo(QCoreApplication::translate("Game", "Start New Game?"));
    RestoreHiddenCells();
    if (yes) {
        // The score so far may be recorded even though the game has not ended.
        SaveResult();
        ActionNewGameExecute(this);
    } else {
        // Closing ends the game (with its own offer to record the score), and the application
        // ends with its last window.
        close();
    }
}

void TMainForm::Image1Click(QObject *) {
    OpenMailTo(QStringLiteral(ORB_AUTHOR_MAIL));
}

// A diagnostic: puts the client area back to 12 x 14 cells and shows the window's sizes in the
// title bar, where they stay.
void TMainForm::LabelAvarageClick(QObject *) {
    SetClientSize(CheckedMul(12, ButWidth), CheckedMul(14, ButWidth));
    const QRect frame = frameGeometry();
    setWindowTitle(QString::number(frame.width()) + QStringLiteral(" x ")
                   + QString::number(frame.height()) + QStringLiteral(" Client ")
                   + QString::number(width()) + QStringLiteral(" x ") + QString::number(height())
                   + QStringLiteral(" ButWidth ") + QString::number(ButWidth));
}
