// SPDX-FileCopyrightText: 2026 The Orbalon developers
//
// SPDX-License-Identifier: MIT

// libFuzzer target: the display snapshot's stored description and its "Data" block
// (./dev fuzz).
#include "tests/fuzz/fuzz_entries.h"

#include <QGuiApplication>

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv) {
    // The snapshot's fonts want a GUI application; the offscreen one needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    return AbortOnFault(CheckSnapshotData(data, size));
}
