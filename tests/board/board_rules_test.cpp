// The board's rules on plain values: addressing, the four line searches, reachability, the
// hint's runs and the drop probe. Boards are pictures: '.' a free cell, '1'..'5' a ball.

#include "board/rules/board_rules.h"
#include "platform/checked.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <utility>
#include <vector>

namespace {

using Picture = std::array<const char *, 10>;

// Cell X, Y of the board is character X-1 of string Y-1, stored at CellIndex(X, Y), so a picture
// reads as the board looks: rows from the top, columns from the left. Each row has to be ten
// characters long, and characters other than '.' are turned into numbers unchecked, so boards must
// keep to '.' and '1'..'5'.
TValueGrid Grid(const Picture &rows) {
    TValueGrid grid{};
    for (int Y = 1; Y <= 10; ++Y) {
        const std::string row = rows[static_cast<size_t>(Y - 1)];
        EXPECT_EQ(row.size(), 10u) << "row " << Y;
        for (int X = 1; X <= 10; ++X) {
            const char ch = row[static_cast<size_t>(X - 1)];
            // A digit becomes its colour by its distance from '0': '3' - '0' is 3. A free cell is
            // 0.
            grid[static_cast<size_t>(CellIndex(X, Y))] = ch == '.' ? 0 : ch - '0';
        }
    }
    return grid;
}

// Every cell occupied except the listed ones.
TValueGrid FullExcept(std::initializer_list<int> freeCells) {
    // The list holds cell indexes 0..99, not columns and rows; an empty list gives a board with no
    // free cell at all.
    TValueGrid grid{};
    // Every ball gets the same colour, because the probe tests that use these boards ask where a
    // cell is free, not which colour stands in it.
    grid.fill(1);
    for (int i : freeCells)
        grid[static_cast<size_t>(i)] = 0;
    return grid;
}

constexpr Picture EmptyBoard
    = {"..........", "..........", "..........", "..........", "..........",
       "..........", "..........", "..........", "..........", ".........."};

} // namespace

// ---- Addressing -------------------------------------------------------------------------------

TEST(CellAddressing, convertsCornersAndRejectsPositionsOffTheBoard) {
    struct Case {
        int X, Y, index;
    };
    // Columns and rows count from 1 and indexes from 0, row after row: (8, 6) is 5 * 10 + 7 = 57.
    // A position with either number outside 1..10 gives -1, even where the same arithmetic would
    // land inside 0..99, as (11, 5) would with 50.
    const Case cases[]
        = {{1, 1, 0},   {10, 1, 9}, {1, 10, 90}, {10, 10, 99}, {8, 6, 57},  {0, 5, -1},
           {11, 5, -1}, {5, 0, -1}, {5, 11, -1}, {0, 0, -1},   {-3, 2, -1}, {2, -3, -1}};
    for (const Case &c : cases) {
        EXPECT_EQ(CellIndex(c.X, c.Y), c.index) << c.X << "," << c.Y;
        // Converting back makes sense just for real cells; -1 has no column or row to compare.
        if (c.index >= 0) {
            EXPECT_EQ(CellX(c.index), c.X) << c.index;
            EXPECT_EQ(CellY(c.index), c.Y) << c.index;
        }
    }
}

// Returning to the same index for each of the hundred cells proves that no two indexes share a
// column and row. The range checks are assertions, so the first bad value ends the test before it
// is passed on to CellIndex.
TEST(CellAddressing, everyIndexRoundTripsThroughItsColumnAndRow) {
    for (int i = 0; i < 100; ++i) {
        ASSERT_GE(CellX(i), 1);
        ASSERT_LE(CellX(i), 10);
        ASSERT_GE(CellY(i), 1);
        ASSERT_LE(CellY(i), 10);
        EXPECT_EQ(CellIndex(CellX(i), CellY(i)), i);
    }
}

// ---- Line searches ----------------------------------------------------------------------------

namespace {
// One search: the board, the cell it starts from, the direction and the expected result.
struct LineCase {
    const char *name;
    Picture board;
    int X, Y; // the searched cell
    TLineKind kind;
    bool found;
    // Checked for failed searches too: it is the length of the run through the searched cell, so
    // four balls in a row give found = false with count 4.
    int count;
    std::vector<std::pair<int, int>> cells; // the run's cells from its start, when found
};

// Walks the result by asking for the cell at each step 0..Count-1. The comparison with the
// expected list is ordered, so it also pins which end a run starts from: columns at the top, rows
// at the left, and both diagonals at their left end, so the rising one starts at its lowest cell.
std::vector<std::pair<int, int>> LineCells(const TLineResult &line, TLineKind kind) {
    std::vector<std::pair<int, int>> cells;
    for (int k = 0; k < line.Count; ++k)
        cells.emplace_back(LineCellX(line, kind, k), LineCellY(line, kind, k));
    return cells;
}
} // namespace

TEST(LineSearch, findsRunsAtEdgesAndCornersWithoutWrappingRoundTheBoard) {
    // A run needs five equal cells, and the searched cell may lie anywhere in it, so the search
    // has to extend both ways. The row case guards the board's edge: (10, 1) is index 9 and (1, 2)
    // is index 10, so stepping by index alone would join four balls and the next row's one into a
    // false five. The last case shows that value 0 is matched like a colour; a caller that wants
    // balls must check the cell itself.
    const std::vector<LineCase> cases = {
        {"a column of five found from its fourth ball",
         {"..........", "..3.......", "..3.......", "..3.......", "..3.......", "..3.......",
          "..........", "..........", "..........", ".........."},
         3,
         5,
         TLineKind::Vertical,
         true,
         5,
         {{3, 2}, {3, 3}, {3, 4}, {3, 5}, {3, 6}}},
        {"a column along the top edge",
         {"1.........", "1.........", "1.........", "1.........", "1.........", "2.........",
          "..........", "..........", "..........", ".........."},
         1,
         1,
         TLineKind::Vertical,
         true,
         5,
         {{1, 1}, {1, 2}, {1, 3}, {1, 4}, {1, 5}}},
        {"a column down to the bottom edge",
         {"..........", "..........", "..........", "..........", ".........4", ".........4",
          ".........4", ".........4", ".........4", ".........4"},
         10,
         7,
         TLineKind::Vertical,
         true,
         6,
         {{10, 5}, {10, 6}, {10, 7}, {10, 8}, {10, 9}, {10, 10}}},
        {"six in a board row to the right edge",
         {"..........", "..........", "..........", "..........", "..........", "..........",
          "..........", "..........", "..........", "....555555"},
         7,
         10,
         TLineKind::Horizontal,
         true,
         6,
         {{5, 10}, {6, 10}, {7, 10}, {8, 10}, {9, 10}, {10, 10}}},
        {"four and another colour make no line",
         {"..........", "..........", "..........", "..........", "..........", "..........",
          ".22224....", "..........", "..........", ".........."},
         3,
         7,
         TLineKind::Horizontal,
         false,
         4,
         {}},
        {"a row does not go on into the next row",
         {"......3333", "3.........", "..........", "..........", "..........", "..........",
          "..........", "..........", "..........", ".........."},
         10,
         1,
         TLineKind::Horizontal,
         false,
         4,
         {}},
        {"a column does not go on into the next column",
         {"..........", "..........", "..........", "..........", "..........", "..........",
          "1.........", "1.........", "1.........", "11........"},
         1,
         10,
         TLineKind::Vertical,
         false,
         4,
         {}},
        {"the rising diagonal from (1,10) to (5,6)",
         {"..........", "..........", "..........", "..........", "..........", "....2.....",
          "...2......", "..2.......", ".2........", "2........."},
         3,
         8,
         TLineKind::DiagonalUp,
         true,
         5,
         {{1, 10}, {2, 9}, {3, 8}, {4, 7}, {5, 6}}},
        {"the falling diagonal from (6,1) to (10,5)",
         {".....1....", "......1...", ".......1..", "........1.", ".........1", "..........",
          "..........", "..........", "..........", ".........."},
         10,
         5,
         TLineKind::DiagonalDown,
         true,
         5,
         {{6, 1}, {7, 2}, {8, 3}, {9, 4}, {10, 5}}},
        {"the falling diagonal through the whole board",
         {"4.........", ".4........", "..4.......", "...4......", "....4.....", ".....4....",
          "......4...", ".......4..", "........4.", ".........4"},
         1,
         1,
         TLineKind::DiagonalDown,
         true,
         10,
         {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}, {7, 7}, {8, 8}, {9, 9}, {10, 10}}},
        {"the rising diagonal into the top right corner",
         {".........5", "........5.", ".......5..", "......5...", ".....5....", "..........",
          "..........", "..........", "..........", ".........."},
         10,
         1,
         TLineKind::DiagonalUp,
         true,
         5,
         {{6, 5}, {7, 4}, {8, 3}, {9, 2}, {10, 1}}},
        {"a falling diagonal of four stops at the left edge",
         {"..........", "..........", "..........", "..........", "..........", "..........",
          "3.........", ".3........", "..3.......", "...3......"},
         4,
         10,
         TLineKind::DiagonalDown,
         false,
         4,
         {}},
        {"the wrong diagonal is not a line",
         {"..........", "..........", "..........", "..........", "..........", "....2.....",
          "...2......", "..2.......", ".2........", "2........."},
         3,
         8,
         TLineKind::DiagonalDown,
         false,
         1,
         {}},
        {"free cells are a run like any other value",
         EmptyBoard,
         4,
         4,
         TLineKind::Vertical,
         true,
         10,
         {{4, 1}, {4, 2}, {4, 3}, {4, 4}, {4, 5}, {4, 6}, {4, 7}, {4, 8}, {4, 9}, {4, 10}}},
    };
    for (const LineCase &c : cases) {
        SCOPED_TRACE(c.name);
        const TLineResult line = FindLine(Grid(c.board), CellIndex(c.X, c.Y), c.kind);
        EXPECT_EQ(line.Found, c.found);
        EXPECT_EQ(line.Count, c.count);
        // Cases without a line leave their cell list empty although Count is still 1 or 4, so
        // comparing the cells there would fail.
        if (c.found) {
            EXPECT_EQ(LineCells(line, c.kind), c.cells);
        }
    }
}

// 100 and -1 are the nearest indexes beyond each end of 0..99. They must raise an error before the
// grid is read with them.
TEST(LineSearch, rejectsACellOffTheBoard) {
    const TValueGrid grid = Grid(EmptyBoard);
    EXPECT_THROW(FindLine(grid, 100, TLineKind::Vertical), ERangeError);
    EXPECT_THROW(FindLine(grid, -1, TLineKind::Horizontal), ERangeError);
}

// ---- Reachability -----------------------------------------------------------------------------

TEST(Reachability, answersByPathsOfFreeCellsInStraightStepsAndLeavesTheGridAsItWas) {
    struct Case {
        const char *name;
        Picture board;
        // Source and target as columns and rows, converted to indexes at the call.
        int fromX, fromY, toX, toY;
        bool reachable;
    };
    // In the long way round, the path runs along row 1 to (10, 1), down through the gap at (10,
    // 2), back along row 3 to (1, 3), through the gap at (1, 4) and along row 5. Filling (1, 4) in
    // the next case cuts it. The source may hold a ball or be free; an occupied target is refused,
    // except that a cell reaches itself even when it holds a ball and is walled in.
    const Case cases[] = {
        {"a walled ball reaches nothing",
         {"..........", "....1.....", "...121....", "....1.....", "..........", "..........",
          "..........", "..........", "..........", ".........."},
         5,
         3,
         7,
         7,
         false},
        {"a neighbour only diagonally, both cells between occupied",
         {"31........", "2.........", "..........", "..........", "..........", "..........",
          "..........", "..........", "..........", ".........."},
         1,
         1,
         2,
         2,
         false},
        {"around walls the long way across the whole board, twice",
         {"1.........", "111111111.", "..........", ".111111111", "..........", "..........",
          "..........", "..........", "..........", ".........."},
         1,
         1,
         10,
         5,
         true},
        {"the same walls with the last opening closed",
         {"1.........", "111111111.", "..........", "1111111111", "..........", "..........",
          "..........", "..........", "..........", ".........."},
         1,
         1,
         10,
         5,
         false},
        {"a free neighbour",
         {"..........", "..........", "..........", "..........", "....4.....", "..........",
          "..........", "..........", "..........", ".........."},
         5,
         5,
         6,
         5,
         true},
        {"a cell holding a ball is never a target",
         {"..........", "..........", "..........", "..........", "....45....", "..........",
          "..........", "..........", "..........", ".........."},
         5,
         5,
         6,
         5,
         false},
        {"corner to corner on an empty board", EmptyBoard, 1, 1, 10, 10, true},
        {"an empty source in the target's region",
         {"..........", "..........", "..........", "..........", "..........", "..........",
          "..........", "..........", "..........", ".........."},
         3,
         3,
         9,
         2,
         true},
        {"an empty source cut off from the target",
         {"...1......", "...1......", "...1......", "...1......", "...1......", "...1......",
          "...1......", "...1......", "...1......", "...1......"},
         1,
         1,
         9,
         2,
         false},
        {"a cell reaches itself",
         {"..........", "..........", "..........", "..........", "....1.....", "...121....",
          "....1.....", "..........", "..........", ".........."},
         5,
         6,
         5,
         6,
         true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const TValueGrid before = Grid(c.board);
        // The call works on a copy, so the untouched picture is there to compare with afterwards.
        TValueGrid grid = before;
        EXPECT_EQ(CanReachGrid(grid, CellIndex(c.fromX, c.fromY), CellIndex(c.toX, c.toY)),
                  c.reachable);
        // A flood fill writes -1 into the cells it visits. Marks left behind by the question would
        // change the board, so the grid has to come back equal whether the answer was yes or no.
        EXPECT_EQ(grid, before);
    }
}

TEST(Reachability, floodMarksTheStartAndItsRegionOfFreeCellsOnly) {
    // The balls at (3, 1), (3, 2) and along row 3 close off the four cells of the top left corner.
    // Cell (2, 2) touches the outside just diagonally, past (3, 3), so a fill that took diagonal
    // steps could leak there.
    const TValueGrid before
        = Grid({"..1.......", "..1.......", "221.......", "..........", "..........", ".....4....",
                "..........", "..........", "..........", ".........."});
    TValueGrid grid = before;
    FloodFillGrid(grid, 6, 6); // from a ball: it is marked, and its free neighbours entered
    for (int i = 0; i < 100; ++i) {
        const int X = CellX(i);
        const int Y = CellY(i);
        // These four free cells are outside the region and must keep their 0.
        const bool walledCorner = X <= 2 && Y <= 2;
        const bool ball = before[static_cast<size_t>(i)] > 0;
        // The start is named separately because it holds a ball: (6, 6) changes from 4 to -1,
        // while the other balls keep their colours.
        const bool marked = (X == 6 && Y == 6) || (!walledCorner && !ball);
        EXPECT_EQ(grid[static_cast<size_t>(i)], marked ? -1 : before[static_cast<size_t>(i)])
            << X << "," << Y;
    }
}

// The two functions are addressed differently. CanReachGrid takes cell indexes, where 0 is a real
// cell and 100 is not; FloodFillGrid takes a column and a row, where 0 and 11 are both off the
// board.
TEST(Reachability, rejectsCellsOffTheBoard) {
    TValueGrid grid = Grid(EmptyBoard);
    EXPECT_THROW(CanReachGrid(grid, 0, 100), ERangeError);
    EXPECT_THROW(CanReachGrid(grid, -1, 5), ERangeError);
    EXPECT_THROW(FloodFillGrid(grid, 0, 5), ERangeError);
    EXPECT_THROW(FloodFillGrid(grid, 5, 11), ERangeError);
    // A refused call must not have marked anything first: after four errors the board is still
    // empty.
    EXPECT_EQ(grid, Grid(EmptyBoard));
}

// ---- The drop's probe -------------------------------------------------------------------------

TEST(DropProbe, landsOnTheFirstFreeCellAtOrAfterTheStartWrappingFrom99To0) {
    struct Case {
        const char *name;
        TValueGrid grid;
        int expected; // for every start 0..98
    };
    // In the second case every start from 0 to 98 meets 98 before 99, so 99 can be taken only once
    // 98 is occupied. The third needs the wrap: start 1 passes 1..99 and then comes to 0.
    const Case cases[] = {
        {"cells 0..98 occupied, 99 free", FullExcept({99}), 99},
        {"cells 0..97 occupied, 98 and 99 free: 99 is never chosen", FullExcept({98, 99}), 98},
        {"only cell 0 free: every start wraps round to it", FullExcept({0}), 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Starts end at 98 because the drop draws its start among 99 cells, 0..98.
        for (int start = 0; start <= 98; ++start)
            EXPECT_EQ(ProbeFreeCell(c.grid, start), c.expected) << "start " << start;
    }
}

TEST(DropProbe, takesAFreeStartCellItselfAndSkipsRunsOfBalls) {
    // From 4 the probe passes the balls at 4..39 and stops at 40. From 78 it passes 78..99, wraps
    // to 0 and stops at 3.
    TValueGrid grid = FullExcept({3, 40, 41, 77});
    EXPECT_EQ(ProbeFreeCell(grid, 3), 3);
    EXPECT_EQ(ProbeFreeCell(grid, 4), 40);
    EXPECT_EQ(ProbeFreeCell(grid, 41), 41);
    EXPECT_EQ(ProbeFreeCell(grid, 78), 3);
    // Without this mark the probe from 42 would go on to 77; with it, it stops at 50. Free
    // therefore means not above 0, rather than equal to 0.
    grid[50] = -1; // a marked cell is free too
    EXPECT_EQ(ProbeFreeCell(grid, 42), 50);
}

// With no free cell, a wrapping probe has no natural end, so it has to give up with an error. The
// second call fails for another reason: cell 5 is free, but a start of 100 is off the board.
TEST(DropProbe, refusesAFullBoardInsteadOfProbingForEver) {
    EXPECT_THROW(ProbeFreeCell(FullExcept({}), 17), ERangeError);
    EXPECT_THROW(ProbeFreeCell(FullExcept({5}), 100), ERangeError);
}

// ---- The hint's runs --------------------------------------------------------------------------

TEST(HintRuns, countTheColourNextToTheCellUpToAGapAnotherColourOrTheEdge) {
    // The threes around (5, 7) form two crossing diagonals: three balls down each lower arm to row
    // 10, and one ball on each upper arm before a free cell.
    const Picture board = {"33.3......", "3.........", "3.........", "3.........", "1...1.....",
                           "...3.3....", "....3.....", "...3.3....", "..3...3...", ".3.....3.."};
    struct Case {
        const char *name;
        // c is the colour counted, and dX, dY is one step of the walk; rows grow downwards, so dY
        // = 1 goes down. Down from (1, 1) the run takes (1, 2), (1, 3) and (1, 4), then meets
        // colour 1 at (1, 5): count 3. To the right it takes (2, 1) and ends at the gap, so the
        // ball at (4, 1) is not counted.
        int X, Y, c, dX, dY, count;
    };
    const Case cases[] = {
        {"down from the top left corner", 1, 1, 3, 0, 1, 3},
        {"left off the board at once", 1, 1, 3, -1, 0, 0},
        {"up off the board at once", 1, 1, 3, 0, -1, 0},
        {"right stops at the gap", 1, 1, 3, 1, 0, 1},
        {"another colour stops the run at once", 1, 6, 3, 0, -1, 0},
        {"the cell itself never counts", 1, 2, 3, 0, 1, 2},
        {"up-left diagonal", 5, 7, 3, -1, -1, 1},
        {"down-right diagonal to the bottom edge", 5, 7, 3, 1, 1, 3},
        {"up-right diagonal", 5, 7, 3, 1, -1, 1},
        {"down-left diagonal to the bottom edge", 5, 7, 3, -1, 1, 3},
        {"no colour counts nothing", 5, 7, 0, 1, 1, 0},
        {"a colour that is not there", 5, 7, 2, 1, 1, 0},
        {"from the bottom right corner outwards", 10, 10, 3, 1, 1, 0},
    };
    const TValueGrid grid = Grid(board);
    for (const Case &c : cases)
        EXPECT_EQ(CountRunGrid(grid, CellIndex(c.X, c.Y), c.c, c.dX, c.dY), c.count) << c.name;
}

// A step is checked by column and row, not by adding to the index: (10, 3) is index 29, and 29 + 1
// would be (1, 4). The result off the board is -1, the same value CellIndex gives, so a walk must
// test for it before using the cell.
TEST(HintRuns, stepsGiveTheNeighbourOrNoCellOffTheBoard) {
    EXPECT_EQ(StepFrom(CellIndex(5, 5), 1, 0), CellIndex(6, 5));
    EXPECT_EQ(StepFrom(CellIndex(5, 5), 1, -1), CellIndex(6, 4));
    EXPECT_EQ(StepFrom(CellIndex(10, 3), 1, 0), -1); // no wrap into the next row
    EXPECT_EQ(StepFrom(CellIndex(1, 3), -1, 0), -1); // nor into the previous one
    EXPECT_EQ(StepFrom(CellIndex(4, 1), 0, -1), -1);
    EXPECT_EQ(StepFrom(CellIndex(4, 10), -1, 1), -1);
}
