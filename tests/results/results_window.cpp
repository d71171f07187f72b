// SPDX-FileCopyrightText: 2026 The Orbalon developers
//
// SPDX-License-Identifier: MIT

#include "tests/results/results_window.h"

#include <QCoreApplication>
#include <QTimer>

// Steps are run through a zero-delay timer and the event loop, and the list box is read back in
// row order.
void ResultsWindowTest::RunAsEvent(const std::function<void()> &step) {
    bool ran = false;
    QTimer::singleShot(0, [&ran, &step] {
        // Set before the step runs, so a step that throws still ends the loop below.
        ran = true;
        step();
    });
    while (!ran)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
}

QStringList ResultsWindowTest::ListBoxTexts() {
    QStringList texts;
    for (int i = 0; i < Form().ListBox1->count(); ++i)
        texts.append(Form().ListBox1->item(i)->text());
    return texts;
}
