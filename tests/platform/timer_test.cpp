// SPDX-FileCopyrightText: 2026 The Orbalon developers
//
// SPDX-License-Identifier: MIT

#include "platform/timer.h"

#include <QElapsedTimer>
#include <QTest>
#include <QThread>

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
    EXPECT_TRUE(QTest::qWaitFor([&] { return ticks > 0; }, 10000));
    timer.SetEnabled(false);
    const int stopped = ticks;
    QTest::qWait(40);
    EXPECT_EQ(ticks, stopped);
}

// The count starts again at the new interval: the tick comes a whole interval after the change,
// never at the end of the first count. The test does not run the event loop before the change, so
// a stalled machine cannot deliver the first count's tick early; a stall afterwards only makes
// the tick later.
TEST(Timer, settingTheIntervalOfARunningTimerStartsItsCountAgain) {
    TTimer timer(300, true);
    int ticks = 0;
    QElapsedTimer sinceChange;
    qint64 tickedAfter = -1;
    timer.OnTimer = [&](QObject *) {
        if (++ticks == 1)
            tickedAfter = sinceChange.elapsed();
    };
    QThread::msleep(200);
    timer.SetInterval(300);
    sinceChange.start();
    ASSERT_TRUE(QTest::qWaitFor([&] { return ticks > 0; }, 10000));
    // A coarse timer may fire up to 5 % early; the first count would have ended 100 ms after the
    // change at the latest.
    EXPECT_GE(tickedAfter, 250);
    EXPECT_TRUE(timer.Enabled());
}
