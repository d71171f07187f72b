// SPDX-FileCopyrightText: 2026 The Orbalon developers
//
// SPDX-License-Identifier: MIT

#pragma once
// The button slots the window makes at run time: the board's cells, the preview row's slots and
// the track bar's steps.

#include "platform/buttons.h"
#include "platform/checked.h"

#include <cstdint>

// One button slot: the visible button and the value the rules work on.
struct TCell {
    TBitBtn *Button = nullptr;
    int32_t Value = 0;
};

// The board: Field[X][Y], column X 1..10, row Y 1..10, every access range-tested.
using TFieldColumn = TRangeArray<TCell, 1, 10>;
using TField = TRangeArray<TFieldColumn, 1, 10>;
