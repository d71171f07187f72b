// SPDX-FileCopyrightText: 2026 The Orbalon developers
//
// SPDX-License-Identifier: MIT

// The reader of the board pictures every board test is drawn with: a picture it cannot read
// exactly stops the test that drew it, naming the fault, instead of becoming another board.

#include "tests/support/board_picture.h"

#include <gtest/gtest.h>

#include <string>

TEST(BoardPicture, readsEachRowTopToBottomAndEachCellLeftToRight) {
    // clang-format off
    const TValueGrid grid = BoardFromPicture(R"(
        1.........
        ..........
        ..........
        ..........
        ....5.....
        ..........
        ..........
        ..........
        ..........
        2........3
    )");
    // clang-format on
    TValueGrid expected{};
    expected[static_cast<size_t>(CellIndex(1, 1))] = 1;
    expected[static_cast<size_t>(CellIndex(5, 5))] = 5;
    expected[static_cast<size_t>(CellIndex(1, 10))] = 2;
    expected[static_cast<size_t>(CellIndex(10, 10))] = 3;
    EXPECT_EQ(grid, expected);
    EXPECT_EQ(PictureOf(grid)[9], "2........3");
    EXPECT_EQ(BoardFromPicture(EmptyBoard), TValueGrid{});
}

TEST(BoardPicture, rejectsAPictureThatIsNotTenRowsOfTenKnownCells) {
    struct Case {
        const char *name;
        std::string picture;
        const char *fault;
    };
    const std::string row = "..........\n";
    std::string rows9;
    for (int i = 0; i < 9; ++i)
        rows9 += row;
    const Case cases[] = {
        {"nine rows", rows9, "9 rows, not ten"},
        {"eleven rows", rows9 + row + row, "more than ten rows"},
        {"a short row", rows9 + ".........\n", "row 10 has 9 cells"},
        {"a long row", "...........\n" + rows9, "row 1 has 11 cells"},
        {"a blank row inside", row + "\n" + rows9, "row 2 has 0 cells"},
        {"a colour beyond five", rows9 + "....6.....\n", "row 10 has '6'"},
        {"a space inside a row", row + ".... .....\n" + rows9, "row 2 has ' '"},
        {"a mark of a hidden button", rows9 + "....x.....\n", "row 10 has 'x'"},
        {"nothing", "", "0 rows, not ten"},
    };
    for (const Case &c : cases) {
        try {
            BoardFromPicture(c.picture);
            ADD_FAILURE() << c.name << ": read without complaint";
        } catch (const EBoardPictureError &error) {
            EXPECT_NE(std::string(error.what()).find(c.fault), std::string::npos)
                << c.name << ": " << error.what();
        }
    }
    // The mark of a hidden button belongs to the pictures of hidden buttons.
    EXPECT_EQ(PictureRows(rows9 + "....x.....\n", ".x")[9], "....x.....");
}
