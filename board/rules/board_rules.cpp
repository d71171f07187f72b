// SPDX-FileCopyrightText: 2026 The Orbalon developers
//
// SPDX-License-Identifier: MIT

// The board's rules on plain values: addressing, the four line searches, reachability, the
// hint's runs and the drop probe.

#include "board/rules/board_rules.h"

#include "platform/checked.h"

#include <cstddef>

namespace {

// The grid's cell at a cell index; any index outside 0..99 is a range error.
int32_t &At(TValueGrid &grid, int32_t Index) {
    if (Index < 0 || Index > 99)
        throw ERangeError();
    return grid[static_cast<size_t>(Index)];
}

int32_t At(const TValueGrid &grid, int32_t Index) {
    if (Index < 0 || Index > 99)
        throw ERangeError();
    return grid[static_cast<size_t>(Index)];
}

int32_t AtXY(const TValueGrid &grid, int32_t X, int32_t Y) {
    const int32_t Index = CellIndex(X, Y);
    if (Index < 0)
        throw ERangeError();
    return grid[static_cast<size_t>(Index)];
}

// Whether a step of (dX, dY) from (X, Y) stays on the board: each search tests exactly the edges
// its step moves towards.
bool CanStep(int32_t X, int32_t Y, int32_t dX, int32_t dY) {
    return (dX >= 0 || X > 1) && (dX <= 0 || X < 10) && (dY >= 0 || Y > 1) && (dY <= 0 || Y < 10);
}

} // namespace

TLineStep ForwardStep(TLineKind kind) {
    switch (kind) {
    case TLineKind::Vertical:
        return {0, 1};
    case TLineKind::Horizontal:
        return {1, 0};
    case TLineKind::DiagonalDown:
        return {1, 1};
    case TLineKind::DiagonalUp:
        return {1, -1};
    }
    throw ERangeError();
}

int32_t CellX(int32_t Index) {
    return Index % 10 + 1;
}

int32_t CellY(int32_t Index) {
    return Index / 10 + 1;
}

int32_t CellIndex(int32_t X, int32_t Y) {
    if (X < 1 || X > 10 || Y < 1 || Y > 10)
        return -1;
    return (Y - 1) * 10 + (X - 1);
}

TLineResult FindLine(const TValueGrid &grid, int32_t Index, TLineKind kind) {
    const int32_t v = At(grid, Index);
    const TLineStep step = ForwardStep(kind);
    int32_t X = CellX(Index);
    int32_t Y = CellY(Index);
    while (CanStep(X, Y, -step.dX, -step.dY) && AtXY(grid, X - step.dX, Y - step.dY) == v) {
        X -= step.dX;
        Y -= step.dY;
    }
    TLineResult line;
    line.StartX = X;
    line.StartY = Y;
    line.Count = 1;
    while (CanStep(X, Y, step.dX, step.dY) && AtXY(grid, X + step.dX, Y + step.dY) == v) {
        X += step.dX;
        Y += step.dY;
        ++line.Count;
    }
    line.Found = line.Count >= LineLength;
    return line;
}

int32_t LineCellX(const TLineResult &line, TLineKind kind, int32_t k) {
    return line.StartX + ForwardStep(kind).dX * k;
}

int32_t LineCellY(const TLineResult &line, TLineKind kind, int32_t k) {
    return line.StartY + ForwardStep(kind).dY * k;
}

void FloodFillGrid(TValueGrid &grid, int32_t X, int32_t Y) {
    const int32_t Index = CellIndex(X, Y);
    if (Index < 0)
        throw ERangeError();
    grid[static_cast<size_t>(Index)] = -1;
    // Right, left, up, down. Only cells holding exactly 0 are entered, so every free cell is
    // entered once and the recursion is at most 100 deep.
    static constexpr TLineStep Neighbours[] = {{1, 0}, {-1, 0}, {0, -1}, {0, 1}};
    for (const TLineStep &n : Neighbours)
        if (CanStep(X, Y, n.dX, n.dY) && AtXY(grid, X + n.dX, Y + n.dY) == 0)
            FloodFillGrid(grid, X + n.dX, Y + n.dY);
}

bool CanReachGrid(TValueGrid &grid, int32_t Source, int32_t Target) {
    const int32_t sourceValue = At(grid, Source);
    const int32_t targetValue = At(grid, Target);
    FloodFillGrid(grid, CellX(Source), CellY(Source));
    const bool reached = At(grid, Target) == -1;
    for (int32_t &v : grid)
        if (v == -1)
            v = 0;
    At(grid, Source) = sourceValue;
    At(grid, Target) = targetValue;
    return reached;
}

bool HintShowsRuns(int32_t Before, int32_t After) {
    // Runs are at most nine cells long each: the sum cannot overflow.
    return Before + After + 1 >= LineLength;
}

int32_t StepFrom(int32_t Index, int32_t dX, int32_t dY) {
    return CellIndex(CellX(Index) + dX, CellY(Index) + dY);
}

int32_t CountRunGrid(const TValueGrid &grid, int32_t Index, int32_t c, int32_t dX, int32_t dY) {
    At(grid, Index); // the pressed cell must be a board cell
    if (c <= 0)
        return 0;
    int32_t n = 0;
    for (int32_t j = StepFrom(Index, dX, dY); j >= 0 && At(grid, j) == c; j = StepFrom(j, dX, dY))
        ++n;
    return n;
}

int32_t ProbeFreeCell(const TValueGrid &grid, int32_t start) {
    At(grid, start);
    int32_t j = start;
    // At most one full round: on a full board there is nothing to land on.
    for (int32_t tries = 0; tries < 100; ++tries) {
        if (At(grid, j) <= 0)
            return j;
        j = j >= 99 ? 0 : j + 1;
    }
    throw ERangeError();
}
