// SPDX-FileCopyrightText: 2026 The Orbalon developers
//
// SPDX-License-Identifier: MIT

#pragma once
// The pace of the game on plain values: how many balls a drop brings and what a cleared ball is
// worth for the free space left, the speed bonus of a quicker drop timer, the drop timer's
// interval for the moves made, and the time bonus of a quick scoring move.

#include <cstdint>

// The bonus of a move that clears the last ball from the board: added to the score and to the
// bonus total, and new balls drop at once.
inline constexpr int32_t ClearedBoardBonus = 500;

// A move that completes several lines at once multiplies its multiplier by the number of lines and
// by this factor, for that move's lines only.
inline constexpr int32_t SeveralLinesFactor = 3;

// The multiplier for the lines one ball completed: Koef for none or one line, else
// Koef * Lines * SeveralLinesFactor. Raises EIntOverflow beyond 32 bits.
int32_t LinesKoef(int32_t Koef, int32_t Lines);

// The first moves of a game bring new balls whenever they complete no line, even while the drop
// timer runs; from the next move on a running drop timer alone brings them.
inline constexpr int32_t MovesThatAlwaysDrop = 14;

// Whether a move that completed no line brings a drop. MoveCount counts the move itself (1 for
// the first move of a game).
bool MoveBringsDrop(int32_t MoveCount, bool DropTimerRunning);

// The drop timer's interval at the start of a game and its slowest: 5 seconds.
inline constexpr int32_t SlowestDropInterval = 5000;
// The quickest the drop timer gets.
inline constexpr int32_t QuickestDropInterval = 1000;
// An average time per scoring move from which on a scoring move brings no time bonus.
inline constexpr uint32_t NoBonusMoveTime = 5000;

// What a new game starts with: the multiplier, the balls the first drops bring, the average time
// per scoring move the time bonus starts from, the colours (and preview slots), and the drops
// that fill the empty board.
inline constexpr int32_t NewGameKoef = 2;
inline constexpr int32_t NewGameBallCount = 3;
inline constexpr uint32_t NewGameAvgMoveTime = 5000;
inline constexpr int32_t BallColours = 5;
inline constexpr int32_t NewGameDrops = 3;

// What the free space on the board sets: the score multiplier and the balls per drop (1..5).
struct TPace {
    int32_t Koef = 0;
    int32_t NewBallCount = 0;
};

// The difficulty band of `Free` empty cells (0..100; each band includes both bounds):
// 0..10 -> x10 and one ball, 11..20 -> x5 and two, 21..30 -> x3 and three, 31..50 -> x2 and four,
// 51..100 -> x2 and five.
TPace DifficultyBand(int32_t Free);

// The multiplier's bonus for a faster drop timer: (5000 - Interval) div 1000, 0..4 for the
// intervals the timer takes (1000..5000 ms).
int32_t SpeedBonus(int32_t Interval);

// The band of `Free`, then, while play runs, the speed bonus on top of the multiplier; while it is
// paused, at least four balls per drop and no speed bonus.
TPace PaceFor(int32_t Free, bool Running, int32_t Interval);

// The drop timer's interval after `MoveCount` moves: max(1000, 5000 - 10 * MoveCount) ms. Worked
// out in 64 bits, so a move count whose tenfold does not fit in 32 bits still gives 1000 ms.
int32_t DropInterval(int32_t MoveCount);

// The time bonus of a scoring move for the average time per scoring move so far:
// (5000 - AvgMoveTime) div 50, at most 100; nothing from an average of 5000 ms on.
uint32_t TimeBonus(uint32_t AvgMoveTime);
