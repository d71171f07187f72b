// SPDX-FileCopyrightText: 2026 The Orbalon developers
//
// SPDX-License-Identifier: MIT

#include "platform/system.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QUrl>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <random>

namespace {
class SystemClock : public TClock {
public:
    uint32_t GetTickCount() override {
        timespec ts{};
        clock_gettime(CLOCK_MONOTONIC, &ts);
        const uint64_t ms = static_cast<uint64_t>(ts.tv_sec) * 1000u
                            + static_cast<uint64_t>(ts.tv_nsec) / 1000000u;
        return static_cast<uint32_t>(ms);
    }
};

class TimeSeededRandom : public TRandom {
public:
    void Randomize() override {
        const auto now = std::chrono::system_clock::now().time_since_epoch();
        engine_.seed(static_cast<std::mt19937::result_type>(
            std::chrono::duration_cast<std::chrono::microseconds>(now).count()));
    }
    int32_t Random(int32_t n) override {
        if (n <= 0)
            return 0;
        return std::uniform_int_distribution<int32_t>(0, n - 1)(engine_);
    }

private:
    std::mt19937 engine_{5489u};
};

TClock *installedClock = nullptr;
TRandom *installedRandom = nullptr;
QString resultsFolder;
QString startingTableFolder;

// Why this process cannot create a file in `folder`: 0 when it can. The probe file has no name:
// O_TMPFILE makes a file that no folder lists and that goes when it is closed or its process
// dies, so a start killed at any moment leaves nothing. A file system without such files gets
// the kernel's own answer for the caller's rights and a read-only mount instead, which makes
// nothing at all.
int CreateError(const QString &folder) {
    const QByteArray path = QFile::encodeName(folder);
    const int fd = ::open(path.constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
    if (fd >= 0) {
        ::close(fd);
        return 0;
    }
    const int error = errno;
    // EOPNOTSUPP: the file system has no unnamed files; EISDIR: the kernel knows no O_TMPFILE.
    if (error != EOPNOTSUPP && error != EISDIR && error != EINVAL)
        return error;
    return ::faccessat(AT_FDCWD, path.constData(), W_OK | X_OK, AT_EACCESS) == 0 ? 0 : errno;
}

// Earlier versions of the game probed with a named file, ".orbalon-probe-" and six letters or
// digits, which a kill at the wrong moment left behind, empty and the player's own. Those go;
// anything else of such a name is somebody's file and stays.
void RemoveOldProbes(const QString &folder) {
    const QDir dir(folder);
    const QStringList names
        = dir.entryList({QStringLiteral(".orbalon-probe-??????")},
                        QDir::Files | QDir::Hidden | QDir::System | QDir::CaseSensitive);
    for (const QString &name : names) {
        const bool ours = std::all_of(name.end() - 6, name.end(), [](QChar c) {
            return c.isDigit() || (c.toLatin1() >= 'a' && c.toLatin1() <= 'z')
                   || (c.toLatin1() >= 'A' && c.toLatin1() <= 'Z');
        });
        const QByteArray path = QFile::encodeName(dir.filePath(name));
        struct stat status {};
        if (ours && ::lstat(path.constData(), &status) == 0 && S_ISREG(status.st_mode)
            && status.st_size == 0 && status.st_uid == ::geteuid())
            ::unlink(path.constData());
    }
}

// The player's data folder as the XDG rules give it: $XDG_DATA_HOME/Orbalon when that is a full
// path, otherwise $HOME/.local/share/Orbalon; empty without a home given by a full path. Qt
// alone would take a relative XDG_DATA_HOME as it stands (relative to wherever the game runs)
// and a missing HOME as the root folder.
QString DataFolder() {
    const QString dataHome = qEnvironmentVariable("XDG_DATA_HOME");
    if (dataHome.startsWith(u'/'))
        return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    const QString home = qEnvironmentVariable("HOME");
    if (!home.startsWith(u'/'))
        return QString();
    if (dataHome.isEmpty())
        return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    return QDir::cleanPath(home + QStringLiteral("/.local/share/")
                           + QCoreApplication::applicationName());
}
} // namespace

TClock &Clock() {
    static SystemClock system;
    return installedClock ? *installedClock : system;
}

void SetClock(TClock *clock) {
    installedClock = clock;
}

TRandom &Rng() {
    static TimeSeededRandom seeded;
    return installedRandom ? *installedRandom : seeded;
}

void SetRandom(TRandom *random) {
    installedRandom = random;
}

QString ChooseResultsFolder(const QString &programFolder) {
    switch (CreateError(programFolder)) {
    case 0:
        RemoveOldProbes(programFolder);
        return programFolder;
    case EACCES:
    case EPERM:
    case EROFS:
    case ENOENT:
    case ENOTDIR:
        return DataFolder();
    default:
        return programFolder;
    }
}

QString ResultsFolder() {
    return resultsFolder;
}

QString StartingTableFolder() {
    return startingTableFolder;
}

void SetResultsFolder(const QString &folder, const QString &programFolder) {
    resultsFolder = folder;
    const bool movedAway
        = !programFolder.isEmpty() && QDir::cleanPath(programFolder) != QDir::cleanPath(folder);
    startingTableFolder = movedAway ? programFolder : QString();
}

void OpenMailTo(const QString &address) {
    QDesktopServices::openUrl(QUrl(QStringLiteral("mailto:") + address));
}
