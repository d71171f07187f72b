// SPDX-FileCopyrightText: 2026 The Orbalon developers
//
// SPDX-License-Identifier: MIT

#pragma once
// The application object. An error that leaves an event handler (a click, a timer tick, a dialog
// answer) is caught where events are dispatched, shown to the player, and the program goes on.

#include <QApplication>

#include <exception>
#include <utility>

class TApplication : public QApplication {
    Q_OBJECT
public:
    TApplication(int &argc, char **argv);
    bool notify(QObject *receiver, QEvent *event) override;

    // The default error report: shows the error's text (TDialogs::ShowError).
    static void HandleException(const std::exception &error);
};

// Runs one event handler of the game. An error that leaves it ends the handler and is reported
// by the default error report right here, before it could unwind through Qt's own event
// delivery, which is not written to be unwound (it would leak the event's objects).
template<class Handler> void RunHandler(Handler &&handler) {
    try {
        handler();
    } catch (const std::exception &error) {
        TApplication::HandleException(error);
    }
}

// Offers a key to a control's own key handler before the control's default keys. The handler
// takes the key by accepting the event; then this returns true and the default keys are skipped.
// A key it leaves goes on to the default keys, accepted again as Qt delivers it.
template<class Handler> bool KeyTakenByHandler(QEvent *event, Handler &&handler) {
    event->ignore();
    RunHandler(std::forward<Handler>(handler));
    if (event->isAccepted())
        return true;
    event->accept();
    return false;
}
