// SPDX-FileCopyrightText: 2026 The Orbalon developers
//
// SPDX-License-Identifier: MIT

#pragma once
// Boards for the benchmarks, drawn as pictures and read by BoardFromPicture
// (tests/support/board_picture.h, which also has the EmptyBoard).

#include "board/rules/board_rules.h"
#include "tests/support/board_picture.h"

#include <optional>
#include <random>
#include <utility>

// A wall of balls that the path has to wind around, the long way across the whole board.
extern const std::string_view WindingBoard;
// A crowded board late in a game: few free cells in small pockets.
extern const std::string_view CrowdedBoard;

// A ball and a free cell that a path reaches, picked at random; none on a board where no ball
// can move.
std::optional<std::pair<int32_t, int32_t>> PickMove(const TValueGrid &board, std::mt19937 &rng);
