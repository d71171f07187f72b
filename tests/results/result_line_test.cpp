// SPDX-FileCopyrightText: 2026 The Orbalon developers
//
// SPDX-License-Identifier: MIT

// One line of the results file: its two cells, its score, and the line a new result makes.

#include "results/rules/result_line.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {
// A line of the file with the texts expected in its score and name cells.
struct ResultSplitCase {
    const char *line;
    const char *score;
    const char *name;
};
} // namespace

// Leading blanks, a minus sign and "$" for hexadecimal still make a readable score; a trailing
// blank or letter does not. An unreadable score stays as text and the name cell becomes "0", even
// where the line had a name: "12a=Ann" gives "12a" and "0".
TEST(SplitResult, splitsAtTheFirstEqualsSignAndShowsZeroForUnreadableScores) {
    const ResultSplitCase cases[] = {
        {"300=Ann", "300", "Ann"},
        {"1200=Bob", "1200", "Bob"},
        {"500=", "500", ""},
        {"7=a=b", "7", "a=b"},
        {"-3=Neg", "-3", "Neg"},
        {"$1F=Hex", "$1F", "Hex"},
        {"  12=Blank", "  12", "Blank"},
        {"Ann", "Ann", "0"},
        {"500", "500", "0"},
        {"", "", "0"},
        {"=Ann", "", "0"},
        {"12a=Ann", "12a", "0"},
        {"12 =Ann", "12 ", "0"},
        {"Ann=300", "Ann", "0"},
    };
    for (const ResultSplitCase &c : cases) {
        const TResultTexts texts = SplitResult(c.line);
        EXPECT_EQ(texts.ScoreText, c.score) << c.line;
        EXPECT_EQ(texts.NameText, c.name) << c.line;
    }
}

TEST(ResultScore, readsOnlyTheTextBeforeAnEqualsSign) {
    EXPECT_EQ(ResultScore("300=Ann"), 300);
    EXPECT_EQ(ResultScore("500="), 500);
    // The "$" prefix means hexadecimal: $10 is 16.
    EXPECT_EQ(ResultScore("$10=x"), 16);
    // Without "=" even a number has no score to sort by.
    EXPECT_EQ(ResultScore("500"), std::nullopt);
    EXPECT_EQ(ResultScore("Ann"), std::nullopt);
    EXPECT_EQ(ResultScore("=Ann"), std::nullopt);
    EXPECT_EQ(ResultScore("x=1"), std::nullopt);
}

TEST(ResultLine, writesPlainDecimalAndTheNameAsTyped) {
    EXPECT_EQ(ResultLine(2, "Name"), "2=Name");
    EXPECT_EQ(ResultLine(1200, "Your Name Please"), "1200=Your Name Please");
    EXPECT_EQ(ResultLine(-5, ""), "-5=");
    // Splitting at the first "=" gives back 7 and "a=b", so the name needs no escaping.
    EXPECT_EQ(ResultLine(7, "a=b"), "7=a=b");
    EXPECT_EQ(ResultLine(50, "J\xC3\xB6rg"), "50=J\xC3\xB6rg");
}

// Each such character becomes one blank, so CR LF leaves two.
TEST(ResultLine, neverWritesALineBreakOrNulThatWouldCutTheFile) {
    EXPECT_EQ(ResultLine(9, "A\r\nB"), "9=A  B");
    EXPECT_EQ(ResultLine(9, "A\rB"), "9=A B");
    // The length of 3 keeps the NUL in the name; without it the string would end at "A".
    EXPECT_EQ(ResultLine(9, std::string("A\0B", 3)), "9=A B");
}
