// SPDX-FileCopyrightText: 2026 The Orbalon developers
//
// SPDX-License-Identifier: MIT

#pragma once
// What the game says: the one room that words what happens for a screen reader. The other rooms
// report what happened as typed events (a selection, a move or why none, a ball dropped, lines
// cleared, pause and play, the end); the voice words each event twice from the same facts: a
// sentence announced at once, wherever the focus is, and the part of the status that a reader's
// status-bar command reads out. Everything is said in the player's language.
//
// The sentences of one event (a key, a click, a tick) go out as one announcement once the event is
// over (or at once, before a dialog opens), so one change is said once, briefly, and a reader never
// reads one announcement's text for another's.

#include "platform/accessibility.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <vector>

// What the status says of the game at one moment; the voice asks for it when it words the status.
struct TStatusFacts {
    enum class TPlay { Playing, Paused, HeldByTable, Over };
    int32_t Score = 0;
    int32_t Best = 0;
    int32_t Koef = 0;
    uint32_t Bonus = 0;
    std::vector<int32_t> Next; // the colours the preview row shows, in order
    int32_t Free = 0;          // free cells of the board
    TPlay Play = TPlay::Playing;
    bool MarksShown = false;
};

// What the voice asks of the game it speaks for, handed to it at construction.
class TVoiceSource {
public:
    virtual TStatusFacts StatusFacts() = 0;
    // Right before an announcement goes out: the cells' names catch up with the event, so that a
    // reader that reads a cell next hears it as the event left it.
    virtual void BeforeAnnouncement() = 0;

protected:
    ~TVoiceSource() = default;
};

// One line of balls cleared: how many, of which colour.
struct TClearedLine {
    int32_t Count = 0;
    int32_t Colour = 0;
};

class TVoice : public QObject {
public:
    // Speaks through `Status`, which the window owns and which outlives the voice.
    TVoice(TAccessibleStatus &Status, TVoiceSource &Source);

    // ---- Events --------------------------------------------------------------------------
    // A new game is being set up: what the status says of the last game's moves goes.
    void NewGameBegins();
    // The new game's first balls have dropped: they are not told one by one (R and C read the
    // board), only their count; Koef is the multiplier the game starts with, told no more.
    void NewGameReady(int32_t Koef, int32_t Balls);
    // A cell was selected: Colour 1..5 a ball, anything else a free cell.
    void Selected(int32_t Colour);
    void Deselected();
    // A ball of Colour moved from one cell to another; Colour below 1: the source held no ball
    // and nothing moved. 0 <= From, To < 100.
    void Moved(int32_t Colour, int32_t From, int32_t To);
    // A move refused: SourceColour is what the selected cell holds (below 1: no ball selected),
    // otherwise balls wall Target off.
    void NoMove(int32_t SourceColour, int32_t Target);
    // One ball of a drop, on cell Index; First for the drop's first ball.
    void Dropped(int32_t Colour, int32_t Index, bool First);
    // The lines one ball completed: a move's (Scoring) with the points the move brought, a drop's
    // with the drop.
    void Cleared(const std::vector<TClearedLine> &Lines, bool Scoring, int32_t Points);
    // A move cleared the last balls: the bonus, and new balls drop at once.
    void BoardCleared();
    void Paused();
    void Playing();
    // The end of the game with its score and its place in the Best Ever table (0 for none). Said
    // at once, before the name dialog opens; returns the sentence, which the game-over panel says
    // too.
    QString Ended(int32_t Score, int32_t Place);
    // The cells of row or column Number read by keys (R, C), runs of free cells counted:
    // "row 5: red, wine-red, 2 empty, violet, 5 empty". Values: the ten cells in order.
    void LineOfCells(bool Row, int32_t Number, const std::array<int32_t, 10> &Values);
    // How many balls and free cells the board has (B).
    void Counts(int32_t Free);

    // ---- The status -----------------------------------------------------------------------
    // Words the status afresh from the source's facts and the last move and drop.
    void UpdateStatusReport();
    // Sends what was told so far as one announcement: the pieces in order, then the drop under
    // way, then a new multiplier.
    void TellNow();

private:
    // Adds a sentence to what the event tells (an empty one adds nothing, but the drop under
    // way is told).
    void Tell(const QString &Sentence);
    // Folds the drop told so far into the pieces (nothing when no ball dropped).
    void FinishDropTold();
    static QString CountsText(int32_t Free);

    TAccessibleStatus &Status;
    TVoiceSource &Source;
    // What happened during one event, a sentence each, in the order it happened.
    QStringList Told;
    // The drop under way or just ended: "red row 2 column 5" for each ball, and the lines its
    // balls cleared; told as one sentence each.
    QStringList DropCellsTold;
    QStringList DropLinesTold;
    int32_t ToldKoef = 0; // the multiplier last told; a new one is told with the next pieces
    bool TellScheduled = false;
    // What the status says of the last move and of the last drop (one entry per ball).
    QString LastMoveReport;
    QStringList LastDropReport;
};
