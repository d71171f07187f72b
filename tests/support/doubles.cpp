// SPDX-FileCopyrightText: 2026 The Orbalon developers
//
// SPDX-License-Identifier: MIT

#include "tests/support/doubles.h"

#include "results/results_folder.h"

#include "platform/pictures.h"

#include <QCoreApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>
#include <QTimer>

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <stdexcept>
#include <string>

// Stands in for the game's dialogs, random numbers and picture faults so that a test can script
// them. Scripted dialogs record what they were asked, run whileOpen if it is set, and then answer
// from queues in order; random numbers likewise come from a queue before the seeded engine.
// TTestDoubles installs the doubles in the global setters, along with a temporary results folder,
// and takes them out again when it is destroyed.
void ScriptedDialogs::ShowMessage(const QString &text) {
    records.push_back({QStringLiteral("message"), text});
    if (whileOpen)
        whileOpen(records.back());
}

void ScriptedDialogs::ShowError(const QString &text) {
    records.push_back({QStringLiteral("error"), text});
    if (whileOpen)
        whileOpen(records.back());
}

bool ScriptedDialogs::ConfirmYesNo(const QString &text) {
    records.push_back({QStringLiteral("confirm"), text});
    if (whileOpen)
        whileOpen(records.back());
    // Without a scripted answer the player says no. The queue is read after whileOpen, so that
    // hook can still add an answer.
    if (confirmAnswers.empty())
        return false;
    const bool answer = confirmAnswers.front();
    confirmAnswers.pop_front();
    return answer;
}

bool ScriptedDialogs::InputQuery(const QString &caption, const QString &prompt, QString &value,
                                 const QString &about) {
    records.push_back({QStringLiteral("input"), caption + "|" + prompt + "|" + value, about});
    if (whileOpen)
        whileOpen(records.back());
    if (inputAnswers.empty())
        return false;
    // A queued nullopt is a cancelled dialog: it is used up, and value keeps what the caller put
    // in.
    const std::optional<QString> answer = inputAnswers.front();
    inputAnswers.pop_front();
    if (!answer)
        return false;
    value = *answer;
    return true;
}

bool ScriptedDialogs::WaitFor(const QString &text, const QString &button,
                              const std::function<bool()> &finished) {
    // As the real notice: nothing is shown when there is nothing to wait for.
    if (finished())
        return true;
    records.push_back({QStringLiteral("wait"), text + "|" + button});
    if (whileOpen)
        whileOpen(records.back());
    int patience = 0;
    // With no patience queued it stays 0, and the notice is rejected almost as soon as its event
    // loop runs.
    if (!waitPatienceMs.empty()) {
        patience = waitPatienceMs.front();
        waitPatienceMs.pop_front();
    }
    // A modal window, as the real notice is: the window beneath it gets no input, and the
    // display watcher holds a rebuild back while it is open. The scripted player gives up after
    // `patience`.
    QDialog notice;
    notice.setWindowModality(Qt::ApplicationModal);
    bool ended = false;
    QTimer poll;
    poll.setInterval(10);
    // The notice is the context object here and for the single shot below, so a late timer cannot
    // call a lambda whose captured locals are gone.
    QObject::connect(&poll, &QTimer::timeout, &notice, [&] {
        if (ended || !finished())
            return;
        ended = true;
        notice.accept();
    });
    QTimer::singleShot(patience, &notice, [&] {
        if (!ended)
            notice.reject();
    });
    poll.start();
    notice.exec();
    // True just when finished() held during a poll; giving up leaves it false.
    return ended;
}

QStringList ScriptedDialogs::Messages() const {
    QStringList out;
    for (const Record &r : records)
        if (r.kind == QLatin1String("message") || r.kind == QLatin1String("error"))
            out << r.text;
    return out;
}

QStringList ScriptedDialogs::Errors() const {
    QStringList out;
    for (const Record &r : records)
        if (r.kind == QLatin1String("error"))
            out << r.text;
    return out;
}

int32_t TTestRandom::Random(int32_t n) {
    // Noted before the range check, so a request that ends in the exception is on record too.
    asked.push_back(n);
    if (!queued.empty()) {
        const int32_t v = queued.front();
        queued.pop_front();
        // A queued number outside the range is a mistake in the test: for n = 6, a 6 throws and is
        // not wrapped round.
        if (v < 0 || v >= n)
            throw std::logic_error("a queued random number " + std::to_string(v) + " outside 0.."
                                   + std::to_string(n - 1));
        return v;
    }
    // The distribution needs a lower bound no greater than its upper one, and n = 0 would ask for
    // 0..-1.
    if (n <= 0)
        return 0;
    return std::uniform_int_distribution<int32_t>(0, n - 1)(engine_);
}

void TPictureFaults::FailRandomly(double probability, unsigned seed) {
    probability_ = probability;
    random_.seed(seed);
}

void TPictureFaults::Check() {
    bool fail = false;
    // Pending faults come first and draw no random number, so they do not shift the seeded
    // sequence.
    if (pending_ > 0) {
        --pending_;
        fail = true;
    } else if (probability_ > 0.0) {
        fail = std::uniform_real_distribution<double>(0.0, 1.0)(random_) < probability_;
    }
    if (fail) {
        // Counted before the throw, which leaves the function.
        ++raised_;
        throw EPictureError();
    }
}

namespace {
const TTestDoubles *active = nullptr;
} // namespace

TTestDoubles::TTestDoubles(uint32_t seed)
    : random(seed) {
    // Both checks come before anything is installed: the destructor does not run after a throwing
    // constructor, so nothing would undo a half-made installation.
    if (active)
        throw std::logic_error("the test doubles are installed twice");
    if (!folder.isValid())
        throw std::runtime_error("no temporary folder for the test doubles");
    active = this;
    SetDialogs(&dialogs);
    SetClock(&clock);
    SetRandom(&random);
    SetResultsFolder(QFile::encodeName(folder.path()));
    PictureFaults::SetHook([this] { pictureFaults.Check(); });
}

TTestDoubles::~TTestDoubles() {
    // Undone in reverse order while the members still exist, since the hook holds this and the
    // setters were given pointers to members.
    PictureFaults::SetHook(nullptr);
    SetResultsFolder(QByteArray());
    SetRandom(nullptr);
    SetClock(nullptr);
    SetDialogs(nullptr);
    active = nullptr;
}
