// SPDX-FileCopyrightText: 2026 The Orbalon developers
//
// SPDX-License-Identifier: MIT

#pragma once
// The order of the Best Ever table: higher scores first.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// Sorts the lines of the Best Ever table: lines with a readable score (see ResultScore) are
// ordered by score, highest first, equal scores keeping their order in the file; a line without a
// readable score keeps its place. (Such a line counts as equal to every line, which is no strict
// weak ordering: a general sort given that comparison could leave readable scores out of order,
// or worse; sorting by the scores themselves avoids both.)
void SortResults(std::vector<std::string> &List);
