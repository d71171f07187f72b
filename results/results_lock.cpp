#include "results/results_lock.h"

#include "results/results_file.h"

#include <QDir>
#include <QFileInfo>
#include <QLockFile>

#include <cerrno>
#include <cstring>
#include <string>

namespace {
// How long recording waits for another copy of the game to finish its save.
constexpr int LockWaitMs = 5000;

[[noreturn]] void Refuse(const std::string &reason) {
    throw EResultsFileError("Cannot save \"" + ResultsFilePath().toStdString() + "\": " + reason);
}
} // namespace

TResultsLock::TResultsLock()
    : lock_(std::make_unique<QLockFile>(ResultsFilePath() + QStringLiteral(".lock"))) {
    // The lock lies beside the file, so the folder must be there first (the data folder does
    // not exist before the first result is saved there).
    errno = 0;
    if (!QDir().mkpath(QFileInfo(ResultsFilePath()).absolutePath()))
        Refuse(errno != 0 ? std::strerror(errno) : "its folder cannot be made");
    errno = 0;
    if (lock_->tryLock(LockWaitMs))
        return;
    const int error = errno;
    switch (lock_->error()) {
    case QLockFile::LockFailedError:
        Refuse("another copy of Orbalon is saving it and has not finished");
    case QLockFile::PermissionError:
        Refuse(std::strerror(error == EROFS ? EROFS : EACCES));
    default:
        Refuse(error != 0 ? std::strerror(error) : "its lock file cannot be made");
    }
}

TResultsLock::~TResultsLock() = default;
