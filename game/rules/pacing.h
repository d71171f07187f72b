// SPDX-FileCopyrightText: 2026 The Orbalon developers
//
// SPDX-License-Identifier: MIT

#pragma once
// The pace of the game on plain values: how many balls a drop brings and what a cleared ball is
// worth for the free space left, the speed bonus of a quicker drop timer, the drop timer's
// interval for the moves made, and the time bonus of a quick scoring move.

#include <cstdint>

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
