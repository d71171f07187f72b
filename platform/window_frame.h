// SPDX-FileCopyrightText: 2026 The Orbalon developers
//
// SPDX-License-Identifier: MIT

#pragma once
// A window's bounds as the player sees them: the outer frame, title bar and borders included.
// They are read and written alike, so a window placed at the top of the screen keeps its title
// bar on the screen, where it can be dragged.

#include <QPoint>
#include <QRect>

class QWidget;

// The frame on the screen. Before a window manager has framed the window, the client area.
QRect FrameBounds(const QWidget *window);
// Puts the frame's top-left corner at `topLeft`, the client size unchanged. This holds also
// while the window is made but not framed yet (as during its first showing), when the size of
// the frame is still unknown: the window manager then places the frame there.
void MoveFrame(QWidget *window, QPoint topLeft);
// The frame at `frame`: its position as MoveFrame, the client area as large as the frame less
// the borders the window has now.
void SetFrameBounds(QWidget *window, const QRect &frame);
