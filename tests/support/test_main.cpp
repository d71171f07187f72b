// The main of every test program: an offscreen platform with one 800 x 600 screen (its default
// would be 800 x 800 with frames around windows), a private runtime folder, and the game's own
// application object, so that errors leaving event handlers reach the default error report.

#include "platform/application.h"
#include "tests/support/offscreen_screen.h"

#include <QDir>

#include <gtest/gtest.h>

int main(int argc, char **argv) {
    ::testing::InitGoogleTest(&argc, argv);

    const QString runtime = PrepareOffscreenScreen(
        "/tmp/orbalon-test-XXXXXX", qEnvironmentVariableIsEmpty("ORB_TEST_KEEP_PLATFORM"));
    if (runtime.isEmpty())
        return 3;

    TApplication app(argc, argv);
    TApplication::setApplicationName(QStringLiteral("Orbalon"));
    const int result = RUN_ALL_TESTS();
    QDir(runtime).removeRecursively();
    return result;
}
