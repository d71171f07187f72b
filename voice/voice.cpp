// SPDX-FileCopyrightText: 2026 The Orbalon developers
//
// SPDX-License-Identifier: MIT

// Every sentence the game says for a screen reader, and the status a reader's status command
// reads. The announcements go out through the status bar (platform/accessibility.h), which moves
// no focus and opens no window.

#include "voice/voice.h"

#include "board/rules/board_rules.h"
#include "board/rules/cell_names.h"

#include <QCoreApplication>
#include <QTimer>

namespace {
QString Colour(int32_t Value) {
    return QString::fromStdString(BallColourName(Value, PlayersWords));
}

QString Place(int32_t Index) {
    return QString::fromStdString(PlaceName(Index, PlayersWords));
}

// Lists and sentences are joined with the language's own punctuation, which the translators give:
// the locale's list pattern (QLocale::createSeparatedList) would put "and" before a list's last
// item, which a list read cell by cell does not have, and the locale may not be the language the
// game speaks (LANGUAGE=de under LANG=en_US).
QString ListOf(const QStringList &Items) {
    //: Between two items of a list said aloud: the colours of the preview row, the balls of a
    //: drop, the lines cleared, the cells of a row or column read out.
    return Items.join(QCoreApplication::translate("Game", ", "));
}

QString Sentences(const QStringList &Told) {
    //: Between two sentences of one announcement ("wine-red to row 3, column 5. 5 wine-red
    //: cleared, 10 points") or of the status: the language's full stop and what follows it.
    return Told.join(QCoreApplication::translate("Game", ". ", "between two sentences"));
}
} // namespace

TVoice::TVoice(TAccessibleStatus &Status, TVoiceSource &Source)
    : Status(Status)
    , Source(Source) {}

// An empty sentence adds nothing: it only makes sure that a drop under way is told.
void TVoice::Tell(const QString &Sentence) {
    if (!Sentence.isEmpty())
        Told << Sentence;
    if (TellScheduled)
        return;
    TellScheduled = true;
    // After the event that told it: a move's drop, lines and multiplier come out as one.
    QTimer::singleShot(0, this, [this] { TellNow(); });
}

void TVoice::FinishDropTold() {
    if (DropCellsTold.isEmpty())
        return;
    const auto dropped = static_cast<int>(DropCellsTold.size());
    //: The balls one drop brought: their count, then each ball's colour and cell.
    Told << QCoreApplication::translate("Game", "%n new ball(s): %1", nullptr, dropped)
                .arg(ListOf(DropCellsTold));
    if (!DropLinesTold.isEmpty())
        //: Lines of balls that a drop completed, cleared without points: "5 red, 5 olive"
        //: (each line a text of its own, "%n red" and the like).
        Told << QCoreApplication::translate("Game", "%1 cleared").arg(ListOf(DropLinesTold));
    DropCellsTold.clear();
    DropLinesTold.clear();
}

void TVoice::TellNow() {
    TellScheduled = false;
    FinishDropTold();
    if (!Told.isEmpty()) {
        const TStatusFacts facts = Source.StatusFacts();
        if (facts.Koef != ToldKoef && facts.Play != TStatusFacts::TPlay::Over) {
            ToldKoef = facts.Koef;
            Told << QCoreApplication::translate("Game", "multiplier %1").arg(facts.Koef);
        }
    }
    Source.BeforeAnnouncement();
    if (!Told.isEmpty())
        Status.Announce(Sentences(Told));
    Told.clear();
}

void TVoice::NewGameBegins() {
    //: The last move, for a screen reader, before the first move of a game.
    LastMoveReport = QCoreApplication::translate("App", "new game");
    LastDropReport.clear();
}

void TVoice::NewGameReady(int32_t Koef, int32_t Balls) {
    DropCellsTold.clear();
    DropLinesTold.clear();
    Told.clear();
    ToldKoef = Koef;
    //: A new game has begun with this many balls on the board.
    Tell(QCoreApplication::translate("App", "new game, %n ball(s) on the board", nullptr, Balls));
}

void TVoice::Selected(int32_t Value) {
    //: A ball selected; %1 is the ball ("red ball"): "selected" agrees with the ball.
    Tell(Value > 0 ? QCoreApplication::translate("Board", "%1 selected")
                         .arg(QString::fromStdString(BallName(Value, PlayersWords)))
                   //: A free cell selected: the next free cell clicked moves nothing.
                   : QCoreApplication::translate("Board", "empty cell selected"));
}

void TVoice::Deselected() {
    //: The selection taken back.
    Tell(QCoreApplication::translate("Board", "deselected"));
}

void TVoice::Moved(int32_t Value, int32_t From, int32_t To) {
    LastMoveReport = QString::fromStdString(MoveText(Value, From, To, PlayersWords));
    if (Value < 1) {
        NoMove(Value, To);
        return;
    }
    //: A ball moved: its colour, then the cell it went to.
    Tell(QCoreApplication::translate("Game", "%1 to %2").arg(Colour(Value), Place(To)));
}

void TVoice::NoMove(int32_t SourceValue, int32_t Target) {
    if (SourceValue < 1)
        //: The selected cell holds no ball (the selection stays where a moved ball was).
        Tell(QCoreApplication::translate("Game", "no ball selected"));
    else
        //: A move refused: balls wall the cell off from the selected ball.
        Tell(QCoreApplication::translate("Game", "no path to %1").arg(Place(Target)));
}

void TVoice::Dropped(int32_t Value, int32_t Index, bool First) {
    if (First) {
        LastDropReport.clear();
        FinishDropTold(); // an earlier drop of the same event is told on its own
    }
    LastDropReport << QString::fromStdString(DropText(Value, Index, PlayersWords));
    //: One ball of a drop: its colour and its cell ("red row 2 column 5").
    DropCellsTold << QCoreApplication::translate("Board", "%1 row %2 column %3")
                         .arg(Colour(Value))
                         .arg(CellY(Index))
                         .arg(CellX(Index));
    if (DropCellsTold.size() == 1)
        Tell(QString()); // the drop is told once the event is over
}

void TVoice::Cleared(const std::vector<TClearedLine> &Lines, bool Scoring, int32_t Points) {
    QStringList cleared;
    for (const TClearedLine &line : Lines) {
        // The status tells a drop's lines with the drop's last ball, a move's with the move.
        const QString text
            = QString::fromStdString(LineText(line.Count, line.Colour, PlayersWords));
        QString &told
            = !Scoring && !LastDropReport.isEmpty() ? LastDropReport.last() : LastMoveReport;
        //: Between two things the status tells of the last move, or of one ball of the last
        //: drop, and between the balls of the last drop.
        told += (told.isEmpty() ? QString() : QCoreApplication::translate("Game", "; ")) + text;
        cleared << QString::fromStdString(LineCountName(line.Count, line.Colour, PlayersWords));
    }
    if (cleared.isEmpty())
        return;
    if (!Scoring) {
        DropLinesTold << cleared;
        return;
    }
    //: Lines a move cleared ("5 orange, 5 orange", each line a text of its own, "%n orange"
    //: and the like) and the points the move brought.
    Tell(QCoreApplication::translate("Game", "%1 cleared, %n point(s)", nullptr, Points)
             .arg(ListOf(cleared)));
}

void TVoice::BoardCleared() {
    //: A move cleared the last balls: a bonus, and new balls drop at once.
    Tell(QCoreApplication::translate("Game", "board cleared, 500 bonus points"));
}

void TVoice::Paused() {
    //: Play stopped by the pause button (or P).
    Tell(QCoreApplication::translate("Game", "paused"));
}

void TVoice::Playing() {
    //: Play runs again (after a pause).
    Tell(QCoreApplication::translate("Game", "playing"));
}

QString TVoice::Ended(int32_t Score, int32_t Place) {
    const QString over
        = Place > 0 ? QCoreApplication::translate(
                          "Game", "Game over: score %1, place %2 in the Best Ever table")
                          .arg(Score)
                          .arg(Place)
                    : QCoreApplication::translate("Game", "Game over: score %1").arg(Score);
    FinishDropTold(); // the drop that filled the board came first
    Tell(over);
    // Before the name dialog, whose window a reader reads next. A reader stops speaking for a
    // new window or focus, so the panel that takes the focus after it says it all again.
    TellNow();
    return over;
}

void TVoice::LineOfCells(bool Row, int32_t Number, const std::array<int32_t, 10> &Values) {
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
    for (const int32_t value : Values) {
        if (value < 1) {
            ++empty;
            continue;
        }
        endRun();
        cells << Colour(value);
    }
    endRun();
    const QString line = ListOf(cells);
    if (Row)
        Tell(QCoreApplication::translate("Game", "row %1: %2").arg(Number).arg(line));
    else
        Tell(QCoreApplication::translate("Game", "column %1: %2").arg(Number).arg(line));
}

QString TVoice::CountsText(int32_t Free) {
    const int32_t balls = 100 - Free;
    //: How full the board is: "42 balls, 58 free cells".
    return QCoreApplication::translate("Game", "%1, %2")
        .arg(QCoreApplication::translate("Game", "%n ball(s)", nullptr, balls),
             QCoreApplication::translate("Game", "%n free cell(s)", nullptr, Free));
}

void TVoice::Counts(int32_t Free) {
    Tell(CountsText(Free));
}

void TVoice::UpdateStatusReport() {
    const TStatusFacts facts = Source.StatusFacts();
    // Sentences without their full stops: they are joined as an announcement's are, and the last
    // one takes the language's full stop.
    QStringList parts;
    //: The status a screen reader reads out: the four numbers the window shows. A sentence of
    //: the status, joined to the next by the full stop between two sentences.
    parts << QCoreApplication::translate("Game", "Score %1, best %2, multiplier x %3, bonus %4")
                 .arg(facts.Score)
                 .arg(facts.Best)
                 .arg(facts.Koef)
                 .arg(facts.Bonus);
    QStringList next;
    for (const int32_t colour : facts.Next)
        next << Colour(colour);
    //: %1 lists the colours of the balls in the preview row (a sentence of the status).
    parts << QCoreApplication::translate("Game", "Next balls: %1")
                 .arg(next.isEmpty() ? QCoreApplication::translate("Game", "none", "no next balls")
                                     : ListOf(next));
    parts << CountsText(facts.Free);
    switch (facts.Play) {
    case TStatusFacts::TPlay::Over:
        //: A sentence of the status: the game has ended.
        parts << QCoreApplication::translate("Game", "Game over", "a sentence of the status");
        break;
    case TStatusFacts::TPlay::Paused:
        //: A sentence of the status: play stopped by the pause button (or P).
        parts << QCoreApplication::translate("Game", "Paused", "a sentence of the status");
        break;
    case TStatusFacts::TPlay::HeldByTable:
        //: A sentence of the status.
        parts << QCoreApplication::translate("Game",
                                             "Drops held while the Best Ever table is open");
        break;
    case TStatusFacts::TPlay::Playing:
        //: A sentence of the status: play runs.
        parts << QCoreApplication::translate("Game", "Playing", "a sentence of the status");
        break;
    }
    if (facts.MarksShown)
        //: A sentence of the status.
        parts << QCoreApplication::translate("Game", "Shapes on the balls are shown");
    else
        //: A sentence of the status.
        parts << QCoreApplication::translate("Game", "Shapes on the balls are hidden");
    if (!LastMoveReport.isEmpty())
        //: %1 tells what the last move did (a sentence of the status).
        parts << QCoreApplication::translate("Game", "Last move: %1").arg(LastMoveReport);
    if (!LastDropReport.isEmpty())
        //: %1 lists the balls of the last drop (a sentence of the status).
        parts << QCoreApplication::translate("Game", "Last drop: %1")
                     .arg(LastDropReport.join(QCoreApplication::translate("Game", "; ")));
    //: The status's last sentence and its full stop.
    Status.SetText(QCoreApplication::translate("Game", "%1.").arg(Sentences(parts)));
}
