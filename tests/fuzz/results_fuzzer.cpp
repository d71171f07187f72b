// SPDX-FileCopyrightText: 2026 The Orbalon developers
//
// SPDX-License-Identifier: MIT

// libFuzzer target: "Results.txt" as bytes (./dev fuzz).
#include "tests/fuzz/fuzz_entries.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    return AbortOnFault(CheckResultsFile(data, size));
}
