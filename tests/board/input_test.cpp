// SPDX-FileCopyrightText: 2026 The Orbalon developers
//
// SPDX-License-Identifier: MIT

// Clicks and drags with the left button on the real cell buttons, delivered through the window.

#include "tests/board/board_fixture.h"

#include <QTest>
#include <QWindow>

// Drives the cell buttons with left clicks and drags, then checks the board together with the
// form's selection (SourceIndex, DestIndex, CurrentButton) and its drag state (DragSource,
// DragTarget). Each test begins with Start, which gives it a known board: a 1 at A, a 2 at B, and
// F free and within reach of A. In the index fields -1 stands for no cell. Most input goes through
// the window, but some tests call the form's drag handlers directly to see state that a finished
// drag has already reset.
class InputTest : public BoardTest {
protected:
    // The starting count also serves as a probe: it is still 100 after a refused move and 101
    // after one that was counted.
    TMainForm &Start() {
        TMainForm &f = MakeBoard(WalledCellBoard);
        f.MoveCount = 100; // moves bring no drop of their own
        return f;
    }
    void ExpectNoDragUnderWay() {
        EXPECT_EQ(Form().DragSource, -1);
        EXPECT_EQ(Form().DragTarget, -1);
    }
    const int A = CellIndex(2, 2);
    const int B = CellIndex(5, 5);
    const int F = CellIndex(2, 5);
    const int W = CellIndex(9, 9);
};

TEST_F(InputTest, clicksSelectDeselectAndSwitchBetweenBalls) {
    TMainForm &f = Start();
    Click(Cell(2, 2));
    EXPECT_EQ(f.SourceIndex, A);
    EXPECT_EQ(f.DestIndex, -1);
    EXPECT_EQ(f.CurrentButton, Cell(2, 2));
    ExpectNoDragUnderWay();

    Click(Cell(2, 2));
    EXPECT_EQ(f.SourceIndex, -1);
    EXPECT_EQ(f.CurrentButton, nullptr);

    Click(Cell(2, 2));
    // A second ball takes over the selection and is not tried as a destination, so no move is
    // counted.
    Click(Cell(5, 5));
    EXPECT_EQ(f.SourceIndex, B);
    EXPECT_EQ(f.CurrentButton, Cell(5, 5));
    EXPECT_EQ(Board(), Rows(WalledCellBoard));
    EXPECT_EQ(f.MoveCount, 100);
}

TEST_F(InputTest, clickOnABallThenOnAReachableFreeCellMovesIt) {
    TMainForm &f = Start();
    Click(Cell(2, 2));
    Click(Cell(2, 5));
    EXPECT_EQ(Board(), Rows(WalledCellBoardAfterMove));
    EXPECT_TRUE(ShowsBall(Cell(2, 5), 1));
    EXPECT_EQ(f.MoveCount, 101);
    EXPECT_EQ(f.SourceIndex, A); // the selection names the cell the ball left
    EXPECT_EQ(f.DestIndex, F);
    ExpectNoDragUnderWay();
}

TEST_F(InputTest, aWalledOffTargetLeavesTheBallSelectedForTheNextClick) {
    TMainForm &f = Start();
    Click(Cell(2, 2));
    // The refused destination is dropped again while the source stays, which is why the single
    // click on (2,5) below is enough to finish the move.
    Click(Cell(9, 9));
    EXPECT_EQ(Board(), Rows(WalledCellBoard));
    EXPECT_EQ(f.DestIndex, -1);
    EXPECT_EQ(f.SourceIndex, A);
    EXPECT_EQ(f.MoveCount, 100);

    Click(Cell(2, 5));
    EXPECT_EQ(Board(), Rows(WalledCellBoardAfterMove));
    EXPECT_EQ(f.DestIndex, F);
}

TEST_F(InputTest, aFirstClickOnAFreeCellSelectsItAndASecondOnlyCountsAnEmptyMove) {
    TMainForm &f = Start();
    Click(Cell(2, 5));
    EXPECT_EQ(f.SourceIndex, F);
    // The selected cell holds no ball, yet the second click still raises the count from 100 to
    // 101. DestIndex stays -1 and the free cell stays selected.
    Click(Cell(7, 7));
    EXPECT_EQ(Board(), Rows(WalledCellBoard));
    EXPECT_EQ(f.MoveCount, 101);
    EXPECT_EQ(f.DestIndex, -1);
    EXPECT_EQ(f.SourceIndex, F);
}

TEST_F(InputTest, draggingABallOntoAReachableFreeCellMovesIt) {
    TMainForm &f = Start();
    Drag(Cell(2, 2), Cell(2, 5));
    EXPECT_EQ(Board(), Rows(WalledCellBoardAfterMove));
    EXPECT_EQ(f.SourceIndex, A); // the press selected it
    EXPECT_EQ(f.MoveCount, 101);
    ExpectNoDragUnderWay();
}

TEST_F(InputTest, theDropNamesItsCellUntilTheDragEnds) {
    TMainForm &f = Start();
    // The handlers are called one by one in the order of a real drag: start, over, drop, end. Drag
    // would run through to the end, where DragTarget is back at -1 before it could be read.
    f.FieldButtonStartDrag(Cell(2, 2));
    EXPECT_EQ(f.DragSource, A);
    bool accept = false;
    // The cell under the pointer comes first and the cell dragged from second. Accept starts as
    // false, so a true can only come from the handler.
    f.FieldButtonDragOver(Cell(7, 7), Cell(2, 2), accept);
    EXPECT_TRUE(accept);
    f.FieldButtonDragDrop(Cell(2, 5), Cell(2, 2));
    EXPECT_EQ(f.DragTarget, F);
    EXPECT_EQ(Board(), Rows(WalledCellBoardAfterMove));
    f.FieldButtonEndDrag(Cell(2, 2), Cell(2, 5));
    ExpectNoDragUnderWay();
}

TEST_F(InputTest, dragsOntoTheBallItselfAnotherBallOrAWalledCellMoveNothing) {
    const std::pair<int, int> targets[] = {{2, 2}, {5, 5}, {9, 9}};
    for (const auto &[X, Y] : targets) {
        SCOPED_TRACE(testing::Message() << X << "," << Y);
        // Each target gets a board of its own, so a selection or drag left by the previous target
        // cannot affect the next.
        TMainForm &f = Start();
        TBitBtn *target = Cell(X, Y);
        f.FieldButtonStartDrag(Cell(2, 2));
        f.FieldButtonDragDrop(target, Cell(2, 2));
        // A drop on the ball's own cell is still recorded as the target, although nothing moves;
        // another ball or a walled-off cell leaves -1.
        EXPECT_EQ(f.DragTarget, target == Cell(2, 2) ? A : -1);
        f.FieldButtonEndDrag(Cell(2, 2), target);

        // The same drag once more, this time with real mouse events.
        Drag(Cell(2, 2), target);
        EXPECT_EQ(Board(), Rows(WalledCellBoard));
        EXPECT_EQ(f.MoveCount, 100);
        ExpectNoDragUnderWay();
    }
}

TEST_F(InputTest, aDragReleasedOutsideTheBoardMovesNothing) {
    TMainForm &f = Start();
    Drag(Cell(2, 2), f.LabelRes);
    EXPECT_EQ(Board(), Rows(WalledCellBoard));
    ExpectNoDragUnderWay();

    Drag(Cell(2, 2), f.BitBtnPause);
    EXPECT_EQ(Board(), Rows(WalledCellBoard));
    ExpectNoDragUnderWay();

    QWindow *window = f.windowHandle();
    Press(Cell(2, 2));
    // An x of -30 lies left of the window, so the button comes up over none of its widgets.
    QTest::mouseMove(window, QPoint(-30, 200));
    QTest::mouseRelease(window, Qt::LeftButton, {}, QPoint(-30, 200));
    EXPECT_EQ(Board(), Rows(WalledCellBoard));
    EXPECT_EQ(f.MoveCount, 100);
    ExpectNoDragUnderWay();
}

TEST_F(InputTest, draggingTheSelectedBallDeselectsItAtThePressAndMovesItAtTheDrop) {
    TMainForm &f = Start();
    Click(Cell(2, 2));
    ASSERT_EQ(f.SourceIndex, A);
    Press(Cell(2, 2));
    EXPECT_EQ(f.SourceIndex, -1);
    // The press has cleared the selection, so the move that follows depends on the drag alone and
    // SourceIndex is still -1 after it.
    MoveTo(Cell(2, 5));
    Release(Cell(2, 5));
    EXPECT_EQ(Board(), Rows(WalledCellBoardAfterMove));
    EXPECT_EQ(f.SourceIndex, -1);
    ExpectNoDragUnderWay();
}

TEST_F(InputTest, aDragFromAFreeCellIsAcceptedNowhereButThePressStillClicks) {
    TMainForm &f = Start();
    // Only the press has an effect: it selects the free cell. Unlike a second click on a free
    // cell, the drop counts no empty move, so the count stays at 100.
    Drag(Cell(2, 5), Cell(7, 7));
    EXPECT_EQ(f.SourceIndex, F);
    EXPECT_EQ(Board(), Rows(WalledCellBoard));
    EXPECT_EQ(f.MoveCount, 100);
    // Accept starts as true here, so the handler itself has to write the refusal.
    bool accept = true;
    f.FieldButtonStartDrag(Cell(2, 5));
    f.FieldButtonDragOver(Cell(5, 5), Cell(2, 5), accept);
    EXPECT_FALSE(accept);
}
