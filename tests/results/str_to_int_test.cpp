// SPDX-FileCopyrightText: 2026 The Orbalon developers
//
// SPDX-License-Identifier: MIT

// Reading a score as the framework's StrToInt does.

#include "results/rules/str_to_int.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {
struct Case {
    const char *text;
    // Empty when the text must fail to read.
    std::optional<int32_t> value;
};

// Hexadecimal digits fill a 32-bit pattern, so "$80000000" is the lowest value and "$FFFFFFFF" is
// -1. After a minus sign the digits count as a magnitude of at most 80000000, which is why
// "-$FFFFFFFF" fails instead of giving 1. Leading spaces are skipped, but a tab or a trailing
// space fails. The lowest value is written as a subtraction because 2147483648 does not fit an
// int.
const Case kCases[] = {
    {"12", 12},
    {"  12", 12},
    {"+5", 5},
    {"-7", -7},
    {"  -7", -7},
    {"007", 7},
    {"0", 0},
    {"-0", 0},
    {"$1F", 31},
    {"$1f", 31},
    {"0x1f", 31},
    {"0X1F", 31},
    {"-$10", -16},
    {"+0x10", 16},
    {"$7FFFFFFF", 2147483647},
    {"$80000000", -2147483647 - 1},
    {"$FFFFFFFF", -1},
    {"0xffffffff", -1},
    {"$00000000FF", 255},
    {"-$80000000", -2147483647 - 1},
    {"2147483647", 2147483647},
    {"-2147483648", -2147483647 - 1},
    // Failures.
    {"", std::nullopt},
    {" ", std::nullopt},
    {"-", std::nullopt},
    {"+", std::nullopt},
    {"$", std::nullopt},
    {"0x", std::nullopt},
    {"12a", std::nullopt},
    {"12 ", std::nullopt},
    {"1 2", std::nullopt},
    {"- 7", std::nullopt},
    {"\t12", std::nullopt},
    {"1.5", std::nullopt},
    {"1e3", std::nullopt},
    {"$1G", std::nullopt},
    {"x1F", std::nullopt},
    {"--7", std::nullopt},
    {"2147483648", std::nullopt},
    {"-2147483649", std::nullopt},
    {"99999999999999999999", std::nullopt},
    {"$100000000", std::nullopt},
    {"$FFFFFFFFF", std::nullopt},
    {"-$80000001", std::nullopt},
    {"-$FFFFFFFF", std::nullopt},
    {"Ann", std::nullopt},
};
} // namespace

TEST(StrToInt, readsScoresAsThePlatformDoes) {
    for (const Case &c : kCases) {
        EXPECT_EQ(StrToInt(c.text), c.value) << '"' << c.text << '"';
    }
}

// The explicit length of 3 keeps the NUL in the string; built from the literal alone it would end
// at "12" and read as 12.
TEST(StrToInt, stopsAtNothingButTheEndOfTheText) {
    // A NUL inside the text is a character like any other and makes the reading fail.
    EXPECT_EQ(StrToInt(std::string("12\0", 3)), std::nullopt);
}

// A negative score that reads is kept, so -1 is not mistaken for a failure.
TEST(StrToInt, defaultTakesTheFallbackOnlyWhenTheTextDoesNotRead) {
    EXPECT_EQ(StrToIntDef("45", 1), 45);
    EXPECT_EQ(StrToIntDef("-1", 1), -1);
    EXPECT_EQ(StrToIntDef("Cy", 1), 1);
    EXPECT_EQ(StrToIntDef("", 100), 100);
}
