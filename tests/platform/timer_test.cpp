// SPDX-FileCopyrightText: 2026 The Orbalon developers
//
// SPDX-License-Identifier: MIT

#include "platform/timer.h"

#include <QElapsedTimer>
#include <QTest>

#include <gtest/gtest.h>

TEST(Timer, aDisabledTimerNeverTicks) {
    TTimer timer(5, false);
    int ticks = 0;
    timer.OnTimer = [&](QObject *) {
        ++ticks;
    };
    QTest::qWait(40);
    EXPECT_EQ(ticks, 0);
    timer.SetEnabled(true);
    EXPECT_TRUE(QTest::qWaitFor([&] { return ticks > 0; }, 2000));
    timer.SetEnabled(false);
    const int stopped = ticks;
    QTest::qWait(40);
    EXPECT_EQ(ticks, stopped);
}

TEST(Timer, settingTheIntervalOfARunningTimerStartsItsCountAgain) {
    TTimer timer(1000, true);
    int ticks = 0;
    timer.OnTimer = [&](QObject *) {
        ++ticks;
    };
    // Keep resetting the interval before it elapses: the count starts again each time.
    for (int i = 0; i < 6; ++i) {
        QTest::qWait(200);
        timer.SetInterval(1000);
    }
    EXPECT_EQ(ticks, 0);
    EXPECT_TRUE(timer.Enabled());
}
