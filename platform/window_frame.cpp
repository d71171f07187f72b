// SPDX-FileCopyrightText: 2026 The Orbalon developers
//
// SPDX-License-Identifier: MIT

#include "platform/window_frame.h"

#include <QWidget>
#include <QWindow>

QRect FrameBounds(const QWidget *window) {
    return window->frameGeometry();
}

void MoveFrame(QWidget *window, QPoint topLeft) {
    // QWidget::move() takes the point as the frame's corner and places the client area by the
    // borders it knows. A window that is made but not framed yet has no known borders, so the
    // client area would land on the point and the title bar above it: then the platform window
    // is told that the point is the frame's, and the window manager frames it there. Its
    // geometry agrees with the widget's, so the showing does not set it again.
    window->move(topLeft);
    QWindow *handle = window->windowHandle();
    if (handle && handle->handle() && window->frameGeometry() == window->geometry())
        handle->setFramePosition(topLeft);
}

void SetFrameBounds(QWidget *window, const QRect &frame) {
    const QRect now = window->frameGeometry();
    const QRect client = window->geometry();
    const int borderWidth = now.width() - client.width();
    const int borderHeight = now.height() - client.height();
    window->resize(frame.width() - borderWidth, frame.height() - borderHeight);
    MoveFrame(window, frame.topLeft());
}
