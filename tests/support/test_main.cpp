// The main of every test program: an offscreen platform with one 800 x 600 screen (its default
// would be 800 x 800 with frames around windows), a private runtime folder, and the game's own
// application object, so that errors leaving event handlers reach the default error report.

#include "platform/application.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>
#include <sys/stat.h>

int main(int argc, char **argv) {
    ::testing::InitGoogleTest(&argc, argv);

    char runtimeTemplate[] = "/tmp/orbalon-test-XXXXXX";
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
    if (qEnvironmentVariableIsEmpty("ORB_TEST_KEEP_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config).toLocal8Bit());

    TApplication app(argc, argv);
    TApplication::setApplicationName(QStringLiteral("Orbalon"));
    const int result = RUN_ALL_TESTS();
    QDir(QString::fromLocal8Bit(runtime)).removeRecursively();
    return result;
}
