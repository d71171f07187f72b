#include "bench/board_pictures.h"

#include <algorithm>
#include <stdexcept>
#include <string_view>
#include <vector>

TValueGrid GridOf(const BoardPicture &rows) {
    TValueGrid grid{};
    for (int Y = 0; Y < 10; ++Y) {
        const std::string_view row = rows[static_cast<size_t>(Y)];
        if (row.size() != 10)
            throw std::invalid_argument("a board row has ten cells");
        for (int X = 0; X < 10; ++X) {
            const char ch = row[static_cast<size_t>(X)];
            grid[static_cast<size_t>(Y * 10 + X)] = (ch >= '1' && ch <= '5') ? ch - '0' : 0;
        }
    }
    return grid;
}

const BoardPicture EmptyBoard = {
    "..........", "..........", "..........", "..........", "..........",
    "..........", "..........", "..........", "..........", "..........",
};

const BoardPicture WindingBoard = {
    "..........", "123451234.", "..........", ".123451234", "..........",
    "512345123.", "..........", ".234512345", "..........", "345123451.",
};

const BoardPicture CrowdedBoard = {
    "1234512345", "23.4512341", "3451234.12", "4512345123", "5123.45123",
    "123451.345", "2345123451", "34.1234512", "4512345..3", "512345123.",
};

std::optional<std::pair<int32_t, int32_t>> PickMove(const TValueGrid &board, std::mt19937 &rng) {
    std::vector<int32_t> balls;
    std::vector<int32_t> free;
    for (int32_t i = 0; i < 100; ++i)
        (board[static_cast<size_t>(i)] > 0 ? balls : free).push_back(i);
    std::shuffle(balls.begin(), balls.end(), rng);
    std::shuffle(free.begin(), free.end(), rng);
    TValueGrid grid = board; // the search leaves the grid as it found it
    for (int32_t ball : balls)
        for (int32_t target : free)
            if (CanReachGrid(grid, ball, target))
                return std::make_pair(ball, target);
    return std::nullopt;
}
