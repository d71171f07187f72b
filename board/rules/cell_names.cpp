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

std::string CellName(int32_t Index, int32_t Value, bool Selected) {
    std::string name
        = "row " + std::to_string(CellY(Index)) + ", column " + std::to_string(CellX(Index)) + ": ";
    if (Value < 1)
        name += "empty";
    else if (const std::string colour = BallColourName(Value); !colour.empty())
        name += colour + " ball";
    else // no colour of the game; said as a number rather than hidden
        name += "ball " + std::to_string(Value);
    if (Selected)
        name += ", selected";
    return name;
}

std::string NextBallName(int32_t Slot, int32_t Colour) {
    const std::string colour = BallColourName(Colour);
    return "next ball " + std::to_string(Slot) + ": " + (colour.empty() ? "none" : colour);
}
