// SPDX-FileCopyrightText: 2026 The Orbalon developers
//
// SPDX-License-Identifier: MIT

// Moving a ball in the window: reachability, the picture and value, the move counter and the
// rule for when a move without a line brings new balls.

#include "tests/board/board_fixture.h"

#include "platform/pictures.h"

namespace {
// A 4 at (2,2) in the open; a 1 at (9,9) walled in by 3s; a 5 at (6,6).
// clang-format off
constexpr std::string_view Walled = R"(
    ..........
    .4........
    ..........
    ..........
    ..........
    .....5....
    ..........
    ........3.
    .......313
    ........3.
)";
// clang-format on
} // namespace

using MovesTest = BoardTest;

// The walk from (2,2) to (7,9) crosses open cells. The picture and the value are checked apart,
// because the button's glyph and the field's value are separate records of the same ball.
TEST_F(MovesTest, moveCarriesBallAndPictureAndCountsTheMove) {
    TMainForm &f = MakeBoard(Walled);
    f.MoveCount = 100; // past the moves that drop by themselves
    EXPECT_TRUE(f.MoveBall(CellIndex(2, 2), CellIndex(7, 9)));
    // clang-format off
    EXPECT_EQ(Board(), Rows(R"(
        ..........
        ..........
        ..........
        ..........
        ..........
        .....5....
        ..........
        ........3.
        ......4313
        ........3.
    )"));
    // clang-format on
    EXPECT_TRUE(ShowsBall(Cell(7, 9), 4));
    EXPECT_FALSE(Cell(2, 2)->HasGlyph());
    EXPECT_EQ(f.MoveCount, 101);
    // A completed move also clears the current button; the refused moves below leave it as it was.
    EXPECT_EQ(f.CurrentButton, nullptr);
}

TEST_F(MovesTest, aWalledBallMovesNowhereAndNothingChanges) {
    TMainForm &f = MakeBoard(Walled);
    f.MoveCount = 100;
    // Set to a real button so that the last check can tell "left alone" from "cleared".
    f.CurrentButton = Cell(9, 9);
    // In turn: an empty far corner, the two empty cells diagonal to the ball, and a cell taken by
    // the 5. The diagonal ones show that a path has no diagonal steps: the 3s block only the four
    // sides.
    for (int target : {CellIndex(1, 1), CellIndex(10, 10), CellIndex(8, 10), CellIndex(6, 6)})
        EXPECT_FALSE(f.MoveBall(CellIndex(9, 9), target)) << target;
    EXPECT_EQ(Board(), Rows(Walled));
    EXPECT_TRUE(ShowsBall(Cell(9, 9), 1));
    EXPECT_EQ(f.MoveCount, 100);
    EXPECT_EQ(f.CurrentButton, Cell(9, 9));
}

// The result is false as for a walled ball, yet the counter still goes from 3 to 4, so a false
// result does not mean an unchanged counter.
TEST_F(MovesTest, aMoveFromAnEmptyCellOnlyCountsTheMove) {
    TMainForm &f = MakeBoard(Walled);
    f.MoveCount = 3;
    f.CurrentButton = Cell(6, 6);
    const int freeBefore = f.CountFreeCells();
    EXPECT_FALSE(f.MoveBall(CellIndex(1, 1), CellIndex(10, 1)));
    EXPECT_EQ(Board(), Rows(Walled));
    EXPECT_EQ(f.MoveCount, 4);
    EXPECT_EQ(f.CountFreeCells(), freeBefore); // no drop, although within the first 14 moves
    EXPECT_EQ(f.CurrentButton, Cell(6, 6));
}

TEST_F(MovesTest, movesWithoutALineDropDuringTheFirstFourteenOrWhilePaused) {
    struct Case {
        int movesBefore;
        bool timerRunning;
        bool drops;
    };
    // The counter is raised by the move itself: 13 before makes this the 14th move, which still
    // drops, and 14 before makes it the 15th, which does not. The 30th drops only because the game
    // is paused.
    const Case cases[] = {
        {0, true, true}, {13, true, true}, {14, true, false}, {40, true, false}, {29, false, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "move " << c.movesBefore + 1 << (c.timerRunning ? " running" : " paused"));
        TMainForm &f = MakeBoard(Walled);
        f.MoveCount = c.movesBefore;
        f.Running = c.timerRunning;
        f.Timer1->SetEnabled(c.timerRunning);
        // Moving a ball frees one cell and takes another, so any fall in this count comes from
        // dropped balls.
        const int freeBefore = f.CountFreeCells();
        EXPECT_TRUE(f.MoveBall(CellIndex(2, 2), CellIndex(2, 3)));
        EXPECT_EQ(f.MoveCount, c.movesBefore + 1);
        if (c.drops)
            EXPECT_LT(f.CountFreeCells(), freeBefore);
        else
            EXPECT_EQ(f.CountFreeCells(), freeBefore);
        EXPECT_EQ(f.Timer1->Enabled(), c.timerRunning);
    }
}

TEST_F(MovesTest, aFailingPictureCopyIsReportedAndRetried) {
    TMainForm &f = MakeBoard(Walled);
    f.MoveCount = 100;
    // Two failures give two messages, and the third try succeeds.
    pictureFaults.FailNext(2);
    EXPECT_TRUE(f.MoveBall(CellIndex(2, 2), CellIndex(3, 2)));
    EXPECT_EQ(dialogs.Messages(), QStringList({"xxx7", "xxx7"}));
    EXPECT_EQ(f.CellValue(CellIndex(3, 2)), 4);
    EXPECT_TRUE(ShowsBall(Cell(3, 2), 4));
}

TEST_F(MovesTest, aPictureCopyThatKeepsFailingStopsTheMoveBeforeAnyValueChanges) {
    TMainForm &f = MakeBoard(Walled);
    f.MoveCount = 100;
    // More failures than the move has tries: it reports six times, then throws. The value and the
    // counter are still untouched, so the picture must be copied before either changes.
    pictureFaults.FailNext(100);
    EXPECT_THROW(f.MoveBall(CellIndex(2, 2), CellIndex(3, 2)), EPictureError);
    EXPECT_EQ(dialogs.Messages(), QStringList(6, "xxx7"));
    EXPECT_EQ(Board(), Rows(Walled));
    EXPECT_EQ(f.MoveCount, 100);
}
