// SPDX-FileCopyrightText: 2026 The Orbalon developers
//
// SPDX-License-Identifier: MIT

#pragma once
// What a screen reader would be told, on the offscreen platform: while a recorder lives, Qt's
// accessibility is switched on (as it is when a screen reader runs) and every accessibility event
// is kept instead of going to the platform. Scoped: the destructor switches it off again.

#include <QAccessible>
#include <QObject>
#include <QString>

#include <vector>

class AccessibilityRecorder {
public:
    AccessibilityRecorder();
    ~AccessibilityRecorder();
    AccessibilityRecorder(const AccessibilityRecorder &) = delete;
    AccessibilityRecorder &operator=(const AccessibilityRecorder &) = delete;

    struct Event {
        QObject *object;
        QAccessible::Event type;
    };
    std::vector<Event> events;

    // How many events of `type` were sent for `object`.
    int Count(const QObject *object, QAccessible::Event type) const;
    // What was announced: the name of each notification as it became showing, in order.
    std::vector<QString> announced;
    // The announcements joined by " | ", for a failure message; clears them.
    QString TakeAnnounced();

private:
    static void Record(QAccessibleEvent *event);
    QAccessible::UpdateHandler previous_ = nullptr;
};
