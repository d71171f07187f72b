// SPDX-FileCopyrightText: 2026 The Orbalon developers
//
// SPDX-License-Identifier: MIT

#include "tests/support/test_run.h"

#include "app/languages.h"

#include "platform/application.h"
#include "tests/support/offscreen_screen.h"

#include <QDir>

#include <gtest/gtest.h>

int RunTestsOnScreen(int argc, char **argv, int dpr, bool framed) {
    ::testing::InitGoogleTest(&argc, argv);

    const QString runtime = PrepareOffscreenScreen(
        "/tmp/orbalon-test-XXXXXX", qEnvironmentVariableIsEmpty("ORB_TEST_KEEP_PLATFORM"), dpr,
        framed);
    if (runtime.isEmpty())
        return 3;

    // The game's own application object, so that errors leaving event handlers reach the
    // default error report.
    TApplication app(argc, argv);
    TApplication::setApplicationName(QStringLiteral("Orbalon"));
    // As start-up does on a desktop in English: the designed texts, with the counts' forms.
    InstallPlayersLanguage(app, {QStringLiteral("C")});
    const int result = RUN_ALL_TESTS();
    QDir(runtime).removeRecursively();
    return result;
}
