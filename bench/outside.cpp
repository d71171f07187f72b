// SPDX-FileCopyrightText: 2026 The Orbalon developers
//
// SPDX-License-Identifier: MIT

#include "bench/outside.h"

#include "bench/board_pictures.h"
#include "bench/percentile.h"
#include "bench/x_watch.h"
#include "board/rules/board_rules.h"

#include <QImage>
#include <QPoint>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

// Starts real programs as child processes on a private Xvfb display and prints their start-up
// time, memory, idle processor time and the delay of a move on screen. MeasureFromOutside needs
// the display up before it connects an XWatch to it, and then hands both to one measurement after
// another. Each measurement launches fresh copies through Started, which kills the process when it
// goes out of scope, so readings have to be taken while that object lives. Process figures come
// from /proc, and the state of the game's board is known only from the pixels of its window. A
// failure is printed and its figures are left out; nothing is reported back to the caller.
extern char **environ;

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

// Starts `argv` with `env` added to (or replacing entries of) this process's environment.
pid_t Spawn(const QStringList &argv, const QStringList &env, bool quiet) {
    // These byte arrays own the strings that argp and envp point into, so they have to stay alive
    // and unchanged until posix_spawn has returned.
    std::vector<QByteArray> args;
    for (const QString &a : argv)
        args.push_back(a.toLocal8Bit());
    std::vector<QByteArray> envs;
    for (char **e = environ; *e; ++e) {
        const QByteArray entry(*e);
        // The name is compared together with its "=", so "LANG=C" replaces an inherited "LANG=..."
        // but leaves "LANGUAGE=..." alone.
        const bool replaced = std::any_of(env.begin(), env.end(), [&](const QString &mine) {
            return entry.startsWith(mine.section(QLatin1Char('='), 0, 0).toLocal8Bit() + '=');
        });
        if (!replaced)
            envs.push_back(entry);
    }
    for (const QString &e : env)
        envs.push_back(e.toLocal8Bit());
    std::vector<char *> argp;
    for (QByteArray &a : args)
        argp.push_back(a.data());
    // posix_spawn finds the end of both arrays by a null pointer, here and in envp.
    argp.push_back(nullptr);
    std::vector<char *> envp;
    for (QByteArray &e : envs)
        envp.push_back(e.data());
    envp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Sends the child's output and errors to /dev/null, so they do not mix with the printed
    // figures.
    if (quiet) {
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    }
    pid_t pid = -1;
    // posix_spawn does not search PATH, so argv[0] has to be a path to the executable. It reports
    // failure by its return value, and pid is then set back to -1, which callers test for.
    if (posix_spawn(&pid, argp[0], &actions, nullptr, argp.data(), envp.data()) != 0)
        pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    return pid;
}

// Waits for the program to end, with no time limit, and returns its exit code. The result is -1
// when it could not be started or was ended by a signal.
int Run(const QStringList &argv, const QStringList &env) {
    const pid_t pid = Spawn(argv, env, true);
    if (pid < 0)
        return -1;
    int status = 0;
    // A signal arriving here can interrupt the wait; without the retry, status would be read
    // before the child had ended.
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Takes a child that has not been waited for yet. The pid must be positive, since kill(-1) would
// signal every process this user may signal. SIGKILL cannot be caught, so the wait is short, and
// it also reaps the child so that no zombie stays behind.
void Stop(pid_t pid) {
    kill(pid, SIGKILL);
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
}

// Asks `ready` every `interval` until it says yes (true) or the deadline passes (false).
template<class Ready>
bool PollUntil(Clock::time_point deadline, std::chrono::milliseconds interval, Ready &&ready) {
    // The deadline is only looked at between asks, so a slow `ready` can overrun it, and a
    // deadline already past means `ready` is not asked at all.
    while (Clock::now() < deadline) {
        if (ready())
            return true;
        std::this_thread::sleep_for(interval);
    }
    return false;
}

// A virtual display of its own, on the first free display number from 90, with the screen the
// window is laid out for: on any other size the game starts with its display-change message.
class VirtualDisplay {
public:
    VirtualDisplay() {
        const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
        // Leaves pid_ at -1 and ready_ at false, the same state as when no display number is free.
        if (xvfb.isEmpty())
            return;
        for (int n = 90; n < 140; ++n) {
            // Either file marks the number as taken. If all of 90 to 139 are taken, nothing is
            // started.
            if (QFileInfo::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(n))
                || QFileInfo::exists(QStringLiteral("/tmp/.X%1-lock").arg(n)))
                continue;
            name_ = QStringLiteral(":%1").arg(n);
            // With -noreset the server keeps running as it is when its last client leaves, which
            // happens here each time xdpyinfo disconnects.
            pid_ = Spawn({xvfb, name_, QStringLiteral("-screen"), QStringLiteral("0"),
                          QStringLiteral("800x600x24"), QStringLiteral("-nolisten"),
                          QStringLiteral("tcp"), QStringLiteral("-noreset")},
                         {}, true);
            break;
        }
        const QString xdpyinfo = QStandardPaths::findExecutable(QStringLiteral("xdpyinfo"));
        // The socket's existence does not yet prove that the server answers, so xdpyinfo has to
        // connect as well; where it is not installed, the socket alone decides. mid(1) drops the
        // colon, so ":90" looks for X90.
        ready_ = pid_ > 0 && PollUntil(Clock::now() + 10s, 20ms, [&] {
                     return QFileInfo::exists(QStringLiteral("/tmp/.X11-unix/X") + name_.mid(1))
                            && (xdpyinfo.isEmpty()
                                || Run({xdpyinfo, QStringLiteral("-display"), name_}, {}) == 0);
                 });
    }
    ~VirtualDisplay() {
        if (pid_ > 0)
            Stop(pid_);
    }
    // A copy would stop the same process a second time from its own destructor.
    VirtualDisplay(const VirtualDisplay &) = delete;
    VirtualDisplay &operator=(const VirtualDisplay &) = delete;

    bool Ready() const { return ready_; }
    QString Name() const { return name_; }

private:
    pid_t pid_ = -1;
    QString name_;
    bool ready_ = false;
};

// Resident memory from a line such as "VmRSS:   51200 kB": the label is cut off and the first word
// taken, giving 51200. There is no value when the process is gone or the line is absent.
std::optional<long> RssKiB(pid_t pid) {
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return std::nullopt;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    return std::nullopt;
}

// Processor time a process has used so far, in milliseconds: the scheduler's own count in
// nanoseconds (schedstat), or else utime + stime in clock ticks, which are only 10 ms fine.
std::optional<double> CpuMs(pid_t pid) {
    QFile schedstat(QStringLiteral("/proc/%1/schedstat").arg(pid));
    if (schedstat.open(QIODevice::ReadOnly)) {
        bool ok = false;
        // The first number is the time spent on the processor; 2500000 ns gives 2.5 ms.
        const double ns = schedstat.readAll().split(' ').value(0).toDouble(&ok);
        if (ok)
            return ns / 1e6;
    }
    // The coarser count, used when schedstat cannot be opened or does not start with a number.
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray text = stat.readAll();
    // The command name may hold blanks; the fields after it are counted from its closing ")".
    const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
    // The list starts at field 3, the state letter, so field 14 is at index 11 and field 15 at
    // index 12, which takes at least 13 entries.
    if (fields.size() < 13)
        return std::nullopt;
    // Fields 14 and 15 of stat: utime and stime.
    return static_cast<double>(fields[11].toLongLong() + fields[12].toLongLong()) * 1000.0
           / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// What to launch and how to recognise its window. The title has to equal the real caption, or the
// wait for the window runs into its time limit.
struct Program {
    const char *label;
    QString binary;
    QString title; // the window's caption, matched whole
    QStringList arguments = {};
    QStringList environment = {}; // added to the display's, e.g. the player's language
};

// A running copy of a program in a folder of its own (the game keeps "Results.txt" beside its
// executable), shown on `display`; `watch` sees its window mapped and first drawn.
class Started {
public:
    // Each early return leaves startMs_ at -1, so Shown() is false and callers have to ask it
    // before using the figures.
    Started(const Program &program, const VirtualDisplay &display, XWatch &watch) {
        if (!folder_.isValid())
            return;
        // The new folder gives every run a start without a results file from an earlier one.
        const QString copy = folder_.filePath(QFileInfo(program.binary).fileName());
        if (!QFile::copy(program.binary, copy))
            return;
        QDir(folder_.path()).mkdir(QStringLiteral("runtime"));
        // A runtime directory is expected to be accessible to its owner only.
        QFile::setPermissions(folder_.filePath(QStringLiteral("runtime")),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                  | QFileDevice::ExeOwner);
        // Spawn replaces inherited entries but does not look for repeats within this list, so
        // program.environment should not name one of these three variables again.
        const QStringList env = QStringList{QStringLiteral("DISPLAY=") + display.Name(),
                                            QStringLiteral("QT_QPA_PLATFORM=xcb"),
                                            QStringLiteral("XDG_RUNTIME_DIR=")
                                                + folder_.filePath(QStringLiteral("runtime"))}
                                + program.environment;
        watch.Drain();
        // Read after the copying and draining and just before the spawn, so the figures cover
        // process creation and loading but not the preparation.
        const auto start = Clock::now();
        pid_ = Spawn(QStringList{copy} + program.arguments, env, true);
        if (pid_ < 0)
            return;
        // Without a first paint within 15 s the figures stay unset, but pid_ is kept, so the
        // destructor still ends the process.
        if (const auto first = watch.WaitFirstPaint(program.title.toStdString(), start + 15s)) {
            // Read at once, because the program goes on running and its memory can change. An
            // unreadable value is recorded as 0.
            rssKiB_ = RssKiB(pid_).value_or(0);
            window_ = first->window;
            mappedMs_ = std::chrono::duration<double, std::milli>(first->mapped - start).count();
            startMs_ = std::chrono::duration<double, std::milli>(first->painted - start).count();
        }
    }
    // The body runs before the members are destroyed, so the process has ended by the time folder_
    // removes the directory it runs in.
    ~Started() {
        if (pid_ > 0)
            Stop(pid_);
    }
    Started(const Started &) = delete;
    Started &operator=(const Started &) = delete;

    // Relies on -1 as the mark for "not seen"; a measured time cannot be negative, as the clock is
    // steady.
    bool Shown() const { return startMs_ >= 0; }
    double StartMs() const { return startMs_; }   // exec to the first drawing into the window
    double MappedMs() const { return mappedMs_; } // exec to the window being mapped
    long RssAtShowKiB() const { return rssKiB_; }
    pid_t Pid() const { return pid_; }
    uint32_t Window() const { return window_; }

private:
    QTemporaryDir folder_;
    pid_t pid_ = -1;
    uint32_t window_ = 0;
    double startMs_ = -1;
    double mappedMs_ = -1;
    long rssKiB_ = 0;
};

// Starts the copies one after another, each killed at the end of its pass, so they do not compete
// with each other. Runs whose window never showed add no sample, so the printed count can be lower
// than `runs`.
void StartUpAndMemory(const Program &program, const VirtualDisplay &display, XWatch &watch,
                      int runs) {
    std::vector<double> starts;
    std::vector<double> maps;
    std::vector<long> rssAtShow;
    std::vector<long> rssSettled;
    for (int run = 0; run < runs; ++run) {
        Started started(program, display, watch);
        if (!started.Shown())
            continue;
        starts.push_back(started.StartMs());
        maps.push_back(started.MappedMs());
        rssAtShow.push_back(started.RssAtShowKiB());
        // Lets work that follows the first paint finish, so the second memory figure shows the
        // settled program.
        std::this_thread::sleep_for(500ms);
        rssSettled.push_back(RssKiB(started.Pid()).value_or(0));
    }
    // The minimum and maximum below are dereferenced and need at least one sample.
    if (starts.empty()) {
        std::printf("%-20s window never became visible\n", program.label);
        return;
    }
    // Medians keep a single slow run from moving the main figure. Memory is turned from KiB into
    // units of 1024 KiB, so 51200 prints as 50.0.
    std::printf("%-20s start-up to first paint: median %6.1f ms (min %6.1f, max %6.1f, %zu runs; "
                "mapped at %.1f ms); RSS at first paint %6.1f MB, 0.5 s later %6.1f MB\n",
                program.label, Percentile(starts, 0.5),
                *std::min_element(starts.begin(), starts.end()),
                *std::max_element(starts.begin(), starts.end()), starts.size(),
                Percentile(maps, 0.5), static_cast<double>(Percentile(rssAtShow, 0.5)) / 1024.0,
                static_cast<double>(Percentile(rssSettled, 0.5)) / 1024.0);
}

// Takes the difference between two readings of the processor time, so whatever start-up cost
// before the first reading drops out.
void IdleProcessorTime(const Program &program, const VirtualDisplay &display, XWatch &watch,
                       std::chrono::seconds span) {
    Started started(program, display, watch);
    if (!started.Shown()) {
        std::printf("%-20s window never became visible\n", program.label);
        return;
    }
    std::this_thread::sleep_for(1s); // past the start-up work
    const std::optional<double> before = CpuMs(started.Pid());
    std::this_thread::sleep_for(span);
    const std::optional<double> after = CpuMs(started.Pid());
    // A reading is missing when the process's files in /proc can no longer be opened, for
    // instance.
    if (!before || !after) {
        std::printf("%-20s could not read its processor time\n", program.label);
        return;
    }
    const double ms = *after - *before;
    // The share is ms / (span * 1000) * 100, shortened to ms / 10 / span: 50 ms over 10 s is 0.50
    // %.
    std::printf("%-20s processor time over %lld s idle: %.1f ms (%.2f %% of one core)\n",
                program.label, static_cast<long long>(span.count()), ms,
                ms / 10.0 / static_cast<double>(span.count()));
}

// The five ball colours as the screen shows them, by cell value.
constexpr QRgb BallColours[]
    = {qRgb(0xFF, 0x9C, 0x00), qRgb(0x7B, 0x9C, 0x00), qRgb(0xFF, 0x18, 0x39),
       qRgb(0x7B, 0x18, 0x39), qRgb(0x7B, 0x00, 0xFF)};

// The board as the window shows it: a free cell is the grey button face, a ball is the nearest
// of the five colours at the cell's middle.
TValueGrid ReadBoard(const QImage &window) {
    // Every cell starts at 0, which means free, and only cells recognised as a ball are written.
    TValueGrid board{};
    // The window is 12 units wide, and cells and buttons are placed in these units. A width of 456
    // gives u = 38, so a cell with CellX 3 has its middle at 3 * 38 + 19 = 133, and half = 4
    // samples a square of 9 by 9 pixels.
    const int u = window.width() / 12;
    for (int32_t i = 0; i < 100; ++i) {
        // The median of each channel over a small square, past the ball's highlights.
        const int cx = CellX(i) * u + u / 2, cy = CellY(i) * u + u / 2, half = std::max(3, u / 8);
        std::vector<int> reds, greens, blues;
        for (int y = cy - half; y <= cy + half; ++y)
            for (int x = cx - half; x <= cx + half; ++x) {
                const QRgb pixel = window.pixel(x, y);
                reds.push_back(qRed(pixel));
                greens.push_back(qGreen(pixel));
                blues.push_back(qBlue(pixel));
            }
        const int r = Percentile(reds, 0.5), g = Percentile(greens, 0.5),
                  b = Percentile(blues, 0.5);
        // Grey has nearly equal channels, while the least vivid of the five colours, 7B 18 39,
        // still has a spread of 123 - 24 = 99. The limit of 60 lies between the two.
        if (std::max({r, g, b}) - std::min({r, g, b}) < 60)
            continue;
        int best = 0;
        int bestDistance = INT32_MAX;
        // The nearest colour is the one with the smallest sum of squared channel differences. Its
        // index is raised by one because 0 stands for a free cell, so the fourth colour becomes 4.
        for (int c = 0; c < 5; ++c) {
            const int dr = r - qRed(BallColours[c]), dg = g - qGreen(BallColours[c]),
                      db = b - qBlue(BallColours[c]);
            if (dr * dr + dg * dg + db * db < bestDistance) {
                bestDistance = dr * dr + dg * dg + db * db;
                best = c + 1;
            }
        }
        board[static_cast<size_t>(i)] = best;
    }
    return board;
}

// Compared before and after a move to tell whether new balls have dropped.
int Balls(const TValueGrid &board) {
    return static_cast<int>(
        std::count_if(board.begin(), board.end(), [](int32_t v) { return v > 0; }));
}

// From outside, as a person sees it: the second click of a move (on the free cell) until the
// window has drawn the settled board, the drop included. The game is paused first, so every
// move without a line brings new balls and no timer draws in between.
void MoveOnScreen(const Program &game, const VirtualDisplay &display, XWatch &watch, int runs,
                  int movesPerRun) {
    // A measured move adds one time to withDrop or others, depending on whether the number of
    // balls rose, and one to toFirstDrawing.
    std::vector<double> withDrop;
    std::vector<double> others;
    std::vector<double> toFirstDrawing;
    int refused = 0;
    // The fixed seed repeats the same sequence of random numbers in every benchmark run, though
    // the moves also depend on the boards read.
    std::mt19937 rng(20261215u);
    for (int run = 0; run < runs; ++run) {
        Started started(game, display, watch);
        if (!started.Shown()) {
            std::printf("%-20s window never became visible\n", game.label);
            return;
        }
        const uint32_t window = started.Window();
        // Pointer positions are given in screen coordinates, so the window's origin is added to
        // each cell. It is read once for each run, so the window has to stay where it is.
        const QPoint origin = watch.Origin(window);
        watch.WaitDrawing(window, 300ms, Clock::now() + 3s); // the opening drop, drawn
        const int u = watch.Grab(window).width() / 12;
        const auto centre = [&](int32_t cell) {
            return origin + QPoint(CellX(cell) * u + u / 2, CellY(cell) * u + u / 2);
        };
        // Moves the pointer first and lets any hover drawing pass, so that it is not taken for the
        // answer to the click. The clock is read just before the press, and that time is returned
        // as the start of the measurement.
        const auto click = [&](QPoint at) {
            watch.MovePointer(at);
            watch.WaitDrawing(window, 50ms, Clock::now() + 1s); // a hover, if anything
            watch.Drain();
            const auto start = Clock::now();
            watch.Press(1);
            watch.Release(1);
            return start;
        };
        click(origin + QPoint(6 * u, 13 * u + u / 2)); // the pause button
        watch.WaitDrawing(window, 100ms, Clock::now() + 2s);
        for (int m = 0; m < movesPerRun; ++m) {
            // Read anew for each move, since the previous one may have dropped or removed balls.
            const TValueGrid before = ReadBoard(watch.Grab(window));
            const auto move = PickMove(before, rng);
            // A board without a possible move ends this run only; the next one starts a new game.
            if (!move)
                break;
            // Selecting a ball may draw nothing; the run has to stay well inside the 20 s after
            // which the resume timer ends the pause.
            click(centre(move->first));
            // The result is ignored and the wait limited to 300 ms.
            watch.WaitDrawing(window, 100ms, Clock::now() + 300ms);
            const auto start = click(centre(move->second));
            const auto drawing = watch.WaitDrawing(window, 100ms, Clock::now() + 2s);
            const TValueGrid after = ReadBoard(watch.Grab(window));
            if (!drawing || after[static_cast<size_t>(move->second)] == 0) {
                ++refused;
                continue;
            }
            // Counts to the last drawing and not to the return of the wait, so the quiet time
            // spent making sure that nothing follows is left out.
            const double ms
                = std::chrono::duration<double, std::milli>(drawing->last - start).count();
            toFirstDrawing.push_back(
                std::chrono::duration<double, std::milli>(drawing->first - start).count());
            (Balls(after) > Balls(before) ? withDrop : others).push_back(ms);
        }
    }
    // Prints nothing for an empty group, which has no percentiles. The empty label keeps the text
    // aligned under the heading's column.
    const auto line = [](const char *what, const std::vector<double> &samples) {
        if (samples.empty())
            return;
        std::printf("%-20s %s: median %5.2f ms, 90th %5.2f ms, 99th %5.2f ms, max %5.2f ms (%zu "
                    "moves)\n",
                    "", what, Percentile(samples, 0.5), Percentile(samples, 0.9),
                    Percentile(samples, 0.99), Percentile(samples, 1.0), samples.size());
    };
    std::printf("%-20s a move on screen, second click to the settled board:\n", game.label);
    line("with a drop", withDrop);
    line("with a line, no drop", others);
    line("to the first drawing", toFirstDrawing);
    if (refused > 0)
        std::printf("%-20s %d moves left out: the board read from the screen was not what the "
                    "game had\n",
                    "", refused);
}

} // namespace

// `runs` applies to the start-up measurements only: there are five of them, so 11 runs mean 55
// launches. The move and idle measurements have fixed sizes.
void MeasureFromOutside(int runs) {
    std::printf("\n== The real programs under Xvfb\n");
    // Declared before `watch` and therefore destroyed after it, so the server outlives the object
    // that is connected to it.
    VirtualDisplay display;
    if (!display.Ready()) {
        std::printf("no virtual display (Xvfb missing or not ready): figures skipped\n");
        return;
    }
    XWatch watch(display.Name().toStdString());
    if (!watch.Ready()) {
        std::printf("%s: figures skipped\n", watch.Why().c_str());
        return;
    }
    // Both binary paths are macros that the build has to define as string literals.
    const Program game{"orbalon", QStringLiteral(ORB_GAME_BINARY), QStringLiteral("ORBALON")};
    const Program minimal{"minimal Qt window", QStringLiteral(ORB_MINIMAL_BINARY),
                          QStringLiteral("OrbMinimalWindow")};
    // Same binary and caption as `minimal`, so the difference between the two rows is the cost of
    // showing text.
    const Program minimalText{"  with a line of text",
                              QStringLiteral(ORB_MINIMAL_BINARY),
                              QStringLiteral("OrbMinimalWindow"),
                              {QStringLiteral("--text")}};
    StartUpAndMemory(game, display, watch, runs);
    // The player's language: the translations loaded at start against none at all.
    const auto inLanguage = [&game](const char *label, const char *lang) {
        // Changes a copy, so `game` keeps its empty environment for the later measurements.
        Program program = game;
        program.label = label;
        // LANGUAGE, LC_ALL and LC_MESSAGES take precedence over LANG, so inherited values are
        // blanked; otherwise the language asked for might not take effect.
        program.environment
            = {QStringLiteral("LANG=") + QLatin1String(lang), QStringLiteral("LANGUAGE="),
               QStringLiteral("LC_ALL="), QStringLiteral("LC_MESSAGES=")};
        return program;
    };
    StartUpAndMemory(inLanguage("  LANG=C", "C"), display, watch, runs);
    StartUpAndMemory(inLanguage("  LANG=de_DE.UTF-8", "de_DE.UTF-8"), display, watch, runs);
    StartUpAndMemory(minimal, display, watch, runs);
    StartUpAndMemory(minimalText, display, watch, runs);
    // Eight games of up to 12 moves give at most 96 samples.
    MoveOnScreen(game, display, watch, 8, 12);
    IdleProcessorTime(game, display, watch, 10s);
    std::printf("%-20s (the game's drop timer ticks every 5 s meanwhile and drops balls: the "
                "game's own work, counted in)\n",
                "");
    // The same 10 s for the bare window, as the floor to read the game's idle figure against.
    IdleProcessorTime(minimal, display, watch, 10s);
}
