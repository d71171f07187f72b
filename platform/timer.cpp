// SPDX-FileCopyrightText: 2026 The Orbalon developers
//
// SPDX-License-Identifier: MIT

#include "platform/timer.h"

#include "platform/application.h"

// Wraps a QTimer that runs only while enabled with an interval above zero; the constructor and
// both setters go through restart() to keep that so.
TTimer::TTimer(int interval, bool enabled, QObject *parent)
    : QObject(parent)
    , enabled_(enabled)
    , interval_(interval) {
    timer_.setTimerType(Qt::CoarseTimer);
    connect(&timer_, &QTimer::timeout, this, [this] {
        if (enabled_ && OnTimer)
            RunHandler([this] { OnTimer(this); });
    });
    restart();
}

void TTimer::SetEnabled(bool enabled) {
    // Enabling a timer that is already running must not start its count again.
    if (enabled == enabled_)
        return;
    enabled_ = enabled;
    restart();
}

void TTimer::SetInterval(int interval) {
    interval_ = interval;
    restart();
}

void TTimer::restart() {
    if (enabled_ && interval_ > 0)
        timer_.start(interval_);
    else
        timer_.stop();
}
