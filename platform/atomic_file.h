// SPDX-FileCopyrightText: 2026 The Orbalon developers
//
// SPDX-License-Identifier: MIT

#pragma once
// A file read and replaced safely, whoever shares its folders: links are followed only when the
// player (or root) made them, at every step of the path; a replacement is written beside the
// file, checked byte for byte onto the disk and renamed over it in one step, so a crash, a kill,
// a full disk or a file-size limit leaves either the old file or the new one, whole.

#include <QByteArray>
#include <QString>

#include <stdexcept>
#include <string>
#include <string_view>
#include <sys/stat.h>

// A file could not be read or replaced. The text names the file by its full path and gives the
// reason, e.g. `Cannot save "/home/ann/orbalon/Results.txt": Permission denied`.
class EFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class TFileAction { Read, Save };

// The one builder of those texts: `Cannot read "<path>": <reason>` or
// `Cannot save "<path>": <reason>`.
[[noreturn]] void ThrowFileError(TFileAction action, const QByteArray &path, const QString &reason);
// The system's own words for an error number ("No space left on device", "File too large").
QString SystemReason(int error);

// Closes a descriptor at the end of a scope.
class TDescriptor {
public:
    explicit TDescriptor(int fd = -1)
        : fd_(fd) {}
    ~TDescriptor();
    TDescriptor(TDescriptor &&other) noexcept
        : fd_(other.Release()) {}
    TDescriptor &operator=(TDescriptor &&other) noexcept;
    TDescriptor(const TDescriptor &) = delete;
    TDescriptor &operator=(const TDescriptor &) = delete;
    int get() const { return fd_; }
    int Release() {
        const int fd = fd_;
        fd_ = -1;
        return fd;
    }
    // Closes now and gives close(2)'s result: some file systems report a failed write only
    // here.
    int Close();

private:
    int fd_;
};

// Where a path leads once the links on the way are followed: the folder that holds the file
// (opened, so nothing can swap it afterwards) and the file's name in it.
struct TFilePlace {
    TDescriptor folder;    // O_PATH descriptor of the folder
    QByteArray folderPath; // that folder's path, for messages
    QByteArray name;       // the file's name in it
    bool exists = false;
    struct stat status {}; // when it exists: what stands at the name (never a link)

    QByteArray Path() const {
        return folderPath.endsWith('/') ? folderPath + name : folderPath + '/' + name;
    }
};

// Follows `path` (absolute) one step at a time, without ever letting the system follow a link:
// each link met, at any depth, must be the player's (the effective user's) or root's, or an
// EFileError names it as another user's. A link to nothing is an error, not a missing file: the
// file is somewhere that cannot be reached just now (a folder not mounted), and a new one beside
// the link would hide that. With `makeFolders`, folders missing on the way are made (as mkdir -p
// would), each synced into the folder above it. Errors begin with `action` and name `path`.
TFilePlace FindFilePlace(const QByteArray &path, TFileAction action, bool makeFolders = false);

// The bytes of the regular file at `place` (which must exist), at most `limit` of them. A FIFO,
// a device or a folder is refused at once ("not a regular file") and so is a larger file ("the
// file is too large"); opening never waits and follows no link put there meanwhile.
std::string ReadRegularFile(const TFilePlace &place, const QByteArray &path, long long limit);

// Replaces the file at `path` (FindFilePlace's rules, folders made as needed) with `bytes`. A
// file that is no regular file, one the player may not write, or one without any write
// permission (not even root replaces a file its owner made read-only) is refused. The new file
// keeps the old one's permission bits, group and, where the system allows it, owner; a new file
// gets 0666 less the umask. The temporary file is `.<name><TemporaryMark><6 letters or digits>`
// beside the file; those that killed saves left are removed first (see IsLeftover). Every write,
// the sync and the close are checked before the rename, and the folder is synced after it. Where
// the rename is refused because the folder is sticky and the file another user's (a group's
// table in a shared folder), the new bytes, whole on the disk in the temporary file by then, are
// written into the file in place, room for them reserved first; a failed write there puts the old
// bytes back. Throws EFileError and changes nothing on a failure.
void ReplaceFile(const QByteArray &path, std::string_view bytes);

// The mark in a temporary file's name, hidden and plainly not a player's ("Results.txt.backup").
inline constexpr std::string_view TemporaryMark = ".orbalon-save-";
// Whether `name` in a folder is a temporary file of a save of `target` (a file name in that
// folder): the one rule that tells this unit's leftovers from everything else.
bool IsLeftover(std::string_view target, std::string_view name);

// The lock of a file that several programs replace: an flock(2) on "<name>.lock" beside the file
// that is replaced (after the links, so every name of one file shares one lock). No clock decides
// who holds it: the system drops an flock when its process ends, however it ends, so a lock file
// that a dead program left is simply taken; and a lock file is held only when, after the flock,
// it is still the file at the lock's name, so one that the holder removed meanwhile counts for
// nothing. The holder removes the name before it lets go. Lock files are empty and readable by
// all: flock needs only a descriptor for reading, so another user's left-over lock blocks nobody
// who may write the folder. A lock file is made whole (its bits set) under a leftover's name and
// only then linked in at the lock's name, so a program killed while making it never leaves one
// that only its maker may open.
class TFileLock {
public:
    // The lock of the file at `path` (FindFilePlace's rules; folders made as needed). Takes
    // nothing yet.
    explicit TFileLock(const QByteArray &path);
    // Lets go when held: removes the lock's name, then the flock.
    ~TFileLock();
    TFileLock(const TFileLock &) = delete;
    TFileLock &operator=(const TFileLock &) = delete;

    // One attempt, which never waits: true when the lock is now held; false when another program
    // holds it. Throws EFileError when what stands at the lock's name is no lock file (a folder,
    // a FIFO, a device, a link, a file too large to be one) or the lock file cannot be made or
    // opened; such a thing is left as it is.
    bool TryTake();
    bool Held() const { return held_; }

    // TryTake's two steps. Open: opens the lock file, making it when nothing stands at its name.
    // Take: flocks what Open opened, without waiting; true when held; false when another holds
    // it, or when the file opened is no longer the one at the name (Open again).
    void Open();
    bool Take();
    // The lock file's full path.
    QByteArray LockPath() const;

private:
    [[noreturn]] void Refuse(const QString &reason) const;

    QByteArray path_; // the file the lock guards, as the caller named it
    TFilePlace place_;
    QByteArray name_; // the lock's name in place_.folder
    TDescriptor file_;
    bool held_ = false;
};
