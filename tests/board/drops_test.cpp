// SPDX-FileCopyrightText: 2026 The Orbalon developers
//
// SPDX-License-Identifier: MIT

// New balls in the window: the preview above the board and the drop onto random free cells.

#include "tests/board/board_fixture.h"

using DropsTest = BoardTest;

TEST_F(DropsTest, thePreviewCentresItsSlotsOverTheBoardAndHidesTheRest) {
    TMainForm &f = MakeForm();
    // Slots stand 38 apart around a middle position of 209, so the first of N slots is at 209 - 19
    // * (N - 1): 190 for two, 133 for five.
    const std::vector<std::vector<int>> lefts
        = {{209}, {190, 228}, {171, 209, 247}, {152, 190, 228, 266}, {133, 171, 209, 247, 285}};
    for (int N = 1; N <= 5; ++N) {
        SCOPED_TRACE(N);
        // Each slot starts with a known colour, its own number, so a change to a slot that should
        // be hidden shows up below.
        for (int i = 1; i <= 5; ++i)
            f.NextBalls[i].Value = i;
        f.NewBallCount = N;
        f.ShowNextBalls();
        for (int i = 1; i <= 5; ++i) {
            TCell &slot = f.NextBalls[i];
            if (i <= N) {
                EXPECT_TRUE(slot.Button->isVisible()) << i;
                EXPECT_EQ(slot.Button->pos(), QPoint(lefts[N - 1][i - 1], 0)) << i;
                EXPECT_GE(slot.Value, 1);
                EXPECT_LE(slot.Value, 5);
                EXPECT_TRUE(ShowsBall(slot.Button, slot.Value)) << i;
            } else {
                EXPECT_FALSE(slot.Button->isVisible()) << i;
                EXPECT_EQ(slot.Value, i) << "a hidden slot keeps its colour";
            }
        }
    }
}

TEST_F(DropsTest, thePreviewDrawsEachColourFromTheGenerator) {
    TMainForm &f = MakeForm();
    random.queued = {4, 0, 2};
    // Forgets earlier requests, so that just the draws of this preview are compared.
    random.asked.clear();
    f.NewBallCount = 3;
    f.ShowNextBalls();
    EXPECT_EQ(random.asked, std::vector<int32_t>({5, 5, 5}));
    // A draw among 5 gives 0..4 and the colour is one more: 4, 0, 2 become 5, 1, 3.
    EXPECT_EQ(f.NextBalls[1].Value, 5);
    EXPECT_EQ(f.NextBalls[2].Value, 1);
    EXPECT_EQ(f.NextBalls[3].Value, 3);
}

// Position 7 is no place the preview gives a slot; with five balls the first slot would move to
// 133. Finding it still at 7 proves that the preview was not laid out again.
TEST_F(DropsTest, thePreviewIsNotRedrawnOnceTheGameIsOver) {
    TMainForm &f = MakeForm();
    f.GameOver = true;
    f.NextBalls[1].Value = 2;
    f.NextBalls[1].Button->move(7, 0);
    f.NewBallCount = 5;
    f.ShowNextBalls();
    EXPECT_EQ(f.NextBalls[1].Value, 2);
    EXPECT_EQ(f.NextBalls[1].Button->x(), 7);
}

// The drop draws a start, probes forward from it and places the previewed colour on the cell it
// finds. The preview for the next turn is drawn only after that, so the order of the queued
// numbers matters.
TEST_F(DropsTest, dropsProbeForwardFromAStartCellAmongNinetyNine) {
    struct Case {
        const char *name;
        std::initializer_list<int> freeCells;
        // The number the generator returns for the start cell, within 0..98.
        int32_t start;
        int landsOn;
    };
    const Case cases[] = {
        {"a free start cell takes the ball", {17, 40, 98}, 17, 17},
        {"past occupied cells to the next free one", {17, 40, 98}, 18, 40},
        {"98 and 99 free: the ball lands on 98", {98, 99}, 50, 98},
        {"cell 0 and 57 free: from 58 round past 99 to 0", {0, 57}, 58, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TMainForm &f = MakeForm();
        SetFullBoardExcept(c.freeCells);
        f.NewBallCount = 1; // the band of few free cells
        f.NextBalls[1].Value = 4;
        // The first number is the start cell; the second, 2, becomes colour 3 in the new preview.
        random.queued = {c.start, 2};
        random.asked.clear();
        f.DropBalls();
        EXPECT_EQ(f.CellValue(c.landsOn), 4);
        EXPECT_TRUE(ShowsBall(f.ButtonWithIndex(c.landsOn), 4));
        EXPECT_EQ(f.CountFreeCells(), static_cast<int>(c.freeCells.size()) - 1);
        // the start among 99 cells, then the next preview's colour
        EXPECT_EQ(random.asked, std::vector<int32_t>({99, 5}));
        EXPECT_EQ(f.NextBalls[1].Value, 3);
        EXPECT_FALSE(f.GameOver);
    }
}

// Three balls are due but one cell is free, so the first preview colour goes to 63 and the board
// is full. The game must end there, without looking for room for the other two.
TEST_F(DropsTest, dropOntoTheLastFreeCellEndsTheGameWithoutANewPreviewAndLeavesTheClockOff) {
    TMainForm &f = MakeForm();
    SetFullBoardExcept({63});
    f.NewBallCount = 3;
    f.NextBalls[1].Value = 2;
    f.NextBalls[1].Button->move(7, 0);
    // The timer has to be running beforehand, or finding it off at the end would prove nothing.
    ASSERT_TRUE(f.Timer1->Enabled());
    f.DropBalls();
    EXPECT_EQ(f.CellValue(63), 2);
    EXPECT_EQ(f.CountFreeCells(), 0);
    EXPECT_TRUE(f.GameOver);
    EXPECT_EQ(f.NextBalls[1].Button->x(), 7) << "the preview was redrawn";
    EXPECT_EQ(f.NextBalls[1].Value, 2);
    EXPECT_TRUE(f.PanelGameOver->isVisibleTo(&f));
    EXPECT_FALSE(f.Timer1->Enabled()) << "the end switched the drop timer off for good";
}

// A probe on a full board raises an error, so the drop must notice the lack of room before it
// draws a start. The empty request list shows that it did.
TEST_F(DropsTest, aDropOntoAFullBoardEndsTheGameInsteadOfProbing) {
    TMainForm &f = MakeForm();
    SetFullBoardExcept({});
    f.Timer1->SetEnabled(false);
    random.asked.clear();
    f.DropBalls();
    EXPECT_TRUE(f.GameOver);
    EXPECT_TRUE(f.PanelGameOver->isVisibleTo(&f)) << "ended the one way a game ends";
    EXPECT_TRUE(random.asked.empty());
    EXPECT_FALSE(f.Timer1->Enabled());
}

TEST_F(DropsTest, aDropAfterTheGameHasEndedChangesNothingAndLeavesTheTimerOff) {
    // clang-format off
    TMainForm &f = MakeBoard(R"(
        ..........
        ..1.......
        ..........
        ..........
        ..........
        ..........
        ..........
        ..........
        ..........
        ..........
    )");
    // clang-format on
    f.GameOver = true;
    // The drop leaves the timer off although it was on before, unlike a drop in a running game,
    // which puts it back.
    ASSERT_TRUE(f.Timer1->Enabled());
    f.DropBalls();
    EXPECT_EQ(Board()[1], "..1.......");
    EXPECT_EQ(f.CountFreeCells(), 99);
    EXPECT_FALSE(f.Timer1->Enabled());
}

TEST_F(DropsTest, aDropPutsTheTimerBackAsItFoundIt) {
    // Both states are tried, because a drop that simply switched the timer on at its end would
    // pass with true alone.
    for (bool enabled : {true, false}) {
        SCOPED_TRACE(enabled);
        // clang-format off
        TMainForm &f = MakeBoard(R"(
            .........5
            ..........
            ..........
            ..........
            ..........
            ..........
            ..........
            ..........
            ..........
            ..........
        )");
        // clang-format on
        f.Timer1->SetEnabled(enabled);
        f.DropBalls();
        // Shows that balls really were dropped, so the timer check does not pass on a call that
        // did nothing. The board began with 99 free cells.
        EXPECT_LT(f.CountFreeCells(), 99);
        EXPECT_EQ(f.Timer1->Enabled(), enabled);
    }
}

TEST_F(DropsTest, aSlotThatNoPreviewHasDrawnDropsABallOfADrawnColour) {
    TMainForm &f = MakeForm();
    SetFullBoardExcept({5, 6, 7, 8, 9});
    f.NewBallCount = 1;
    // 0 is no colour. Dropped as it stands, it would leave the cell counting as free.
    f.NextBalls[1].Value = 0;
    // Start 5 is itself free and takes the ball; 3 then gives the missing colour, 4. Cell 5 is
    // column 6, row 1.
    random.queued = {5, 3, 1};
    random.asked.clear();
    f.DropBalls();
    EXPECT_EQ(f.CellValue(5), 4);
    EXPECT_TRUE(ShowsBall(Cell(6, 1), 4));
    // the start, the missing colour, then the next preview
    EXPECT_EQ(random.asked, std::vector<int32_t>({99, 5, 5}));
}

TEST_F(DropsTest, everyBallOfTheFirstGameHasAColourAndEveryFreeCellNoPicture) {
    TMainForm &f = MakeForm();
    int balls = 0;
    // A value of 0 is a free cell and 1..5 a ball, so the range check covers both kinds. The
    // pictures are then compared with the values over the board as a whole.
    for (int i = 0; i < 100; ++i) {
        EXPECT_GE(f.CellValue(i), 0);
        EXPECT_LE(f.CellValue(i), 5);
        balls += f.IsOccupied(i) ? 1 : 0;
    }
    EXPECT_GT(balls, 0);
    EXPECT_EQ(PicturesNotMatchingValues(), "");
}

TEST_F(DropsTest, aDroppedBallThatCompletesALineVanishesAtOnceWithoutScore) {
    // clang-format off
    TMainForm &f = MakeBoard(R"(
        .........5
        ..........
        ..........
        ..........
        ..........
        ..........
        ..........
        ..........
        ..........
        2222......
    )");
    // clang-format on
    f.NewBallCount = 1;
    // The ball falls on 94, which is (5, 10), and completes the four twos at (1, 10) to (4, 10).
    f.NextBalls[1].Value = 2;
    // The drop at 94 and the next preview's colour; the balls the status update then brings to
    // the emptied board all start from cell 0 and land in the top row.
    random.queued = {94, 0};
    random.queued.insert(random.queued.end(), 20, 0);
    // Taken before the drop, because a line completed by a dropped ball must leave the score as it
    // was.
    const int32_t score = f.Score;
    f.DropBalls();
    // Just the bottom row is compared, since the balls that follow land in the top row.
    EXPECT_EQ(Board()[9], "..........");
    EXPECT_EQ(f.Score, score);
}
