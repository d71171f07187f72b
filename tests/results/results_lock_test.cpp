// SPDX-FileCopyrightText: 2026 The Orbalon developers
//
// SPDX-License-Identifier: MIT

// The lock beside "Results.txt": whatever stands at its name, recording ends soon and says what is
// there; a lock that no running copy holds is taken over; while a running copy holds it, the
// window goes on and the player decides how long to wait. The other copies are
// orb_results_child (results_child.cpp), real processes.

#include "tests/display/screen_driver.h"
#include "tests/results/odd_files.h"
#include "tests/results/results_window.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSysInfo>
#include <QTimer>

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#define ORB_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ORB_ADDRESS_SANITIZER 1
#endif
#endif

namespace {
// A pid that no process has: a child that has been waited for.
pid_t DeadPid() {
    const pid_t pid = fork();
    if (pid == 0)
        _exit(0);
    int status = 0;
    waitpid(pid, &status, 0);
    return pid;
}

struct OddLock {
    const char *what;
    // Makes the thing at `lock`, the lock's full path, in the test's folder; false when it
    // could not be made.
    std::function<bool(const QString &lock)> make;
    // The reason the save gives (%1 the lock's full path), or nullptr when the lock is taken over
    // and the result saved.
    const char *refusal;
};

bool PutFile(const QString &path, const QByteArray &bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

bool Link(const QString &target, const QString &path) {
    return symlink(target.toLocal8Bit().constData(), path.toLocal8Bit().constData()) == 0;
}

const std::vector<OddLock> &OddLocks() {
    static const std::vector<OddLock> cases{
        {"a FIFO", [](const QString &lock) { return mkfifo(lock.toLocal8Bit(), 0644) == 0; },
         "its lock file \"%1\" is a FIFO, not a lock"},
        {"a link to /dev/zero", [](const QString &lock) { return Link("/dev/zero", lock); },
         "its lock file \"%1\" is a symbolic link to \"/dev/zero\", not a lock"},
        {"a dangling link",
         [](const QString &lock) { return Link(QStringLiteral("gone/nowhere"), lock); },
         "its lock file \"%1\" is a symbolic link to \"gone/nowhere\", not a lock"},
        {"a folder", [](const QString &lock) { return QDir().mkdir(lock); },
         "its lock file \"%1\" is a folder, not a lock"},
        {"a sparse file of 8 GiB",
         [](const QString &lock) { return MakeSparseFile(lock, 8LL << 30); },
         "its lock file \"%1\" is too large to be a lock"},
        {"an empty file (a copy killed as it made it)",
         [](const QString &lock) { return PutFile(lock, {}); }, nullptr},
        {"a file of garbage",
         [](const QString &lock) { return PutFile(lock, "\x01\xff garbage\n\n\x7f"); }, nullptr},
        {"a file naming a dead copy",
         [](const QString &lock) {
             return PutFile(lock, QByteArray::number(DeadPid()) + "\nOrbalon\n"
                                      + QSysInfo::machineHostName().toUtf8() + "\n");
         },
         nullptr},
    };
    return cases;
}

class ResultsLockTest : public ResultsWindowTest {
protected:
    QString Path(const QString &name) const {
        return QDir(folder.path()).canonicalPath() + "/" + name;
    }

    // A second copy of the game that holds the lock until it is killed.
    std::unique_ptr<QProcess> StartHolder() {
        auto holder = std::make_unique<QProcess>();
        holder->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        holder->start(QStringLiteral(ORB_RESULTS_CHILD), {"lock", folder.path()});
        EXPECT_TRUE(holder->waitForStarted());
        QByteArray seen;
        while (!seen.contains("locked\n") && holder->waitForReadyRead(30000))
            seen += holder->readAllStandardOutput();
        EXPECT_TRUE(seen.contains("locked\n")) << "the holder did not take the lock";
        return holder;
    }

    // Records 500 for Dee as the game does at its end, counting meanwhile the ticks of a
    // timer that runs every 50 ms and the window's paints (each tick asks for one). The
    // scripted player waits `patienceMs` in the wait notice, and `whileWaiting` runs when it
    // opens, given the ticks and paints so far.
    struct Counts {
        int ticks = 0;
        int paints = 0;
    };
    Counts RecordWhileCounting(int patienceMs,
                               const std::function<void(const Counts &)> &whileWaiting) {
        struct PaintCounter : QObject {
            int *paints;
            explicit PaintCounter(int *p)
                : paints(p) {}
            bool eventFilter(QObject *, QEvent *event) override {
                if (event->type() == QEvent::Paint)
                    ++*paints;
                return false;
            }
        };
        Counts counts;
        PaintCounter counter(&counts.paints);
        Form().installEventFilter(&counter);
        QTimer ticker;
        QObject::connect(&ticker, &QTimer::timeout, [&] {
            ++counts.ticks;
            Form().update();
        });
        dialogs.whileOpen = [&](const ScriptedDialogs::Record &record) {
            if (record.kind == "wait" && whileWaiting)
                whileWaiting(counts);
        };
        Form().Score = 500;
        dialogs.inputAnswers.push_back(QStringLiteral("Dee"));
        dialogs.waitPatienceMs.push_back(patienceMs);
        RunAsEvent([&] {
            ticker.start(50);
            counts = {};
            Form().SaveResult();
            ticker.stop();
        });
        Form().removeEventFilter(&counter);
        dialogs.whileOpen = nullptr;
        return counts;
    }

    std::string Entries() const { return FolderEntries().join("|").toStdString(); }

    int Opened(const char *kind) const {
        int n = 0;
        for (const ScriptedDialogs::Record &r : dialogs.records)
            n += r.kind == kind;
        return n;
    }
};
} // namespace

// Each odd thing at the lock's name, for a second copy of the game that records a result: the
// copy ends within a few seconds (a hang is killed and fails), a thing that is no lock is named
// for what it is and left alone, and a lock nobody holds is taken over and the result saved.
TEST_F(ResultsLockTest, whateverStandsAtTheLocksNameRecordingEndsSoonAndSaysWhatIsThere) {
    for (const OddLock &odd : OddLocks()) {
        SCOPED_TRACE(odd.what);
        const QString lock = Path(QStringLiteral("Results.txt.lock"));
        WriteResults("300=Ann\r\n");
        ASSERT_TRUE(odd.make(lock));

        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
#ifndef ORB_ADDRESS_SANITIZER
        // Reading a lock without end must fail the test, not take the machine's memory.
        child.setChildProcessModifier([] {
            const rlimit memory{rlim_t(2) << 30, rlim_t(2) << 30};
            setrlimit(RLIMIT_AS, &memory);
        });
#endif
        child.start(QStringLiteral(ORB_RESULTS_CHILD), {"record", folder.path(), "500", "Dee"});
        ASSERT_TRUE(child.waitForStarted());
        QElapsedTimer clock;
        clock.start();
        const bool ended = child.waitForFinished(20000);
        if (!ended) {
            child.kill();
            child.waitForFinished();
        }
        EXPECT_TRUE(ended) << "still recording after " << clock.elapsed() << " ms";
        const std::string output = child.readAllStandardOutput().toStdString();

        if (ended && odd.refusal) {
            EXPECT_EQ(child.exitCode(), 1);
            EXPECT_EQ(output, "dialog open\nmessage: Cannot save \""
                                  + Path("Results.txt").toStdString() + "\": "
                                  + QString::fromUtf8(odd.refusal)
                                        .arg(Path(QStringLiteral("Results.txt.lock")))
                                        .toStdString()
                                  + "\n");
            EXPECT_EQ(ReadResults(), "300=Ann\r\n");
            EXPECT_EQ(Entries(), "Results.txt|Results.txt.lock");
        } else if (ended) {
            EXPECT_EQ(child.exitCode(), 0) << output;
            EXPECT_EQ(ReadResults(), "300=Ann\r\n500=Dee\r\n");
            EXPECT_EQ(Entries(), "Results.txt");
        }
        if (!QFile::remove(lock))
            QDir(lock).removeRecursively();
    }
}

// While a running copy holds the lock, the window paints and its timers tick with the wait notice
// open; the player gives up and is told the score was lost.
TEST_F(ResultsLockTest, whileAnotherCopySavesTheWindowGoesOnAndAResultGivenUpIsReported) {
    WriteResults("300=Ann\r\n");
    MakeForm();
    const std::unique_ptr<QProcess> holder = StartHolder();
    Counts atNotice{-1, -1};
    const Counts counts = RecordWhileCounting(1500, [&](const Counts &c) { atNotice = c; });

    EXPECT_EQ(atNotice.ticks, 0) << "the notice shows at once";
    EXPECT_GE(counts.ticks, 5);
    EXPECT_GE(counts.paints, 5);
    EXPECT_EQ(Opened("wait"), 1);
    ASSERT_GE(dialogs.records.size(), 2u);
    EXPECT_EQ(dialogs.records[1].text.toStdString(),
              "Another copy of Orbalon is saving its results.\rWaiting until it is done.|Give Up");
    EXPECT_EQ(dialogs.Messages().join("\n").toStdString(), "Your score of 500 was not saved.");
    EXPECT_EQ(ReadResults(), "300=Ann\r\n");
    EXPECT_EQ(Entries(), "Results.txt|Results.txt.lock");
    holder->kill();
    holder->waitForFinished();
}

// The other copy ends while the notice is open: the notice goes by itself and the result is
// saved. A second end of the game meanwhile (the window closed, a full board) records nothing
// twice: no second name dialog, no second notice, one line.
TEST_F(ResultsLockTest, whenTheOtherCopyIsDoneTheResultIsSavedOnceEvenIfTheGameEndsAgain) {
    WriteResults("300=Ann\r\n");
    MakeForm();
    const std::unique_ptr<QProcess> holder = StartHolder();
    RecordWhileCounting(20000, [&](const Counts &) {
        Form().EndGame();
        bool canClose = false;
        Form().FormCloseQuery(&Form(), canClose);
        holder->kill();
        holder->waitForFinished();
    });

    EXPECT_EQ(Opened("input"), 1);
    EXPECT_EQ(Opened("wait"), 1);
    EXPECT_EQ(dialogs.Messages().join("\n").toStdString(), "");
    EXPECT_EQ(ReadResults(), "300=Ann\r\n500=Dee\r\n");
    EXPECT_EQ(Entries(), "Results.txt");
}

// The screen changes size while the recording waits for another copy. What is recorded is the
// score that ended the game, under the name given; the rebuild for the new screen waits until the
// recording is done, and then starts a new game with no game-over panel over it.
TEST_F(ResultsLockTest, aDisplayChangeDuringTheWaitRecordsTheEndedScoreAndNoPanelOverANewGame) {
    WriteResults("300=Ann\r\n");
    MakeForm();
    const ScreenSizeRestorer restore;
    const std::unique_ptr<QProcess> holder = StartHolder();
    bool rebuiltDuringTheWait = false;
    dialogs.whileOpen = [&](const ScriptedDialogs::Record &record) {
        // The screen grows as soon as the name is given, while the recording waits.
        if (record.kind == "input")
            QTimer::singleShot(0, [] { SetScreenSize(1024, 768); });
        if (record.kind == "wait")
            QTimer::singleShot(300, [&] {
                rebuiltDuringTheWait = Form().ButWidth != 38;
                holder->kill();
                holder->waitForFinished();
            });
    };
    Form().Score = 500;
    dialogs.inputAnswers.push_back(QStringLiteral("Dee"));
    dialogs.waitPatienceMs.push_back(20000);
    RunAsEvent([&] { Form().EndGame(); });
    dialogs.whileOpen = nullptr;

    EXPECT_FALSE(rebuiltDuringTheWait);
    EXPECT_TRUE(WaitUntil([&] { return Form().ButWidth == 49; }, 5000)) << "no rebuild after it";
    EXPECT_EQ(ReadResults(), "300=Ann\r\n500=Dee\r\n");
    EXPECT_FALSE(Form().GameOver);
    EXPECT_EQ(Form().Score, 0);
    EXPECT_TRUE(Form().PanelGameOver->isHidden()) << "a game-over panel over the new game";
    EXPECT_EQ(Opened("input"), 1);
}
