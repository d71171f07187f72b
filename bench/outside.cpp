#include "bench/outside.h"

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
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

// Starts `argv` with `env` added to (or replacing entries of) this process's environment.
pid_t Spawn(const QStringList &argv, const QStringList &env, bool quiet) {
    std::vector<QByteArray> args;
    for (const QString &a : argv)
        args.push_back(a.toLocal8Bit());
    std::vector<QByteArray> envs;
    for (char **e = environ; *e; ++e) {
        const QByteArray entry(*e);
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
    argp.push_back(nullptr);
    std::vector<char *> envp;
    for (QByteArray &e : envs)
        envp.push_back(e.data());
    envp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (quiet) {
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    }
    pid_t pid = -1;
    if (posix_spawn(&pid, argp[0], &actions, nullptr, argp.data(), envp.data()) != 0)
        pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    return pid;
}

int Run(const QStringList &argv, const QStringList &env) {
    const pid_t pid = Spawn(argv, env, true);
    if (pid < 0)
        return -1;
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void Stop(pid_t pid) {
    kill(pid, SIGKILL);
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
}

// Asks `ready` every `interval` until it says yes (true) or the deadline passes (false).
template<class Ready>
bool PollUntil(Clock::time_point deadline, std::chrono::milliseconds interval, Ready &&ready) {
    while (Clock::now() < deadline) {
        if (ready())
            return true;
        std::this_thread::sleep_for(interval);
    }
    return false;
}

// A virtual display of its own, on the first free display number from 90.
class VirtualDisplay {
public:
    VirtualDisplay() {
        const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
        if (xvfb.isEmpty())
            return;
        for (int n = 90; n < 140; ++n) {
            if (QFileInfo::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(n))
                || QFileInfo::exists(QStringLiteral("/tmp/.X%1-lock").arg(n)))
                continue;
            name_ = QStringLiteral(":%1").arg(n);
            pid_ = Spawn({xvfb, name_, QStringLiteral("-screen"), QStringLiteral("0"),
                          QStringLiteral("1920x1200x24"), QStringLiteral("-nolisten"),
                          QStringLiteral("tcp"), QStringLiteral("-noreset")},
                         {}, true);
            break;
        }
        const QString xdpyinfo = QStandardPaths::findExecutable(QStringLiteral("xdpyinfo"));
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
    VirtualDisplay(const VirtualDisplay &) = delete;
    VirtualDisplay &operator=(const VirtualDisplay &) = delete;

    bool Ready() const { return ready_; }
    QString Name() const { return name_; }

private:
    pid_t pid_ = -1;
    QString name_;
    bool ready_ = false;
};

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
        const double ns = schedstat.readAll().split(' ').value(0).toDouble(&ok);
        if (ok)
            return ns / 1e6;
    }
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray text = stat.readAll();
    // The command name may hold blanks; the fields after it are counted from its closing ")".
    const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
    if (fields.size() < 13)
        return std::nullopt;
    // Fields 14 and 15 of stat: utime and stime.
    return static_cast<double>(fields[11].toLongLong() + fields[12].toLongLong()) * 1000.0
           / static_cast<double>(sysconf(_SC_CLK_TCK));
}

struct Program {
    const char *label;
    QString binary;
    QString title; // the window's caption, matched whole
};

// A running copy of a program in a folder of its own (the game keeps "Results.txt" beside its
// executable), shown on `display`.
class Started {
public:
    Started(const Program &program, const VirtualDisplay &display) {
        if (!folder_.isValid())
            return;
        const QString copy = folder_.filePath(QFileInfo(program.binary).fileName());
        if (!QFile::copy(program.binary, copy))
            return;
        QDir(folder_.path()).mkdir(QStringLiteral("runtime"));
        QFile::setPermissions(folder_.filePath(QStringLiteral("runtime")),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                  | QFileDevice::ExeOwner);
        const QString xdotool = QStandardPaths::findExecutable(QStringLiteral("xdotool"));
        const QStringList env
            = {QStringLiteral("DISPLAY=") + display.Name(), QStringLiteral("QT_QPA_PLATFORM=xcb"),
               QStringLiteral("XDG_RUNTIME_DIR=") + folder_.filePath(QStringLiteral("runtime"))};
        const auto start = Clock::now();
        pid_ = Spawn({copy}, env, true);
        if (pid_ < 0)
            return;
        const QStringList search
            = {xdotool, QStringLiteral("search"), QStringLiteral("--onlyvisible"),
               QStringLiteral("--name"), QLatin1Char('^') + program.title + QLatin1Char('$')};
        const QStringList onDisplay = {QStringLiteral("DISPLAY=") + display.Name()};
        if (PollUntil(start + 15s, 5ms, [&] { return Run(search, onDisplay) == 0; })) {
            startMs_ = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
            rssKiB_ = RssKiB(pid_).value_or(0);
        }
    }
    ~Started() {
        if (pid_ > 0)
            Stop(pid_);
    }
    Started(const Started &) = delete;
    Started &operator=(const Started &) = delete;

    bool Shown() const { return startMs_ >= 0; }
    double StartMs() const { return startMs_; }
    long RssAtShowKiB() const { return rssKiB_; }
    pid_t Pid() const { return pid_; }

private:
    QTemporaryDir folder_;
    pid_t pid_ = -1;
    double startMs_ = -1;
    long rssKiB_ = 0;
};

template<class T> T Median(std::vector<T> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? T{} : values[values.size() / 2];
}

void StartUpAndMemory(const Program &program, const VirtualDisplay &display, int runs) {
    std::vector<double> starts;
    std::vector<long> rssAtShow;
    std::vector<long> rssSettled;
    for (int run = 0; run < runs; ++run) {
        Started started(program, display);
        if (!started.Shown())
            continue;
        starts.push_back(started.StartMs());
        rssAtShow.push_back(started.RssAtShowKiB());
        std::this_thread::sleep_for(500ms);
        rssSettled.push_back(RssKiB(started.Pid()).value_or(0));
    }
    if (starts.empty()) {
        std::printf("%-20s window never became visible\n", program.label);
        return;
    }
    std::printf("%-20s start-up to mapped window: median %6.1f ms (min %6.1f, max %6.1f, %zu "
                "runs); RSS when shown %6.1f MB, 0.5 s later %6.1f MB\n",
                program.label, Median(starts), *std::min_element(starts.begin(), starts.end()),
                *std::max_element(starts.begin(), starts.end()), starts.size(),
                static_cast<double>(Median(rssAtShow)) / 1024.0,
                static_cast<double>(Median(rssSettled)) / 1024.0);
}

void IdleProcessorTime(const Program &program, const VirtualDisplay &display,
                       std::chrono::seconds span) {
    Started started(program, display);
    if (!started.Shown()) {
        std::printf("%-20s window never became visible\n", program.label);
        return;
    }
    std::this_thread::sleep_for(1s); // past the start-up work
    const std::optional<double> before = CpuMs(started.Pid());
    std::this_thread::sleep_for(span);
    const std::optional<double> after = CpuMs(started.Pid());
    if (!before || !after) {
        std::printf("%-20s could not read its processor time\n", program.label);
        return;
    }
    const double ms = *after - *before;
    std::printf("%-20s processor time over %lld s idle: %.1f ms (%.2f %% of one core)\n",
                program.label, static_cast<long long>(span.count()), ms,
                ms / 10.0 / static_cast<double>(span.count()));
}

} // namespace

void MeasureFromOutside(int runs) {
    std::printf("\n== The real programs under Xvfb\n");
    if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty()) {
        std::printf("xdotool is missing: start-up, memory and idle figures skipped\n");
        return;
    }
    VirtualDisplay display;
    if (!display.Ready()) {
        std::printf("no virtual display (Xvfb missing or not ready): figures skipped\n");
        return;
    }
    const Program game{"orbalon", QStringLiteral(ORB_GAME_BINARY), QStringLiteral("ORBALON")};
    const Program minimal{"minimal Qt window", QStringLiteral(ORB_MINIMAL_BINARY),
                          QStringLiteral("OrbMinimalWindow")};
    StartUpAndMemory(game, display, runs);
    StartUpAndMemory(minimal, display, runs);
    IdleProcessorTime(game, display, 10s);
    std::printf("%-20s (the game's drop timer ticks every 5 s meanwhile and drops balls: the "
                "game's own work, counted in)\n",
                "");
    IdleProcessorTime(minimal, display, 10s);
}
