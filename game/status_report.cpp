// SPDX-FileCopyrightText: 2026 The Orbalon developers
//
// SPDX-License-Identifier: MIT

// The window's status for screen readers: what the labels, the preview and the pause button show,
// and what the last move and the last drop did on the board, in one text that a reader's
// status-bar command reads out. Nothing of it is drawn.

#include "app/main_form.h"
#include "board/rules/cell_names.h"

void TMainForm::UpdateStatusReport() {
    if (!StatusReport)
        return;
    QStringList parts;
    //: The status a screen reader reads out: the four numbers the window shows.
    parts << QCoreApplication::translate("Game", "Score %1, best %2, multiplier x %3, bonus %4.")
                 .arg(Score)
                 .arg(BestScore)
                 .arg(Koef)
                 .arg(BonusTotal);
    QStringList next;
    for (int32_t i = 1; i <= NextSlots; ++i)
        if (const TCell &slot = NextBalls[i]; slot.Button && !slot.Button->isHidden())
            next << QString::fromStdString(BallColourName(slot.Value, PlayersWords));
    //: %1 lists the colours of the balls in the preview row.
    parts << QCoreApplication::translate("Game", "Next balls: %1.")
                 .arg(next.isEmpty() ? QCoreApplication::translate("Game", "none", "no next balls")
                                     //: Between two colours of the preview row.
                                     : next.join(QCoreApplication::translate("Game", ", ")));
    //: The board's count in the status: "42 balls, 58 free cells."
    parts << QCoreApplication::translate("Game", "%1.").arg(CountsText());
    if (GameOver)
        parts << QCoreApplication::translate("Game", "Game over.");
    else if (!Running)
        parts << QCoreApplication::translate("Game", "Paused.");
    else if (PanelBestEver->isVisibleTo(this))
        parts << QCoreApplication::translate("Game",
                                             "Drops held while the Best Ever table is open.");
    else
        parts << QCoreApplication::translate("Game", "Playing.");
    parts << (MarksShown ? QCoreApplication::translate("Game", "Shapes on the balls are shown.")
                         : QCoreApplication::translate("Game", "Shapes on the balls are hidden."));
    if (!LastMoveReport.isEmpty())
        //: %1 tells what the last move did.
        parts << QCoreApplication::translate("Game", "Last move: %1.").arg(LastMoveReport);
    if (!LastDropReport.isEmpty())
        //: %1 lists the balls of the last drop.
        parts << QCoreApplication::translate("Game", "Last drop: %1.")
                     .arg(LastDropReport.join(QCoreApplication::translate("Game", "; ")));
    StatusReport->SetText(parts.join(QLatin1Char(' ')));
}

void TMainForm::ReportLine(int32_t Count, int32_t Colour, bool Scoring) {
    const QString line = QString::fromStdString(LineText(Count, Colour, PlayersWords));
    QString &told = !Scoring && !LastDropReport.isEmpty() ? LastDropReport.last() : LastMoveReport;
    told += (told.isEmpty() ? QString() : QCoreApplication::translate("Game", "; ")) + line;
}

void TMainForm::UpdateBarNames(int32_t Free) {
    // The board has 100 cells: its percentage is its count of balls.
    //: The left bar: how full the board is.
    const QString full
        = QCoreApplication::translate("Game", "board %1 percent full").arg(100 - Free);
    if (ProgressBarFull->accessibleName() != full)
        ProgressBarFull->setAccessibleName(full);
    // A multiplier above 10 fills its bar.
    //: The right bar: the score multiplier.
    const QString multiplier = QCoreApplication::translate("Game", "multiplier %1").arg(Koef);
    if (ProgressBarVrednost->accessibleName() != multiplier)
        ProgressBarVrednost->setAccessibleName(multiplier);
}
