// SPDX-FileCopyrightText: 2026 The Orbalon developers
//
// SPDX-License-Identifier: MIT

#include "results/results_lock.h"

#include "platform/dialogs.h"
#include "platform/words.h"
#include "results/results_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QScopeGuard>
#include <QThread>
#include <QTimer>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <exception>
#include <string>

namespace {
// A save takes milliseconds: for this long the game waits for another copy without a word,
// before it tells the player and lets him choose.
constexpr int QuietWaitMs = 1000;
// How often a held lock is looked at again during that quiet wait.
constexpr int LookAgainMs = 50;
// QLockFile writes a process id, the program's name, the host's name and the machine's id: a
// few hundred bytes at most. A larger file at the lock's name was not made by a copy of the
// game, and reading it could take all the memory there is.
constexpr off_t LockSizeLimit = 4096;
// A copy that has just made its lock file locks it (flock) an instant later.
constexpr int JustMadeMs = 50;
// How often one look at the lock's name starts again when it changed meanwhile (another copy
// made or removed its lock right then) before it counts as held by another copy.
constexpr int LooksPerTry = 10;

[[noreturn]] void Refuse(const std::string &reason) {
    throw EResultsFileError(Fill(PlayersWords("Results", "Cannot save \"%1\": %2"),
                                 {ResultsFilePath().toStdString(), reason}));
}

std::string LockPath() {
    return QFile::encodeName(ResultsFilePath() + QStringLiteral(".lock")).toStdString();
}

std::string LockName() {
    return QFileInfo(QString::fromStdString(LockPath())).fileName().toStdString();
}

// One of the lock's sentences, said in the player's language: %1 is the lock file's name, %2
// the detail (the system's words for an error, a link's target).
std::string AboutLock(const std::string &sentence, const std::string &detail = {}) {
    return Fill(sentence, {LockName(), detail});
}

// What stands at the lock's name when QLockFile cannot have made it (`status` from lstat, so a
// link is seen as a link), e.g. "its lock file ... is a folder, not a lock"; empty for a regular
// file of a lock's size. Nothing here opens or follows anything: a FIFO or a device is never
// touched.
std::string NotALock(const struct stat &status) {
    const auto says = [](const char *sentence, const std::string &detail = {}) {
        return AboutLock(PlayersWords("Results", sentence), detail);
    };
    if (S_ISDIR(status.st_mode))
        return says(QT_TRANSLATE_NOOP("Results", "its lock file \"%1\" is a folder, not a lock"));
    if (S_ISFIFO(status.st_mode))
        return says(QT_TRANSLATE_NOOP("Results", "its lock file \"%1\" is a FIFO, not a lock"));
    if (S_ISLNK(status.st_mode)) {
        char target[4096];
        const ssize_t size = ::readlink(LockPath().c_str(), target, sizeof target - 1);
        if (size > 0)
            //: %2 is where the link points.
            return says(QT_TRANSLATE_NOOP("Results", "its lock file \"%1\" is a symbolic link to "
                                                     "\"%2\", not a lock"),
                        std::string(target, static_cast<size_t>(size)));
        return says(
            QT_TRANSLATE_NOOP("Results", "its lock file \"%1\" is a symbolic link, not a lock"));
    }
    if (S_ISCHR(status.st_mode) || S_ISBLK(status.st_mode))
        return says(QT_TRANSLATE_NOOP("Results", "its lock file \"%1\" is a device, not a lock"));
    if (S_ISSOCK(status.st_mode))
        return says(QT_TRANSLATE_NOOP("Results", "its lock file \"%1\" is a socket, not a lock"));
    if (!S_ISREG(status.st_mode))
        return says(QT_TRANSLATE_NOOP("Results", "its lock file \"%1\" is not a file, not a lock"));
    if (status.st_size > LockSizeLimit)
        return says(QT_TRANSLATE_NOOP("Results", "its lock file \"%1\" is too large to be a lock"));
    return {};
}

bool SameFile(const struct stat &a, const struct stat &b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

enum class TLockFileState {
    Held,    // a running process holds it
    Changed, // it went or was replaced meanwhile (or was left over and is removed now)
    Unknown, // the file system keeps no flock: QLockFile's own test of its process decides
};

// Looks at the small regular file at the lock's name (`seen`, as lstat saw it). QLockFile keeps
// an flock on its lock file for as long as it holds the lock, and the system lets go of it when
// the process ends, however it ends: a lock file that nobody has locked is left over (empty or
// garbled by a copy killed as it wrote it, or naming a process that is gone) and is removed.
TLockFileState RemoveIfLeftOver(const struct stat &seen) {
    const std::string path = LockPath();
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT || errno == ELOOP)
            return TLockFileState::Changed;
        Refuse(AboutLock(PlayersWords("Results", "its lock file \"%1\" cannot be read: %2"),
                         std::strerror(errno)));
    }
    const auto closeIt = qScopeGuard([fd] { ::close(fd); });
    struct stat opened {};
    if (::fstat(fd, &opened) != 0 || !SameFile(opened, seen))
        return TLockFileState::Changed;

    const auto locked = [fd] {
        return ::flock(fd, LOCK_EX | LOCK_NB) == 0;
    };
    if (!locked())
        return errno == EWOULDBLOCK ? TLockFileState::Held : TLockFileState::Unknown;
    // Not locked now, but it may have been made an instant ago: let go, give its maker that
    // instant, and look again.
    ::flock(fd, LOCK_UN);
    QThread::msleep(JustMadeMs);
    if (!locked())
        return errno == EWOULDBLOCK ? TLockFileState::Held : TLockFileState::Unknown;
    // Holding the flock, no copy can be taking the file; make sure it is still the one seen.
    struct stat now {};
    if (::lstat(path.c_str(), &now) != 0 || !SameFile(now, seen))
        return TLockFileState::Changed;
    if (::unlink(path.c_str()) != 0 && errno != ENOENT)
        Refuse(AboutLock(PlayersWords("Results",
                                      "its lock file \"%1\" is left over from a copy that has "
                                      "ended and cannot be removed: %2"),
                         std::strerror(errno)));
    return TLockFileState::Changed;
}
} // namespace

TResultsLock::TResultsLock()
    : lock_(std::make_unique<QLockFile>(ResultsFilePath() + QStringLiteral(".lock"))) {
    // The lock lies beside the file, so the folder must be there first.
    MakeResultsFolder();
    if (TryTake())
        return;

    // Another copy is saving. The window goes on painting and the timers on ticking; the
    // player's clicks and keys wait until the lock is had or given up.
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < QuietWaitMs) {
        QEventLoop pause;
        QTimer::singleShot(LookAgainMs, &pause, &QEventLoop::quit);
        pause.exec(QEventLoop::ExcludeUserInputEvents);
        if (TryTake())
            return;
    }

    // An error can not leave the notice's timer: it ends the wait and is thrown here.
    std::exception_ptr failure;
    const bool taken = Dialogs().WaitFor(
        //: A notice while another running copy of the game saves the table; \r breaks the line.
        QCoreApplication::translate("Results", "Another copy of Orbalon is saving its "
                                               "results.\rWaiting until it is done."),
        //: The notice's button: stop waiting, the result is not saved.
        QCoreApplication::translate("Results", "Give Up"), [this, &failure] {
            try {
                return TryTake();
            } catch (...) {
                failure = std::current_exception();
                return true;
            }
        });
    if (failure)
        std::rethrow_exception(failure);
    if (!taken)
        throw EResultsWaitGivenUp(
            Fill(PlayersWords("Results", "Cannot save \"%1\": %2"),
                 {ResultsFilePath().toStdString(),
                  PlayersWords("Results", "another copy of Orbalon is saving it")}));
}

TResultsLock::~TResultsLock() = default;

bool TResultsLock::TryTake() {
    const std::string path = LockPath();
    for (int look = 0; look < LooksPerTry; ++look) {
        struct stat status {};
        if (::lstat(path.c_str(), &status) != 0) {
            if (errno != ENOENT)
                Refuse(AboutLock(
                    PlayersWords("Results", "its lock file \"%1\" cannot be looked at: %2"),
                    std::strerror(errno)));
            // Nothing there: QLockFile makes the lock file, only if nothing is there still.
            errno = 0;
            if (lock_->tryLock(0))
                return true;
            const int error = errno;
            switch (lock_->error()) {
            case QLockFile::LockFailedError: // another copy made it right now
                continue;
            case QLockFile::PermissionError:
                Refuse(std::strerror(error == EROFS ? EROFS : EACCES));
            default:
                Refuse(error != 0 ? std::strerror(error)
                                  : PlayersWords("Results", "its lock file cannot be made"));
            }
        }
        const std::string odd = NotALock(status);
        if (!odd.empty())
            Refuse(odd);
        switch (RemoveIfLeftOver(status)) {
        case TLockFileState::Held:
            return false;
        case TLockFileState::Changed:
            continue;
        case TLockFileState::Unknown:
            // A small regular file: QLockFile reads it and asks whether its process runs.
            if (lock_->tryLock(0))
                return true;
            if (lock_->error() == QLockFile::LockFailedError)
                return false;
            Refuse(AboutLock(PlayersWords("Results", "its lock file \"%1\" cannot be taken")));
        }
    }
    return false;
}
