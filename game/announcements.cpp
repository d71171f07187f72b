// SPDX-FileCopyrightText: 2026 The Orbalon developers
//
// SPDX-License-Identifier: MIT

// What a screen reader hears the moment it happens, wherever the focus is: the balls a drop
// brought and where, a move or why none happened, the lines cleared and their points, pause and
// play, a new multiplier, the end of the game. Also the board read by keys: a row, a column, the
// count of balls and free cells. Everything goes out through the status bar's announcements
// (platform/accessibility.h), which move no focus and open no window.

#include "app/main_form.h"
#include "board/rules/cell_names.h"
#include "results/results_file.h"
#include "results/rules/result_line.h"

#include <QTimer>

#include <exception>

namespace {
QString Colour(int32_t Value) {
    return QString::fromStdString(BallColourName(Value, PlayersWords));
}

QString Place(int32_t Index) {
    return QString::fromStdString(PlaceName(Index, PlayersWords));
}

// The rows the Best Ever table shows.
constexpr int32_t TableRows = 15;
} // namespace

// An empty sentence adds nothing: it only makes sure that a drop under way is told.
void TMainForm::Tell(const QString &Sentence) {
    if (!Sentence.isEmpty())
        Told << Sentence;
    if (TellScheduled)
        return;
    TellScheduled = true;
    // After the event that told it: a move's drop, lines and multiplier come out as one.
    QTimer::singleShot(0, this, [this] { TellNow(); });
}

void TMainForm::FinishDropTold() {
    if (DropCellsTold.isEmpty())
        return;
    const auto dropped = static_cast<int>(DropCellsTold.size());
    //: The balls one drop brought: their count, then each ball's colour and cell.
    Told << QCoreApplication::translate("Game", "%n new ball(s): %1", nullptr, dropped)
                .arg(DropCellsTold.join(QStringLiteral(", ")));
    if (!DropLinesTold.isEmpty())
        //: Lines of balls that a drop completed, cleared without points: "5 red".
        Told << QCoreApplication::translate("Game", "%1 cleared")
                    .arg(DropLinesTold.join(QStringLiteral(", ")));
    DropCellsTold.clear();
    DropLinesTold.clear();
}

void TMainForm::TellNow() {
    TellScheduled = false;
    FinishDropTold();
    if (Koef != ToldKoef && !GameOver && !Told.isEmpty()) {
        ToldKoef = Koef;
        Told << QCoreApplication::translate("Game", "multiplier %1").arg(Koef);
    }
    UpdateCellNames();
    if (StatusReport && !Told.isEmpty())
        StatusReport->Announce(Told.join(QStringLiteral(". ")));
    Told.clear();
}

void TMainForm::TellMove(int32_t Value, int32_t Target) {
    //: A ball moved: its colour, then the cell it went to.
    Tell(QCoreApplication::translate("Game", "%1 to %2").arg(Colour(Value), Place(Target)));
}

void TMainForm::TellNoMove(int32_t Source, int32_t Target) {
    if (CellValue(Source) < 1)
        //: The selected cell holds no ball (the selection stays where a moved ball was).
        Tell(QCoreApplication::translate("Game", "no ball selected"));
    else
        //: A move refused: balls wall the cell off from the selected ball.
        Tell(QCoreApplication::translate("Game", "no path to %1").arg(Place(Target)));
}

void TMainForm::TellLines(const QStringList &Lines, bool Scoring, int32_t Points) {
    if (Lines.isEmpty())
        return;
    if (!Scoring) {
        DropLinesTold << Lines;
        return;
    }
    //: Lines a move cleared ("5 orange, 5 orange") and the points the move brought.
    Tell(QCoreApplication::translate("Game", "%1 cleared, %n point(s)", nullptr, Points)
             .arg(Lines.join(QStringLiteral(", "))));
}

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
    return better < TableRows ? better + 1 : 0;
}

void TMainForm::TellGameOver() {
    const int32_t place = PlaceInTable();
    const QString over
        = place > 0 ? QCoreApplication::translate(
                          "Game", "Game over: score %1, place %2 in the Best Ever table")
                          .arg(Score)
                          .arg(place)
                    : QCoreApplication::translate("Game", "Game over: score %1").arg(Score);
    FinishDropTold(); // the drop that filled the board came first
    Tell(over);
    // Before the name dialog, whose window a reader reads next. A reader stops speaking for a
    // new window or focus, so the panel that takes the focus after it says it all again.
    TellNow();
    PanelGameOver->setAccessibleName(over);
}

void TMainForm::TellLineOfCells(int32_t Index, bool Row) {
    QStringList cells;
    int32_t empty = 0;
    const auto endRun = [&] {
        if (empty == 1)
            //: One free cell in a row or column read out.
            cells << QCoreApplication::translate("Game", "empty");
        else if (empty > 1)
            //: A run of free cells in a row or column read out.
            cells << QCoreApplication::translate("Game", "%n empty", nullptr, empty);
        empty = 0;
    };
    for (int32_t k = 1; k <= 10; ++k) {
        const int32_t value = Row ? Field[k][CellY(Index)].Value : Field[CellX(Index)][k].Value;
        if (value < 1) {
            ++empty;
            continue;
        }
        endRun();
        cells << Colour(value);
    }
    endRun();
    const QString line = cells.join(QStringLiteral(", "));
    if (Row)
        Tell(QCoreApplication::translate("Game", "row %1: %2").arg(CellY(Index)).arg(line));
    else
        Tell(QCoreApplication::translate("Game", "column %1: %2").arg(CellX(Index)).arg(line));
}

QString TMainForm::CountsText() {
    const int32_t free = CountFreeCells();
    const int32_t balls = 100 - free;
    //: How full the board is: "42 balls, 58 free cells".
    return QCoreApplication::translate("Game", "%1, %2")
        .arg(QCoreApplication::translate("Game", "%n ball(s)", nullptr, balls),
             QCoreApplication::translate("Game", "%n free cell(s)", nullptr, free));
}

void TMainForm::TellCounts() {
    Tell(CountsText());
}

void TMainForm::UpdateCellNames() {
    const TValueGrid reached = ReachedFromSelection();
    for (int32_t i = 0; i < 100; ++i)
        UpdateCellName(i, reached);
}
