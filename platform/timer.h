// SPDX-FileCopyrightText: 2026 The Orbalon developers
//
// SPDX-License-Identifier: MIT

#pragma once
// A timer as the game uses it: Enabled and Interval, a tick handler, no tick while disabled,
// and setting the interval of a running timer starts its count again.

#include <QObject>
#include <QTimer>

#include <functional>

class TTimer : public QObject {
    Q_OBJECT
public:
    TTimer(int interval, bool enabled, QObject *parent = nullptr);

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    int Interval() const { return interval_; }
    void SetInterval(int interval);

    std::function<void(QObject *sender)> OnTimer;

private:
    void restart();
    QTimer timer_;
    bool enabled_;
    int interval_;
};
