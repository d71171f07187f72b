// SPDX-FileCopyrightText: 2026 The Orbalon developers
//
// SPDX-License-Identifier: MIT

// ListBox1's lines: case-insensitive text order of whole lines once sorted.

#include "results/rules/sorted_lines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Lines = std::vector<std::string>;

TEST(CompareText, foldsOnlyTheLettersAToZ) {
    EXPECT_EQ(CompareText("Enter Your Name", "ENTER your name"), 0);
    EXPECT_EQ(CompareText("abc", "ABC"), 0);
    // Text order, not score order: '1' sorts before '3', so 1200 precedes 300.
    EXPECT_LT(CompareText("1200=Bob", "300=Ann"), 0);
    // Folding decides this pair: as raw bytes 'a' (61) would come after 'B' (42).
    EXPECT_LT(CompareText("300=ann", "300=Bob"), 0);
    EXPECT_GT(CompareText("300=Bob", "300=ann"), 0);
    EXPECT_LT(CompareText("300=Ann", "300=Anna"), 0);
    EXPECT_LT(CompareText("", "a"), 0);
    // "_" lies between the upper and the lower letters: folding to upper case puts it after.
    EXPECT_LT(CompareText("a", "_"), 0);
    // Other bytes are not folded: UTF-8 ö (C3 B6) differs from Ö (C3 96).
    EXPECT_NE(CompareText("\xC3\xB6", "\xC3\x96"), 0);
    // Bytes compare as unsigned: C3 is above 'z' (7A), while as a signed char it would be negative
    // and sort first.
    EXPECT_GT(CompareText("\xC3\xB6", "z"), 0);
}

TEST(SortedLines, anUnsortedListKeepsTheFileOrderAndAppends) {
    Lines lines;
    LoadTextLines(lines, false, {"300=Ann", "1200=Bob"});
    AddTextLine(lines, false, "45=Cy");
    EXPECT_EQ(lines, (Lines{"300=Ann", "1200=Bob", "45=Cy"}));
}

TEST(SortedLines, aSortedListPutsEveryLineInTextOrder) {
    Lines lines = {"300=Ann", "45=Cy", "1200=Bob"};
    SortTextLines(lines);
    EXPECT_EQ(lines, (Lines{"1200=Bob", "300=Ann", "45=Cy"}));

    AddTextLine(lines, true, "2=Dee");
    AddTextLine(lines, true, "999=eve");
    // Equal to "300=Ann" once folded, yet it is kept as a line of its own and goes after the one
    // already there.
    AddTextLine(lines, true, "300=ann");
    EXPECT_EQ(lines, (Lines{"1200=Bob", "2=Dee", "300=Ann", "300=ann", "45=Cy", "999=eve"}));

    // Loading replaces the six lines held so far, and the flag has the new ones sorted.
    LoadTextLines(lines, true, {"b", "C", "a"});
    EXPECT_EQ(lines, (Lines{"a", "b", "C"}));
}

TEST(SortedLines, indexOfFindsAWholeLineIgnoringCase) {
    const Lines lines = {"1200=Bob", "300=Ann", "45=Cy"};
    EXPECT_EQ(IndexOfText(lines, "300=Ann"), 1);
    EXPECT_EQ(IndexOfText(lines, "300=ANN"), 1);
    EXPECT_EQ(IndexOfText(lines, "1200=bob"), 0);
    // A line matches only at its full length: neither a prefix nor a trailing space is forgiven.
    EXPECT_EQ(IndexOfText(lines, "300=An"), -1);
    EXPECT_EQ(IndexOfText(lines, "300=Ann "), -1);
    EXPECT_EQ(IndexOfText({}, "1=a"), -1);
}

TEST(SortedLines, sortsALargeListAndAddsInPlace) {
    Lines loaded;
    // Counting down gives an input far from text order, so the load has real sorting to do.
    for (int i = 100000; i > 0; --i)
        loaded.push_back(std::to_string(i) + "=p");
    Lines lines;
    LoadTextLines(lines, true, loaded);
    ASSERT_EQ(lines.size(), loaded.size());
    for (size_t i = 1; i < lines.size(); ++i)
        ASSERT_LE(CompareText(lines[i - 1], lines[i]), 0) << i;
    AddTextLine(lines, true, "5=new");
    const int64_t at = IndexOfText(lines, "5=NEW");
    // Also rules out -1, and keeps the index before it valid below.
    ASSERT_GT(at, 0);
    // '=' (3D) sorts after '9' (39), so every line starting with "5" and another digit precedes
    // "5=", and "59=p" is the last of them. "5=new" then comes before "5=p" because 'n' is below
    // 'p'.
    EXPECT_EQ(lines[static_cast<size_t>(at) - 1], "59=p");
    EXPECT_EQ(lines[static_cast<size_t>(at) + 1], "5=p");
}
