// ./dev bench: the rules and the window on Qt's offscreen platform (one 800 x 600 screen, as the
// tests have), then the real programs measured from outside under Xvfb. Figures only.
//
// Options: Google Benchmark's own (--benchmark_filter=...), and --no-outside to skip the
// measurements under Xvfb.

#include "bench/outside.h"
#include "platform/application.h"

#include <QDir>
#include <QFile>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>
#include <sys/stat.h>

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

    char runtimeTemplate[] = "/tmp/orbalon-bench-XXXXXX";
    const char *runtime = mkdtemp(runtimeTemplate);
    if (!runtime)
        return 3;
    chmod(runtime, 0700);
    qputenv("XDG_RUNTIME_DIR", runtime);
    const QString config = QString::fromLocal8Bit(runtime) + QStringLiteral("/screen.json");
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly))
        return 3;
    file.write(R"({"windowFrameMargins":false,"screens":[{"name":"A","x":0,"y":0,)"
               R"("width":800,"height":600,"logicalDpi":96,"dpr":1}]})");
    file.close();
    qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config).toLocal8Bit());

    int result = 0;
    {
        TApplication app(argc, argv);
        TApplication::setApplicationName(QStringLiteral("Orbalon"));
        benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
        if (outside)
            MeasureFromOutside(5);
    }
    QDir(QString::fromLocal8Bit(runtime)).removeRecursively();
    return result;
}
