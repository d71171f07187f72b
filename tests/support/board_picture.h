// SPDX-FileCopyrightText: 2026 The Orbalon developers
//
// SPDX-License-Identifier: MIT

#pragma once
// Boards in tests and benchmarks are drawn as pictures: a raw string of ten lines of ten
// characters, one a cell, '.' a free cell and '1'..'5' a ball of that colour. Keep them out of
// the formatter's reach, so a reader sees the board:
//
//     // clang-format off
//     const TValueGrid board = BoardFromPicture(R"(
//     ..........
//     .12345....
//     ...
//     )");
//     // clang-format on
//
// A leading and a trailing line break, and spaces before each row, are allowed.

#include "board/rules/board_rules.h"

#include <array>
#include <stdexcept>
#include <string>
#include <string_view>

// The picture is not ten rows of ten known characters.
class EBoardPictureError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

using TPictureRows = std::array<std::string, 10>;

// The ten rows of a picture whose cells are each one of `cells` (".12345" for a board, ".x"
// for a mask of hidden buttons). Throws EBoardPictureError naming the fault.
TPictureRows PictureRows(std::string_view picture, std::string_view cells = ".12345");

// The values of a board picture: 0 a free cell, 1..5 a ball. Throws EBoardPictureError.
TValueGrid BoardFromPicture(std::string_view picture);

// The rows of a board's values, as a board picture shows them ('?' for a negative value).
TPictureRows PictureOf(const TValueGrid &grid);

// clang-format off
// A board with nothing on it.
inline constexpr std::string_view EmptyBoard = R"(
    ..........
    ..........
    ..........
    ..........
    ..........
    ..........
    ..........
    ..........
    ..........
    ..........
)";
// clang-format on
