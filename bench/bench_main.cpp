// SPDX-FileCopyrightText: 2026 The Orbalon developers
//
// SPDX-License-Identifier: MIT

// ./dev bench: the rules and the window on Qt's offscreen platform (one 800 x 600 screen, as the
// tests have), then the real programs measured from outside under Xvfb. Figures only.
//
// Options: Google Benchmark's own (--benchmark_filter=...), and --no-outside to skip the
// measurements under Xvfb.

#include "bench/outside.h"
#include "platform/application.h"
#include "tests/support/offscreen_screen.h"

#include <QDir>

#include <benchmark/benchmark.h>

#include <cstring>

int main(int argc, char **argv) {
    bool outside = true;
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--no-outside") == 0)
            outside = false;
        else
            argv[kept++] = argv[i];
    }
    argc = kept;
    benchmark::Initialize(&argc, argv);

    const QString runtime = PrepareOffscreenScreen("/tmp/orbalon-bench-XXXXXX");
    if (runtime.isEmpty())
        return 3;

    int result = 0;
    {
        TApplication app(argc, argv);
        TApplication::setApplicationName(QStringLiteral("Orbalon"));
        benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
        if (outside)
            MeasureFromOutside(11);
    }
    QDir(runtime).removeRecursively();
    return result;
}
