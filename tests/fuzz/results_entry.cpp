// SPDX-FileCopyrightText: 2026 The Orbalon developers
//
// SPDX-License-Identifier: MIT

#include "tests/fuzz/fuzz_entries.h"

#include "results/rules/file_lines.h"
#include "results/rules/result_line.h"
#include "results/rules/results_order.h"
#include "results/rules/sorted_lines.h"
#include "results/rules/str_to_int.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string_view>
#include <vector>

namespace {

// A text with the letters a to z raised to capitals, by the C library in its "C" locale.
std::string Capitals(std::string_view text) {
    std::string out(text);
    for (char &c : out)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

int Sign(int64_t v) {
    return v < 0 ? -1 : (v > 0 ? 1 : 0);
}

std::string Quoted(std::string_view text) {
    std::string out = "\"";
    for (const char c : text.substr(0, 80)) {
        if (c >= 32 && c < 127) {
            out += c;
        } else {
            static const char hex[] = "0123456789abcdef";
            out += "\\x";
            out += hex[(static_cast<unsigned char>(c) >> 4) & 15];
            out += hex[static_cast<unsigned char>(c) & 15];
        }
    }
    return out + "\"";
}

// The reading of a score, held to what the standard library and the reading itself say:
// the decimal form is read as std::from_chars reads it; any number read reads back from its
// decimal text and from its 32-bit pattern after "$"; blanks in front change nothing, and a
// character after the digits makes the text unreadable.
std::string CheckScore(std::string_view text) {
    const std::optional<int32_t> got = StrToInt(text);
    const auto shown = [](const std::optional<int32_t> &v) {
        return v ? std::to_string(*v) : std::string("no number");
    };
    // Blanks, a sign, then decimal digits alone: std::from_chars has the last word.
    const size_t start = std::min(text.find_first_not_of(' '), text.size());
    std::string_view number = text.substr(start);
    if (!number.empty() && number.front() == '+' && number.substr(1, 1) != "-")
        number.remove_prefix(1);
    const std::string_view digits = number.substr(number.substr(0, 1) == "-" ? 1 : 0);
    if (!digits.empty() && digits.find_first_not_of("0123456789") == std::string_view::npos) {
        int32_t value = 0;
        const auto [end, error]
            = std::from_chars(number.data(), number.data() + number.size(), value);
        const std::optional<int32_t> expected
            = error == std::errc() && end == number.data() + number.size()
                  ? std::optional<int32_t>(value)
                  : std::nullopt;
        if (got != expected)
            return "StrToInt(" + Quoted(text) + ") gives " + shown(got) + ", std::from_chars "
                   + shown(expected);
    }
    if (StrToInt(" " + std::string(text)) != got)
        return "a blank in front of " + Quoted(text) + " changes its reading";
    if (!got)
        return {};
    if (StrToInt(std::string(text) + "g") || StrToInt(std::string(text) + " "))
        return "StrToInt(" + Quoted(text) + ") reads on with a character after the digits";
    if (StrToInt(std::to_string(*got)) != got)
        return "the decimal text of " + std::to_string(*got) + " does not read back";
    char pattern[16];
    std::snprintf(pattern, sizeof pattern, "$%X", static_cast<unsigned>(*got));
    if (StrToInt(pattern) != got)
        return std::string("the pattern ") + pattern + " of " + std::to_string(*got)
               + " does not read back";
    return {};
}

std::string CheckLine(const std::string &line) {
    if (line.find_first_of("\r\n") != std::string::npos)
        return "a line holds a line break: " + Quoted(line);
    const size_t eq = line.find('=');
    const TResultTexts texts = SplitResult(line);
    const std::string score = eq == std::string::npos ? line : line.substr(0, eq);
    if (std::string err = CheckScore(score); !err.empty())
        return err;
    const bool reads = StrToInt(score).has_value();
    const std::string name = (eq == std::string::npos || !reads) ? "0" : line.substr(eq + 1);
    if (texts.ScoreText != score || texts.NameText != name)
        return "SplitResult(" + Quoted(line) + ") gives " + Quoted(texts.ScoreText) + " and "
               + Quoted(texts.NameText);
    const std::optional<int32_t> sorted
        = eq == std::string::npos ? std::nullopt : StrToInt(line.substr(0, eq));
    if (ResultScore(line) != sorted)
        return "ResultScore(" + Quoted(line) + ") differs from the score before the first =";
    return {};
}

// A result line made by the game reads back as its score and its name, and stays one line.
std::string CheckResultLine(int32_t score, const std::string &name) {
    const std::string line = ResultLine(score, name);
    std::string expectedName = name;
    for (char &c : expectedName)
        if (c == '\r' || c == '\n' || c == '\0')
            c = ' ';
    const TResultTexts texts = SplitResult(line);
    if (texts.ScoreText != std::to_string(score) || texts.NameText != expectedName)
        return "ResultLine(" + std::to_string(score) + ", " + Quoted(name) + ") reads back as "
               + Quoted(texts.ScoreText) + " and " + Quoted(texts.NameText);
    if (SplitFileLines(FileBytes({line})) != std::vector<std::string>{line})
        return "ResultLine(" + std::to_string(score) + ", " + Quoted(name)
               + ") does not stay one line in the file";
    return {};
}

// The Best Ever order: readable scores highest first, equal ones in file order, unreadable
// lines in their places, nothing lost.
std::string CheckOrder(const std::vector<std::string> &lines) {
    std::vector<std::string> sorted = lines;
    SortResults(sorted);
    std::vector<std::pair<int32_t, std::string>> readable;
    for (const std::string &line : lines)
        if (const std::optional<int32_t> s = ResultScore(line))
            readable.emplace_back(*s, line);
    std::stable_sort(readable.begin(), readable.end(),
                     [](const auto &a, const auto &b) { return a.first > b.first; });
    size_t next = 0;
    for (size_t i = 0; i < lines.size(); ++i) {
        const bool fixed = !ResultScore(lines[i]).has_value();
        const std::string &expected = fixed ? lines[i] : readable[next++].second;
        if (sorted[i] != expected)
            return "SortResults puts " + Quoted(sorted[i]) + " at " + std::to_string(i) + " where "
                   + Quoted(expected) + " belongs";
    }
    return {};
}

// The hidden list's order: whole lines, case-insensitive for a to z, equal lines in order. The
// comparison agrees with comparing the texts in capitals (as std::string compares: bytes
// unsigned); the sort is a stable sort by it.
std::string CheckTextOrder(const std::vector<std::string> &lines) {
    const auto byCapitals = [](std::string_view a, std::string_view b) {
        return Sign(Capitals(a).compare(Capitals(b)));
    };
    for (size_t i = 0; i + 1 < lines.size(); ++i)
        if (Sign(CompareText(lines[i], lines[i + 1])) != byCapitals(lines[i], lines[i + 1]))
            return "CompareText(" + Quoted(lines[i]) + ", " + Quoted(lines[i + 1]) + ") is wrong";
    std::vector<std::string> sorted = lines;
    SortTextLines(sorted);
    std::vector<std::string> expected = lines;
    std::stable_sort(expected.begin(), expected.end(),
                     [&](const auto &a, const auto &b) { return byCapitals(a, b) < 0; });
    if (sorted != expected)
        return "SortTextLines gives another order than a stable case-insensitive sort";
    for (const std::string &line : lines) {
        const int64_t at = IndexOfText(sorted, line);
        if (at < 0 || byCapitals(sorted[static_cast<size_t>(at)], line) != 0)
            return "IndexOfText does not find " + Quoted(line);
        for (int64_t k = 0; k < at; ++k)
            if (byCapitals(sorted[static_cast<size_t>(k)], line) == 0)
                return "IndexOfText does not give the first line equal to " + Quoted(line);
    }
    if (!lines.empty()) {
        std::vector<std::string> added = sorted;
        AddTextLine(added, true, lines.front());
        for (size_t i = 0; i + 1 < added.size(); ++i)
            if (byCapitals(added[i], added[i + 1]) > 0)
                return "AddTextLine leaves a sorted list out of order";
        if (added.size() != sorted.size() + 1)
            return "AddTextLine did not add exactly one line";
    }
    return {};
}

// Recording a result as the game does it, with the hidden list unsorted (the first recording of
// a run) or already sorted: the file's lines are loaded, the list sorted, the new line added, the
// list saved and the saved bytes read again. Every old line must come back, byte for byte, and
// the new line once more, nothing else.
std::string CheckRecording(const std::vector<std::string> &lines, int32_t score,
                           const std::string &name) {
    const std::string line = ResultLine(score, name);
    std::vector<std::string> expected = lines;
    expected.push_back(line);
    std::sort(expected.begin(), expected.end());
    for (const bool sorted : {false, true}) {
        std::vector<std::string> list;
        LoadTextLines(list, sorted, lines);
        if (!sorted)
            SortTextLines(list);
        AddTextLine(list, true, line);
        std::vector<std::string> again = SplitFileLines(FileBytes(list));
        std::sort(again.begin(), again.end());
        if (again != expected)
            return "recording " + Quoted(line) + (sorted ? " into a sorted list" : "")
                   + " loses or adds a line: " + std::to_string(lines.size()) + " lines before, "
                   + std::to_string(again.size()) + " after";
    }
    return {};
}

} // namespace

int AbortOnFault(const std::string &fault) {
    if (!fault.empty()) {
        std::fprintf(stderr, "%s\n", fault.c_str());
        std::abort();
    }
    return 0;
}

std::string CheckResultsFile(const uint8_t *data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char *>(data), size);
    const std::vector<std::string> lines = SplitFileLines(bytes);
    if (SplitFileLines(FileBytes(lines)) != lines)
        return "the lines written back do not split into the same lines";
    if (std::string err = CheckScore(bytes.substr(0, 64)); !err.empty())
        return err;
    for (const std::string &line : lines)
        if (std::string err = CheckLine(line); !err.empty())
            return err;
    int32_t score = 0;
    if (size >= 4)
        score = static_cast<int32_t>(
            static_cast<uint32_t>(data[0]) | static_cast<uint32_t>(data[1]) << 8
            | static_cast<uint32_t>(data[2]) << 16 | static_cast<uint32_t>(data[3]) << 24);
    if (std::string err = CheckResultLine(score, std::string(bytes.substr(size >= 4 ? 4 : 0)));
        !err.empty())
        return err;
    // The order checks compare every pair: keep them to files of a sensible length.
    if (lines.size() <= 256) {
        if (std::string err = CheckOrder(lines); !err.empty())
            return err;
        if (std::string err = CheckTextOrder(lines); !err.empty())
            return err;
    }
    return {};
}

std::string CheckResultsRecording(const uint8_t *data, size_t size) {
    // Four bytes of score, one byte giving the length of the name typed (0 to 40), the name,
    // then the file as it was read.
    if (size < 5)
        return {};
    const int32_t score = static_cast<int32_t>(
        static_cast<uint32_t>(data[0]) | static_cast<uint32_t>(data[1]) << 8
        | static_cast<uint32_t>(data[2]) << 16 | static_cast<uint32_t>(data[3]) << 24);
    const std::string_view rest(reinterpret_cast<const char *>(data) + 5, size - 5);
    const size_t length = std::min<size_t>(data[4] % 41, rest.size());
    return CheckRecording(SplitFileLines(rest.substr(length)), score,
                          std::string(rest.substr(0, length)));
}
