// SPDX-FileCopyrightText: 2026 The Orbalon developers
//
// SPDX-License-Identifier: MIT

// libFuzzer target: recording a result into "Results.txt" loses no line (./dev fuzz).
#include "tests/fuzz/fuzz_entries.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    return AbortOnFault(CheckResultsRecording(data, size));
}
