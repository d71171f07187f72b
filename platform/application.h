// SPDX-FileCopyrightText: 2026 The Orbalon developers
//
// SPDX-License-Identifier: MIT

#pragma once
// The application object. An error that leaves an event handler (a click, a timer tick, a dialog
// answer) is caught where events are dispatched, shown to the player, and the program goes on.

#include <QApplication>

#include <exception>
#include <functional>
#include <utility>

class TApplication : public QApplication {
    Q_OBJECT
public:
    TApplication(int &argc, char **argv);
    bool notify(QObject *receiver, QEvent *event) override;

    // The default error report: shows the error's text (TDialogs::ShowError).
    static void HandleException(const std::exception &error);

    // Runs `handler` from the event loop when the program is asked from outside to end: SIGTERM
    // (a logout, `kill`) or SIGHUP (its terminal or session went away), given as the signal's
    // number, or another program destroyed one of its windows (xdotool windowclose, xkill -id),
    // given as 0. The handler decides how to end; without one those signals end the program at
    // once, as for any program.
    void OnEndRequest(std::function<void(int signal)> handler);
    // The event loop of the program, as exec(), unless an end was asked for before it started (a
    // signal during a message at start): then the program ends at once. Should the program end
    // from inside the loop without returning from it (Qt calls exit() when the connection to the
    // display breaks), the end handler runs then, given as SIGPIPE, while the window still
    // stands.
    int Run();

private:
    static void EndedInsideTheLoop();

    std::function<void(int)> endRequest_;
    bool endRequested_ = false;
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
