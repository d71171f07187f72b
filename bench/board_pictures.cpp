// SPDX-FileCopyrightText: 2026 The Orbalon developers
//
// SPDX-License-Identifier: MIT

#include "bench/board_pictures.h"

#include <algorithm>
#include <stdexcept>
#include <string_view>
#include <vector>

// clang-format off
const std::string_view WindingBoard = R"(
    ..........
    123451234.
    ..........
    .123451234
    ..........
    512345123.
    ..........
    .234512345
    ..........
    345123451.
)";
// clang-format on

// clang-format off
const std::string_view CrowdedBoard = R"(
    1234512345
    23.4512341
    3451234.12
    4512345123
    5123.45123
    123451.345
    2345123451
    34.1234512
    4512345..3
    512345123.
)";
// clang-format on

std::optional<std::pair<int32_t, int32_t>> PickMove(const TValueGrid &board, std::mt19937 &rng) {
    // Any value above 0 counts as a ball, so the two lists together hold all 100 cells.
    std::vector<int32_t> balls;
    std::vector<int32_t> free;
    for (int32_t i = 0; i < 100; ++i)
        (board[static_cast<size_t>(i)] > 0 ? balls : free).push_back(i);
    // Both lists are shuffled so that the first reachable pair is a random one and not the
    // lowest-numbered.
    std::shuffle(balls.begin(), balls.end(), rng);
    std::shuffle(free.begin(), free.end(), rng);
    TValueGrid grid = board; // the search leaves the grid as it found it
    // The first pair that CanReachGrid accepts ends the search. A blocked board costs one search
    // for each pair: 90 balls and 10 free cells make 900.
    for (int32_t ball : balls)
        for (int32_t target : free)
            if (CanReachGrid(grid, ball, target))
                return std::make_pair(ball, target);
    // Also reached when the board has no balls or no free cells.
    return std::nullopt;
}
