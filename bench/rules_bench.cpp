// SPDX-FileCopyrightText: 2026 The Orbalon developers
//
// SPDX-License-Identifier: MIT

// The board's rules per call: reachability and the line search on plain values.

#include "bench/board_pictures.h"

#include <benchmark/benchmark.h>

namespace {

// Reachability between two opposite corners of a board (the target the farthest the flood fill
// can be), the grid left as it was after each call.
void ReachAcross(benchmark::State &state, std::string_view board, int32_t source, int32_t target) {
    TValueGrid grid = BoardFromPicture(board);
    for (auto _ : state) {
        bool reached = CanReachGrid(grid, source, target);
        benchmark::DoNotOptimize(reached);
        benchmark::ClobberMemory();
    }
}

void BM_CanReachGridEmpty(benchmark::State &state) {
    ReachAcross(state, EmptyBoard, 0, 99);
}
void BM_CanReachGridWinding(benchmark::State &state) {
    ReachAcross(state, WindingBoard, 0, 99);
}
void BM_CanReachGridCrowded(benchmark::State &state) {
    ReachAcross(state, CrowdedBoard, 12, 99);
}

// All four line searches through one cell: what CheckLines asks of the rules for every ball.
void FourLines(benchmark::State &state, std::string_view board, int32_t index) {
    const TValueGrid grid = BoardFromPicture(board);
    for (auto _ : state) {
        for (TLineKind kind : {TLineKind::Vertical, TLineKind::Horizontal, TLineKind::DiagonalDown,
                               TLineKind::DiagonalUp}) {
            TLineResult line = FindLine(grid, index, kind);
            benchmark::DoNotOptimize(line);
        }
    }
}

void BM_FindLineFourWaysCrowded(benchmark::State &state) {
    FourLines(state, CrowdedBoard, 44);
}

// A board whose centre lies on a full row, a full column and both full diagonals of one colour.
// clang-format off
const std::string_view StarBoard = R"(
    3...3...3.
    .3..3..3..
    ..3.3.3...
    ...333....
    3333333333
    ...333....
    ..3.3.3...
    .3..3..3..
    3...3...3.
    ....3....3
)";
// clang-format on

void BM_FindLineFourWaysAllFound(benchmark::State &state) {
    FourLines(state, StarBoard, 44);
}

} // namespace

BENCHMARK(BM_CanReachGridEmpty);
BENCHMARK(BM_CanReachGridWinding);
BENCHMARK(BM_CanReachGridCrowded);
BENCHMARK(BM_FindLineFourWaysCrowded);
BENCHMARK(BM_FindLineFourWaysAllFound);
