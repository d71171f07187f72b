// SPDX-FileCopyrightText: 2026 The Orbalon developers
//
// SPDX-License-Identifier: MIT

#pragma once
// What a screen reader says for the board and the preview: the place of a cell and what it holds,
// in the ball colours' own words. Plain text, no window: each text is said through `Say`, the
// player's language in the rooms, English in the rules' own tests; there is no default
// (platform/words.h).

#include "platform/words.h"

#include <cstdint>
#include <string>

// "orange", "olive", "red", "wine-red" or "violet" for the colours 1..5; an empty text for any
// other value (no ball).
std::string BallColourName(int32_t Colour, TSay Say);

// "row Y, column X" for the cell of Index. 0 <= Index < 100.
std::string PlaceName(int32_t Index, TSay Say);

// "<colour> ball" for the colours 1..5, "ball N" for any other value.
std::string BallName(int32_t Colour, TSay Say);

// "row Y, column X: <colour> ball" for a ball, "row Y, column X: empty" for a free cell (the
// search's -1 mark included), with ", selected" added for the selected cell. 0 <= Index < 100.
std::string CellName(int32_t Index, int32_t Value, bool Selected, TSay Say);

// "next ball N: <colour>" for preview slot N, "next ball N: none" while it shows no colour.
std::string NextBallName(int32_t Slot, int32_t Colour, TSay Say);

// "5 red" for a line of Count balls of the colours 1..5 cleared, as an announcement lists the
// lines; "5 balls" for any other value.
std::string LineCountName(int32_t Count, int32_t Colour, TSay Say);

// What the status tells of a move, a dropped ball and a cleared line:
// "red ball from row 6, column 5 to row 3, column 5" ("nothing from ..." for an empty source),
// "red ball dropped at row 2, column 5", "line of 5 red balls cleared".
std::string MoveText(int32_t Colour, int32_t From, int32_t To, TSay Say);
std::string DropText(int32_t Colour, int32_t Index, TSay Say);
std::string LineText(int32_t Count, int32_t Colour, TSay Say);
