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
    parts << QStringLiteral("Score %1, best %2, multiplier x %3, bonus %4.")
                 .arg(Score)
                 .arg(BestScore)
                 .arg(Koef)
                 .arg(BonusTotal);
    QStringList next;
    for (int32_t i = 1; i <= NextSlots; ++i)
        if (const TCell &slot = NextBalls[i]; slot.Button && !slot.Button->isHidden())
            next << QString::fromStdString(BallColourName(slot.Value));
    parts << QStringLiteral("Next balls: %1.")
                 .arg(next.isEmpty() ? QStringLiteral("none") : next.join(QStringLiteral(", ")));
    //: The board's count in the status: "42 balls, 58 free cells."
    parts << tr("%1.").arg(CountsText());
    if (GameOver)
        parts << QStringLiteral("Game over.");
    else if (!Running)
        parts << QStringLiteral("Paused.");
    else if (PanelBestEver->isVisibleTo(this))
        parts << QStringLiteral("Drops held while the Best Ever table is open.");
    else
        parts << QStringLiteral("Playing.");
    parts << (MarksShown ? tr("Shapes on the balls are shown.")
                         : tr("Shapes on the balls are hidden."));
    if (!LastMoveReport.isEmpty())
        parts << QStringLiteral("Last move: %1.").arg(LastMoveReport);
    if (!LastDropReport.isEmpty())
        parts << QStringLiteral("Last drop: %1.").arg(LastDropReport.join(QStringLiteral("; ")));
    StatusReport->SetText(parts.join(QLatin1Char(' ')));
}

void TMainForm::ReportLine(int32_t Count, int32_t Colour, bool Scoring) {
    const QString line = QString::fromStdString(LineText(Count, Colour));
    QString &told = !Scoring && !LastDropReport.isEmpty() ? LastDropReport.last() : LastMoveReport;
    told += (told.isEmpty() ? QString() : QStringLiteral("; ")) + line;
}

void TMainForm::UpdateBarNames(int32_t Free) {
    // The board has 100 cells: its percentage is its count of balls.
    //: The left bar: how full the board is.
    const QString full = tr("board %1 percent full").arg(100 - Free);
    if (ProgressBarFull->accessibleName() != full)
        ProgressBarFull->setAccessibleName(full);
    // A multiplier above 10 fills its bar.
    //: The right bar: the score multiplier.
    const QString multiplier = tr("multiplier %1").arg(Koef);
    if (ProgressBarVrednost->accessibleName() != multiplier)
        ProgressBarVrednost->setAccessibleName(multiplier);
}
