// SPDX-FileCopyrightText: 2026 The Orbalon developers
//
// SPDX-License-Identifier: MIT

// The results file's bytes as lines, and back.

#include "results/rules/file_lines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Lines = std::vector<std::string>;

namespace {
// A byte string with NULs inside, taken whole from its literal.
template<size_t N> std::string Bytes(const char (&text)[N]) {
    return std::string(text, N - 1);
}

struct SplitCase {
    std::string bytes;
    Lines lines;
};
} // namespace

TEST(SplitFileLines, acceptsEveryLineBreakAndTheRulesAtTheEnds) {
    const SplitCase cases[] = {
        {"", {}},
        {"300=Ann", {"300=Ann"}},
        {"300=Ann\r\n1200=Bob\r\n", {"300=Ann", "1200=Bob"}},
        {"300=Ann\n1200=Bob\n", {"300=Ann", "1200=Bob"}},
        {"300=Ann\r1200=Bob\r", {"300=Ann", "1200=Bob"}},
        {"300=Ann\r\n1200=Bob", {"300=Ann", "1200=Bob"}},
        {"300=Ann\n\r\n1200=Bob\r\n", {"300=Ann", "", "1200=Bob"}},
        {"\r\n", {""}},
        {"\r\n\r\n", {"", ""}},
        {"\n\r", {"", ""}}, // LF ends one line, the lone CR another
        {"a\r\r\nb", {"a", "", "b"}},
        {"a\n\nb\r\n", {"a", "", "b"}},
        {"a\r\n\n", {"a", ""}},
        // A NUL is a byte of its line: the lines after it stay.
        {Bytes("300=Ann\r\n12\0"
               "00=Bob\r\n45=Cy\r\n"),
         {"300=Ann",
          Bytes("12\0"
                "00=Bob"),
          "45=Cy"}},
        {Bytes("\0"
               "300=Ann\r\n"),
         {Bytes("\0"
                "300=Ann")}},
        {Bytes("300=Ann\r\n\0"), {"300=Ann", Bytes("\0")}},
        // A byte-order mark at the very start is not part of the first line; anywhere else, or
        // a second one, it is.
        {"\xEF\xBB\xBF", {}},
        {"\xEF\xBB\xBF"
         "300=Ann\r\n",
         {"300=Ann"}},
        {"\xEF\xBB\xBF\r\n", {""}},
        {"\xEF\xBB\xBF\xEF\xBB\xBF"
         "1=x",
         {"\xEF\xBB\xBF"
          "1=x"}},
        {"1=x\r\n\xEF\xBB\xBF"
         "2=y",
         {"1=x", "\xEF\xBB\xBF"
                 "2=y"}},
        {"\xEF\xBB"
         "1=x",
         {"\xEF\xBB"
          "1=x"}},
    };
    for (const SplitCase &c : cases) {
        EXPECT_EQ(SplitFileLines(c.bytes), c.lines) << testing::PrintToString(c.bytes);
    }
}

TEST(SplitFileLines, keepsEightBitBytesUntouched) {
    const std::string latin1 = "50=J\xF6rg\xA0";
    EXPECT_EQ(SplitFileLines(latin1 + "\r\n"), Lines{latin1});
}

TEST(FileBytes, endsEveryLineWithCrLf) {
    EXPECT_EQ(FileBytes({}), "");
    EXPECT_EQ(FileBytes({"2=Name"}), "2=Name\r\n");
    EXPECT_EQ(FileBytes({"1200=Bob", "", "300=Ann"}), "1200=Bob\r\n\r\n300=Ann\r\n");
}

TEST(FileBytes, givesBackTheLinesItWasSplitFrom) {
    const Lines tables[] = {
        {"1200=Bob", "", "x=y=z", "50=J\xF6rg", "  7=sp"},
        {Bytes("\0"
               "30=Dee"),
         "-5=Ann",
         Bytes("2\0"
               "0=Cy\0")},
        // A first line that itself begins with a byte-order mark gets a mark before it, which
        // the next reading takes away again.
        {"\xEF\xBB\xBF"
         "1=x",
         "2=y"},
    };
    for (const Lines &lines : tables)
        EXPECT_EQ(SplitFileLines(FileBytes(lines)), lines) << testing::PrintToString(lines);
    EXPECT_EQ(FileBytes({"\xEF\xBB\xBF"
                         "1=x"}),
              "\xEF\xBB\xBF\xEF\xBB\xBF"
              "1=x\r\n");
}

// The text of a file ends at its first NUL; what follows is no part of the table but is written
// back after it unchanged.
TEST(ReadFileText, endsTheTableAtTheFirstNulAndKeepsTheBytesFromItForTheSave) {
    struct TextCase {
        std::string bytes;
        Lines lines;
        std::string rest;
    };
    const TextCase cases[] = {
        {"300=Ann\r\n45=Cy", {"300=Ann", "45=Cy"}, ""},
        {Bytes("-5=Ann\r\n\0\0\0"), {"-5=Ann"}, Bytes("\0\0\0")},
        {Bytes("300=Ann\r\n12\0"
               "00=Bob\r\n45=Cy\r\n"),
         {"300=Ann", "12"},
         Bytes("\0"
               "00=Bob\r\n45=Cy\r\n")},
        {Bytes("\0"
               "300=Ann\r\n"),
         {},
         Bytes("\0"
               "300=Ann\r\n")},
        {Bytes("\xEF\xBB\xBF\0"), {}, Bytes("\0")},
    };
    for (const TextCase &c : cases) {
        const TFileText text = ReadFileText(c.bytes);
        EXPECT_EQ(text.Lines, c.lines) << testing::PrintToString(c.bytes);
        EXPECT_EQ(text.Rest, c.rest) << testing::PrintToString(c.bytes);
        const TFileText again = ReadFileText(FileBytes(text.Lines, text.Rest));
        EXPECT_EQ(again.Lines, c.lines) << testing::PrintToString(c.bytes);
        EXPECT_EQ(again.Rest, c.rest) << testing::PrintToString(c.bytes);
    }
    EXPECT_EQ(FileBytes({"-5=Ann", "0=Zed"}, Bytes("\0\0")), Bytes("-5=Ann\r\n0=Zed\r\n\0\0"));
}

TEST(IsValidUtf8, tellsUtf8FromOtherEightBitText) {
    EXPECT_TRUE(IsValidUtf8(""));
    EXPECT_TRUE(IsValidUtf8("300=Ann"));
    EXPECT_TRUE(IsValidUtf8("50=J\xC3\xB6rg"));      // ö
    EXPECT_TRUE(IsValidUtf8("1=\xE2\x82\xAC"));      // €
    EXPECT_TRUE(IsValidUtf8("1=\xF0\x9F\x8E\xB1"));  // a four-byte character
    EXPECT_FALSE(IsValidUtf8("50=J\xF6rg"));         // Latin-1 ö
    EXPECT_FALSE(IsValidUtf8("1=\xC3"));             // cut short at the end
    EXPECT_FALSE(IsValidUtf8("1=\xC3x"));            // bad continuation
    EXPECT_FALSE(IsValidUtf8("1=\xC0\xAF"));         // overlong
    EXPECT_FALSE(IsValidUtf8("1=\xE0\x80\xAF"));     // overlong
    EXPECT_FALSE(IsValidUtf8("1=\xED\xA0\x80"));     // a surrogate
    EXPECT_FALSE(IsValidUtf8("1=\xF4\x90\x80\x80")); // above U+10FFFF
    EXPECT_FALSE(IsValidUtf8("1=\x80"));             // a lone continuation byte
    EXPECT_FALSE(IsValidUtf8("1=\xFF"));
}
