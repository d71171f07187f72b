// SPDX-FileCopyrightText: 2026 The Orbalon developers
//
// SPDX-License-Identifier: MIT

#include "board/rules/cell_names.h"

#include "board/rules/board_rules.h"

std::string BallColourName(int32_t Colour, TSay Say) {
    // The colours alone, as the preview and the status list them ("next ball 1: red").
    switch (Colour) {
    case 1:
        return Say("Board", "orange", "colour of a ball");
    case 2:
        return Say("Board", "olive", "colour of a ball");
    case 3:
        return Say("Board", "red", "colour of a ball");
    case 4:
        return Say("Board", "wine-red", "colour of a ball");
    case 5:
        return Say("Board", "violet", "colour of a ball");
    default:
        return {};
    }
}

std::string PlaceName(int32_t Index, TSay Say) {
    //: A cell of the board, 1 to 10 from the top left.
    return Fill(Say("Board", "row %1, column %2"),
                {std::to_string(CellY(Index)), std::to_string(CellX(Index))});
}

std::string BallName(int32_t Colour, TSay Say) {
    // Each colour's ball is a text of its own: an adjective agrees with its noun.
    switch (Colour) {
    case 1:
        return Say("Board", "orange ball");
    case 2:
        return Say("Board", "olive ball");
    case 3:
        return Say("Board", "red ball");
    case 4:
        return Say("Board", "wine-red ball");
    case 5:
        return Say("Board", "violet ball");
    default:
        // No colour of the game; said as a number rather than hidden.
        //: A ball of no known colour; %1 is its number.
        return Fill(Say("Board", "ball %1"), {std::to_string(Colour)});
    }
}

std::string CellName(int32_t Index, int32_t Value, bool Selected, TSay Say) {
    const std::string place = PlaceName(Index, Say);
    if (Value < 1)
        //: What a screen reader says of a free cell; %1 is the cell's place.
        return Selected ? Fill(Say("Board", "%1: empty, selected"), {place})
                        : Fill(Say("Board", "%1: empty"), {place});
    //: What a screen reader says of a cell; %1 is the cell's place, %2 the ball on it.
    return Selected
               ? Fill(Say("Board", "%1: %2, selected"), {place, BallName(Value, Say)})
               : Fill(Say("Board", "%1: %2", "a cell and its ball"), {place, BallName(Value, Say)});
}

std::string NextBallName(int32_t Slot, int32_t Colour, TSay Say) {
    const std::string colour = BallColourName(Colour, Say);
    //: A ball of the preview row; %1 is its number, %2 its colour or "none".
    return Fill(Say("Board", "next ball %1: %2"),
                {std::to_string(Slot),
                 colour.empty() ? Say("Board", "none", "no ball in a preview slot") : colour});
}

std::string MoveText(int32_t Colour, int32_t From, int32_t To, TSay Say) {
    //: The last move, for a screen reader; %1 is the ball, %2 and %3 are cells.
    return Fill(
        Say("Board", "%1 from %2 to %3"),
        {Colour < 1 ? Say("Board", "nothing", "moved from a free cell") : BallName(Colour, Say),
         PlaceName(From, Say), PlaceName(To, Say)});
}

std::string DropText(int32_t Colour, int32_t Index, TSay Say) {
    //: A new ball, for a screen reader; %1 is the ball, %2 the cell.
    return Fill(Say("Board", "%1 dropped at %2"), {BallName(Colour, Say), PlaceName(Index, Say)});
}

std::string LineText(int32_t Count, int32_t Colour, TSay Say) {
    const std::string colour = BallColourName(Colour, Say);
    if (colour.empty())
        return Say("Board", "line of %n balls cleared", nullptr, Count);
    //: %n balls of the colour %1 vanished from the board.
    return Fill(Say("Board", "line of %n %1 balls cleared", nullptr, Count), {colour});
}
