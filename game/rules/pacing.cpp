// SPDX-FileCopyrightText: 2026 The Orbalon developers
//
// SPDX-License-Identifier: MIT

#include "game/rules/pacing.h"

#include "platform/checked.h"

#include <algorithm>

TPace DifficultyBand(int32_t Free) {
    if (Free <= 10)
        return {10, 1};
    if (Free <= 20)
        return {5, 2};
    if (Free <= 30)
        return {3, 3};
    if (Free <= 50)
        return {2, 4};
    return {2, 5};
}

int32_t SpeedBonus(int32_t Interval) {
    return CheckedSub(SlowestDropInterval, Interval) / 1000;
}

TPace PaceFor(int32_t Free, bool Running, int32_t Interval) {
    TPace pace = DifficultyBand(Free);
    if (Running)
        pace.Koef = CheckedAdd(pace.Koef, SpeedBonus(Interval));
    else
        pace.NewBallCount = std::max(4, pace.NewBallCount);
    return pace;
}

int32_t DropInterval(int32_t MoveCount) {
    // A negative move count never happens; should it, the interval would grow past 5000 ms and,
    // beyond 32 bits, raise the overflow error like any other counter.
    const int64_t interval
        = std::max<int64_t>(QuickestDropInterval, SlowestDropInterval - 10 * int64_t{MoveCount});
    if (interval > INT32_MAX)
        throw EIntOverflow();
    return static_cast<int32_t>(interval);
}

uint32_t TimeBonus(uint32_t AvgMoveTime) {
    if (AvgMoveTime >= NoBonusMoveTime)
        return 0;
    return (NoBonusMoveTime - AvgMoveTime) / 50;
}

int32_t LinesKoef(int32_t Koef, int32_t Lines) {
    if (Lines <= 1)
        return Koef;
    return CheckedMul(CheckedMul(Koef, Lines), SeveralLinesFactor);
}

bool MoveBringsDrop(int32_t MoveCount, bool DropTimerRunning) {
    return !DropTimerRunning || MoveCount <= MovesThatAlwaysDrop;
}
