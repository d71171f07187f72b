// SPDX-FileCopyrightText: 2026 The Orbalon developers
//
// SPDX-License-Identifier: MIT

#pragma once
// The widget operations behind the watcher's proportional rescaling and its trace.
//
// On this desktop every widget can be hidden and hold child widgets, so every control counts as
// one with a window of its own: a visible one is hidden while it and its children change. A
// control with child controls is a container, one without is a leaf. The child controls are the
// child widgets in their stacking order (the order in which they were made, unless raised or
// lowered since), leaving out windows (dialogs) and the parts a widget makes for itself: a
// scroll area's viewport, bars and headers, and Qt's own named parts ("qt_..."). Alignment is a
// container's layout, if it has one: suspended while the container changes, it places its
// children again when it resumes.

#include "platform/rect.h"

#include <QList>
#include <QPointer>
#include <QSize>
#include <QWidget>

// A control's bounds in its parent's coordinates; a window's bounds on the screen, frame
// included, both when read and when written.
TRect BoundsRect(const QWidget *control);
void SetBoundsRect(QWidget *control, const TRect &bounds);

// The font size in points. A font set in pixels counts at the control's logical pixels per
// inch, and a size written to it is turned back into pixels the same way.
int FontSize(const QWidget *control);
void SetFontSize(QWidget *control, int size);

QList<QPointer<QWidget>> ChildControls(const QWidget *control);

void DisableAlign(QWidget *control);
void EnableAlign(QWidget *control);

// The size of the primary screen now, in device-independent pixels.
QSize ScreenSize();
