// SPDX-FileCopyrightText: 2026 The Orbalon developers
//
// SPDX-License-Identifier: MIT

// The order of the Best Ever table: higher scores first; unreadable lines keep their places.

#include "results/rules/result_line.h"
#include "results/rules/results_order.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <random>
#include <string>
#include <vector>

using Lines = std::vector<std::string>;

namespace {
// After a correct sort no line compares after a later one.
void ExpectNoInversion(const Lines &lines) {
    std::optional<int32_t> last;
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::optional<int32_t> score = ResultScore(lines[i]);
        if (!score)
            continue;
        if (last) {
            ASSERT_GE(*last, *score) << "line " << i << ": " << lines[i];
        }
        last = score;
    }
}
} // namespace

TEST(SortResults, ordersByScoreNotByText) {
    Lines lines = {"300=Ann", "$10=Hex", "1200=Bob", "45=Cy"};
    SortResults(lines);
    EXPECT_EQ(lines, (Lines{"1200=Bob", "300=Ann", "45=Cy", "$10=Hex"})); // $10 reads as 16
}

TEST(SortResults, keepsEqualScoresInFileOrder) {
    Lines lines = {"5=a", "9=b", "5=c", "5=d", "9=e"};
    SortResults(lines);
    EXPECT_EQ(lines, (Lines{"9=b", "9=e", "5=a", "5=c", "5=d"}));
}

TEST(SortResults, leavesUnreadableLinesInPlaceAndOrdersTheRest) {
    // "500" has no "=" and so no score, like a name alone or a score that does not read.
    Lines lines = {"10=low", "Cy", "900=high", "", "50=mid", "x=1", "500", "7=last"};
    SortResults(lines);
    EXPECT_EQ(lines, (Lines{"900=high", "Cy", "50=mid", "", "10=low", "x=1", "500", "7=last"}));
}

TEST(SortResults, staysOrderedWithManyUnreadableLinesInALargeFile) {
    std::mt19937 rng(7);
    std::uniform_int_distribution<int> score(-1000, 1000000);
    Lines lines;
    for (int i = 0; i < 100000; ++i) {
        if (i % 3 == 0)
            lines.push_back(i % 2 ? "no score here" : "junk=" + std::to_string(i));
        else
            lines.push_back(std::to_string(score(rng)) + "=P" + std::to_string(i));
    }
    Lines sorted = lines;
    SortResults(sorted);
    ASSERT_EQ(sorted.size(), lines.size());
    ExpectNoInversion(sorted);
    Lines a = lines, b = sorted;
    std::sort(a.begin(), a.end());
    std::sort(b.begin(), b.end());
    EXPECT_EQ(a, b) << "the sort lost or changed lines";
    for (size_t i = 0; i < lines.size(); i += 3)
        EXPECT_EQ(sorted[i], lines[i]);
}
