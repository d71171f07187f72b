// SPDX-FileCopyrightText: 2026 The Orbalon developers
//
// SPDX-License-Identifier: MIT

#include "tests/game/game_fixture.h"

#include "platform/application.h"

#include <QTest>
#include <QTimer>

#include <climits>

namespace {

using Status = GameTest;

TEST_F(Status, runningPlayShowsTheBandsMultiplierWithTheSpeedBonus) {
    TMainForm &f = MakeForm();
    SetFullBoardWithFiveGaps();
    f.Timer1->SetInterval(1000);
    f.UpdateStatus();
    EXPECT_EQ(f.Koef, 14);
    EXPECT_EQ(f.NewBallCount, 1);
    EXPECT_EQ(f.LabelKoef->Caption(), QStringLiteral("x 14"));
    // The auto-sized multiplier label keeps its right edge on the window's.
    EXPECT_EQ(f.LabelKoef->geometry().right() + 1, f.width());
    EXPECT_EQ(f.ProgressBarFull->value(), 95);
    // A multiplier above 10 fills its bar rather than leaving it where it was.
    EXPECT_EQ(f.ProgressBarVrednost->value(), f.ProgressBarVrednost->maximum());

    SetTwoFullRows();
    f.Timer1->SetInterval(5000);
    f.UpdateStatus();
    EXPECT_EQ(f.Koef, 2);
    EXPECT_EQ(f.NewBallCount, 5);
    EXPECT_EQ(f.LabelKoef->Caption(), QStringLiteral("x 2"));
    EXPECT_EQ(f.LabelKoef->geometry().right() + 1, f.width());
    EXPECT_EQ(f.ProgressBarFull->value(), 20);
    EXPECT_EQ(f.ProgressBarVrednost->value(), 2);
}

TEST_F(Status, pausedPlayDropsAtLeastFourBallsWithoutTheSpeedBonus) {
    TMainForm &f = MakeForm();
    f.Timer1->SetInterval(1000);
    f.Running = false;
    SetFullBoardWithFiveGaps();
    f.UpdateStatus();
    EXPECT_EQ(f.NewBallCount, 4);
    EXPECT_EQ(f.Koef, 10);
    EXPECT_EQ(f.LabelKoef->Caption(), QStringLiteral("x 10"));
    EXPECT_EQ(f.ProgressBarVrednost->value(), 10);
}

TEST_F(Status, aNewGameShowsTheLastGamesSpeedBonusUntilTheNextUpdate) {
    TMainForm &f = MakeForm();
    ASSERT_EQ(f.LabelKoef->Caption(), QStringLiteral("x 2"));
    f.Timer1->SetInterval(1000); // where the last game's drop timer stopped
    f.ActionNewGameExecute(f.BitBtnNewGame);
    ASSERT_GT(f.CountFreeCells(), 50);
    EXPECT_EQ(f.LabelKoef->Caption(), QStringLiteral("x 6"));
    EXPECT_EQ(f.Timer1->Interval(), 5000);
    f.UpdateStatus();
    EXPECT_EQ(f.LabelKoef->Caption(), QStringLiteral("x 2"));
}

TEST_F(Status, theAverageMoveTimeCountsFromTheGamesStartAcrossAWrapOfTheTicks) {
    TMainForm &f = MakeForm();
    SetFullBoardWithFiveGaps();
    clock.now = f.GameStartTick + 12345;
    f.UpdateStatus();
    EXPECT_EQ(f.AvgMoveTime, 5000u) << "no scoring move yet";

    f.ScoredMoves = 2;
    f.GameStartTick = 0xFFFFFF00u;
    clock.now = 0x100u;
    f.UpdateStatus();
    EXPECT_EQ(f.AvgMoveTime, 0x100u);

    f.ScoredMoves = 3;
    f.GameStartTick = 1000;
    clock.now = 8500;
    f.UpdateStatus();
    EXPECT_EQ(f.AvgMoveTime, 2500u);
}

TEST_F(Status, anEmptiedBoardEarnsFiveHundredAndIsRefilledAtOnce) {
    TMainForm &f = MakeForm();
    SetBoard(EmptyBoard);
    f.Score = 40;
    f.BonusTotal = 7;
    f.UpdateStatus();
    EXPECT_EQ(f.Score, 540);
    EXPECT_EQ(f.BonusTotal, 507u);
    EXPECT_EQ(f.LabelAvarage->Caption(), QStringLiteral("Bonus 507"));
    EXPECT_EQ(f.LabelRes->Caption(), QStringLiteral("540"));
    EXPECT_GE(BallCount(), 1);
    EXPECT_LE(BallCount(), 5);
    EXPECT_FALSE(f.GameOver);
    // Every ball of the refill ran a status update of its own, so the bars follow the new board.
    EXPECT_EQ(f.ProgressBarFull->value(), 100 - f.CountFreeCells());
}

TEST_F(Status, aFullBoardEndsTheGameAndTheLabelsStillFollow) {
    TMainForm &f = MakeForm();
    SetFullBoardExcept({});
    f.Score = 150;
    f.BonusTotal = 20;
    f.UpdateStatus();
    EXPECT_TRUE(f.GameOver);
    EXPECT_TRUE(f.PanelGameOver->isVisible());
    EXPECT_EQ(f.ProgressBarFull->value(), 100);
    EXPECT_EQ(f.LabelAvarage->Caption(), QStringLiteral("Bonus 20"));
    // The score labels come after the end, which raised the best to this score.
    EXPECT_EQ(f.BestScore, 150);
    EXPECT_EQ(f.LabelMax->Caption(), QStringLiteral("150"));
    EXPECT_EQ(f.LabelRes->Caption(), QStringLiteral("150"));
}

TEST_F(Status, anOverflowingRefillBonusIsReportedAndTheGameGoesOn) {
    TMainForm &f = MakeForm();
    SetBoard(EmptyBoard);
    f.Score = INT32_MAX - 100;
    const qsizetype before = dialogs.Errors().size();
    // The status update runs from an event, as it does in play, so the error leaves through the
    // place where events are dispatched.
    bool ran = false;
    QTimer::singleShot(0, &f, [&] {
        ran = true;
        f.UpdateStatus();
    });
    EXPECT_TRUE(QTest::qWaitFor([&] { return ran; }, 2000));
    EXPECT_EQ(dialogs.Errors().size(), before + 1);
    EXPECT_TRUE(dialogs.Messages().contains(QStringLiteral("Integer overflow")));
    EXPECT_EQ(f.Score, INT32_MAX - 100);
    EXPECT_FALSE(f.GameOver);
    f.Timer1Timer(f.Timer1);
    EXPECT_GT(BallCount(), 0);
}

TEST_F(Status, anOverflowingScoreOfAMoveIsReportedAndTheGameGoesOn) {
    TMainForm &f = MakeForm();
    // clang-format off
    SetBoard(R"(
        1111......
        ..........
        1.........
        ..........
        ..........
        ..........
        ..........
        ..........
        ..........
        .........2
    )");
    // clang-format on
    f.Score = INT32_MAX - 3;
    const qsizetype before = dialogs.Errors().size();
    Click(Cell(1, 3));
    Click(Cell(5, 1));
    EXPECT_EQ(dialogs.Errors().size(), before + 1);
    EXPECT_TRUE(dialogs.Messages().contains(QStringLiteral("Integer overflow")));
    EXPECT_EQ(f.Score, INT32_MAX - 3);
    EXPECT_FALSE(f.GameOver);
    // Play goes on: the drop timer still brings balls.
    const int balls = BallCount();
    f.Timer1Timer(f.Timer1);
    EXPECT_GT(BallCount(), balls);
}

} // namespace
