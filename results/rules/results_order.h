#pragma once
// The order of the Best Ever table: higher scores first.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// Negative when line Index1 goes before line Index2 (its score is higher), positive when it goes
// after, 0 for equal scores. A line whose score does not read (see ResultScore) compares equal to
// every line. Indexes are range-tested (std::out_of_range).
int32_t CompareResults(const std::vector<std::string> &List, size_t Index1, size_t Index2);

// Sorts the lines by CompareResults: after it no line compares after a later one. Lines with a
// readable score are ordered by score, equal scores keeping their order in the file; a line
// without a readable score keeps its place. (Because such a line is "equal" to every line,
// CompareResults is no strict weak ordering and a general sort given it could leave readable
// scores out of order, or worse; sorting by the scores themselves avoids both.)
void SortResults(std::vector<std::string> &List);
