// SPDX-FileCopyrightText: 2026 The Orbalon developers
//
// SPDX-License-Identifier: MIT

// The board's cells in the window: looking them up, putting balls on them, counting free ones.

#include "tests/board/board_fixture.h"

#include "platform/pictures.h"

namespace {
// clang-format off
constexpr std::string_view Sparse = R"(
    ..........
    ..........
    ..........
    ..........
    ..........
    .......4..
    ..........
    ..........
    ..........
    ........2.
)";
// clang-format on
} // namespace

using CellsTest = BoardTest;

// Index 12 is column 3, row 2: 1 * 10 + 2. The picture starts with two balls and so 98 free cells;
// one more ball leaves 97.
TEST_F(CellsTest, assignButtonPutsABallOnTheCellAndLooksItsButtonUp) {
    TMainForm &f = MakeBoard(Sparse);
    EXPECT_TRUE(f.AssignButton(CellIndex(3, 2), 5));
    EXPECT_EQ(f.CellValue(12), 5);
    EXPECT_TRUE(f.IsOccupied(12));
    EXPECT_EQ(f.CurrentButton, Cell(3, 2));
    EXPECT_TRUE(ShowsBall(Cell(3, 2), 5));
    EXPECT_EQ(Cell(3, 2)->Caption(), QString()); // the caption is left alone
    EXPECT_EQ(f.CountFreeCells(), 97);
    EXPECT_TRUE(dialogs.Messages().isEmpty());
}

TEST_F(CellsTest, freeCellsAreTheCellsWithoutABall) {
    TMainForm &f = MakeBoard(Sparse);
    EXPECT_EQ(f.CountFreeCells(), 98);
    SetFullBoardExcept({CellIndex(4, 7)});
    EXPECT_EQ(f.CountFreeCells(), 1);
    EXPECT_FALSE(f.IsOccupied(CellIndex(4, 7)));
    SetFullBoardExcept({});
    EXPECT_EQ(f.CountFreeCells(), 0);
}

// Each failed attempt shows one message and the call then tries again, so two faults give two
// messages and the third attempt sets the ball.
TEST_F(CellsTest, assignButtonRetriesAFailingPictureWithItsMessage) {
    TMainForm &f = MakeBoard(Sparse);
    pictureFaults.FailNext(2);
    EXPECT_TRUE(f.AssignButton(0, 3));
    EXPECT_EQ(dialogs.Messages(), QStringList({"AssignButton", "AssignButton"}));
    EXPECT_EQ(f.CellValue(0), 3);
    EXPECT_TRUE(ShowsBall(Cell(1, 1), 3));
}

// Six attempts use up six of the ten planned faults, which leaves four pending. The value is still
// 0 after the error, so the cell does not count as occupied without a picture.
TEST_F(CellsTest, assignButtonGivesUpAfterSixFailuresAndLeavesTheCellEmpty) {
    TMainForm &f = MakeBoard(Sparse);
    pictureFaults.FailNext(10);
    EXPECT_THROW(f.AssignButton(0, 3), EPictureError);
    EXPECT_EQ(dialogs.Messages(), QStringList(6, "AssignButton"));
    EXPECT_EQ(f.CellValue(0), 0);
    EXPECT_EQ(pictureFaults.Pending(), 4);
}

TEST_F(CellsTest, indexesOffTheBoardRaiseRangeErrors) {
    TMainForm &f = MakeBoard(Sparse);
    // The values lie just outside 0..99 and further out on both sides.
    for (int bad : {-1, -10, 100, 109, 1000}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(f.ButtonWithIndex(bad), ERangeError);
        EXPECT_THROW(f.CellValue(bad), ERangeError);
        EXPECT_THROW(f.IsOccupied(bad), ERangeError);
        EXPECT_THROW(f.AssignButton(bad, 1), ERangeError);
        EXPECT_THROW(f.ShowCellInfo(bad), ERangeError);
        // Cell 0 is a valid source here, so the error must come from the target.
        EXPECT_THROW(f.CanReach(0, bad), ERangeError);
        EXPECT_THROW(f.MoveBall(bad, 0), ERangeError);
    }
    // The refused calls changed no ball and showed no message; a bad index is reported by the
    // exception alone.
    EXPECT_EQ(Rows(Sparse), Board());
    EXPECT_TRUE(dialogs.Messages().isEmpty());
}

TEST_F(CellsTest, aCellWithoutAButtonIsReportedAndYieldsNone) {
    TMainForm &f = MakeBoard(Sparse);
    // Field is addressed by column, then row, both from 1. The pointer is kept so that the cell
    // can be given its button back before the checks.
    TBitBtn *kept = f.Field[3][2].Button;
    f.Field[3][2].Button = nullptr;
    EXPECT_EQ(f.ButtonWithIndex(12), nullptr);
    f.Field[3][2].Button = kept;
    EXPECT_EQ(dialogs.Messages(), QStringList({"ButtonWithIndex 12 => X 3 Y 2 = nil"}));
}

TEST_F(CellsTest, showCellInfoLooksTheCellUpAndShowsABallsPlaceInTheHiddenLabels) {
    TMainForm &f = MakeBoard(Sparse);
    // The dash shows whether the label was written: it must survive the look-up of an empty cell.
    f.Label1->SetCaption("-");
    f.ShowCellInfo(CellIndex(3, 3)); // an empty cell: only the look-up
    EXPECT_EQ(f.CurrentButton, Cell(3, 3));
    EXPECT_EQ(f.Label1->Caption(), "-");

    f.ShowCellInfo(CellIndex(8, 6));
    EXPECT_EQ(f.CurrentButton, Cell(8, 6));
    // The ball at (8, 6) has index 57; the labels take the index, the column and the row.
    EXPECT_EQ(f.Label1->Caption(), "57");
    EXPECT_EQ(f.Label2->Caption(), "8");
    EXPECT_EQ(f.Label3->Caption(), "6");
    EXPECT_TRUE(dialogs.Messages().isEmpty());
    EXPECT_FALSE(f.Label1->isVisible());
}

TEST_F(CellsTest, showCellInfoReportsABallWhoseButtonCarriesAnotherIndex) {
    TMainForm &f = MakeBoard(Sparse);
    // The labels follow the button's tag, not the index asked for: tag 5 is column 6, row 1. The
    // right tag is put back before the results are checked.
    Cell(8, 6)->SetTag(5);
    f.ShowCellInfo(57);
    Cell(8, 6)->SetTag(57);
    EXPECT_EQ(dialogs.Messages(), QStringList({"Greska polje 57 ima broj 5"}));
    EXPECT_EQ(f.Label1->Caption(), "5");
    EXPECT_EQ(f.Label2->Caption(), "6");
    EXPECT_EQ(f.Label3->Caption(), "1");
}
