// SPDX-FileCopyrightText: 2026 The Orbalon developers
//
// SPDX-License-Identifier: MIT

#include "tests/support/board_picture.h"

// Turns drawn boards into rows and value grids and back again. BoardFromPicture leaves the
// checking to PictureRows, so by the time it maps characters to values there are ten rows of ten
// known cells. PictureOf goes the other way. Rows run from Y = 1 and characters from X = 1, and
// both directions go through CellIndex, so they agree on the layout of the grid.
TPictureRows PictureRows(std::string_view picture, std::string_view cells) {
    TPictureRows rows;
    size_t count = 0;
    size_t at = 0;
    while (at < picture.size()) {
        size_t end = picture.find('\n', at);
        if (end == std::string_view::npos)
            end = picture.size();
        std::string_view line = picture.substr(at, end - at);
        // Steps over the line break. Without a final one this lands one beyond the end, and the
        // loop condition stops before substr could throw.
        at = end + 1;
        const size_t first = line.find_first_not_of(' ');
        line = first == std::string_view::npos ? std::string_view() : line.substr(first);
        // The line breaks after R"( and before )" make an empty line at each end.
        if (line.empty() && (count == 0 || at >= picture.size()))
            continue;
        const std::string where = "board picture row " + std::to_string(count + 1);
        // Must come before the write below: an eleventh row would land outside the array. A blank
        // line between two rows is not skipped and fails the width check with 0 cells.
        if (count == rows.size())
            throw EBoardPictureError("a board picture has more than ten rows");
        if (line.size() != 10)
            throw EBoardPictureError(where + " has " + std::to_string(line.size())
                                     + " cells, not ten: \"" + std::string(line) + "\"");
        for (const char cell : line)
            if (cells.find(cell) == std::string_view::npos)
                throw EBoardPictureError(where + " has '" + std::string(1, cell)
                                         + "', not one of \"" + std::string(cells) + "\"");
        rows[count++] = std::string(line);
    }
    if (count != rows.size())
        throw EBoardPictureError("a board picture has " + std::to_string(count) + " rows, not ten");
    return rows;
}

TValueGrid BoardFromPicture(std::string_view picture) {
    const TPictureRows rows = PictureRows(picture);
    TValueGrid grid{};
    for (int Y = 1; Y <= 10; ++Y)
        for (int X = 1; X <= 10; ++X) {
            const char cell = rows[static_cast<size_t>(Y - 1)][static_cast<size_t>(X - 1)];
            // '4' - '0' gives 4.
            grid[static_cast<size_t>(CellIndex(X, Y))] = cell == '.' ? 0 : cell - '0';
        }
    return grid;
}

TPictureRows PictureOf(const TValueGrid &grid) {
    TPictureRows rows;
    for (int Y = 1; Y <= 10; ++Y)
        for (int X = 1; X <= 10; ++X) {
            const int32_t v = grid[static_cast<size_t>(CellIndex(X, Y))];
            rows[static_cast<size_t>(Y - 1)]
                += v > 0 ? static_cast<char>('0' + v) : (v == 0 ? '.' : '?');
        }
    return rows;
}
