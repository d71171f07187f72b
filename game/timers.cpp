// SPDX-FileCopyrightText: 2026 The Orbalon developers
//
// SPDX-License-Identifier: MIT

// The drop timer, the resume timer and the pause button. Timer1 drops the previewed balls by
// itself, faster as the moves add up; Timer2 ends any pause within 20 seconds.
//
// States: running (Running, Timer1 on), paused (not Running, Timer1 off), held by the Best Ever
// panel (Running, Timer1 off), dropping (inside a drop tick, TimerBlocked) and game over (Timer1
// off; a tick then drops nothing). Ticks also arrive while a modal dialog is open.

#include "app/main_form.h"
#include "game/rules/pacing.h"

void TMainForm::Timer1Timer(QObject *) {
    // A tick that arrives while a drop is under way, or after the game has ended while the name
    // dialog is open, only switches the timer off.
    if (TimerBlocked) {
        Timer1->SetEnabled(false);
        return;
    }
    TimerBlocked = true;
    Timer1->SetEnabled(false);
    // May end the game and open the name dialog; once the game is over nothing drops.
    DropBalls();
    Timer1->SetInterval(DropInterval(MoveCount));
    Timer1->SetEnabled(Running && !GameOver);
    TimerBlocked = false;
}

void TMainForm::Timer2Timer(QObject *) {
    if (Timer1->Enabled())
        return;
    // Ends a pause (or the hold of the Best Ever panel). After the game has ended this still
    // switches the drop timer on; its next tick drops nothing.
    const bool wasPaused = !Running;
    Running = true;
    BitBtnPause->SetGlyph(SpeedButtonGonzalez->Glyph());
    Timer1->SetInterval(DropInterval(MoveCount));
    Timer1->SetEnabled(true);
    UpdatePauseName();
    UpdateStatusReport();
    if (wasPaused && !GameOver)
        Voice->Playing();
}

void TMainForm::BitBtnPauseClick(QObject *Sender) {
    // While the Best Ever table covers the board the button only puts it away; the drop timer
    // stays off until the next click, a completed move or the resume tick.
    if (PanelBestEver->isVisibleTo(this)) {
        ActionShowResultsExecute(Sender);
        return;
    }
    BitBtnPause->ClearGlyph();
    // The timer's state decides, not Running: a timer that is off for another reason (the Best
    // Ever table was shown, the game has ended) makes the click a resume.
    if (Timer1->Enabled()) {
        StopTimer();
        BitBtnPause->SetGlyph(SpeedButtonVucko->Glyph());
        Running = false;
        if (!GameOver)
            Voice->Paused();
    } else {
        Running = true;
        BitBtnPause->SetGlyph(SpeedButtonGonzalez->Glyph());
        ResumeTimer();
        if (!GameOver)
            Voice->Playing();
    }
    UpdatePauseName();
    UpdateStatusReport();
}

void TMainForm::StopTimer() {
    Timer1->SetEnabled(false);
}

void TMainForm::ResumeTimer() {
    TimerBlocked = false;
    if (!Timer1->Enabled() && Running)
        Timer1->SetEnabled(true);
}
