// SPDX-FileCopyrightText: 2026 The Orbalon developers
//
// SPDX-License-Identifier: MIT

#pragma once
// The stand-ins tests put in place of the desktop and the disk: scripted dialogs, a fixed
// clock, a generator of queued and seeded numbers and picture changes that fail on demand. One
// scoped guard, TTestDoubles, installs all of them with a private results folder, and puts the
// real ones back when it goes, so no test leaves its stand-ins to the next.

#include "platform/dialogs.h"
#include "platform/system.h"

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <random>
#include <vector>

// Dialogs that record every text and give the answers a test sets, without opening anything.
class ScriptedDialogs : public TDialogs {
public:
    struct Record {
        // "message", "error" (the default error report), "confirm", "input" or "wait"
        QString kind;
        // The message, the question, caption + "|" + prompt + "|" + preset, or text + "|" + button
        QString text;
        // What a text query's answer is for, as a screen reader hears it.
        QString about = QString();
    };

    void ShowMessage(const QString &text) override;
    void ShowError(const QString &text) override;
    bool ConfirmYesNo(const QString &text) override;
    bool InputQuery(const QString &caption, const QString &prompt, QString &value,
                    const QString &about) override;
    // Stays "open" as the real one does: events are processed (the window paints, timers tick)
    // and `finished` is asked every few milliseconds, until it says true or the scripted player
    // gives up after the next time in waitPatienceMs (none queued: at once).
    bool WaitFor(const QString &text, const QString &button,
                 const std::function<bool()> &finished) override;

    // The texts of every message box, errors included: what the player read.
    QStringList Messages() const;
    // The texts of the default error report alone.
    QStringList Errors() const;
    std::vector<Record> records;
    // Answers used in turn; an empty queue answers No and Cancel.
    std::deque<bool> confirmAnswers;
    std::deque<std::optional<QString>> inputAnswers; // nullopt = Cancel
    std::deque<int> waitPatienceMs;
    // Runs while a dialog is "open", to play the part of events arriving during a modal loop.
    std::function<void(const Record &)> whileOpen;
};

// A clock that reads what the test sets.
class TFixedClock : public TClock {
public:
    uint32_t now = 0;
    uint32_t GetTickCount() override { return now; }
};

// The generator: the numbers a test queues come first, then a seeded generator's, so runs
// repeat; Randomize() keeps the seed. Every range asked is recorded. A queued number must lie in
// the range asked (0..n-1); one outside it is a fault of the test and throws std::logic_error.
class TTestRandom : public TRandom {
public:
    explicit TTestRandom(uint32_t seed)
        : engine_(seed) {}
    void Randomize() override {}
    int32_t Random(int32_t n) override;

    std::deque<int32_t> queued;
    std::vector<int32_t> asked;

private:
    std::mt19937 engine_;
};

// Failures of picture changes, for the hook in front of every change of a button's picture:
// Check() throws EPictureError for each armed failure.
class TPictureFaults {
public:
    // The next `count` changes fail (replacing what was armed before).
    void FailNext(int count) { pending_ = count; }
    // Each change fails with this probability (0 switches it off); seeded, so runs repeat.
    void FailRandomly(double probability, unsigned seed);
    int Pending() const { return pending_; }
    // Failures thrown so far.
    int Raised() const { return raised_; }
    void Check();

private:
    int pending_ = 0;
    int raised_ = 0;
    double probability_ = 0.0;
    std::mt19937 random_;
};

// Installs every stand-in at once and restores the real ones (and the default folders) when it
// goes. The program's folder and the results folder are a private temporary folder, so nothing
// touches a real "Results.txt". Only one is alive at a time: a second one throws.
class TTestDoubles {
public:
    explicit TTestDoubles(uint32_t seed = 20261215u);
    ~TTestDoubles();
    TTestDoubles(const TTestDoubles &) = delete;
    TTestDoubles &operator=(const TTestDoubles &) = delete;

    QTemporaryDir folder;
    ScriptedDialogs dialogs;
    TFixedClock clock;
    TTestRandom random;
    TPictureFaults pictureFaults;
};
