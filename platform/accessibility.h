// SPDX-FileCopyrightText: 2026 The Orbalon developers
//
// SPDX-License-Identifier: MIT

#pragma once
// What a screen reader finds in our windows, beyond what Qt's widgets tell it themselves:
// windows are frames named by their title, panels and windows list only the controls that are
// shown (a hidden control is no part of the tree), and a window can carry a status bar that is
// read out on the reader's request without anything being drawn for it.

#include <QObject>
#include <QString>
#include <QWidget>

// A status bar for screen readers only: an accessible object of its window, its one text as its
// name. The window lists it as its last accessible child, where a reader looks for a status bar
// first.
class TAccessibleStatus : public QObject {
    Q_OBJECT
public:
    explicit TAccessibleStatus(QWidget *window);
    QString Text() const { return text_; }
    // Tells a screen reader of a new text (only of a changed one).
    void SetText(const QString &text);
    QWidget *Window() const { return static_cast<QWidget *>(parent()); }

private:
    QString text_;
};

// Leaves a shown control out of the tree that readers walk, for one that stands for it there.
void KeepOutOfAccessibleTree(QWidget *widget);

// Installs the interfaces above with Qt's accessibility, once; later calls do nothing. Call
// before any accessible interface of a window is asked for.
void InstallAccessibleInterfaces();
