// SPDX-FileCopyrightText: 2026 The Orbalon developers
//
// SPDX-License-Identifier: MIT

#include "results/rules/sorted_lines.h"

#include <algorithm>
#include <utility>

namespace {
// Unsigned, so that bytes from 0x80 up come after ASCII; as negative chars they would sort before
// it. Folding to upper case puts "_" (0x5F) after the letters.
unsigned char Fold(char c) {
    const auto u = static_cast<unsigned char>(c);
    return (u >= 'a' && u <= 'z') ? static_cast<unsigned char>(u - 'a' + 'A') : u;
}

bool TextLess(const std::string &a, const std::string &b) {
    return CompareText(a, b) < 0;
}
} // namespace

int32_t CompareText(std::string_view a, std::string_view b) {
    const size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i) {
        const unsigned char ca = Fold(a[i]);
        const unsigned char cb = Fold(b[i]);
        if (ca != cb)
            return ca < cb ? -1 : 1;
    }
    if (a.size() == b.size())
        return 0;
    // When one text begins with the other, the shorter comes first: "Ann" before "anna".
    return a.size() < b.size() ? -1 : 1;
}

void SortTextLines(std::vector<std::string> &lines) {
    std::stable_sort(lines.begin(), lines.end(), TextLess);
}

void LoadTextLines(std::vector<std::string> &lines, bool sorted, std::vector<std::string> loaded) {
    lines = std::move(loaded);
    if (sorted)
        SortTextLines(lines);
}

void AddTextLine(std::vector<std::string> &lines, bool sorted, std::string line) {
    if (!sorted) {
        lines.push_back(std::move(line));
        return;
    }
    // The binary search relies on the lines already being in TextLess order, which inserting at
    // this place keeps.
    const auto place = std::upper_bound(lines.begin(), lines.end(), line, TextLess);
    lines.insert(place, std::move(line));
}

// Looks from the front, line by line, so it needs no sorted list and finds the first of several
// equal lines.
int64_t IndexOfText(const std::vector<std::string> &lines, std::string_view line) {
    for (size_t i = 0; i < lines.size(); ++i)
        if (CompareText(lines[i], line) == 0)
            return static_cast<int64_t>(i);
    return -1;
}
