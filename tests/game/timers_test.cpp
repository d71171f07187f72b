// SPDX-FileCopyrightText: 2026 The Orbalon developers
//
// SPDX-License-Identifier: MIT

#include "tests/game/game_fixture.h"

namespace {

using Timers = GameTest;

TEST_F(Timers, aNewGameLeavesTheDropTimerRunningEveryFiveSeconds) {
    TMainForm &f = MakeForm();
    EXPECT_TRUE(f.Running);
    EXPECT_TRUE(f.Timer1->Enabled());
    EXPECT_EQ(f.Timer1->Interval(), 5000);
    EXPECT_FALSE(f.TimerBlocked);
    EXPECT_TRUE(PauseShowsRunning());
}

TEST_F(Timers, thePauseButtonPausesAndResumesByTheDropTimersState) {
    TMainForm &f = MakeForm();
    Click(f.BitBtnPause);
    EXPECT_FALSE(f.Running);
    EXPECT_FALSE(f.Timer1->Enabled());
    EXPECT_FALSE(f.TimerBlocked);
    EXPECT_TRUE(PauseShowsPaused());

    Click(f.BitBtnPause);
    EXPECT_TRUE(f.Running);
    EXPECT_TRUE(f.Timer1->Enabled());
    EXPECT_TRUE(PauseShowsRunning());

    // A drop timer that is off for another reason makes the click a resume, not a pause.
    f.Timer1->SetEnabled(false);
    f.TimerBlocked = true;
    Click(f.BitBtnPause);
    EXPECT_TRUE(f.Running);
    EXPECT_TRUE(f.Timer1->Enabled());
    EXPECT_FALSE(f.TimerBlocked);
    EXPECT_TRUE(PauseShowsRunning());
}

TEST_F(Timers, theResumeTickEndsAPauseWithTheIntervalForTheMovesMade) {
    TMainForm &f = MakeForm();
    Click(f.BitBtnPause);
    f.MoveCount = 150;
    f.Timer2Timer(f.Timer2);
    EXPECT_TRUE(f.Running);
    EXPECT_TRUE(f.Timer1->Enabled());
    EXPECT_EQ(f.Timer1->Interval(), 3500);
    EXPECT_TRUE(PauseShowsRunning());

    // While the drop timer runs, the resume tick leaves it alone.
    f.MoveCount = 400;
    f.Timer2Timer(f.Timer2);
    EXPECT_EQ(f.Timer1->Interval(), 3500);
}

TEST_F(Timers, aCompletedMoveEndsTheHoldOfTheBestEverTableButNotAPause) {
    TMainForm &f = MakeForm();
    f.Timer1->SetEnabled(false); // held: play runs, the timer is off
    f.TimerBlocked = true;
    f.ResumeTimer();
    EXPECT_TRUE(f.Timer1->Enabled());
    EXPECT_FALSE(f.TimerBlocked);

    Click(f.BitBtnPause);
    f.ResumeTimer();
    EXPECT_FALSE(f.Timer1->Enabled());
    EXPECT_FALSE(f.Running);
    EXPECT_TRUE(PauseShowsPaused());
}

TEST_F(Timers, pausingWhileTheBestEverTableIsShownOnlyPutsItAway) {
    TMainForm &f = MakeForm();
    f.ActionShowResults->Execute(f.NextBalls[1].Button);
    ASSERT_TRUE(f.PanelBestEver->isVisible());
    EXPECT_FALSE(f.Timer1->Enabled());

    Click(f.BitBtnPause);
    EXPECT_FALSE(f.PanelBestEver->isVisible());
    EXPECT_FALSE(f.Timer1->Enabled());
    EXPECT_TRUE(f.Running);
    EXPECT_TRUE(PauseShowsRunning());

    // Held: the next click, or the resume tick, lets play run again.
    Click(f.BitBtnPause);
    EXPECT_TRUE(f.Timer1->Enabled());
    EXPECT_TRUE(f.Running);

    f.ActionShowResults->Execute(f.NextBalls[1].Button);
    Click(f.BitBtnPause);
    EXPECT_FALSE(f.Timer1->Enabled());
    f.Timer2Timer(f.Timer2);
    EXPECT_TRUE(f.Timer1->Enabled());
    EXPECT_TRUE(PauseShowsRunning());
}

TEST_F(Timers, aDropTickDropsThePreviewAndShortensTheInterval) {
    TMainForm &f = MakeForm();
    SetTwoFullRows();
    f.MoveCount = 400;
    const int balls = BallCount();
    f.Timer1Timer(f.Timer1);
    EXPECT_GT(BallCount(), balls);
    EXPECT_EQ(f.Timer1->Interval(), 1000);
    EXPECT_TRUE(f.Timer1->Enabled());
    EXPECT_FALSE(f.TimerBlocked);

    // A tick of a paused game leaves the timer off afterwards.
    f.Running = false;
    f.Timer1Timer(f.Timer1);
    EXPECT_FALSE(f.Timer1->Enabled());
}

TEST_F(Timers, aTickDuringADropOnlySwitchesTheTimerOff) {
    TMainForm &f = MakeForm();
    SetFullBoardWithFiveGaps();
    f.TimerBlocked = true;
    f.Timer1Timer(f.Timer1);
    EXPECT_EQ(BallCount(), 95);
    EXPECT_FALSE(f.Timer1->Enabled());
    EXPECT_TRUE(f.TimerBlocked);
}

TEST_F(Timers, aDropTickThatFillsTheBoardEndsTheGameAndLaterTicksDropNothing) {
    TMainForm &f = MakeForm();
    SetFullBoardWithOneGap();
    f.Timer1Timer(f.Timer1);
    EXPECT_TRUE(f.GameOver);
    EXPECT_EQ(BallCount(), 100);
    EXPECT_FALSE(f.Timer1->Enabled());
    EXPECT_FALSE(f.TimerBlocked);
    EXPECT_TRUE(f.PanelGameOver->isVisible());

    // Cells freed after the end stay free whatever the timers do.
    SetFullBoardWithFiveGaps();
    const auto board = Board();
    f.Running = false;
    f.BitBtnPause->SetGlyph(f.SpeedButtonVucko->Glyph());
    f.Timer2Timer(f.Timer2);
    EXPECT_TRUE(f.Running);
    EXPECT_TRUE(PauseShowsRunning());
    EXPECT_TRUE(f.Timer1->Enabled());
    f.Timer1Timer(f.Timer1);
    EXPECT_EQ(Board(), board);
    EXPECT_FALSE(f.Timer1->Enabled());

    // The pause button resumes a game that has ended likewise, and still nothing drops.
    Click(f.BitBtnPause);
    EXPECT_TRUE(f.Timer1->Enabled());
    f.Timer1Timer(f.Timer1);
    EXPECT_EQ(Board(), board);
    EXPECT_FALSE(f.Timer1->Enabled());
}

TEST_F(Timers, ticksDuringTheNameDialogOfADropThatEndedTheGameOnlySwitchTheTimerOff) {
    TMainForm &f = MakeForm();
    SetFullBoardWithOneGap();
    f.Score = 50; // above the lowest result (none recorded): the name dialog opens
    int ticksInDialog = 0;
    dialogs.whileOpen = [&](const ScriptedDialogs::Record &r) {
        if (r.kind != QLatin1String("input"))
            return;
        f.Timer2Timer(f.Timer2);
        EXPECT_TRUE(f.Timer1->Enabled());
        f.Timer1Timer(f.Timer1);
        EXPECT_FALSE(f.Timer1->Enabled());
        EXPECT_TRUE(f.TimerBlocked);
        ++ticksInDialog;
    };
    f.Timer1Timer(f.Timer1);
    EXPECT_EQ(ticksInDialog, 1);
    EXPECT_TRUE(f.GameOver);
    EXPECT_FALSE(f.Timer1->Enabled());
    EXPECT_FALSE(f.TimerBlocked);
}

TEST_F(Timers, ticksWhileTheNameDialogIsOpenAfterClosingDropNothing) {
    TMainForm &f = MakeForm();
    SetFullBoardWithFiveGaps();
    const auto board = Board();
    f.Score = 50;
    int ticksInDialog = 0;
    dialogs.whileOpen = [&](const ScriptedDialogs::Record &r) {
        if (r.kind != QLatin1String("input"))
            return;
        for (int i = 0; i < 2; ++i) {
            f.Timer2Timer(f.Timer2);
            f.Timer1Timer(f.Timer1);
            // The end of the game blocked the drop timer before it asked for the name.
            EXPECT_TRUE(f.TimerBlocked);
            EXPECT_FALSE(f.Timer1->Enabled());
        }
        EXPECT_EQ(Board(), board);
        ++ticksInDialog;
    };
    f.close();
    EXPECT_EQ(ticksInDialog, 1);
    EXPECT_TRUE(f.GameOver);
    f.Timer2Timer(f.Timer2);
    f.Timer1Timer(f.Timer1);
    EXPECT_EQ(Board(), board);
}

} // namespace
