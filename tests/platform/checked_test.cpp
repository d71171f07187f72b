// SPDX-FileCopyrightText: 2026 The Orbalon developers
//
// SPDX-License-Identifier: MIT

#include "platform/checked.h"

#include <gtest/gtest.h>

#include <climits>

// Checks the integer helpers at the edges of their ranges. MulDiv answers -1 when it cannot give a
// result, while the Checked functions and the range array throw. The MulDiv cases are rows of
// three operands and the expected result, and a failing row prints its operands.
struct MulDivCase {
    int32_t a, b, c, expected;
};

// -1 is an ordinary result as well as the refusal: -1 * 1 / 2 is -0.5, which rounds to -1, the
// same value a zero divisor gives.
TEST(MulDiv, roundsHalvesAwayFromZeroAndRefusesWhatDoesNotFit) {
    const MulDivCase cases[] = {
        {38, 768, 600, 49},    // 48.64
        {38, 600, 768, 30},    // 29.69
        {49, 600, 768, 38},    // 38.28
        {38, 480, 600, 30},    // 30.4
        {56, 2160, 900, 134},  // 134.4
        {100, 1024, 800, 128}, // exact
        {60, 768, 600, 77},    // 76.8
        {90, 768, 600, 115},   // 115.2
        {259, 1024, 800, 332}, // 331.52
        {1, 1, 2, 1},          // a half rounds up
        {-1, 1, 2, -1},        // and a negative half down
        {3, 1, -2, -2},        // -1.5
        {5, 7, 0, -1},         // no divisor
        {INT_MAX, 2, 1, -1},   // too large
        {INT_MAX, INT_MAX, INT_MAX, INT_MAX},
        {INT_MIN, 1, 1, INT_MIN},
    };
    for (const MulDivCase &c : cases)
        EXPECT_EQ(MulDiv(c.a, c.b, c.c), c.expected) << c.a << " * " << c.b << " / " << c.c;
}

TEST(CheckedIntegers, raiseOverflowInsteadOfWrapping) {
    EXPECT_EQ(CheckedAdd(INT_MAX - 1, 1), INT_MAX);
    EXPECT_THROW(CheckedAdd(INT_MAX, 1), EIntOverflow);
    EXPECT_THROW(CheckedSub(INT_MIN, 1), EIntOverflow);
    // The product is 2^32, whose low 32 bits are all zero, so a wrapped result would look like a
    // plausible 0.
    EXPECT_THROW(CheckedMul(65536, 65536), EIntOverflow);
    EXPECT_EQ(CheckedMul(-7, 6), -42);
    EXPECT_THROW(CheckedAddU(UINT32_MAX, 1u), EIntOverflow);
}

TEST(CheckedIntegers, tickDifferenceAcrossTheCounterWrapIsTheElapsedTime) {
    // The start lies 100 ticks before the counter returns to 0, so 100 + 400 = 500.
    EXPECT_EQ(TicksSince(UINT32_MAX - 99u, 400u), 500u);
    EXPECT_EQ(TicksSince(1000u, 1600u), 600u);
}

TEST(RangeArray, refusesIndexesOutsideItsBounds) {
    TRangeArray<int, 1, 10> a;
    a[1] = 5;
    a[10] = 7;
    EXPECT_EQ(a[1] + a[10], 12);
    EXPECT_THROW(a[0], ERangeError);
    EXPECT_THROW(a[11], ERangeError);
}
