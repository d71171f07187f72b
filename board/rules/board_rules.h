// SPDX-FileCopyrightText: 2026 The Orbalon developers
//
// SPDX-License-Identifier: MIT

#pragma once
// The board's rules on plain values, with no window: cell addressing, reachability, the four line
// searches, the hint's runs and the drop probe. Cell values: 0 free, 1..5 a ball of that colour,
// -1 a free cell marked by the reachability search (only while it runs).

#include <array>
#include <cstdint>

// The shortest run of equal balls that is a line and is cleared.
inline constexpr int32_t LineLength = 5;

// Values of the 100 cells by cell index: index = (Y - 1) * 10 + (X - 1).
using TValueGrid = std::array<int32_t, 100>;

// Column 1..10 of a cell index (Index mod 10 + 1, truncating).
int32_t CellX(int32_t Index);
// Row 1..10 of a cell index (Index div 10 + 1, truncating).
int32_t CellY(int32_t Index);
// -1 when X or Y lies outside 1..10; otherwise (Y - 1) * 10 + (X - 1).
int32_t CellIndex(int32_t X, int32_t Y);

// One line search's result: the start is the end of the run lying backwards in the search's
// direction; Count is the full run length 1..10; Found when Count >= LineLength.
struct TLineResult {
    bool Found = false;
    int32_t StartX = 0;
    int32_t StartY = 0;
    int32_t Count = 0;
};

enum class TLineKind { Vertical, Horizontal, DiagonalDown, DiagonalUp };
// The four searches in the game's order: down a column, along a row, the falling diagonal, the
// rising diagonal.
inline constexpr std::array<TLineKind, 4> LineKinds{TLineKind::Vertical, TLineKind::Horizontal,
                                                    TLineKind::DiagonalDown, TLineKind::DiagonalUp};

// One step between neighbouring cells; X grows to the right, Y downwards.
struct TLineStep {
    int32_t dX;
    int32_t dY;
};
// The step a search counts forward with (from a found line's start to its end); the backward
// step is its opposite.
TLineStep ForwardStep(TLineKind kind);

// The search through cell Index for a run of the cell's own value (0 included).
TLineResult FindLine(const TValueGrid &grid, int32_t Index, TLineKind kind);
// Column and row of the k-th cell (k = 0..Count-1) of a found line.
int32_t LineCellX(const TLineResult &line, TLineKind kind, int32_t k);
int32_t LineCellY(const TLineResult &line, TLineKind kind, int32_t k);

// Marks (X, Y) and every free (value 0) cell reachable from it by horizontal and vertical steps
// with -1. Throws ERangeError for a position off the board.
void FloodFillGrid(TValueGrid &grid, int32_t X, int32_t Y);
// Whether Target is Source or a free cell joined to it by free cells; leaves `grid` as it was.
bool CanReachGrid(TValueGrid &grid, int32_t Source, int32_t Target);

// The right-button hint hides the runs on both sides of a cell when a ball of their colour there
// would complete a line: Before + After + 1 >= LineLength.
bool HintShowsRuns(int32_t Before, int32_t After);

// A step of the right-button hint: the neighbour of cell Index by (dX, dY), -1 off the board.
int32_t StepFrom(int32_t Index, int32_t dX, int32_t dY);
// Cells of value c met one after the other stepping from Index by (dX, dY); 0 when c <= 0.
int32_t CountRunGrid(const TValueGrid &grid, int32_t Index, int32_t c, int32_t dX, int32_t dY);

// The cell a dropped ball lands on for the start cell `start` (0..98): the first free cell at or
// after it in rising index order, wrapping from 99 to 0. Precondition: some cell is free; throws
// ERangeError on a full board rather than probing for ever.
int32_t ProbeFreeCell(const TValueGrid &grid, int32_t start);
