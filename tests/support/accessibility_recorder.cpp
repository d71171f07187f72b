// SPDX-FileCopyrightText: 2026 The Orbalon developers
//
// SPDX-License-Identifier: MIT

#include "tests/support/accessibility_recorder.h"

#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include <gtest/gtest.h>

namespace {
// Collects Qt's accessibility updates while a recorder lives. The constructor installs Record as
// the update handler and switches accessibility on, and the destructor reverses both. Record has
// no object of its own and finds the recorder through this pointer, which is why only one may
// exist at a time.
AccessibilityRecorder *current = nullptr;

QPlatformAccessibility *PlatformAccessibility() {
    QPlatformIntegration *integration = QGuiApplicationPrivate::platformIntegration();
    return integration ? integration->accessibility() : nullptr;
}
} // namespace

AccessibilityRecorder::AccessibilityRecorder() {
    EXPECT_EQ(current, nullptr) << "one recorder at a time";
    current = this;
    // The former handler is kept for the destructor to put back; Record does not pass events on to
    // it.
    previous_ = QAccessible::installUpdateHandler(&AccessibilityRecorder::Record);
    QPlatformAccessibility *platform = PlatformAccessibility();
    EXPECT_NE(platform, nullptr) << "the platform has no accessibility to switch on";
    if (platform)
        platform->setActive(true);
    EXPECT_TRUE(QAccessible::isActive());
}

AccessibilityRecorder::~AccessibilityRecorder() {
    if (QPlatformAccessibility *platform = PlatformAccessibility())
        platform->setActive(false);
    QAccessible::installUpdateHandler(previous_);
    current = nullptr;
}

int AccessibilityRecorder::Count(const QObject *object, QAccessible::Event type) const {
    int n = 0;
    for (const Event &e : events)
        if (e.object == object && e.type == type)
            ++n;
    return n;
}

// Empties the list as well, so the next call gives only what was announced since.
QString AccessibilityRecorder::TakeAnnounced() {
    QStringList all(announced.begin(), announced.end());
    announced.clear();
    return all.join(QStringLiteral(" | "));
}

void AccessibilityRecorder::Record(QAccessibleEvent *event) {
    if (!current)
        return;
    current->events.push_back({event->object(), event->type()});
    // Only a notification being shown counts as announced; its text is read at once, while the
    // event is at hand.
    if (event->type() == QAccessible::ObjectShow)
        if (QAccessibleInterface *face = event->accessibleInterface();
            face && face->role() == QAccessible::Notification)
            current->announced.push_back(face->text(QAccessible::Name));
}
