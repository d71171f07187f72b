// SPDX-FileCopyrightText: 2026 The Orbalon developers
//
// SPDX-License-Identifier: MIT

#include "board/rules/cell_names.h"

#include "board/rules/board_rules.h"

#include <array>

std::string BallColourName(int32_t Colour) {
    static const std::array<const char *, 5> names
        = {"orange", "olive", "red", "wine-red", "violet"};
    if (Colour < 1 || Colour > 5)
        return {};
    return names[static_cast<size_t>(Colour - 1)];
}

std::string PlaceName(int32_t Index) {
    return "row " + std::to_string(CellY(Index)) + ", column " + std::to_string(CellX(Index));
}

std::string BallName(int32_t Colour) {
    if (const std::string colour = BallColourName(Colour); !colour.empty())
        return colour + " ball";
    // No colour of the game; said as a number rather than hidden.
    return "ball " + std::to_string(Colour);
}

std::string CellName(int32_t Index, int32_t Value, bool Selected) {
    std::string name = PlaceName(Index) + ": " + (Value < 1 ? "empty" : BallName(Value));
    if (Selected)
        name += ", selected";
    return name;
}

std::string NextBallName(int32_t Slot, int32_t Colour) {
    const std::string colour = BallColourName(Colour);
    return "next ball " + std::to_string(Slot) + ": " + (colour.empty() ? "none" : colour);
}

std::string MoveText(int32_t Colour, int32_t From, int32_t To) {
    return (Colour < 1 ? std::string("nothing") : BallName(Colour)) + " from " + PlaceName(From)
           + " to " + PlaceName(To);
}

std::string DropText(int32_t Colour, int32_t Index) {
    return BallName(Colour) + " dropped at " + PlaceName(Index);
}

std::string LineText(int32_t Count, int32_t Colour) {
    const std::string colour = BallColourName(Colour);
    return "line of " + std::to_string(Count) + " " + (colour.empty() ? "" : colour + " ")
           + "balls cleared";
}
