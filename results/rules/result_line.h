// SPDX-FileCopyrightText: 2026 The Orbalon developers
//
// SPDX-License-Identifier: MIT

#pragma once
// One line of "Results.txt": the score in decimal, "=", the player's name. "=" separates the
// two at its first occurrence, so a name may itself hold "=". Lines are the file's bytes.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The two cells of a line's row in the Best Ever table.
struct TResultTexts {
    std::string ScoreText;
    std::string NameText;
};

// The text before the first "=" and the text after it (possibly empty). A line without "="
// shows whole in the score column; a line whose score text does not read as a score (StrToInt)
// shows "0" as its name, whatever followed the "=".
TResultTexts SplitResult(std::string_view Line);

// The score a line sorts by: the text before its first "=" read with StrToInt. A line without
// "=" has an empty score text and so no score, even when the whole line is a number.
std::optional<int32_t> ResultScore(std::string_view Line);

// The line that records `score` for `name` (UTF-8): plain decimal, "=", the name as typed.
// CR, LF and NUL in the name become blanks: CR or LF would split the line at the next reading,
// and a NUL would end the table there, hiding every line after it.
std::string ResultLine(int32_t score, std::string_view name);
