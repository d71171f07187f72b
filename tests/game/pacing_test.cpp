// SPDX-FileCopyrightText: 2026 The Orbalon developers
//
// SPDX-License-Identifier: MIT

#include "game/rules/pacing.h"
#include "game/rules/track_level.h"
#include "platform/checked.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

// The track bar's name is said in a language the caller gives; none is taken by default.
template<typename T>
concept TrackSaidWithoutWords = requires(T v) {
    // This is only checked for being well formed and is never run. It has to depend on T, because
    // in a template an ill-formed call makes the concept false instead of stopping the build.
    TrackName(v, false);
};
// Giving the language parameter a default value would make the two-argument call valid and fail
// the build here.
static_assert(!TrackSaidWithoutWords<int32_t>);

// Free cells going in, then the multiplier and the number of new balls expected for them.
struct BandCase {
    int32_t free;
    int32_t koef;
    int32_t balls;
};

// The cases sit on both sides of each bound: 10 free cells still give multiplier 10 and one ball,
// while 11 give 5 and two balls.
TEST(Pacing, theFreeCellsPickABandThatIncludesBothOfItsBounds) {
    const BandCase cases[] = {
        {0, 10, 1}, {1, 10, 1}, {10, 10, 1}, {11, 5, 2}, {20, 5, 2}, {21, 3, 3},
        {30, 3, 3}, {31, 2, 4}, {50, 2, 4},  {51, 2, 5}, {99, 2, 5}, {100, 2, 5},
    };
    for (const BandCase &c : cases) {
        const TPace pace = DifficultyBand(c.free);
        EXPECT_EQ(pace.Koef, c.koef) << c.free << " free";
        EXPECT_EQ(pace.NewBallCount, c.balls) << c.free << " free";
    }
}

// Only whole seconds below 5000 ms count: 4001 is 999 ms short and earns 0, 4000 is a full second
// short and earns 1.
TEST(Pacing, aFasterDropTimerRaisesTheMultiplierByWholeSeconds) {
    const std::pair<int32_t, int32_t> cases[] = {
        {5000, 0}, {4001, 0}, {4000, 1}, {3001, 1}, {3000, 2},
        {2001, 2}, {2000, 3}, {1001, 3}, {1000, 4},
    };
    for (const auto &[interval, bonus] : cases)
        EXPECT_EQ(SpeedBonus(interval), bonus) << interval << " ms";
}

struct PaceCase {
    int32_t free;
    bool running;
    int32_t interval;
    int32_t koef;
    int32_t balls;
};

// The speed bonus is added to the band's multiplier: 5 free cells at 1000 ms give 10 + 4 = 14.
// Paused, the multiplier stays 10 and the one ball becomes four, but a band of five balls keeps
// its five.
TEST(Pacing, runningPlayEarnsTheSpeedBonusAndPausedPlayDropsAtLeastFourBalls) {
    const PaceCase cases[] = {
        {5, true, 1000, 14, 1},  {5, true, 5000, 10, 1},  {15, true, 2500, 7, 2},
        {5, false, 1000, 10, 4}, {25, false, 1000, 3, 4}, {40, false, 5000, 2, 4},
        {60, false, 1000, 2, 5}, {60, true, 1000, 6, 5},
    };
    for (const PaceCase &c : cases) {
        const TPace pace = PaceFor(c.free, c.running, c.interval);
        EXPECT_EQ(pace.Koef, c.koef) << c.free << " free, running " << c.running;
        EXPECT_EQ(pace.NewBallCount, c.balls) << c.free << " free, running " << c.running;
    }
}

// The interval is 5000 less ten per move, so 399 moves give 1010 and 400 reach the floor of 1000.
// Ten times 214748365 no longer fits in 32 bits, yet such counts must give the floor and not an
// exception.
TEST(Pacing, theDropIntervalShortensByTenMillisecondsAMoveDownToOneSecond) {
    const std::pair<int32_t, int32_t> cases[] = {
        {0, 5000},   {1, 4990},    {150, 3500},       {399, 1010},       {400, 1000},
        {401, 1000}, {5000, 1000}, {214748364, 1000}, {214748365, 1000}, {INT32_MAX, 1000},
    };
    for (const auto &[moves, interval] : cases)
        EXPECT_EQ(DropInterval(moves), interval) << moves << " moves";
}

// A small negative count is simply carried through, 5000 + 10 = 5010; only a result that does not
// fit throws.
TEST(Pacing, aNegativeMoveCountBeyondThirtyTwoBitsIsAnOverflowNotAnInterval) {
    EXPECT_EQ(DropInterval(-1), 5010);
    EXPECT_THROW(DropInterval(INT32_MIN), EIntOverflow);
}

// The expected values follow (5000 - average) / 50 in whole numbers: 51 gives 4949 / 50 = 98. The
// average is unsigned, so from 5001 up a plain subtraction would wrap to a huge bonus; those cases
// expect 0.
TEST(Pacing, theTimeBonusRewardsAnAverageUnderFiveSeconds) {
    const std::pair<uint32_t, uint32_t> cases[] = {
        {0, 100},  {49, 99},  {50, 99},  {51, 98},  {2500, 50},      {4950, 1},
        {4951, 0}, {4999, 0}, {5000, 0}, {5001, 0}, {UINT32_MAX, 0},
    };
    for (const auto &[average, bonus] : cases)
        EXPECT_EQ(TimeBonus(average), bonus) << average << " ms";
}

struct LinesCase {
    int32_t koef;
    int32_t lines;
    int32_t result;
};

// No line or one line leaves the multiplier as it is. From two on it is multiplier times lines
// times three, so 14 with 2 lines gives 84.
TEST(Pacing, severalLinesAtOnceMultiplyTheMultiplierByTheirCountAndByThree) {
    const LinesCase cases[] = {
        {2, 0, 2}, {2, 1, 2}, {2, 2, 12}, {2, 3, 18}, {2, 4, 24}, {14, 2, 84}, {10, 4, 120},
    };
    for (const LinesCase &c : cases)
        EXPECT_EQ(LinesKoef(c.koef, c.lines), c.result) << c.koef << " with " << c.lines;
    // The smallest multiplier that overflows with two lines: 357913942 times 6 is 2147483652, just
    // past INT32_MAX.
    EXPECT_THROW(LinesKoef(INT32_MAX / 6 + 1, 2), EIntOverflow);
}

// Move 14 is the last that brings a drop while the timer runs; with the timer off, move 100 still
// brings one.
TEST(Pacing, theFirstFourteenMovesDropAlwaysAndLaterOnesOnlyWhileTheDropTimerIsOff) {
    const struct {
        int32_t moves;
        bool timerRunning;
        bool drops;
    } cases[] = {
        {1, true, true},  {14, true, true},  {15, true, false},  {100, true, false},
        {1, false, true}, {15, false, true}, {100, false, true},
    };
    for (const auto &c : cases)
        EXPECT_EQ(MoveBringsDrop(c.moves, c.timerRunning), c.drops)
            << c.moves << " moves, timer running " << c.timerRunning;
}

// Shared by both tables below: the score and the best going in, then whether the score is above
// the best and the level expected.
struct TrackCase {
    int32_t score;
    int32_t best;
    bool above;
    int32_t level;
};

// Up to the best, the level is score * 10 / best, so 55 of 100 gives 5. Above it the fraction
// turns over to best * 10 / score: 101 against 100 gives 1000 / 101 = 9, and 1001 gives 0.
TEST(TrackLevel, countsTenthsOfTheBestOrOfTheScoreOnceTheBestIsPassed) {
    const TrackCase cases[] = {
        {55, 100, false, 5}, {9, 100, false, 0},  {99, 100, false, 9},  {100, 100, false, 10},
        {101, 100, true, 9}, {200, 100, true, 5}, {1000, 100, true, 1}, {1001, 100, true, 0},
        {5, 0, true, 0},     {1, 0, true, 0},
    };
    for (const TrackCase &c : cases) {
        const TTrackLevel track = TrackLevelFor(c.score, c.best);
        EXPECT_EQ(track.Above, c.above) << c.score << " against " << c.best;
        EXPECT_EQ(track.Level, c.level) << c.score << " against " << c.best;
    }
}

// Dividing plainly, a best of -1 and a score of 1 would give level -10, but the table expects 0.
// For the large values, 300000000 of 400000000 is 7.5 tenths and gives 7, which needs the tenfold
// kept in more than 32 bits.
TEST(TrackLevel, staysWithinTheTenStepsForANegativeBestAndTenfoldsBeyondThirtyTwoBits) {
    const TrackCase cases[] = {
        // A hand-edited results file may hold a negative best: any positive score is above it.
        {1, -1, true, 0},
        {50, -100, true, 0},
        {INT32_MAX, INT32_MIN, true, 0},
        // Tenfolds that do not fit in 32 bits.
        {INT32_MAX, INT32_MAX, false, 10},
        {INT32_MAX - 1, INT32_MAX, false, 9},
        {INT32_MAX / 2, INT32_MAX, false, 4},
        {INT32_MAX, INT32_MAX / 2, true, 4},
        {INT32_MAX, INT32_MAX - 1, true, 9},
        {300000000, 400000000, false, 7},
    };
    for (const TrackCase &c : cases) {
        const TTrackLevel track = TrackLevelFor(c.score, c.best);
        EXPECT_EQ(track.Above, c.above) << c.score << " against " << c.best;
        EXPECT_EQ(track.Level, c.level) << c.score << " against " << c.best;
    }
}

// A score and best of 0 would divide by zero if the fraction were taken directly, and -5 against
// -10 is a score above its best that still has to give level 0.
TEST(TrackLevel, aScoreOfZeroOrLessLightsNothing) {
    EXPECT_EQ(TrackLevelFor(0, 0).Level, 0);
    EXPECT_EQ(TrackLevelFor(0, 100).Level, 0);
    EXPECT_EQ(TrackLevelFor(-5, -10).Level, 0);
}

} // namespace
