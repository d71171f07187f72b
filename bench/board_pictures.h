#pragma once
// Boards for the benchmarks, drawn as pictures: ten rows of ten characters, '.' a free cell,
// '1'..'5' a ball of that colour.

#include "board/rules/board_rules.h"

#include <array>
#include <optional>
#include <random>
#include <utility>

using BoardPicture = std::array<const char *, 10>;

TValueGrid GridOf(const BoardPicture &rows);

// A board with nothing on it: the flood fill visits all 100 cells.
extern const BoardPicture EmptyBoard;
// A wall of balls that the path has to wind around, the long way across the whole board.
extern const BoardPicture WindingBoard;
// A crowded board late in a game: few free cells in small pockets.
extern const BoardPicture CrowdedBoard;

// A ball and a free cell that a path reaches, picked at random; none on a board where no ball
// can move.
std::optional<std::pair<int32_t, int32_t>> PickMove(const TValueGrid &board, std::mt19937 &rng);
