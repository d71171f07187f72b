// SPDX-FileCopyrightText: 2026 The Orbalon developers
//
// SPDX-License-Identifier: MIT

#include "results/rules/results_order.h"

#include "results/rules/result_line.h"

#include <algorithm>
#include <optional>
#include <utility>

// Takes the lines with a score out of the list, sorts them highest first and puts them back into
// the slots they left, so scores 5, none, 9 become 9, none, 5.
void SortResults(std::vector<std::string> &List) {
    if (List.size() < 2)
        return;
    struct Scored {
        int32_t score;
        std::string line;
    };
    std::vector<size_t> slots;
    std::vector<Scored> scored;
    for (size_t i = 0; i < List.size(); ++i) {
        if (const std::optional<int32_t> score = ResultScore(List[i])) {
            slots.push_back(i);
            // The emptied string stays in the list to hold its slot until the last loop refills
            // it.
            scored.push_back({*score, std::move(List[i])});
        }
    }
    std::stable_sort(scored.begin(), scored.end(),
                     [](const Scored &a, const Scored &b) { return a.score > b.score; });
    for (size_t k = 0; k < slots.size(); ++k)
        List[slots[k]] = std::move(scored[k].line);
}
