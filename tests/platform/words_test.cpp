// SPDX-FileCopyrightText: 2026 The Orbalon developers
//
// SPDX-License-Identifier: MIT

// The rules' way of saying a text: numbered arguments filled in one pass, %n the count.

#include "platform/words.h"

#include <gtest/gtest.h>

#include <type_traits>

TEST(Words, fillPutsEachArgumentInItsPlaceInOnePass) {
    struct Case {
        std::string text;
        std::initializer_list<std::string> args;
        std::string filled;
    };
    const Case cases[] = {
        {"row %1, column %2", {"3", "5"}, "row 3, column 5"},
        // A translation may turn the order round.
        {"Spalte %2, Zeile %1", {"3", "5"}, "Spalte 5, Zeile 3"},
        // An argument's own text is never looked into: a name may hold "%2".
        {"%1: %2", {"50%2", "x"}, "50%2: x"},
        // A placeholder without an argument, and a lone % at the end, stay as they are.
        {"%1 of %3 %", {"a", "b"}, "a of %3 %"},
        {"%0 %n %%1", {"a"}, "%0 %n %a"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Fill(c.text, c.args), c.filled) << c.text;
}

TEST(Words, englishIsTheTextWithTheCountInPlaceOfPercentN) {
    EXPECT_EQ(English("Board", "line of %n balls cleared", nullptr, 5), "line of 5 balls cleared");
    EXPECT_EQ(English("Board", "%n of %n", nullptr, 12), "12 of 12");
    // No count: the text as it stands.
    EXPECT_EQ(English("Board", "%n stays", nullptr, -1), "%n stays");
    const TSay say(English);
    EXPECT_EQ(say("Board", "red ball"), "red ball");
}

// A rule that forgets the player's words must not speak English in his place: it does not compile.
static_assert(!std::is_default_constructible_v<TSay>);
