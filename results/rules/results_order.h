// SPDX-FileCopyrightText: 2026 The Orbalon developers
//
// SPDX-License-Identifier: MIT

#pragma once
// The order of the Best Ever table: higher scores first.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// The rows the Best Ever table shows: the file's best results. A score ranks in the table when
// fewer than this many recorded results are better.
inline constexpr int32_t BestEverRows = 15;

// Sorts the lines of the Best Ever table: lines with a readable score (see ResultScore) are
// ordered by score, highest first, equal scores keeping their order in the file; a line without a
// readable score keeps its place. (Such a line counts as equal to every line, which is no strict
// weak ordering: a general sort given that comparison could leave readable scores out of order,
// or worse; sorting by the scores themselves avoids both.)
void SortResults(std::vector<std::string> &List);
