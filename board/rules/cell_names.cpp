// SPDX-FileCopyrightText: 2026 The Orbalon developers
//
// SPDX-License-Identifier: MIT

#include "board/rules/cell_names.h"

#include "board/rules/board_rules.h"

#include <utility>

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
    const std::string ball = BallName(Value, Say);
    if (Selected)
        // Said of the ball, not of the cell: "selected" takes the ball's gender and number.
        //: What a screen reader says of the selected cell; %1 is the cell's place, %2 the ball
        //: on it ("red ball"). "selected" agrees with the ball (%2), not with the cell.
        return Fill(Say("Board", "%1: %2, selected", "the ball selected"), {place, ball});
    //: What a screen reader says of a cell; %1 is the cell's place, %2 the ball on it.
    return Fill(Say("Board", "%1: %2", "a cell and its ball"), {place, ball});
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

namespace {
// A line of Count balls cleared, as an announcement lists it ("5 red") and as the status tells
// it. Each colour has texts of its own: the colour agrees with the count (and with the balls
// where a language names them), which a colour filled into a counted text could not.
std::pair<std::string, std::string> LineTexts(int32_t Count, int32_t Colour, TSay Say) {
    switch (Colour) {
    case 1:
        //: A cleared line of %n orange balls, in a list ("5 orange"). The colour agrees with
        //: the count: name the balls if your language needs them, or say "orange: 5".
        return {Say("Board", "%n orange", nullptr, Count),
                //: What the status tells of a line of %n orange balls cleared.
                Say("Board", "line of %n orange balls cleared", nullptr, Count)};
    case 2:
        //: A cleared line of %n olive balls, in a list ("5 olive"). The colour agrees with
        //: the count: name the balls if your language needs them, or say "olive: 5".
        return {Say("Board", "%n olive", nullptr, Count),
                //: What the status tells of a line of %n olive balls cleared.
                Say("Board", "line of %n olive balls cleared", nullptr, Count)};
    case 3:
        //: A cleared line of %n red balls, in a list ("5 red"). The colour agrees with
        //: the count: name the balls if your language needs them, or say "red: 5".
        return {Say("Board", "%n red", nullptr, Count),
                //: What the status tells of a line of %n red balls cleared.
                Say("Board", "line of %n red balls cleared", nullptr, Count)};
    case 4:
        //: A cleared line of %n wine-red balls, in a list ("5 wine-red"). The colour agrees with
        //: the count: name the balls if your language needs them, or say "wine-red: 5".
        return {Say("Board", "%n wine-red", nullptr, Count),
                //: What the status tells of a line of %n wine-red balls cleared.
                Say("Board", "line of %n wine-red balls cleared", nullptr, Count)};
    case 5:
        //: A cleared line of %n violet balls, in a list ("5 violet"). The colour agrees with
        //: the count: name the balls if your language needs them, or say "violet: 5".
        return {Say("Board", "%n violet", nullptr, Count),
                //: What the status tells of a line of %n violet balls cleared.
                Say("Board", "line of %n violet balls cleared", nullptr, Count)};
    default:
        return {Say("Game", "%n ball(s)", nullptr, Count),
                Say("Board", "line of %n balls cleared", nullptr, Count)};
    }
}
} // namespace

std::string LineCountName(int32_t Count, int32_t Colour, TSay Say) {
    return LineTexts(Count, Colour, Say).first;
}

std::string LineText(int32_t Count, int32_t Colour, TSay Say) {
    return LineTexts(Count, Colour, Say).second;
}
