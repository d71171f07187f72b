// SPDX-FileCopyrightText: 2026 The Orbalon developers
//
// SPDX-License-Identifier: MIT

#include "results/results_folder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace {
QByteArray resultsFolder;
QByteArray startingTableFolder;

// Why this process cannot create a file in `folder`: 0 when it can. The probe file has no name:
// O_TMPFILE makes a file that no folder lists and that goes when it is closed or its process
// dies. A file system without such files gets the kernel's own answer for the caller's rights
// and a read-only mount instead, which makes nothing at all.
int CreateError(const QByteArray &path) {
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

QByteArray ChooseResultsFolder(const QByteArray &programFolder) {
    switch (CreateError(programFolder)) {
    case 0:
        return programFolder;
    case EACCES:
    case EPERM:
    case EROFS:
    case ENOENT:
    case ENOTDIR:
        return QFile::encodeName(DataFolder());
    default:
        return programFolder;
    }
}

QByteArray ProgramFolder() {
    // The link's text is the executable's path as the system holds it; Qt's own
    // applicationDirPath() decodes it in the player's encoding and loses what does not decode.
    QByteArray path(4096, '\0');
    const ssize_t size
        = ::readlink("/proc/self/exe", path.data(), static_cast<size_t>(path.size()));
    if (size <= 0 || size >= path.size())
        return QByteArray();
    path.truncate(size);
    const qsizetype slash = path.lastIndexOf('/');
    return slash > 0 ? path.left(slash) : QByteArray("/");
}

QByteArray ResultsFolder() {
    return resultsFolder;
}

QByteArray StartingTableFolder() {
    return startingTableFolder;
}

namespace {
// A folder's path without "." parts, doubled or trailing slashes, for comparing two namings.
QByteArray CleanFolder(const QByteArray &folder) {
    QByteArray clean;
    for (const QByteArray &part : folder.split('/'))
        if (!part.isEmpty() && part != ".")
            clean += '/' + part;
    return clean.isEmpty() ? QByteArray("/") : clean;
}
} // namespace

void SetResultsFolder(const QByteArray &folder, const QByteArray &programFolder) {
    resultsFolder = folder;
    const bool movedAway
        = !programFolder.isEmpty() && CleanFolder(programFolder) != CleanFolder(folder);
    startingTableFolder = movedAway ? programFolder : QByteArray();
}
