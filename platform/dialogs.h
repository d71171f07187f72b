// SPDX-FileCopyrightText: 2026 The Orbalon developers
//
// SPDX-License-Identifier: MIT

#pragma once
// The game's dialogs behind one interface: a message, the default error report, a Yes/No
// confirmation, a text query and a notice that stays open while the game waits for something
// outside it. The real ones are modal Qt dialogs (timers keep firing while they are open); tests
// install scripted ones (tests/support/doubles.h) that record every text and give set answers.

#include <QString>

#include <functional>

class TDialogs {
public:
    virtual ~TDialogs() = default;
    virtual void ShowMessage(const QString &text) = 0;
    // The default error report (TApplication::HandleException): the text of an error that ended
    // an event handler. The player sees it as a message like any other.
    virtual void ShowError(const QString &text) = 0;
    // A confirmation with the buttons Yes and No; true only for Yes.
    virtual bool ConfirmYesNo(const QString &text) = 0;
    // True on OK with `value` replaced by the text typed; false on Cancel, `value` untouched.
    // `about` says what the answer is for, to a screen reader (nothing of it shows).
    virtual bool InputQuery(const QString &caption, const QString &prompt, QString &value,
                            const QString &about)
        = 0;
    // Shows `text` with one button, `button`, until `finished()` says true (asked about every
    // 100 ms, so it must be quick and must not throw) or the player presses the button. True when
    // the wait ended by itself; false when the player gave up (the button, Escape, closing it).
    virtual bool WaitFor(const QString &text, const QString &button,
                         const std::function<bool()> &finished)
        = 0;
};

class QtDialogs : public TDialogs {
public:
    void ShowMessage(const QString &text) override;
    void ShowError(const QString &text) override;
    bool ConfirmYesNo(const QString &text) override;
    bool InputQuery(const QString &caption, const QString &prompt, QString &value,
                    const QString &about) override;
    bool WaitFor(const QString &text, const QString &button,
                 const std::function<bool()> &finished) override;
};

// The dialogs in use; the real ones unless a test installed others.
TDialogs &Dialogs();
// Installs `dialogs` (not owned) or, with nullptr, the real ones again.
void SetDialogs(TDialogs *dialogs);
