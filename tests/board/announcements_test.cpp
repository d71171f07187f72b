// SPDX-FileCopyrightText: 2026 The Orbalon developers
//
// SPDX-License-Identifier: MIT

// What a screen reader hears the moment it happens, as the game announces it through its status
// bar: moves, refused moves, lines with their points, drops with their cells, pause and play, a
// new multiplier, the end of the game before the name dialog; and the board read by keys.

#include "tests/board/board_fixture.h"
#include "tests/support/accessibility_recorder.h"

#include "board/rules/cell_names.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QRegularExpression>

namespace {
// A counted text as the game says it, in whatever language is loaded.
QString Counted(const char *text, int n) {
    return QCoreApplication::translate("Game", text, nullptr, n);
}

std::string Said(AccessibilityRecorder &recorder) {
    QCoreApplication::processEvents(); // what one event told goes out once the event is over
    return recorder.TakeAnnounced().toStdString();
}

std::string NameOf(QWidget *w) {
    return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name).toStdString();
}
} // namespace

class AnnouncementsTest : public BoardTest {};

TEST_F(AnnouncementsTest, aMoveIsToldWithItsCellAndItsLineWithThePoints) {
    TMainForm &f = MakeKeyboardBoard(LineBoard);
    AccessibilityRecorder recorder;
    Click(Cell(5, 6));
    EXPECT_EQ(Said(recorder), "wine-red ball selected");
    Click(Cell(5, 3));
    ASSERT_GT(f.Score, 0);
    // One announcement for the whole move: the ball, then the line and what it brought.
    EXPECT_EQ(Said(recorder), "wine-red to row 3, column 5. "
                                  + Counted("%1 cleared, %n point(s)", f.Score)
                                        .arg(QStringLiteral("5 wine-red"))
                                        .toStdString());
    Key(Qt::Key_Escape);
    EXPECT_EQ(Said(recorder), "deselected");
}

TEST_F(AnnouncementsTest, aWalledOffCellSaysSoWhileABallIsSelectedAndTheMoveSaysNoPath) {
    TMainForm &f = MakeKeyboardBoard(WalledCellBoard);
    EXPECT_EQ(NameOf(Cell(9, 9)), "row 9, column 9: empty");
    AccessibilityRecorder recorder;
    Click(Cell(5, 5));
    EXPECT_EQ(NameOf(Cell(9, 9)), "row 9, column 9: empty, walled off");
    EXPECT_EQ(NameOf(Cell(9, 7)), "row 7, column 9: empty") << "a cell the ball reaches";
    EXPECT_EQ(NameOf(Cell(5, 5)), "row 5, column 5: olive ball, selected");
    // At most about eight words, and no state words of a check box.
    EXPECT_EQ(QString::fromStdString(NameOf(Cell(9, 9))).split(' ').size(), 7);
    Said(recorder);
    Click(Cell(9, 9));
    EXPECT_EQ(Said(recorder), "no path to row 9, column 9");
    EXPECT_EQ(f.CellValue(CellIndex(5, 5)), 2) << "nothing moved";
    // Without a selected ball no cell is walled off.
    Click(Cell(5, 5));
    EXPECT_EQ(NameOf(Cell(9, 9)), "row 9, column 9: empty");
    // A selection kept on the cell a ball left holds no ball: a move from it says so.
    Click(Cell(2, 2));
    Click(Cell(2, 5));
    Said(recorder);
    Click(Cell(3, 3));
    EXPECT_EQ(Said(recorder), "no ball selected");
}

TEST_F(AnnouncementsTest, aDropIsToldWithTheColourAndCellOfEveryBall) {
    TMainForm &f = MakeBoard(WalledCellBoard);
    f.MoveCount = 0; // an early move without a line brings a drop
    AccessibilityRecorder recorder;
    const TPictureRows before = Board();
    Click(Cell(2, 2));
    Said(recorder);
    Click(Cell(2, 5));
    const QString said = QString::fromStdString(Said(recorder));
    // "olive to row 5, column 2. 5 new balls: red row 1 column 7, ..."
    const QRegularExpression drop(QStringLiteral("^orange to row 5, column 2\\. (.*): (.*)$"));
    const QRegularExpressionMatch match = drop.match(said);
    ASSERT_TRUE(match.hasMatch()) << said.toStdString();
    int dropped = 0;
    for (int i = 0; i < 100; ++i) {
        const int X = CellX(i), Y = CellY(i);
        if (before[size_t(Y - 1)][size_t(X - 1)] != '.' || f.CellValue(i) < 1 || i == 41)
            continue;
        ++dropped;
        const QString ball
            = QStringLiteral("%1 row %2 column %3")
                  .arg(QString::fromStdString(BallColourName(f.CellValue(i), English)))
                  .arg(Y)
                  .arg(X);
        EXPECT_TRUE(match.captured(2).split(QStringLiteral(", ")).contains(ball))
            << ball.toStdString() << " missing from " << said.toStdString();
    }
    ASSERT_GT(dropped, 0);
    EXPECT_EQ(match.captured(2).split(QStringLiteral(", ")).size(), dropped);
    EXPECT_EQ(match.captured(1), Counted("%n new ball(s): %1", dropped).section(':', 0, 0));
}

TEST_F(AnnouncementsTest, pauseAndPlayAreToldAndSoIsTheEndOfAPauseByTheClock) {
    TMainForm &f = MakeKeyboardBoard();
    Cell(5, 5)->setFocus(); // P is a key of the board
    AccessibilityRecorder recorder;
    Key(Qt::Key_P);
    EXPECT_EQ(Said(recorder), "paused");
    Key(Qt::Key_P);
    EXPECT_EQ(Said(recorder), "playing");
    Key(Qt::Key_P);
    Said(recorder);
    f.Timer2Timer(nullptr); // the resume timer ends the pause
    EXPECT_EQ(Said(recorder), "playing");
    f.Timer2Timer(nullptr); // running already: nothing to tell
    EXPECT_EQ(Said(recorder), "");
}

TEST_F(AnnouncementsTest, aNewMultiplierIsToldWithWhatChangedIt) {
    TMainForm &f = MakeKeyboardBoard(WalledCellBoard);
    AccessibilityRecorder recorder;
    Click(Cell(2, 2));
    Said(recorder);
    // The drop timer at its fastest adds 4 to the multiplier at the next status update.
    f.Timer1->SetInterval(1000);
    Click(Cell(2, 5));
    EXPECT_EQ(Said(recorder), "orange to row 5, column 2. multiplier " + std::to_string(f.Koef));
    Click(Cell(2, 5));
    Click(Cell(3, 5));
    EXPECT_EQ(Said(recorder), "orange ball selected | orange to row 5, column 3")
        << "the same multiplier is not told again";
}

// The cursor's row and column, runs of free cells counted, and the count of balls.
TEST_F(AnnouncementsTest, rAndCReadTheCursorsRowAndColumnAndBCountsTheBalls) {
    MakeKeyboardBoard(LineBoard);
    struct Case {
        int X, Y;
        Qt::Key key;
        std::string said;
    };
    const Case cases[] = {
        {1, 3, Qt::Key_R, "row 3: wine-red, wine-red, wine-red, wine-red, 6 empty"},
        {5, 3, Qt::Key_C, "column 5: 5 empty, wine-red, 4 empty"},
        {9, 9, Qt::Key_R, "row 9: 8 empty, orange, empty"},
        {9, 9, Qt::Key_C, "column 9: 8 empty, orange, empty"},
        {1, 1, Qt::Key_R, "row 1: 10 empty"},
        {1, 1, Qt::Key_C, "column 1: 2 empty, wine-red, 7 empty"},
    };
    AccessibilityRecorder recorder;
    for (const Case &c : cases) {
        Cell(c.X, c.Y)->setFocus();
        Said(recorder);
        Key(c.key);
        EXPECT_EQ(Said(recorder), c.said) << c.X << "," << c.Y;
    }
    Key(Qt::Key_B);
    EXPECT_EQ(QString::fromStdString(Said(recorder)),
              Counted("%n ball(s)", 6) + ", " + Counted("%n free cell(s)", 94));
}

TEST_F(AnnouncementsTest, theEndIsToldWithTheScoreAndPlaceBeforeTheNameDialogWhichSaysItsPurpose) {
    TMainForm &f = MakeForm();
    WriteResults("300=Ann\r\n1200=Bob\r\n45=Cy\r\n");
    f.PanelBestEverEnter(nullptr);
    SetFullBoardExcept({0});
    f.Score = 500;
    AccessibilityRecorder recorder;
    std::vector<QString> toldWhenTheDialogOpened;
    dialogs.whileOpen = [&](const ScriptedDialogs::Record &) {
        toldWhenTheDialogOpened = recorder.announced;
    };
    dialogs.inputAnswers.push_back(QStringLiteral("Dee"));
    f.DropBalls(); // the last free cell fills
    ASSERT_TRUE(f.GameOver);
    ASSERT_EQ(toldWhenTheDialogOpened.size(), 1u);
    EXPECT_TRUE(toldWhenTheDialogOpened[0].endsWith(
        QStringLiteral("Game over: score 500, place 2 in the Best Ever table")))
        << toldWhenTheDialogOpened[0].toStdString();
    ASSERT_EQ(dialogs.records.size(), 1u);
    EXPECT_EQ(dialogs.records[0].about.toStdString(),
              "the name for your score of 500, place 2 in the Best Ever table");
    // The panel that takes the focus after the dialog says it again: a reader stops speaking
    // an announcement for a new window or focus.
    EXPECT_EQ(NameOf(f.PanelGameOver), "Game over: score 500, place 2 in the Best Ever table");
    // A second end of the same game (closing the window) tells nothing more.
    recorder.announced.clear();
    f.EndGame();
    EXPECT_EQ(Said(recorder), "");
    f.ActionNewGameExecute(nullptr);
    EXPECT_EQ(NameOf(f.PanelGameOver), "Game Over");
}

TEST_F(AnnouncementsTest, aScoreBelowTheTableIsToldWithoutAPlace) {
    TMainForm &f = MakeForm();
    WriteResults("300=Ann\r\n1200=Bob\r\n45=Cy\r\n");
    f.PanelBestEverEnter(nullptr);
    f.Score = 40;
    AccessibilityRecorder recorder;
    f.EndGame();
    EXPECT_EQ(Said(recorder), "Game over: score 40");
    EXPECT_TRUE(dialogs.records.empty()) << "not offered for the table";
}
