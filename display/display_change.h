// SPDX-FileCopyrightText: 2026 The Orbalon developers
//
// SPDX-License-Identifier: MIT

#pragma once
// The display-change watcher, a component placed on a form. At the form's first showing and at
// every change of the screen configuration it compares the screen size with the one the form was
// laid out for (DesignTime). On a new size it tells the player, fires its events, may rescale
// the form and its controls in proportion (display/rescale.cpp), and from then on measures
// against the screen now in use.
//
// A change of the screen reaches the form as a display-change event that the watcher posts to
// it; the watcher's hook on the form (an event filter installed at the first show) handles that
// event and swallows it. A notice that arrives while a dialog other than the watcher's own
// message is open waits until that dialog has closed: a handler of the form may be waiting for
// it, and must not find its widgets freed and a new game under it when it goes on.

#include "display/persistent.h"
#include "display/sys_params.h"
#include "platform/rect.h"

#include <QEvent>
#include <QMetaObject>
#include <QPlainTextEdit>
#include <QSize>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <stdexcept>
#include <vector>

class TFormNotOwner : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class TDuplicateComponent : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A component that belongs to a form. Given a control, it belongs to the form holding the
// control. On a form being designed, one instance of a class is enough.
class TFrmComponent : public TPersistent {
    Q_OBJECT
public:
    // The form (a window widget) the component belongs to.
    QWidget *Form() const { return static_cast<QWidget *>(parent()); }
    // Whether the component sits on a form in the form designer.
    bool Designing() const { return designing_; }

protected:
    // `componentClass` is the class being built (a base class cannot learn it while its own
    // constructor runs). Throws TFormNotOwner or TDuplicateComponent.
    TFrmComponent(QObject *owner, const QMetaObject &componentClass, bool designing);

private:
    bool designing_;
};

using TBeforeDisplayChangeEvent = std::function<void(
    QObject *Sender, TSysParams *DT, TSysParams *RT, TRect FormRect, bool &CanResize)>;
using TAfterDisplayChangeEvent = std::function<void(QObject *Sender, TSysParams *DT, TSysParams *RT,
                                                    TRect FormRect, bool Resized)>;
using TBeforeControlChangeEvent
    = std::function<void(QWidget *AControl, TSysParams *DT, TSysParams *RT, bool &CanResize)>;
using TAfterControlChangeEvent = std::function<void(QWidget *AControl, TRect AControlRect)>;

enum class TOperation { opInsert, opRemove };

class TOrbDisplayChange : public TFrmComponent {
    Q_OBJECT
    Q_PROPERTY(TSysParams *DesignTime READ DesignTime WRITE SetDesignTime STORED true)
    Q_PROPERTY(QPlainTextEdit *TraceLogMemo READ TraceLogMemo WRITE SetTraceLogMemo STORED true)
public:
    // At run time RunTime is captured now and DesignTime starts empty, to be filled from the
    // form's stored description; in the designer DesignTime is captured instead.
    explicit TOrbDisplayChange(QObject *owner, bool designing = false);
    ~TOrbDisplayChange() override;

    TSysParams *DesignTime() const { return designTime_; }
    // Copies the values; DesignTime stays the same object.
    void SetDesignTime(TSysParams *value);
    TSysParams *RunTime() const { return runTime_; }

    // Where trace lines go; not owned. A memo that is destroyed is forgotten.
    QPlainTextEdit *TraceLogMemo() const { return traceLogMemo_; }
    void SetTraceLogMemo(QPlainTextEdit *memo);

    // Unassigned events are skipped; an unassigned BeforeControlChange consents.
    TAfterDisplayChangeEvent AfterDisplayChange;
    TBeforeDisplayChangeEvent BeforeDisplayChange;
    TAfterControlChangeEvent AfterControlChange;
    TBeforeControlChangeEvent BeforeControlChange;

    // Whether this is the active application; the message is shown a second time when it is
    // not. Replaceable (tests decide it themselves); by default the desktop's answer, except
    // that the application counts as active while its form first shows.
    std::function<bool()> ApplicationActive;

    // Called once the form and its stored description are loaded: captures RunTime and waits
    // for the form's first show.
    void Loaded();
    // The notice that `component` is being inserted into or removed from the form.
    void Notification(QObject *component, TOperation operation);
    // The one-shot first-show handling: hooks the form, then checks the display. An error in
    // the check is reported and goes no further.
    void FirstShow(QObject *Sender);
    // Compares the screen with DesignTime; on a new size shows "DISPLAY CHANGE", fires the
    // events, may rescale, and captures DesignTime anew. Shows modal messages; the events may
    // rebuild the whole form. When the screen changed again while the check ran, DesignTime
    // keeps the size the form was laid out for and the change is noticed anew.
    void CheckDisplay();
    // Appends a line to the trace memo, if there is one. With a control: the text, the
    // control's name, "(" + its parent's name + ")", its bounds and font size.
    void TraceLine(QWidget *control, const QString &Text);

    // Proportional rescaling (display/rescale.cpp): the form's position and client size, every
    // control from the last to the first, depth first, and the fonts, by the ratio of the
    // screen now to the screen of DesignTime.
    void RescaleForm();
    void RescaleControlTree(QWidget *control);
    void RescaleControl(QWidget *control);
    bool CanChangeControl(QWidget *control);

    // The type of the display-change event posted to the form.
    static QEvent::Type DisplayChangeEvent();
    // Posts a display-change event to the form.
    void NoticeDisplayChange();

    // Indentation of the trace lines while rescaling.
    QString TracePrefix;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The hook in front of the form's own event handling: the display-change event is handled
    // here and goes no further.
    bool DisplayWndProc(QEvent *event);
    void Hook();
    void Unhook();
    void WatchScreens();
    // Whether a modal dialog other than the watcher's own message is open, so that a handler
    // of the form may be waiting on the stack for it to close.
    bool ForeignDialogOpen() const;
    void ShowDisplayMessage(const QString &text);

    TSysParams *designTime_; // owned (child)
    TSysParams *runTime_;    // owned (child)
    // Cleared by the memo's destroyed notice (a QPointer would still hand out the memo while
    // it is half destroyed).
    QPlainTextEdit *traceLogMemo_ = nullptr;
    QMetaObject::Connection memoConnection_;
    bool waitingForFirstShow_ = false;
    bool hooked_ = false;
    bool firstShowing_ = false;
    int ownMessageLoopLevel_ = -1; // loop level under the watcher's own message, -1: none open
    QSize laidOutFor_;             // the screen size the last check left the form laid out for
    QTimer deferred_;              // brings back a notice that arrived during another dialog
    std::vector<QMetaObject::Connection> appConnections_;
    std::vector<QMetaObject::Connection> screenConnections_;
};
