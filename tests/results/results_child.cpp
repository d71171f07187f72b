// SPDX-FileCopyrightText: 2026 The Orbalon developers
//
// SPDX-License-Identifier: MIT

// orb_results_child MODE FOLDER ...: a second copy of the game for the tests that need real
// processes around "Results.txt" in FOLDER. It starts the way the game starts (the game's own
// application object, FOLDER the folder where its results live) on the offscreen platform.
//
//   save FOLDER LIMIT LINES       saves a table of LINES lines "<i>=Player <i>" through the game's
//                                 own save with the file-size limit (RLIMIT_FSIZE) lowered to
//                                 LIMIT bytes (-1: no limit)
//   record FOLDER SCORE NAME [GATE] [LIMIT]
//                                 builds the real window and records SCORE for NAME through
//                                 SaveResult, giving up at once when the game shows that it waits
//                                 for another copy; the name dialog prints "dialog open" and, with
//                                 a GATE ("-" for none), stays open until the file GATE exists;
//                                 LIMIT lowers the file-size limit as for save
//   play FOLDER SCORE NAME        as record, but FOLDER is the folder of the game's executable and
//                                 the results folder is chosen from it as the game does at start
//                                 (beside it, or in the player's data folder)
//   hammer FOLDER NAME FIRST COUNT
//                                 builds the real window and records the scores FIRST ..
//                                 FIRST + COUNT - 1 for NAME, one after the other, waiting as long
//                                 as it takes for another copy that holds the lock
//   read FOLDER                   reads "Results.txt" through the game's own reader and prints
//                                 "lines: N"
//   lock FOLDER                   takes the lock of "Results.txt" as another copy of the game
//                                 would, prints "locked", and holds it until killed
//   try-lock FOLDER               one try at that lock: prints "taken" or "busy"
//   stopped-record FOLDER SCORE NAME GATE
//                                 opens (makes) the lock file as recording does, prints "opened",
//                                 stops itself (SIGSTOP) before it locks it; once continued,
//                                 takes the lock, prints "held", waits for the file GATE, then
//                                 adds SCORE=NAME to the table as it is on the disk and saves it
//   end-by-signal FOLDER SCORE NAME
//                                 builds the real window with SCORE as the running game's score
//                                 and NAME ("-" for none) as the name the player gave last, asks
//                                 the game to end as SIGTERM does (a logout), and runs until it
//                                 has ended
//   end-by-lost-display FOLDER SCORE NAME
//                                 as end-by-signal, but on the X display of DISPLAY, shown, until
//                                 the display goes away (prints "shown" once the window is)
//   fail-then-end FOLDER SCORE NAME LIMIT END
//                                 builds the real window and records SCORE for NAME through
//                                 SaveResult with the file-size limit (its soft limit) lowered to
//                                 LIMIT bytes, prints "listed: N" for the lines the hidden list
//                                 then holds, lifts the limit again and ends the game: END "close"
//                                 closes the window (the name dialog answers NAME again), END
//                                 "outside" ends it as a logout does (EndFromOutside)
//   die-making-lock FOLDER        makes the lock of "Results.txt" as recording does, killed by the
//                                 system (a seccomp filter) at its first fchmod: a copy killed
//                                 between making its lock file and setting its bits
//   shapes CONFIG                 builds the real window with CONFIG as the player's settings
//                                 folder (XDG_CONFIG_HOME), prints "shapes: on" or "shapes: off",
//                                 turns the shapes over as S does and prints the same again
//   die-in-save FOLDER LIMIT LINES
//                                 as save, but a write past the limit kills the process with
//                                 SIGXFSZ, as it would any program that does not ignore it: the
//                                 save dies in the middle of its temporary file
//
// Prints every message the game shows on a line of its own, starting "message: ". Exits 0 when
// the game showed no message, 1 when it did, 2 on a wrong command line.

#include "app/main_form.h"
#include "app/way_out.h"
#include "platform/application.h"
#include "results/results_file.h"
#include "results/results_folder.h"
#include "results/rules/result_line.h"
#include "tests/support/doubles.h"
#include "tests/support/offscreen_screen.h"

#include <QDir>
#include <QFileInfo>
#include <QThread>
#include <QTimer>

#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/syscall.h>

#include <csignal>
#include <cstddef>
#include <cstdio>
#include <memory>
#include <string>
#include <sys/resource.h>
#include <vector>

namespace {
// Only the dialogs are scripted: the rest (clock, generator, folders) is the game's own, as in
// a second copy of the game a player starts.
class ChildDialogs : public ScriptedDialogs {
public:
    void ShowMessage(const QString &text) override {
        ScriptedDialogs::ShowMessage(text);
        std::printf("message: %s\n", text.toUtf8().constData());
        std::fflush(stdout);
    }
    void ShowError(const QString &text) override {
        ScriptedDialogs::ShowError(text);
        std::printf("message: %s\n", text.toUtf8().constData());
        std::fflush(stdout);
    }
};

bool LowerFileSizeLimit(const char *limit) {
    const long long bytes = std::stoll(limit);
    if (bytes < 0)
        return true;
    const rlimit lim{static_cast<rlim_t>(bytes), static_cast<rlim_t>(bytes)};
    return setrlimit(RLIMIT_FSIZE, &lim) == 0;
}

// Lowers only the soft limit, so that the process may lift it again.
bool LowerSoftFileSizeLimit(const char *limit) {
    rlimit lim{};
    if (getrlimit(RLIMIT_FSIZE, &lim) != 0)
        return false;
    lim.rlim_cur = static_cast<rlim_t>(std::stoll(limit));
    return setrlimit(RLIMIT_FSIZE, &lim) == 0;
}
bool LiftSoftFileSizeLimit() {
    rlimit lim{};
    if (getrlimit(RLIMIT_FSIZE, &lim) != 0)
        return false;
    lim.rlim_cur = lim.rlim_max;
    return setrlimit(RLIMIT_FSIZE, &lim) == 0;
}

// From now on the system kills this process at its first fchmod.
bool DieAtFirstFchmod() {
    sock_filter filter[] = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, SYS_fchmod, 0, 1),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_KILL_PROCESS),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
    };
    const sock_fprog program{static_cast<unsigned short>(std::size(filter)), filter};
    return prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0
           && prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) == 0;
}

void Say(const char *text) {
    std::printf("%s\n", text);
    std::fflush(stdout);
}

void WaitForFile(const QString &path) {
    for (int i = 0; i < 3000 && !QFileInfo::exists(path); ++i)
        QThread::msleep(10);
}
} // namespace

int main(int argc, char **argv) {
    if (argc < 3)
        return 2;
    const std::string mode = argv[1];
    // In the temporary folder the test gives (TMPDIR), which the test removes: a copy it kills
    // cannot remove its own.
    const QString runtime = PrepareOffscreenScreen(
        (QDir::tempPath() + QStringLiteral("/orbalon-child-XXXXXX")).toLocal8Bit().constData(),
        mode != "end-by-lost-display");
    if (runtime.isEmpty())
        return 2;
    TApplication app(argc, argv);
    TApplication::setApplicationName(QStringLiteral("Orbalon"));
    ChildDialogs dialogs;
    SetDialogs(&dialogs);
    const QString folder = QString::fromLocal8Bit(argv[2]);
    const QByteArray folderBytes = argv[2];
    SetResultsFolder(mode == "play" ? ChooseResultsFolder(folderBytes) : folderBytes, folderBytes);

    int result = 2;
    if (mode == "save" && argc == 5) {
        std::vector<std::string> lines;
        for (int i = 0; i < std::stoi(argv[4]); ++i)
            lines.push_back(std::to_string(i) + "=Player " + std::to_string(i));
        if (!LowerFileSizeLimit(argv[3]))
            return 2;
        try {
            WriteResultsFile(lines);
        } catch (const std::exception &error) {
            TApplication::HandleException(error);
        }
        result = dialogs.Messages().isEmpty() ? 0 : 1;
    } else if ((mode == "record" || mode == "play") && argc >= 5) {
        const QString gate = argc >= 6 ? QString::fromLocal8Bit(argv[5]) : QStringLiteral("-");
        auto form = std::make_unique<TMainForm>();
        if (argc >= 7 && !LowerFileSizeLimit(argv[6]))
            return 2;
        dialogs.whileOpen = [&gate](const ScriptedDialogs::Record &record) {
            if (record.kind != "input")
                return;
            std::printf("dialog open\n");
            std::fflush(stdout);
            if (gate != "-")
                WaitForFile(gate);
        };
        form->Score = std::stoi(argv[3]);
        dialogs.inputAnswers.push_back(QString::fromLocal8Bit(argv[4]));
        RunHandler([&form] { form->SaveResult(); });
        result = dialogs.Messages().isEmpty() ? 0 : 1;
    } else if (mode == "hammer" && argc == 6) {
        auto form = std::make_unique<TMainForm>();
        const int first = std::stoi(argv[4]);
        for (int i = 0; i < std::stoi(argv[5]); ++i) {
            form->Score = first + i;
            dialogs.inputAnswers.push_back(QString::fromLocal8Bit(argv[3]));
            // The other copy's saves take a moment each: this player waits for them.
            dialogs.waitPatienceMs.push_back(60000);
            RunHandler([&form] { form->SaveResult(); });
        }
        result = dialogs.Messages().isEmpty() ? 0 : 1;
    } else if (mode == "read" && argc == 3) {
        try {
            std::printf("lines: %zu\n", ReadResultsFile().Lines.size());
        } catch (const std::exception &error) {
            TApplication::HandleException(error);
        }
        result = dialogs.Messages().isEmpty() ? 0 : 1;
    } else if (mode == "lock") {
        TFileLock lock(ResultsPathToSave());
        if (!lock.TryTake())
            return 5;
        std::printf("locked\n");
        std::fflush(stdout);
        for (;;)
            QThread::sleep(1);
    } else if (mode == "try-lock") {
        TFileLock lock(ResultsPathToSave());
        std::printf(lock.TryTake() ? "taken\n" : "busy\n");
        result = 0;
    } else if (mode == "stopped-record" && argc == 6) {
        TFileLock lock(ResultsPathToSave());
        lock.Open();
        std::printf("opened\n");
        std::fflush(stdout);
        ::raise(SIGSTOP);
        if (!lock.TryTake())
            return 5;
        std::printf("held\n");
        std::fflush(stdout);
        WaitForFile(QString::fromLocal8Bit(argv[5]));
        TFileText table = ReadResultsFile();
        table.Lines.push_back(ResultLine(std::stoi(argv[3]), argv[4]));
        WriteResultsFile(table.Lines, table.Rest);
        result = 0;
    } else if (mode == "end-by-signal" && argc == 5) {
        auto form = std::make_unique<TMainForm>();
        form->Score = std::stoi(argv[3]);
        if (std::string(argv[4]) != "-") {
            form->PlayerName = QString::fromLocal8Bit(argv[4]);
            form->NameGiven = true;
        }
        ConnectWayOut(app, *form);
        ::raise(SIGTERM);
        result = TApplication::exec() == 0 && dialogs.records.empty() ? 0 : 1;
    } else if (mode == "end-by-lost-display" && argc == 5) {
        auto form = std::make_unique<TMainForm>();
        form->Score = std::stoi(argv[3]);
        form->PlayerName = QString::fromLocal8Bit(argv[4]);
        form->NameGiven = true;
        ConnectWayOut(app, *form);
        form->show();
        QTimer::singleShot(0, [] {
            std::printf("shown\n");
            std::fflush(stdout);
        });
        result = app.Run();
    } else if (mode == "fail-then-end" && argc == 7) {
        auto form = std::make_unique<TMainForm>();
        form->Score = std::stoi(argv[3]);
        const QString name = QString::fromLocal8Bit(argv[4]);
        dialogs.inputAnswers.push_back(name);
        if (!LowerSoftFileSizeLimit(argv[5]))
            return 2;
        RunHandler([&form] { form->SaveResult(); });
        std::printf("listed: %zu\n", form->ListBox1Lines.size());
        if (!LiftSoftFileSizeLimit())
            return 2;
        dialogs.records.clear();
        if (std::string(argv[6]) == "close") {
            dialogs.inputAnswers.push_back(name);
            form->show();
            form->close();
        } else {
            EndFromOutside(*form);
        }
        result = dialogs.Messages().isEmpty() ? 0 : 1;
    } else if (mode == "die-making-lock" && argc == 3) {
        TFileLock lock(ResultsPathToSave());
        if (!DieAtFirstFchmod())
            return 2;
        result = lock.TryTake() ? 0 : 5;
    } else if (mode == "shapes" && argc == 3) {
        qputenv("XDG_CONFIG_HOME", argv[2]);
        auto form = std::make_unique<TMainForm>();
        Say(form->MarksShown ? "shapes: on" : "shapes: off");
        form->SetMarksShown(!form->MarksShown);
        Say(form->MarksShown ? "shapes: on" : "shapes: off");
        result = dialogs.Messages().isEmpty() ? 0 : 1;
    } else if (mode == "die-in-save" && argc == 5) {
        std::vector<std::string> lines;
        for (int i = 0; i < std::stoi(argv[4]); ++i)
            lines.push_back(std::to_string(i) + "=Player " + std::to_string(i));
        std::signal(SIGXFSZ, SIG_DFL);
        if (!LowerFileSizeLimit(argv[3]))
            return 2;
        WriteResultsFile(lines);
        result = 0;
    }
    SetDialogs(nullptr);
    QDir(runtime).removeRecursively();
    return result;
}
