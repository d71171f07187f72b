// SPDX-FileCopyrightText: 2026 The Orbalon developers
//
// SPDX-License-Identifier: MIT

// The real wait notice: a modal Qt dialog that goes by itself when the wait is over, or when the
// player presses its one button.

#include "platform/dialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {
// The notice as the player sees it, once it is open.
QMessageBox *OpenNotice() {
    return qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
}
} // namespace

TEST(WaitNotice, goesByItselfWhenTheWaitIsOverAndTimersTickMeanwhile) {
    QtDialogs dialogs;
    int asked = 0;
    int ticks = 0;
    QString shown;
    QStringList buttons;
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        ++ticks;
        if (QMessageBox *box = OpenNotice(); box && shown.isEmpty()) {
            shown = box->text();
            for (QAbstractButton *button : box->buttons())
                buttons << button->text();
        }
    });
    ticker.start(20);
    const bool ended = dialogs.WaitFor(QStringLiteral("Busy.\rWaiting."), QStringLiteral("Give Up"),
                                       [&] { return ++asked > 5; });
    EXPECT_TRUE(ended);
    EXPECT_EQ(asked, 6);
    EXPECT_GE(ticks, 5);
    EXPECT_EQ(shown.toStdString(), "Busy.\nWaiting.");
    EXPECT_EQ(buttons.join("|").toStdString(), "Give Up");
    EXPECT_EQ(OpenNotice(), nullptr);
}

TEST(WaitNotice, itsButtonGivesUpTheWait) {
    QtDialogs dialogs;
    QTimer presser;
    QObject::connect(&presser, &QTimer::timeout, [&] {
        if (QMessageBox *box = OpenNotice(); box && !box->buttons().isEmpty())
            QTest::mouseClick(box->buttons().first(), Qt::LeftButton);
    });
    presser.start(20);
    EXPECT_FALSE(
        dialogs.WaitFor(QStringLiteral("Busy."), QStringLiteral("Give Up"), [] { return false; }));
    EXPECT_EQ(OpenNotice(), nullptr);
}

TEST(WaitNotice, isNotShownWhenThereIsNothingToWaitFor) {
    QtDialogs dialogs;
    bool opened = false;
    QTimer watcher;
    QObject::connect(&watcher, &QTimer::timeout, [&] { opened = opened || OpenNotice(); });
    watcher.start(5);
    EXPECT_TRUE(
        dialogs.WaitFor(QStringLiteral("Busy."), QStringLiteral("Give Up"), [] { return true; }));
    QTest::qWait(30);
    EXPECT_FALSE(opened);
}
