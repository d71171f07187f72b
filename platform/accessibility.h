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

#include <vector>

class TAccessibleNotice;

// A status bar for screen readers only: an accessible object of its window, its one text as its
// name. The window lists it as its last accessible child, where a reader looks for a status bar
// first.
//
// It also announces: a notice of the status bar (a notification, in the readers' words) becomes
// showing with its text, which a reader speaks at once wherever the focus is, without the focus
// moving or a window opening. Orca speaks a notification that becomes showing, and one of a
// status bar without saying "notification" first.
class TAccessibleStatus : public QObject {
    Q_OBJECT
public:
    explicit TAccessibleStatus(QWidget *window);
    QString Text() const { return text_; }
    // Tells a screen reader of a new text (only of a changed one), once the event is over.
    void SetText(const QString &text);
    QWidget *Window() const { return static_cast<QWidget *>(parent()); }
    // Has a screen reader speak `text` now (an empty text says nothing). A reader reads a
    // notice's text when it comes to it, which may be after the next announcement: each of a few
    // notices in turn holds one text, so a quick second announcement never renames the first.
    void Announce(const QString &text);

private:
    QString text_;
    bool nameChangeDue_ = false;
    std::vector<TAccessibleNotice *> notices_;
    size_t nextNotice_ = 0;
};

// One announcement of a status bar: a widget of no size that draws nothing and takes no input;
// it only shows, for screen readers, when it announces.
class TAccessibleNotice : public QWidget {
    Q_OBJECT
public:
    TAccessibleNotice(QWidget *window, TAccessibleStatus *status);
    TAccessibleStatus *Status() const { return status_; }
    void Announce(const QString &text);

private:
    TAccessibleStatus *status_;
};

// Leaves a shown control out of the tree that readers walk, for one that stands for it there.
void KeepOutOfAccessibleTree(QWidget *widget);

// Installs the interfaces above with Qt's accessibility, once; later calls do nothing. Call
// before any accessible interface of a window is asked for.
void InstallAccessibleInterfaces();
