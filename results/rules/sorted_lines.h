// SPDX-FileCopyrightText: 2026 The Orbalon developers
//
// SPDX-License-Identifier: MIT

#pragma once
// The hidden list the game saves the results file from (the Best Ever panel's ListBox1). Once
// sorted it keeps its lines in case-insensitive text order of the whole lines, so the file lists
// "1200=Bob" before "300=Ann". The list is a plain vector of lines plus its Sorted flag.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Compares two texts ignoring the case of the letters A to Z only; other bytes compare by their
// unsigned value (UTF-8 text so compares by code point). Negative, 0 or positive.
int32_t CompareText(std::string_view a, std::string_view b);

// Puts the lines in CompareText order; lines that compare equal keep their order.
void SortTextLines(std::vector<std::string> &lines);

// Replaces the lines by `loaded`; a sorted list sorts them.
void LoadTextLines(std::vector<std::string> &lines, bool sorted, std::vector<std::string> loaded);

// Adds a line: at its sorted place (after the lines equal to it) in a sorted list, at the end of
// an unsorted one.
void AddTextLine(std::vector<std::string> &lines, bool sorted, std::string line);

// The index of the first line equal to `line` ignoring case (CompareText 0), or -1.
int64_t IndexOfText(const std::vector<std::string> &lines, std::string_view line);
