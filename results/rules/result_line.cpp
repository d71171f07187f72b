// SPDX-FileCopyrightText: 2026 The Orbalon developers
//
// SPDX-License-Identifier: MIT

#include "results/rules/result_line.h"

#include "results/rules/str_to_int.h"

// Reads a table line into its two cells or its sorting score, and builds such a line from a score
// and a name, with both readers cutting at the first "=", so "12=a=b" has the name "a=b".
TResultTexts SplitResult(std::string_view Line) {
    TResultTexts texts;
    const size_t p = Line.find('=');
    if (p == std::string_view::npos) {
        texts.ScoreText = std::string(Line);
        texts.NameText = "0";
    } else {
        texts.ScoreText = std::string(Line.substr(0, p));
        texts.NameText = std::string(Line.substr(p + 1));
    }
    if (!StrToInt(texts.ScoreText))
        texts.NameText = "0";
    return texts;
}

std::optional<int32_t> ResultScore(std::string_view Line) {
    const size_t p = Line.find('=');
    if (p == std::string_view::npos)
        return std::nullopt;
    return StrToInt(Line.substr(0, p));
}

std::string ResultLine(int32_t score, std::string_view name) {
    std::string line = std::to_string(score);
    line += '=';
    // Each replaced byte gives one blank, so CR LF inside a name becomes two.
    for (const char c : name)
        line += (c == '\r' || c == '\n' || c == '\0') ? ' ' : c;
    return line;
}
