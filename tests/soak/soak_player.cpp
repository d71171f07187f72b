// SPDX-FileCopyrightText: 2026 The Orbalon developers
//
// SPDX-License-Identifier: MIT

#include "tests/soak/soak_player.h"

#include "display/display_change.h"
#include "display/sys_params.h"
#include "platform/application.h"
#include "platform/pictures.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <algorithm>
#include <chrono>
#include <exception>
#include <optional>
#include <sstream>
#include <utility>

namespace {

// Plays random events against the real window and keeps a list of the rules that broke. Play
// repeats PlayGame, which deals with a broken, finished or overlong game itself and otherwise has
// Act carry out one event; Act sorts the messages that event produced and ends in Check. An event
// that ends a game books it with EndOfGame and sets gameRestarted_, which turns off the score
// comparison in Check and makes PlayGame call StartOfGame. Faults are collected in figures_ rather
// than thrown, so play goes on after one.
constexpr int64_t EventsPerGameLimit = 3000;
// Tested between events, not inside Fault: one event can add several faults, so the list may end
// up longer than this.
constexpr size_t FaultsToStop = 20;

// The screens the bot changes between; the window is laid out for 800 x 600 at first.
constexpr std::pair<int, int> Screens[] = {{640, 480}, {800, 600}, {1024, 768}, {1280, 1024}};

const char *const PlayerNames[]
    = {"Bot", "Bot=with=equals", "Ünïcödé Bot", "", "Enter Your Name", "Your Name Please"};

// A well-formed "Results.txt": every line a decimal score, "=", a name without CR or LF, then
// CR LF; an empty file is well-formed too.
bool WellFormedResults(const QByteArray &bytes, std::string &why) {
    // The first "=" ends the score and the rest is the name, so "12=Bot=with=equals" passes. A
    // score has no leading zeros: "0=Bot" and "-5=Bot" match, "007=Bot" does not.
    static const QRegularExpression line(QStringLiteral("^-?(0|[1-9][0-9]*)=[^\r\n]*$"));
    if (bytes.isEmpty())
        return true;
    if (!bytes.endsWith("\r\n")) {
        why = "the file does not end with CR LF";
        return false;
    }
    // The split takes away each LF and leaves the CR, which the loop checks. An LF inside a name
    // therefore shows up as a piece without CR: "12=a", LF, "b", CR LF gives "12=a" first, and
    // that fails.
    QList<QByteArray> lines = bytes.split('\n');
    lines.removeLast(); // what follows the last LF: nothing, as the file ends with CR LF
    for (const QByteArray &raw : lines) {
        if (!raw.endsWith('\r')) {
            why = "a line ends without CR LF: " + raw.toStdString();
            return false;
        }
        const QString text = QString::fromUtf8(raw.chopped(1));
        if (!line.match(text).hasMatch()) {
            why = "a line is not score=name: " + raw.toStdString();
            return false;
        }
    }
    return true;
}

} // namespace

// Needed where a handler is called directly, as in TimerTick and ChangeDisplay: the error becomes
// a report that ReportedErrors can count, and the bot plays on. What is thrown without deriving
// from std::exception still passes through.
template<class F> void SoakPlayer::AsEvent(F &&handler) {
    try {
        handler();
    } catch (const std::exception &error) {
        TApplication::HandleException(error);
    }
}

// Callers take the difference of two calls to learn what one event reported. The sum keeps that
// difference right when Act clears the records in between.
int SoakPlayer::ReportedErrors() const {
    return errorsCleared_ + static_cast<int>(dialogs.Errors().size());
}

SoakFigures SoakPlayer::Play(int64_t games, uint32_t seed, double faultOdds) {
    const auto start = std::chrono::steady_clock::now();
    rng_.seed(seed);
    figures_ = SoakFigures{};
    // The first window is built before picture failures are switched on, so they cannot interrupt
    // its building. NewWindow has no such order and must expect an error.
    MakeForm(true);
    pictureFaults.FailRandomly(faultOdds, seed);
    StartOfGame();
    while (figures_.games < games && figures_.faults.size() < FaultsToStop)
        PlayGame();
    // Read before the next line puts a fresh object, with its own count, in place of the one that
    // counted this run.
    figures_.pictureFailures = pictureFaults.Raised();
    pictureFaults = TPictureFaults();
    figures_.seconds
        = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return figures_;
}

// The figures in brackets need not add up to the number of games: one left because the board lost
// buttons is in none of them. The mean is given as 0 when no game ended, which avoids a division
// by zero.
std::string SoakPlayer::Report(const SoakFigures &f) {
    std::ostringstream out;
    out << "games " << f.games << " (over on a full board " << f.gamesOverFull
        << ", restarted at the prompt " << f.gamesRestarted << ", window closed " << f.windowsClosed
        << ", display changes " << f.displayChanges << ", left at the limit " << f.gamesCapped
        << ")\n"
        << "moves " << f.moves << ", events " << f.events << ", mean score "
        << (f.games ? static_cast<double>(f.totalScore) / static_cast<double>(f.games) : 0.0)
        << ", best score " << f.bestScore << ", results recorded " << f.resultsRecorded << "\n"
        << "picture failures " << f.pictureFailures << ", retry messages " << f.retryMessages
        << ", errors reported " << f.errorsReported
        << ", cells whose value and picture "
           "disagree after the game gave up and said so "
        << f.cellsLostToErrors << ", errors escaping the building of a window "
        << f.startUpErrorsEscaped << ", new games interrupted by an error " << f.newGamesInterrupted
        << ", games over without the game-over panel after an error " << f.gamesStuckAfterError
        << "\n"
        << "time " << f.seconds << " s, faults found " << f.faults.size() << "\n";
    for (const std::string &fault : f.faults)
        out << "FAULT: " << fault << "\n";
    return out.str();
}

void SoakPlayer::StartOfGame() {
    log_.clear();
    gameEvents_ = 0;
    // Call this only once the new game is on the form: the score found here is the one the first
    // Check compares with.
    lastScore_ = Form().Score;
}

// Books the score in lastScore_, not the one on the form, which may already belong to the next
// game. A caller must see that lastScore_ still holds the score of the game that ended.
void SoakPlayer::EndOfGame(bool overFull) {
    ++figures_.games;
    figures_.totalScore += lastScore_;
    figures_.bestScore = std::max<int64_t>(figures_.bestScore, lastScore_);
    if (overFull)
        ++figures_.gamesOverFull;
}

// The old window goes first, with its deferred deletions, so that its buttons are not alive beside
// those of the new one when Check counts them. The remembered screen returns to 800 x 600, the
// size that ChangeDisplay will next give as the old one.
void SoakPlayer::NewWindow() {
    form.reset();
    FlushDeletes();
    screenWidth_ = 800;
    screenHeight_ = 600;
    try {
        MakeForm(true);
    } catch (const std::exception &error) {
        // An error while the window is built leaves its constructor: at start-up nothing would
        // report it. Counted, then the window is built again without picture failures.
        ++figures_.startUpErrorsEscaped;
        log_.push_back(std::string("building the window failed: ") + error.what());
        // The odds stay at 0 after the window is built, until SetPictureFaults draws new ones. An
        // error in this second attempt is not caught here.
        pictureFaults.FailRandomly(0.0, 0);
        form.reset();
        FlushDeletes();
        MakeForm(true);
    }
}

// Each pass of the loop first looks for a reason to leave the game and only then plays one event.
// A return at the fault limit books no game; Play tests the same limit and stops as well.
void SoakPlayer::PlayGame() {
    for (;;) {
        if (figures_.faults.size() >= FaultsToStop)
            return;
        if (broken_) {
            // The board lost buttons: nothing more can be played on this window.
            broken_ = false;
            // The score has to be taken before NewWindow destroys the form that holds it.
            lastScore_ = Form().Score;
            EndOfGame(false);
            NewWindow();
            StartOfGame();
            return;
        }
        if (Form().GameOver) {
            // Over before the bot did anything: a new game cut short by an error, already
            // counted as the game it ended.
            if (gameEvents_ > 0) {
                lastScore_ = Form().Score;
                EndOfGame(true);
            }
            // A player presses again when an error message interrupted the new game. With the
            // game-over panel hidden (a new game cut short by an error before it reset the
            // game) the restart prompt is the way out.
            for (int attempt = 0; attempt < 10 && Form().GameOver; ++attempt) {
                const int errors = ReportedErrors();
                TMainForm &f = Form();
                if (f.PanelGameOver->isVisible()) {
                    log_.push_back("click New Game");
                    Click(f.BitBtnNewGame);
                } else {
                    // Check stores the number of the event that reported an error. After an error
                    // in event 57 the difference is 0, or 1 when one more event has followed; from
                    // 2 on the error is too old to explain the hidden panel. Later attempts are
                    // not tested, as the attempt before may have hidden it.
                    if (figures_.events - lastErrorAt_ > 1 && attempt == 0)
                        Fault("the game is over, the game-over panel hidden, and no error was "
                              "shown");
                    ++figures_.gamesStuckAfterError;
                    log_.push_back("right-click cell 0, Yes (no New Game button to press)");
                    // The answer is set just for this click and cleared after it, so that an
                    // unused Yes cannot answer a later prompt.
                    dialogs.confirmAnswers = {true};
                    Click(Cell(1, 1), Qt::RightButton);
                    dialogs.confirmAnswers.clear();
                }
                if (Form().GameOver && ReportedErrors() == errors) {
                    Fault("pressing for a new game did not start one, and no error was shown");
                    // Makes the next call of PlayGame replace the window instead of pressing
                    // again.
                    broken_ = true;
                    break;
                }
                if (ReportedErrors() != errors)
                    ++figures_.newGamesInterrupted;
                // Set before Check, which would otherwise take the drop from the old game's score
                // to the new one's for a fault.
                gameRestarted_ = true;
                Check("new game", ReportedErrors() - errors);
            }
            StartOfGame();
            return;
        }
        if (gameEvents_ >= EventsPerGameLimit) {
            // A game the bot cannot finish (the drop timer never fills the board): left by the
            // restart prompt.
            ++figures_.gamesCapped;
            dialogs.confirmAnswers = {true};
            Click(Cell(1, 1), Qt::RightButton);
            dialogs.confirmAnswers.clear();
            // lastScore_ still comes from the Check after the last event, so the game that was
            // left is booked and not the one just begun.
            EndOfGame(false);
            StartOfGame();
            return;
        }
        gameRestarted_ = false;
        Act();
        // RightClickPrompt and ChangeDisplay have already booked the game they ended, so only the
        // start of the next is left to do.
        if (gameRestarted_) {
            StartOfGame();
            return;
        }
    }
}

// Plays one event between two readings of the form and the records; the differences tell what the
// event did. An answer for the name dialog is laid ready beforehand, because the dialog may come
// up in the middle of the event, and it stays in place until it is used.
void SoakPlayer::Act() {
    if (dialogs.inputAnswers.empty()) {
        // With six names the draw is 0 to 6: 0 to 5 choose a name and 6 stands for Cancel.
        const size_t pick = rng_() % (std::size(PlayerNames) + 1);
        if (pick == std::size(PlayerNames))
            dialogs.inputAnswers.push_back(std::nullopt); // Cancel
        else
            dialogs.inputAnswers.push_back(QString::fromUtf8(PlayerNames[pick]));
    }
    // Moves the clock on by 100 to 3999 before the event; a timer tick adds its own wait to that.
    clock.now += 100 + rng_() % 3900;
    if (rng_() % 60 == 0)
        SetPictureFaults();

    const int errorsBefore = ReportedErrors();
    const size_t recordsBefore = dialogs.records.size();
    const int32_t movesBefore = Form().MoveCount;
    // The bot's choices and their odds in thousandths: mostly moves, now and then the rest.
    struct Choice {
        // Exclusive upper bound: the first entry whose bound lies above the draw is taken.
        uint32_t upTo;
        const char *what;
        void (SoakPlayer::*act)();
    };
    // The bounds must rise and end at 1000, or the search could run off the table for a draw of 0
    // to 999. An entry's share is its bound less the one before: a drag move has 650 - 400 = 250
    // in a thousand, a display change 935 - 934 = 1. "click move" stands twice and gets 400 + 65 =
    // 465.
    static constexpr Choice Choices[] = {
        {400, "click move", &SoakPlayer::ClickMove},
        {650, "drag move", &SoakPlayer::DragMove},
        {700, "click a cell", &SoakPlayer::ClickAnyCell},
        {720, "drag off the board", &SoakPlayer::DragOffTheBoard},
        {850, "drop timer tick", &SoakPlayer::DropTimerTick},
        {880, "resume timer tick", &SoakPlayer::ResumeTimerTick},
        {910, "pause button", &SoakPlayer::PressPause},
        {930, "Best Ever toggle", &SoakPlayer::ToggleBestEver},
        {934, "restart prompt", &SoakPlayer::RightClickPrompt},
        {935, "display change", &SoakPlayer::ChangeDisplay},
        {1000, "click move", &SoakPlayer::ClickMove},
    };
    const uint32_t r = rng_() % 1000;
    const char *what = "hide Best Ever";
    // While the table is shown, a draw below 600 hides it. The others still go through the
    // choices: 610 tries a drag move with the table in the way.
    if (Form().PanelBestEver->isVisible() && r < 600) {
        ToggleBestEver();
    } else {
        const Choice &choice = *std::find_if(std::begin(Choices), std::end(Choices),
                                             [r](const Choice &c) { return r < c.upTo; });
        what = choice.what;
        (this->*choice.act)();
    }
    // Counted before Check, which keeps this number in lastErrorAt_ if the event reported an
    // error.
    ++figures_.events;
    ++gameEvents_;
    // After a restart MoveCount belongs to another game, and its difference from the old count
    // would mean nothing.
    if (!gameRestarted_ && Form().MoveCount > movesBefore)
        figures_.moves += Form().MoveCount - movesBefore;

    bool gaveUp = false;
    eventMessages_.clear();
    for (size_t i = recordsBefore; i < dialogs.records.size(); ++i) {
        const ScriptedDialogs::Record &record = dialogs.records[i];
        eventMessages_.push_back(record.kind.toStdString() + ": " + record.text.toStdString());
        // Clearing a cell stops after six attempts, each reported, and leaves the picture.
        if (record.kind == QLatin1String("message")
            && record.text.startsWith(QLatin1String("ClearButton"))
            && record.text.endsWith(QLatin1String(" n 6")))
            gaveUp = true;
        if (record.kind == QLatin1String("input")) {
            ++figures_.resultsRecorded;
        } else if (record.kind == QLatin1String("message")) {
            // Messages with these two openings are faults in themselves. The others count as retry
            // messages, the "ClearButton" ones included.
            if (record.text.startsWith(QLatin1String("Greska polje"))
                || record.text.startsWith(QLatin1String("ButtonWithIndex")))
                Fault("the game reported a broken cell: " + record.text.toStdString());
            else
                ++figures_.retryMessages;
        }
    }
    // Only the last few records matter for a fault's story; keep the list short.
    if (dialogs.records.size() > 1000) {
        // The total must be saved before the records go. With 4 errors cleared earlier and 3 still
        // in the records it becomes 7, and ReportedErrors gives 7 before and after, so the
        // difference passed to Check below stays right.
        errorsCleared_ = ReportedErrors();
        dialogs.records.clear();
    }
    Check(what, ReportedErrors() - errorsBefore, gaveUp);
}

void SoakPlayer::Fault(const std::string &text) {
    std::ostringstream story;
    story << text << "\n  after " << log_.size() << " events of this game; the last ones:";
    // The test keeps the unsigned subtraction from wrapping round in a short game. With 30 entries
    // the story shows 18 to 29, with 5 it shows them all.
    const size_t from = log_.size() > 12 ? log_.size() - 12 : 0;
    for (size_t i = from; i < log_.size(); ++i)
        story << "\n    " << log_[i];
    // A cell damaged earlier is not reported again by Check, so it is named here, where it may
    // help to explain the new fault.
    std::string damaged;
    for (size_t i = 0; i < damaged_.size(); ++i)
        if (damaged_[i])
            damaged += " " + std::to_string(i);
    if (!damaged.empty())
        story << "\n  cells damaged by earlier reported failures:" << damaged;
    if (!eventMessages_.empty()) {
        story << "\n  what the game showed during the last one:";
        for (const std::string &message : eventMessages_)
            story << "\n    " << message;
    }
    figures_.faults.push_back(story.str());
}

// Compares the whole board with the rules after an event, and brings damaged_ and lastScore_ up to
// date for the next call. A mismatch of value and picture is excused only if the event reported an
// error or gave up, or if the damage moved there from another cell.
void SoakPlayer::Check(const char *what, int errorsDuring, bool gaveUp) {
    figures_.errorsReported += errorsDuring;
    if (errorsDuring > 0)
        lastErrorAt_ = figures_.events;
    TMainForm &f = Form();
    int withoutButton = 0;
    // A damaged cell keeps the picture of a ball it no longer holds. While the selection still
    // names it, a click on a free cell moves that picture on: the damaged cell is left empty and
    // a free cell shows the picture. The damage moved; it is not new.
    int picturesMoved = 0;
    // This needs a pass of its own, because the main pass clears the marks it relies on and the
    // picture may have moved to a lower index. Example: damaged cell 40 holds 0 and has lost its
    // picture, while free cell 12 now shows one. The count is 1 here; below, cell 12 uses it up
    // and becomes the damaged one, and cell 40 is whole again.
    for (int32_t i = 0; i < 100; ++i) {
        const TCell &cell = f.Field[CellX(i)][CellY(i)];
        if (damaged_[static_cast<size_t>(i)] && cell.Button && cell.Value <= 0
            && !cell.Button->HasGlyph())
            ++picturesMoved;
    }
    for (int32_t i = 0; i < 100; ++i) {
        TCell &cell = f.Field[CellX(i)][CellY(i)];
        if (cell.Value < 0 || cell.Value > 5)
            Fault(std::string(what) + ": cell " + std::to_string(i) + " holds the value "
                  + std::to_string(cell.Value));
        if (!cell.Button) {
            ++withoutButton;
            continue;
        }
        if (cell.Button->Tag() != i)
            Fault(std::string(what) + ": the button of cell " + std::to_string(i)
                  + " carries the tag " + std::to_string(cell.Button->Tag()));
        // Value 3 with a picture and value 0 without one are whole; 3 without a picture or 0 with
        // one is not.
        const bool whole = (cell.Value > 0) == cell.Button->HasGlyph();
        const auto index = static_cast<size_t>(i);
        if (whole) {
            // Forgetting the damage matters: if the cell goes wrong again later, that needs an
            // excuse of its own.
            damaged_[index] = false;
        } else if (!damaged_[index]) {
            if (errorsDuring > 0 || gaveUp) {
                damaged_[index] = true;
                ++figures_.cellsLostToErrors;
            } else if (picturesMoved > 0 && cell.Value <= 0) {
                // Each picture that left a damaged cell excuses one free cell only. The damage was
                // counted when it arose, so cellsLostToErrors does not grow.
                --picturesMoved;
                damaged_[index] = true;
            } else {
                Fault(
                    std::string(what) + ": cell " + std::to_string(i) + " holds "
                    + std::to_string(cell.Value)
                    + (cell.Button->HasGlyph() ? " but shows a picture" : " but shows no picture"));
            }
        }
    }
    if (withoutButton > 0) {
        // Whatever the player does next on this board dereferences a missing button.
        Fault(std::string(what) + ": " + std::to_string(withoutButton) + " cells have no button"
              + (errorsDuring > 0 ? " after a reported error" : ""));
        broken_ = true;
    }
    // Buttons waiting for deferred deletion are still alive and would spoil the count.
    FlushDeletes();
    const int buttons = RuntimeButtonCount();
    if (buttons != 115) {
        Fault(std::string(what) + ": " + std::to_string(buttons) + " run-time buttons alive");
        broken_ = true;
    }
    if (!gameRestarted_ && f.Score < lastScore_)
        Fault(std::string(what) + ": the score fell from " + std::to_string(lastScore_) + " to "
              + std::to_string(f.Score) + " within a game");
    // Taken over after a fault too, so that one drop of the score is reported once and not after
    // every later event.
    lastScore_ = f.Score;
    std::string why;
    if (!WellFormedResults(ReadResults(), why))
        Fault(std::string(what) + ": Results.txt: " + why);
}

// Tries every ball with every free cell it can reach, keeps the pair with the highest score and
// plays it with the mouse. It returns false, without touching the window, when there is nothing to
// play; ClickMove and DragMove then let a timer tick instead.
bool SoakPlayer::MoveBall(bool drag) {
    const TValueGrid values = Form().Values();
    std::vector<int32_t> balls;
    std::vector<int32_t> free;
    for (int32_t i = 0; i < 100; ++i)
        (values[static_cast<size_t>(i)] > 0 ? balls : free).push_back(i);
    if (balls.empty() || free.empty())
        return false;
    // A fair player: mostly the move that makes the longest run of the ball's colour, now and
    // then any move at all. The flood fill from each ball finds every cell it can reach.
    const bool anyMove = rng_() % 7 == 0;
    std::optional<std::pair<int32_t, int32_t>> best;
    // Below the lowest possible score, 0, so the first reachable pair is always taken.
    int32_t bestScore = -1;
    for (int32_t ball : balls) {
        // The fill writes -1 into the cells it reaches, so each ball needs a fresh copy of the
        // board.
        TValueGrid reach = values;
        FloodFillGrid(reach, CellX(ball), CellY(ball));
        for (int32_t target : free) {
            if (reach[static_cast<size_t>(target)] != -1)
                continue;
            int32_t run = 0;
            if (!anyMove) {
                // The board as it would stand after the move. The colour is copied to the target
                // before the ball's cell is emptied; the other way round it would be lost.
                TValueGrid after = values;
                after[static_cast<size_t>(target)] = after[static_cast<size_t>(ball)];
                after[static_cast<size_t>(ball)] = 0;
                for (TLineKind kind : {TLineKind::Vertical, TLineKind::Horizontal,
                                       TLineKind::DiagonalDown, TLineKind::DiagonalUp})
                    run = std::max(run, FindLine(after, target, kind).Count);
            }
            // The run decides and the random part only breaks ties: a run of 5 scores 320 to 383,
            // a run of 4 at most 319. When any move will do, the run stays 0 and chance alone
            // chooses.
            const int32_t score = run * 64 + static_cast<int32_t>(rng_() % 64);
            if (score > bestScore) {
                bestScore = score;
                best = std::make_pair(ball, target);
            }
        }
    }
    TValueGrid grid = values;
    // The two path searches are checked against each other: a target that the fill reached must
    // also pass this test, or a fault is recorded and nothing is played.
    if (!best || !CanReachGrid(grid, best->first, best->second)) {
        if (best)
            Fault("the flood fill and the reachability test disagree on "
                  + std::to_string(best->first) + " to " + std::to_string(best->second));
        return false;
    }
    TBitBtn *from = Form().ButtonWithIndex(best->first);
    TBitBtn *to = Form().ButtonWithIndex(best->second);
    log_.push_back(std::string(drag ? "drag " : "click ") + std::to_string(best->first) + " to "
                   + std::to_string(best->second));
    if (drag) {
        Drag(from, to);
    } else {
        Click(from);
        // The first click may have deselected the ball that was selected: select it again.
        if (Form().SourceIndex != best->first)
            Click(from);
        Click(to);
    }
    // True says that the mouse actions were made, not that the ball moved; Act learns that from
    // MoveCount.
    return true;
}

void SoakPlayer::ClickMove() {
    if (!MoveBall(false))
        TimerTick(1);
}

void SoakPlayer::DragMove() {
    if (!MoveBall(true))
        TimerTick(1);
}

void SoakPlayer::DropTimerTick() {
    TimerTick(1);
}

void SoakPlayer::ResumeTimerTick() {
    TimerTick(2);
}

void SoakPlayer::PressPause() {
    log_.push_back("click the pause button");
    Click(Form().BitBtnPause);
}

// The cell is drawn without a look at the board, so the click may fall on a ball or on a free
// cell.
void SoakPlayer::ClickAnyCell() {
    const int32_t i = static_cast<int32_t>(rng_() % 100);
    log_.push_back("click cell " + std::to_string(i));
    Click(Form().ButtonWithIndex(i));
}

void SoakPlayer::DragOffTheBoard() {
    const int32_t i = static_cast<int32_t>(rng_() % 100);
    log_.push_back("drag cell " + std::to_string(i) + " off the board");
    // The drag ends on a control that is not a cell, so the ball has no target.
    Drag(Form().ButtonWithIndex(i), Form().ProgressBarFull);
}

void SoakPlayer::RightClickPrompt() {
    const int32_t i = static_cast<int32_t>(rng_() % 100);
    // Seven answers in eight are Yes; a No costs a whole new window.
    const bool yes = rng_() % 8 != 0;
    log_.push_back("right-click cell " + std::to_string(i) + (yes ? ", Yes" : ", No"));
    // Saved before the click, since after a Yes the form may show the score of the new game.
    const int32_t scoreBefore = Form().Score;
    const size_t recordsBefore = dialogs.records.size();
    dialogs.confirmAnswers = {yes};
    Click(Form().ButtonWithIndex(i), Qt::RightButton);
    dialogs.confirmAnswers.clear();
    // Only a "confirm" record proves that the prompt came up. Without one no game has ended and
    // none may be booked.
    bool asked = false;
    for (size_t r = recordsBefore; r < dialogs.records.size(); ++r)
        asked = asked || dialogs.records[r].kind == QLatin1String("confirm");
    if (!asked)
        return; // the press met no cell (hidden by an earlier hint, or under a panel)
    lastScore_ = scoreBefore;
    EndOfGame(false);
    gameRestarted_ = true;
    if (yes) {
        ++figures_.gamesRestarted;
        return;
    }
    ++figures_.windowsClosed;
    // A No has to close the window. This is tested, and the results file read, before NewWindow
    // takes the form away.
    if (Form().isVisible())
        Fault("a No at the restart prompt left the window open");
    std::string why;
    if (!WellFormedResults(ReadResults(), why))
        Fault("after closing the window: Results.txt: " + why);
    NewWindow();
}

void SoakPlayer::ToggleBestEver() {
    TMainForm &f = Form();
    if (f.PanelBestEver->isVisible()) {
        // The table covers the board, the preview and the track bar: the pause button hides it.
        log_.push_back("hide Best Ever with the pause button");
        Click(f.BitBtnPause);
        return;
    }
    // Preview buttons may be missing or hidden and are tested first. The ten track buttons go in
    // regardless, so the list is never empty and the modulo below never divides by zero.
    std::vector<TBitBtn *> shown;
    for (int i = 1; i <= 5; ++i)
        if (f.NextBalls[i].Button && f.NextBalls[i].Button->isVisible())
            shown.push_back(f.NextBalls[i].Button);
    for (int i = 1; i <= 10; ++i)
        shown.push_back(f.TrackButtons[i].Button);
    log_.push_back("show Best Ever");
    Click(shown[rng_() % shown.size()]);
}

void SoakPlayer::ChangeDisplay() {
    std::pair<int, int> next;
    // Drawn again until the size differs from the present one, so that each call is a real change.
    do
        next = Screens[rng_() % std::size(Screens)];
    while (next.first == screenWidth_ && next.second == screenHeight_);
    log_.push_back("display " + std::to_string(screenWidth_) + "x" + std::to_string(screenHeight_)
                   + " to " + std::to_string(next.first) + "x" + std::to_string(next.second));
    TSysParams designTime(nullptr, false);
    TSysParams runTime(nullptr, false);
    designTime.Screen1()->Width = screenWidth_;
    designTime.Screen1()->Height = screenHeight_;
    runTime.Screen1()->Width = next.first;
    runTime.Screen1()->Height = next.second;
    const int32_t scoreBefore = Form().Score;
    // Starts as true so that the handler has to refuse the rescaling itself; if it is still true
    // afterwards and no error was reported, that is a fault.
    bool canResize = true;
    const int errorsBefore = ReportedErrors();
    AsEvent([&] {
        Form().OrbDisplayChange1BeforeDisplayChange(Form().OrbDisplayChange1, &designTime, &runTime,
                                                    TRect{}, canResize);
    });
    screenWidth_ = next.first;
    screenHeight_ = next.second;
    ++figures_.displayChanges;
    // The game that the change ended is booked with its own score, as the form may already show
    // the next one.
    lastScore_ = scoreBefore;
    EndOfGame(false);
    gameRestarted_ = true;
    // An error that leaves the reaction (reported) ends the watcher's check with it.
    if (canResize && ReportedErrors() == errorsBefore)
        Fault("the display reaction let the watcher rescale the window");
}

// Calls the timer's handler directly and moves the clock by hand, so no real time has to pass. A
// request for the drop timer falls through to the resume timer when the former is disabled.
void SoakPlayer::TimerTick(int which) {
    TMainForm &f = Form();
    // A disabled timer never ticks: the resume timer ticks instead.
    if (which == 1 && f.Timer1->Enabled()) {
        clock.now += static_cast<uint32_t>(f.Timer1->Interval());
        log_.push_back("drop timer tick");
        AsEvent([&f] { f.Timer1Timer(f.Timer1); });
    } else {
        clock.now += 20000;
        log_.push_back("resume timer tick");
        AsEvent([&f] { f.Timer2Timer(f.Timer2); });
    }
}

void SoakPlayer::SetPictureFaults() {
    // 0.0 stands twice, so two draws in five switch the failures off.
    static constexpr double Probabilities[] = {0.0, 0.0, 0.01, 0.05, 0.2};
    const double p = Probabilities[rng_() % std::size(Probabilities)];
    // Drawn from the bot's own generator, so the failures too follow from the seed given to Play.
    const unsigned seed = rng_();
    log_.push_back("picture failures at p = " + std::to_string(p) + ", seed "
                   + std::to_string(seed));
    // Switching the odds keeps the count of failures raised so far.
    pictureFaults.FailRandomly(p, seed);
}
