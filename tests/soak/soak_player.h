// SPDX-FileCopyrightText: 2026 The Orbalon developers
//
// SPDX-License-Identifier: MIT

#pragma once
// A player bot that plays whole games through the real window on the offscreen platform: it
// clicks and drags real cell buttons, right-clicks for the restart prompt, pauses, shows and
// hides the Best Ever table, lets the timers tick, changes the display, and now and then makes
// pictures fail. After every event it checks what must always hold:
//   - every cell value is 0..5 and every cell button's Tag is its own index;
//   - exactly 115 run-time buttons are alive once deferred deletions have run;
//   - the score never falls within a game;
//   - "Results.txt" is well-formed: every line a decimal score, "=", a name, then CR LF;
//   - no ball is lost: a cell holds a ball exactly when its button shows a picture. A cell
//     where the game's bounded retry gave up and said so (an error in the default report, or
//     the sixth "ClearButton" message) is counted apart, not as a fault, until it is whole again;
//     its stray picture may move on to a free cell with the next click, and the damage with it.

#include "tests/support/form_fixture.h"

#include <cstdint>
#include <random>
#include <string>
#include <vector>

struct SoakFigures {
    int64_t games = 0;
    int64_t moves = 0;  // moves the game carried out (MoveCount summed over games)
    int64_t events = 0; // every action of the bot
    int64_t totalScore = 0;
    int64_t bestScore = 0;
    int64_t errorsReported = 0;       // errors shown by the default error report
    int64_t pictureFailures = 0;      // picture changes made to fail
    int64_t retryMessages = 0;        // the game's messages naming the place of a failure
    int64_t cellsLostToErrors = 0;    // value and picture disagree after a retry gave up, reported
    int64_t startUpErrorsEscaped = 0; // errors that left the window's constructor
    int64_t newGamesInterrupted = 0;  // a reported error cut a new game short
    int64_t gamesStuckAfterError = 0; // over, with the game-over panel hidden by a cut new game
    int64_t gamesOverFull = 0;        // games that ended on a full board
    int64_t gamesRestarted = 0;       // games left by a Yes at the restart prompt
    int64_t windowsClosed = 0;        // a No at the prompt closed the window; a new one was made
    int64_t displayChanges = 0;
    int64_t gamesCapped = 0;     // games the bot left after its event limit
    int64_t resultsRecorded = 0; // name dialogs answered
    double seconds = 0;
    std::vector<std::string> faults; // broken invariants, each with the events that led to it
};

class SoakPlayer : public FormTest {
protected:
    // Plays `games` complete games with the bot's choices drawn from `seed`. Picture changes
    // fail with `faultOdds` from the first move on (the bot changes the odds now and then).
    SoakFigures Play(int64_t games, uint32_t seed, double faultOdds = 0.0);
    static std::string Report(const SoakFigures &figures);

private:
    void PlayGame();
    void Act();
    // `errorsDuring`: errors the default report showed during the event; `gaveUp`: a bounded
    // retry of the game gave up (after its messages) during the event.
    void Check(const char *what, int errorsDuring, bool gaveUp = false);
    void Fault(const std::string &text);
    void StartOfGame();
    void EndOfGame(bool overFull);
    void NewWindow();

    // The bot's moves. A move when no ball can move becomes a tick of the drop timer.
    void ClickMove();
    void DragMove();
    void DropTimerTick();
    void ResumeTimerTick();
    void PressPause();
    bool MoveBall(bool drag);
    void ClickAnyCell();
    void DragOffTheBoard();
    void RightClickPrompt();
    void ToggleBestEver();
    void ChangeDisplay();
    void TimerTick(int which);
    void SetPictureFaults();

    // Runs a handler the way the event loop would: an error leaving it goes to the default
    // error report.
    template<class F> void AsEvent(F &&handler);

    // Errors the default report has shown since the bot began (the records are cut short now
    // and then; errorsCleared_ keeps the count of those cut).
    int ReportedErrors() const;

    SoakFigures figures_;
    std::mt19937 rng_;
    int32_t lastScore_ = 0;
    std::vector<bool> damaged_ = std::vector<bool>(100, false);
    std::vector<std::string> log_;           // the events of the current game
    std::vector<std::string> eventMessages_; // what the game showed during the last event
    int64_t gameEvents_ = 0;
    bool gameRestarted_ = false; // the last event started a new game
    int64_t lastErrorAt_ = -10;  // the event during which an error was last reported
    bool broken_ = false;        // the board lost buttons: the window is made anew
    int errorsCleared_ = 0;
    int screenHeight_ = 600;
    int screenWidth_ = 800;
};
