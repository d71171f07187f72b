// SPDX-FileCopyrightText: 2026 The Orbalon developers
//
// SPDX-License-Identifier: MIT

#include "tests/display/screen_driver.h"

#include <QDialog>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <qpa/qwindowsysteminterface.h>

void SetScreenSize(int width, int height) {
    QScreen *screen = QGuiApplication::primaryScreen();
    const QRect geometry(0, 0, width, height);
    // The same rectangle serves as the screen's full and available area, so no space is set aside
    // for a task bar.
    QWindowSystemInterface::handleScreenGeometryChange(screen, geometry, geometry);
    QWindowSystemInterface::flushWindowSystemEvents();
}

ScreenSizeRestorer::~ScreenSizeRestorer() {
    SetScreenSize(800, 600);
}

void RunModalDialog(int ms, const std::function<void()> &during) {
    QDialog dialog;
    // A timer of zero fires only once exec() runs the event loop, so the dialog is already open by
    // then.
    QTimer::singleShot(0, &dialog, [&during] {
        if (during)
            during();
    });
    QTimer::singleShot(ms, &dialog, &QDialog::accept);
    dialog.exec();
}

bool WaitUntil(const std::function<bool()> &done, int ms) {
    // Checks before each wait, so a condition that already holds costs no time.
    for (int waited = 0; waited < ms; waited += 10) {
        if (done())
            return true;
        QTest::qWait(10);
    }
    return done();
}
