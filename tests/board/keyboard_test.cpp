// SPDX-FileCopyrightText: 2026 The Orbalon developers
//
// SPDX-License-Identifier: MIT

// Playing with the keyboard alone: the cursor that Tab brings to the board, the arrows, Space
// and Enter as a left click, P and the Pause key, F2, Escape; keys delivered through the window
// to whatever has the focus, as a person's keyboard would.

#include "tests/board/board_fixture.h"

#include <QApplication>
#include <QDialog>
#include <QImage>
#include <QKeyEvent>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>

#include <algorithm>
#include <cstdlib>
#include <functional>

class KeyboardTest : public BoardTest {
protected:
    void Keys(std::initializer_list<Qt::Key> keys) {
        for (Qt::Key key : keys)
            Key(key);
    }
    // Tab until the focus is on the board; a handful of stops at most.
    void TabToBoard() {
        for (int n = 0; n < 10 && !FocusedCell(); ++n)
            Key(Qt::Key_Tab);
        ASSERT_NE(FocusedCell(), nullptr) << "Tab never reached the board";
    }
    TBitBtn *FocusedCell() {
        auto *button = qobject_cast<TBitBtn *>(QApplication::focusWidget());
        for (int i = 0; button && i < 100; ++i)
            if (Form().Field[CellX(i)][CellY(i)].Button == button)
                return button;
        return nullptr;
    }
    // The cells that show the cursor's frame (or the selection's mark), as "X,Y " entries.
    std::string FramedCells() { return CellsShowing(&TBitBtn::Framed); }
    std::string MarkedCells() { return CellsShowing(&TBitBtn::Marked); }
    std::string CellsShowing(bool (TBitBtn::*look)() const) {
        std::string cells;
        for (int Y = 1; Y <= 10; ++Y)
            for (int X = 1; X <= 10; ++X)
                if ((Cell(X, Y)->*look)())
                    cells += std::to_string(X) + "," + std::to_string(Y) + " ";
        return cells;
    }
    // A cell as it is drawn on the screen.
    static QImage Look(TBitBtn *cell) {
        return cell->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }
    const int A = CellIndex(2, 2);
    const int F = CellIndex(2, 5);
};

TEST_F(KeyboardTest, tabBringsTheFocusToTheCursorNearTheCentreAndThenLeavesTheBoard) {
    TMainForm &f = MakeKeyboardBoard();
    EXPECT_EQ(QApplication::focusWidget(), f.BitBtnPause); // the designed order is kept
    Key(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), Cell(5, 5));
    EXPECT_EQ(FramedCells(), "5,5 ");
    // The whole board is one stop: the next Tab goes on to the preview, Shift+Tab comes back.
    Key(Qt::Key_Tab);
    EXPECT_EQ(FocusedCell(), nullptr);
    EXPECT_EQ(QApplication::focusWidget(), f.NextBalls[1].Button);
    EXPECT_EQ(FramedCells(), "");
    Key(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), Cell(5, 5));
    EXPECT_EQ(FramedCells(), "5,5 ");
}

TEST_F(KeyboardTest, arrowsHomeAndEndMoveTheCursorAndStopAtTheEdges) {
    TMainForm &f = MakeKeyboardBoard();
    TabToBoard();
    struct Step {
        std::initializer_list<Qt::Key> keys;
        int X, Y;
    };
    const Step steps[] = {
        {{Qt::Key_Right}, 6, 5},
        {{Qt::Key_Down, Qt::Key_Down}, 6, 7},
        {{Qt::Key_Home}, 1, 7},
        {{Qt::Key_Left}, 1, 7}, // the left edge
        {{Qt::Key_End}, 10, 7},
        {{Qt::Key_Right}, 10, 7}, // the right edge
        {{Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down}, 10, 10},
        {{Qt::Key_Down, Qt::Key_Right}, 10, 10}, // the bottom right corner
        {{Qt::Key_Up, Qt::Key_Up, Qt::Key_Up, Qt::Key_Up, Qt::Key_Up, Qt::Key_Up, Qt::Key_Up,
          Qt::Key_Up, Qt::Key_Up, Qt::Key_Up, Qt::Key_Up},
         10,
         1},                                              // the top edge
        {{Qt::Key_Home, Qt::Key_Up, Qt::Key_Left}, 1, 1}, // the top left corner
    };
    for (const Step &step : steps) {
        Keys(step.keys);
        EXPECT_EQ(f.KeyCursor, CellIndex(step.X, step.Y));
        EXPECT_EQ(QApplication::focusWidget(), Cell(step.X, step.Y));
        EXPECT_EQ(FramedCells(), std::to_string(step.X) + "," + std::to_string(step.Y) + " ");
    }
    EXPECT_EQ(Board(), Rows(WalledCellBoard)); // the cursor is no selection
    EXPECT_EQ(f.SourceIndex, -1);
}

TEST_F(KeyboardTest, spaceOnABallThenEnterOnAReachableFreeCellMovesIt) {
    TMainForm &f = MakeKeyboardBoard();
    TabToBoard();
    QSignalSpy clicked(Cell(2, 2), &QAbstractButton::clicked);
    Keys({Qt::Key_Left, Qt::Key_Left, Qt::Key_Left, Qt::Key_Up, Qt::Key_Up, Qt::Key_Up});
    Key(Qt::Key_Space);
    // Selected once: a second pass through the click (the button's own Space) would deselect.
    EXPECT_EQ(f.SourceIndex, A);
    EXPECT_EQ(f.DestIndex, -1);
    EXPECT_EQ(f.CurrentButton, Cell(2, 2));
    EXPECT_EQ(clicked.count(), 0);
    EXPECT_FALSE(Cell(2, 2)->isDown());

    Keys({Qt::Key_Down, Qt::Key_Down, Qt::Key_Down});
    Key(Qt::Key_Return);
    EXPECT_EQ(Board(), Rows(WalledCellBoardAfterMove));
    EXPECT_TRUE(ShowsBall(Cell(2, 5), 1));
    EXPECT_EQ(f.MoveCount, 101);
    EXPECT_EQ(f.SourceIndex, A); // as after a click move: the cell the ball left
    EXPECT_EQ(f.DestIndex, F);
    EXPECT_EQ(f.DragSource, -1);
    EXPECT_EQ(f.DragTarget, -1);
    EXPECT_EQ(QApplication::focusWidget(), Cell(2, 5));
    EXPECT_TRUE(dialogs.records.empty());
}

TEST_F(KeyboardTest, escapeDeselectsTheSelectedBall) {
    TMainForm &f = MakeKeyboardBoard();
    TabToBoard();
    Key(Qt::Key_Space); // the 2 at (5,5)
    ASSERT_EQ(f.SourceIndex, CellIndex(5, 5));
    Key(Qt::Key_Escape);
    EXPECT_EQ(f.SourceIndex, -1);
    EXPECT_EQ(f.CurrentButton, nullptr);
    EXPECT_EQ(Board(), Rows(WalledCellBoard));
    // Nothing selected now: Enter on a free cell selects that cell, as a click does, and moves
    // nothing.
    Key(Qt::Key_Left);
    Key(Qt::Key_Enter);
    EXPECT_EQ(f.SourceIndex, CellIndex(4, 5));
    EXPECT_EQ(Board(), Rows(WalledCellBoard));
    EXPECT_EQ(f.MoveCount, 100);
}

TEST_F(KeyboardTest, aWalledOffCellRefusesTheKeyMoveAndKeepsTheBallSelected) {
    TMainForm &f = MakeKeyboardBoard();
    TabToBoard();
    Keys({Qt::Key_Home, Qt::Key_Right, Qt::Key_Up, Qt::Key_Up, Qt::Key_Up}); // (2,2)
    Key(Qt::Key_Space);
    Keys({Qt::Key_End, Qt::Key_Left}); // (9,2)
    for (int n = 0; n < 7; ++n)
        Key(Qt::Key_Down); // (9,9), walled in by 3s
    ASSERT_EQ(f.KeyCursor, CellIndex(9, 9));
    Key(Qt::Key_Space);
    EXPECT_EQ(Board(), Rows(WalledCellBoard));
    EXPECT_EQ(f.DestIndex, -1);
    EXPECT_EQ(f.SourceIndex, A);
    EXPECT_EQ(f.MoveCount, 100);
    EXPECT_TRUE(dialogs.records.empty());
}

// P and Pause belong to the whole window: they work where the focus is when the window shows
// (the pause button, before any Tab), on the board and on the rows, and the focus stays.
TEST_F(KeyboardTest, pAndThePauseKeyPressThePauseButtonWhereverTheFocusIsFromTheStart) {
    TMainForm &f = MakeKeyboardBoard();
    const std::function<QWidget *()> focusOn[] = {
        [&] { return QApplication::focusWidget(); }, // where the window put it, no Tab yet
        [&] {
            TabToBoard();
            return static_cast<QWidget *>(Cell(5, 5));
        },
        [&] {
            f.NextBalls[2].Button->setFocus(Qt::TabFocusReason);
            return static_cast<QWidget *>(f.NextBalls[2].Button);
        },
        [&] {
            f.TrackButtons[1].Button->setFocus(Qt::TabFocusReason);
            return static_cast<QWidget *>(f.TrackButtons[1].Button);
        },
    };
    ASSERT_EQ(QApplication::focusWidget(), f.BitBtnPause);
    for (const auto &focus : focusOn) {
        QWidget *focused = focus();
        ASSERT_TRUE(f.Timer1->Enabled());
        Key(Qt::Key_P);
        EXPECT_FALSE(f.Running);
        EXPECT_FALSE(f.Timer1->Enabled());
        EXPECT_EQ(f.BitBtnPause->Glyph().toImage(), f.SpeedButtonVucko->Glyph().toImage());
        Key(Qt::Key_Pause);
        EXPECT_TRUE(f.Running);
        EXPECT_TRUE(f.Timer1->Enabled());
        EXPECT_EQ(f.BitBtnPause->Glyph().toImage(), f.SpeedButtonGonzalez->Glyph().toImage());
        EXPECT_EQ(QApplication::focusWidget(), focused); // the keys stay where they were
    }
    // A held P pauses once: its repeats do nothing.
    QKeyEvent repeat(QEvent::KeyPress, Qt::Key_P, Qt::NoModifier, QStringLiteral("p"), true);
    QApplication::sendEvent(QApplication::focusWidget(), &repeat);
    EXPECT_TRUE(f.Running);
}

TEST_F(KeyboardTest, f2AsksForANewGameAndYesStartsOneLeavingTheDragAlone) {
    TMainForm &f = MakeKeyboardBoard();
    TabToBoard();
    f.Score = 40;
    dialogs.confirmAnswers.push_back(true);
    Key(Qt::Key_F2);
    ASSERT_FALSE(dialogs.records.empty());
    EXPECT_EQ(dialogs.records[0].kind, QStringLiteral("confirm"));
    EXPECT_EQ(dialogs.records[0].text, QStringLiteral("Start New Game?"));
    EXPECT_EQ(f.Score, 0);
    EXPECT_EQ(f.MoveCount, 0); // a new game
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(f.DragSource, -1);
    EXPECT_EQ(f.DragTarget, -1);
}

TEST_F(KeyboardTest, f2AnsweredNoEndsTheGameAndClosesTheWindow) {
    TMainForm &f = MakeKeyboardBoard();
    TabToBoard();
    Key(Qt::Key_F2);
    ASSERT_FALSE(dialogs.records.empty());
    EXPECT_EQ(dialogs.records[0].text, QStringLiteral("Start New Game?"));
    EXPECT_TRUE(f.GameOver);
    EXPECT_FALSE(f.isVisible());
}

TEST_F(KeyboardTest, keysDoNothingWhileTheBestEverTableCoversTheBoard) {
    TMainForm &f = MakeKeyboardBoard();
    TabToBoard();
    Key(Qt::Key_Space); // the 2 at (5,5) selected
    f.ActionShowResultsExecute(f.NextBalls[1].Button);
    ASSERT_TRUE(f.PanelBestEver->isVisible());
    EXPECT_EQ(FramedCells(), "");
    const bool timerOn = f.Timer1->Enabled();
    Keys({Qt::Key_Left, Qt::Key_Up, Qt::Key_Home, Qt::Key_Space, Qt::Key_Return, Qt::Key_P,
          Qt::Key_Pause, Qt::Key_F2, Qt::Key_Escape});
    EXPECT_EQ(MarkedCells(), "");
    EXPECT_EQ(f.KeyCursor, CellIndex(5, 5));
    EXPECT_EQ(QApplication::focusWidget(), Cell(5, 5));
    EXPECT_EQ(f.SourceIndex, CellIndex(5, 5));
    EXPECT_EQ(Board(), Rows(WalledCellBoard));
    EXPECT_TRUE(f.PanelBestEver->isVisible());
    EXPECT_TRUE(f.Running);
    EXPECT_EQ(f.Timer1->Enabled(), timerOn);
    EXPECT_TRUE(dialogs.records.empty());
    EXPECT_FALSE(Cell(5, 5)->isDown());

    // Nor does Tab stop on the covered board.
    Key(Qt::Key_Tab);
    for (int n = 0; n < 30; ++n, Key(Qt::Key_Tab))
        EXPECT_EQ(FocusedCell(), nullptr);

    // Once the table is put away the cursor is back where it was.
    f.ActionShowResultsExecute(f.NextBalls[1].Button);
    Cell(5, 5)->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(FramedCells(), "5,5 ");
    Key(Qt::Key_Right);
    EXPECT_EQ(f.KeyCursor, CellIndex(6, 5));
}

TEST_F(KeyboardTest, keysDoNothingOnACellBesideTheGameOverPanel) {
    TMainForm &f = MakeKeyboardBoard();
    dialogs.inputAnswers.push_back(std::nullopt);
    f.EndGame();
    ASSERT_TRUE(f.PanelGameOver->isVisible());
    Click(Cell(1, 1)); // outside the panel: the click still works and brings the focus
    ASSERT_EQ(QApplication::focusWidget(), Cell(1, 1));
    const int32_t source = f.SourceIndex;
    Keys({Qt::Key_Right, Qt::Key_Down, Qt::Key_Space, Qt::Key_P});
    EXPECT_EQ(f.KeyCursor, CellIndex(1, 1));
    EXPECT_EQ(f.SourceIndex, source);
    EXPECT_EQ(FramedCells(), "");
    EXPECT_TRUE(f.Running);
    EXPECT_TRUE(dialogs.records.empty()); // a score of 0 asks for no name
}

TEST_F(KeyboardTest, aClickMovesTheCursorWithoutItsFrameAndTheNextKeyGoesOnFromThere) {
    TMainForm &f = MakeKeyboardBoard();
    TabToBoard();
    Click(Cell(2, 2));
    EXPECT_EQ(f.KeyCursor, A);
    EXPECT_EQ(QApplication::focusWidget(), Cell(2, 2));
    EXPECT_EQ(FramedCells(), ""); // mouse play looks as it always did
    EXPECT_EQ(f.SourceIndex, A);  // and the click did what a click does
    Key(Qt::Key_Down);
    EXPECT_EQ(FramedCells(), "2,3 ");
    Keys({Qt::Key_Down, Qt::Key_Down, Qt::Key_Space});
    EXPECT_EQ(Board(), Rows(WalledCellBoardAfterMove));

    // A right click moves the cursor too.
    Click(Cell(7, 7), Qt::RightButton);
    EXPECT_EQ(f.KeyCursor, CellIndex(7, 7));
}

TEST_F(KeyboardTest, keysWaitWhileTheMouseDragsABall) {
    TMainForm &f = MakeKeyboardBoard();
    Press(Cell(2, 2)); // the drag of the 1 begins; the press selected it
    ASSERT_EQ(f.SourceIndex, A);
    Keys({Qt::Key_Space, Qt::Key_Escape, Qt::Key_Down});
    EXPECT_EQ(f.SourceIndex, A);
    EXPECT_EQ(f.KeyCursor, A);
    MoveTo(Cell(2, 5));
    Release(Cell(2, 5));
    EXPECT_EQ(Board(), Rows(WalledCellBoardAfterMove));
}

// The five colours and the bare face, each on its own cell.
// clang-format off
constexpr std::string_view EveryColourBoard = R"(
    ..........
    .1.2.3.4.5
    ..........
    ..........
    ..........
    ..........
    ..........
    ..........
    ..........
    ..........
)";
// clang-format on

TEST_F(KeyboardTest, theSelectedCellIsMarkedInKeyboardUseOnlyOnEveryColour) {
    TMainForm &f = MakeBoard(EveryColourBoard);
    f.MoveCount = 100;
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    struct Case {
        int X, Y;
        const char *holds;
    };
    const Case cases[] = {{2, 2, "orange"},   {4, 2, "olive"},   {6, 2, "red"},
                          {8, 2, "wine-red"}, {10, 2, "violet"}, {3, 5, "the bare face"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.holds);
        TBitBtn *cell = Cell(c.X, c.Y);
        // Mouse play: a click selects, a second deselects, and the cell looks the same both times.
        Click(cell);
        ASSERT_EQ(f.SourceIndex, CellIndex(c.X, c.Y));
        const QImage mouseSelected = Look(cell);
        Click(cell);
        ASSERT_EQ(f.SourceIndex, -1);
        EXPECT_EQ(mouseSelected, Look(cell)) << "mouse play shows a selection mark";
        EXPECT_EQ(MarkedCells(), "");

        // Keyboard play: the same cell, the cursor one row below it, unselected and selected.
        Key(Qt::Key_Down);
        const QImage plain = Look(cell);
        Keys({Qt::Key_Up, Qt::Key_Space, Qt::Key_Down});
        ASSERT_EQ(f.SourceIndex, CellIndex(c.X, c.Y));
        const QImage marked = Look(cell);
        ASSERT_EQ(plain.size(), marked.size());
        // The mark stands out in the middle, and the edge, where the cursor's frame is drawn,
        // stays as it was: the two cannot be taken for one another.
        const int side = plain.width();
        const int edge = side / 19 + side / 12;
        int strong = 0;
        int edgeChanged = 0;
        for (int y = 0; y < plain.height(); ++y)
            for (int x = 0; x < side; ++x) {
                const QRgb a = plain.pixel(x, y);
                const QRgb b = marked.pixel(x, y);
                const int difference
                    = std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                std::abs(qBlue(a) - qBlue(b))});
                const bool atEdge
                    = x < edge || y < edge || x >= side - edge || y >= plain.height() - edge;
                edgeChanged += atEdge && difference > 0;
                strong += !atEdge && difference >= 96;
            }
        EXPECT_GE(strong, side * side / 20) << "the mark hardly shows";
        EXPECT_EQ(edgeChanged, 0) << "the mark reaches into the frame's place";
        // Where the cursor and the selection meet, both show.
        Key(Qt::Key_Up);
        EXPECT_EQ(FramedCells(), MarkedCells());
        EXPECT_EQ(MarkedCells(), std::to_string(c.X) + "," + std::to_string(c.Y) + " ");
        Key(Qt::Key_Escape);
        EXPECT_EQ(MarkedCells(), "");
    }
}

TEST_F(KeyboardTest, theMarkFollowsTheSelectionAndGoesWhenTheMouseTakesOver) {
    TMainForm &f = MakeKeyboardBoard();
    TabToBoard();
    Keys({Qt::Key_Home, Qt::Key_Right, Qt::Key_Up, Qt::Key_Up, Qt::Key_Up, Qt::Key_Space});
    ASSERT_EQ(f.SourceIndex, A);
    Key(Qt::Key_Down);
    EXPECT_EQ(MarkedCells(), "2,2 ");
    EXPECT_EQ(FramedCells(), "2,3 ");
    // Tab takes the keys off the board: no frame, no mark.
    Key(Qt::Key_Tab);
    EXPECT_EQ(MarkedCells(), "");
    Key(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(MarkedCells(), "2,2 ");
    // A click on the cursor's own cell is the mouse's: the ball moves there, and neither the
    // frame nor the mark stays.
    Click(Cell(2, 3));
    EXPECT_EQ(f.CellValue(CellIndex(2, 3)), 1);
    EXPECT_EQ(f.SourceIndex, A); // the cell the ball left, as after any move
    EXPECT_EQ(FramedCells(), "");
    EXPECT_EQ(MarkedCells(), "");
    // The next key brings both back.
    Key(Qt::Key_Right);
    EXPECT_EQ(FramedCells(), "3,3 ");
    EXPECT_EQ(MarkedCells(), "2,2 ");
}

TEST_F(KeyboardTest, newGameOnTheGameOverPanelPutsTheFocusOnTheBoard) {
    TMainForm &f = MakeKeyboardBoard();
    TabToBoard();
    Key(Qt::Key_Right);
    f.EndGame();
    ASSERT_EQ(QApplication::focusWidget(), f.BitBtnNewGame);
    Key(Qt::Key_Space);
    ASSERT_FALSE(f.PanelGameOver->isVisible());
    ASSERT_FALSE(f.GameOver);
    EXPECT_EQ(QApplication::focusWidget(), Cell(6, 5));
    EXPECT_EQ(FramedCells(), "6,5 "); // by keys, the cursor shows
    Key(Qt::Key_Left);
    EXPECT_EQ(QApplication::focusWidget(), Cell(5, 5));

    // By the mouse, the focus goes to the board too, without the frame.
    f.EndGame();
    Click(f.BitBtnNewGame);
    ASSERT_FALSE(f.GameOver);
    EXPECT_EQ(QApplication::focusWidget(), Cell(5, 5));
    EXPECT_EQ(FramedCells(), "");
}

TEST_F(KeyboardTest, f2AsksForANewGameWhereverTheFocusIsOnceTheGameIsOver) {
    TMainForm &f = MakeKeyboardBoard();
    TabToBoard();
    const std::function<void()> focusOn[] = {
        [] {}, // the game-over panel's button, where the end of the game put it
        [&] { Click(Cell(1, 1)); }, // a cell beside the panel, where a right release asks too
        [&] { f.BitBtnPause->setFocus(Qt::TabFocusReason); },
    };
    for (const auto &focus : focusOn) {
        f.EndGame();
        focus();
        dialogs.records.clear();
        dialogs.confirmAnswers.push_back(true);
        Key(Qt::Key_F2);
        ASSERT_EQ(dialogs.records.size(), 1u);
        EXPECT_EQ(dialogs.records[0].text, QStringLiteral("Start New Game?"));
        EXPECT_FALSE(f.GameOver);
        EXPECT_FALSE(f.PanelGameOver->isVisible());
        EXPECT_TRUE(f.isVisible());
    }
    // A held F2 asks once: its repeats ask nothing.
    f.EndGame();
    dialogs.records.clear();
    QKeyEvent repeat(QEvent::KeyPress, Qt::Key_F2, Qt::NoModifier, QString(), true);
    QApplication::sendEvent(QApplication::focusWidget(), &repeat);
    EXPECT_TRUE(dialogs.records.empty());
}

// The last move of a game made with the mouse: the press itself moves the ball, the drop fills
// the board and the name dialog opens, all before the button comes up. The real dialog is modal,
// so the window never sees the release.
TEST_F(KeyboardTest, aPressThatEndsTheGameLeavesTheCellToTheKeys) {
    TMainForm &f = MakeBoard(WalledCellBoard);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    SetFullBoardExcept({CellIndex(5, 5)});
    f.MoveCount = 0; // the move brings a drop
    f.Score = 50;    // worth a name
    dialogs.inputAnswers.push_back(QStringLiteral("Ann"));
    bool releaseSent = false;
    dialogs.whileOpen = [&](const ScriptedDialogs::Record &record) {
        if (record.kind != QStringLiteral("input"))
            return;
        QDialog modal(&f);
        modal.setModal(true);
        modal.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&modal));
        Release(Cell(5, 5));
        releaseSent = true;
    };
    Click(Cell(6, 5));
    ASSERT_EQ(f.SourceIndex, CellIndex(6, 5));
    Press(Cell(5, 5));
    ASSERT_TRUE(releaseSent);
    ASSERT_TRUE(f.GameOver);
    ASSERT_TRUE(f.PanelGameOver->isVisible());
    EXPECT_FALSE(Cell(5, 5)->IsDragging());
    EXPECT_EQ(f.DragSource, -1);

    // The next game, played by keys from the cell that ended the last one, once the desktop has
    // given the window back its activation.
    dialogs.whileOpen = nullptr;
    f.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    Key(Qt::Key_Space);
    ASSERT_FALSE(f.GameOver);
    Cell(5, 5)->setFocus(Qt::TabFocusReason);
    Key(Qt::Key_Right);
    EXPECT_EQ(f.KeyCursor, CellIndex(6, 5));
    EXPECT_EQ(QApplication::focusWidget(), Cell(6, 5));
}
