// SPDX-FileCopyrightText: 2026 The Orbalon developers
//
// SPDX-License-Identifier: MIT

#include "platform/atomic_file.h"

#include <QCoreApplication>
#include <QFile>
#include <QRandomGenerator>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

namespace {
// Letters and digits of a temporary file's name.
constexpr std::string_view Letters
    = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
constexpr size_t TemporaryLetters = 6;
// As the system gives up on a chain of links.
constexpr int MostLinks = 40;

QByteArray Join(const QByteArray &folder, const QByteArray &name) {
    return folder.endsWith('/') ? folder + name : folder + '/' + name;
}

QByteArray ParentOf(const QByteArray &folder) {
    const qsizetype slash = folder.lastIndexOf('/');
    return slash > 0 ? folder.left(slash) : QByteArray("/");
}

bool SameFile(const struct stat &a, const struct stat &b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Makes what the folder `pathFd` (an O_PATH descriptor) lists last through a power cut. Some file
// systems refuse to sync a folder: the file is then as safe as that file system makes it, and no
// save is failed for it.
void SyncFolder(int pathFd) {
    const TDescriptor folder(::openat(pathFd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.get() >= 0)
        (void)::fsync(folder.get());
}

// One part of a path still to walk, with the text of the link it came from (empty for a part of
// the path asked for).
struct TPart {
    QByteArray name;
    QByteArray link;
};

// Pushes the parts of `path` onto `parts` so that the first part comes off first.
void PushParts(const QByteArray &path, const QByteArray &link, std::vector<TPart> &parts) {
    const QList<QByteArray> split = path.split('/');
    for (auto part = split.rbegin(); part != split.rend(); ++part)
        if (!part->isEmpty() && *part != ".")
            parts.push_back({*part, link});
}

int OpenRoot() {
    return ::open("/", O_PATH | O_DIRECTORY | O_CLOEXEC);
}

// Removes what killed saves of `name` left in the folder: files of the leftover name that are
// regular files of the player's own (not links, not folders, not another user's) and that no
// live save holds (a save keeps an flock on its temporary file, which the system drops when the
// process dies). A file that cannot be removed costs the save nothing.
void RemoveLeftovers(int folderFd, const QByteArray &name) {
    const int listFd = ::openat(folderFd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (listFd < 0)
        return;
    DIR *folder = ::fdopendir(listFd);
    if (!folder) {
        ::close(listFd);
        return;
    }
    const std::string_view target(name.constData(), static_cast<size_t>(name.size()));
    while (const dirent *entry = ::readdir(folder)) {
        if (!IsLeftover(target, entry->d_name))
            continue;
        const TDescriptor file(::openat(::dirfd(folder), entry->d_name,
                                        O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
        struct stat opened {};
        struct stat named {};
        if (file.get() >= 0 && ::fstat(file.get(), &opened) == 0 && S_ISREG(opened.st_mode)
            && opened.st_uid == ::geteuid() && ::flock(file.get(), LOCK_EX | LOCK_NB) == 0
            && ::fstatat(::dirfd(folder), entry->d_name, &named, AT_SYMLINK_NOFOLLOW) == 0
            && SameFile(opened, named))
            (void)::unlinkat(::dirfd(folder), entry->d_name, 0);
    }
    ::closedir(folder);
}

// A save's temporary file beside the file it replaces, held (flock) while it lives so that no
// other save takes it for a leftover; removed again unless it was renamed into place.
class TTemporaryFile {
public:
    TTemporaryFile(const TFilePlace &place, const QByteArray &path, mode_t mode)
        : folder_(place.folder.get()) {
        const QByteArray prefix = '.' + place.name + TemporaryMark.data();
        for (int attempt = 0; attempt < 100; ++attempt) {
            name_ = prefix;
            for (size_t i = 0; i < TemporaryLetters; ++i)
                name_ += Letters[QRandomGenerator::global()->bounded(
                    static_cast<quint32>(Letters.size()))];
            TDescriptor fd(::openat(folder_, name_.constData(),
                                    O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode));
            if (fd.get() < 0 && errno == EEXIST)
                continue;
            if (fd.get() < 0)
                ThrowFileError(TFileAction::Save, path, SystemReason(errno));
            made_ = true;
            int locked;
            do
                locked = ::flock(fd.get(), LOCK_EX | LOCK_NB);
            while (locked != 0 && errno == EINTR);
            // Another save's cleanup may have taken it for a leftover in the instant before the
            // flock, and removed it: the file at the name must still be this one.
            struct stat opened {};
            struct stat named {};
            if (locked == 0 && ::fstat(fd.get(), &opened) == 0
                && ::fstatat(folder_, name_.constData(), &named, AT_SYMLINK_NOFOLLOW) == 0
                && SameFile(opened, named)) {
                fd_ = std::move(fd);
                return;
            }
            made_ = false; // whatever is at the name now is not ours to remove
        }
        ThrowFileError(TFileAction::Save, path, SystemReason(EEXIST));
    }
    ~TTemporaryFile() {
        if (made_)
            (void)::unlinkat(folder_, name_.constData(), 0);
    }
    TTemporaryFile(const TTemporaryFile &) = delete;
    TTemporaryFile &operator=(const TTemporaryFile &) = delete;
    int Fd() const { return fd_.get(); }
    const QByteArray &Name() const { return name_; }
    // Closes the file, keeping its flock on a second descriptor until the rename: some file
    // systems report a failed write only when the file is closed.
    int Close() {
        guard_ = TDescriptor(::dup(fd_.get()));
        return fd_.Close();
    }
    void Renamed() { made_ = false; }

private:
    int folder_;
    QByteArray name_;
    TDescriptor fd_;
    TDescriptor guard_;
    bool made_ = false;
};

// Writes all of `bytes`, checking every write.
void WriteAll(int fd, std::string_view bytes, const QByteArray &path) {
    size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t done = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (done < 0 && errno == EINTR)
            continue;
        if (done < 0)
            ThrowFileError(TFileAction::Save, path, SystemReason(errno));
        if (done == 0) // a write that takes nothing would loop for ever
            ThrowFileError(TFileAction::Save, path, SystemReason(ENOSPC));
        written += static_cast<size_t>(done);
    }
}

// Gives the new file the old one's owner and group where the system allows it: root keeps both,
// a player keeps the group when he belongs to it (a table shared by a group stays the group's).
// Then the old permission bits, after the owner, as a change of owner clears set-id bits.
void KeepOwnerAndMode(int fd, const struct stat &old, const QByteArray &path) {
    if (::fchown(fd, old.st_uid, old.st_gid) != 0) {
        // Not of that group either: the new file is the player's, with the old bits.
        const int groupKept = ::fchown(fd, static_cast<uid_t>(-1), old.st_gid);
        static_cast<void>(groupKept);
    }
    if (::fchmod(fd, old.st_mode & 07777) != 0)
        ThrowFileError(TFileAction::Save, path, SystemReason(errno));
}

// Whether renaming over the file at `place` is refused because its folder is sticky (a shared
// folder of a group, /tmp) and the file is another user's: the system then lets only that user,
// the folder's owner or root rename over the file or remove it, although the player may write it.
bool StickyFolderRefusesRename(const TFilePlace &place, int error) {
    struct stat folder {};
    return error == EPERM && place.exists && place.status.st_uid != ::geteuid()
           && ::fstat(place.folder.get(), &folder) == 0 && (folder.st_mode & S_ISVTX) != 0;
}

// Writes `bytes` over the file at `place` in place, for a file that may be written but not
// renamed over (StickyFolderRefusesRename). The caller has the new bytes whole on the disk
// already (the synced temporary file), so the disk takes them. Room for them is reserved before
// the first byte changes, so a full disk or a file-size limit stops the save with the old bytes
// untouched; should a write fail all the same, the old bytes are written back. Keeps the file
// itself: its owner, group and bits. Throws EFileError.
void WriteInPlace(const TFilePlace &place, const QByteArray &path, std::string_view bytes) {
    const TDescriptor file(::openat(place.folder.get(), place.name.constData(),
                                    O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    if (file.get() < 0)
        ThrowFileError(TFileAction::Save, path, SystemReason(errno));
    struct stat opened {};
    if (::fstat(file.get(), &opened) != 0)
        ThrowFileError(TFileAction::Save, path, SystemReason(errno));
    // Something else was put at the name since it was looked at.
    if (!S_ISREG(opened.st_mode) || !SameFile(opened, place.status))
        ThrowFileError(TFileAction::Save, path, SystemReason(EAGAIN));
    std::string old(static_cast<size_t>(opened.st_size), '\0');
    size_t got = 0;
    while (got < old.size()) {
        const ssize_t done
            = ::pread(file.get(), old.data() + got, old.size() - got, static_cast<off_t>(got));
        if (done < 0 && errno == EINTR)
            continue;
        if (done < 0)
            ThrowFileError(TFileAction::Save, path, SystemReason(errno));
        if (done == 0)
            break;
        got += static_cast<size_t>(done);
    }
    old.resize(got);
    if (bytes.size() > old.size()) {
        const int reserved = ::posix_fallocate(file.get(), 0, static_cast<off_t>(bytes.size()));
        if (reserved != 0) {
            // An emulated reservation may have grown the file with zeros: cut them off again.
            (void)!::ftruncate(file.get(), static_cast<off_t>(old.size()));
            ThrowFileError(TFileAction::Save, path, SystemReason(reserved));
        }
    }
    const auto put = [&file](std::string_view content) {
        size_t written = 0;
        while (written < content.size()) {
            const ssize_t done = ::pwrite(file.get(), content.data() + written,
                                          content.size() - written, static_cast<off_t>(written));
            if (done < 0 && errno == EINTR)
                continue;
            if (done <= 0)
                return done < 0 ? errno : ENOSPC;
            written += static_cast<size_t>(done);
        }
        if (::ftruncate(file.get(), static_cast<off_t>(content.size())) != 0)
            return errno;
        return ::fsync(file.get()) != 0 ? errno : 0;
    };
    if (const int error = put(bytes); error != 0) {
        (void)put(old);
        ThrowFileError(TFileAction::Save, path, SystemReason(error));
    }
}

// Makes a lock file for the name `name` in `folderFd`, readable by all whatever the umask,
// under a name of its own (a leftover's name, IsLeftover), and only then links it in at `name`:
// a copy killed at any step leaves nothing at the lock's name, or a lock file anyone may open,
// never one only its maker may open. The descriptor of the lock file; -1 with errno EEXIST when
// another program made one at the name meanwhile, or with errno of the failure. A file system
// without hard links gets the file made at its name, its bits set right after.
int MakeLockFile(int folderFd, const QByteArray &name) {
    RemoveLeftovers(folderFd, name);
    QByteArray temporary;
    TDescriptor file;
    for (int attempt = 0; attempt < 100 && file.get() < 0; ++attempt) {
        temporary = '.' + name + TemporaryMark.data();
        for (size_t i = 0; i < TemporaryLetters; ++i)
            temporary += Letters[QRandomGenerator::global()->bounded(
                static_cast<quint32>(Letters.size()))];
        file = TDescriptor(::openat(folderFd, temporary.constData(),
                                    O_RDONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644));
        if (file.get() < 0 && errno != EEXIST)
            return -1;
    }
    if (file.get() < 0)
        return -1;
    if (::fchmod(file.get(), 0644) != 0) {
        const int error = errno;
        (void)::unlinkat(folderFd, temporary.constData(), 0);
        errno = error;
        return -1;
    }
    const int linked = ::linkat(folderFd, temporary.constData(), folderFd, name.constData(), 0);
    const int error = errno;
    (void)::unlinkat(folderFd, temporary.constData(), 0);
    if (linked == 0)
        return file.Release();
    // Another save's cleanup took the file for a leftover in the instant before the link: again.
    if (error == ENOENT) {
        errno = EEXIST;
        return -1;
    }
    if (error != EPERM && error != EOPNOTSUPP && error != EMLINK) {
        errno = error;
        return -1;
    }
    TDescriptor made(::openat(folderFd, name.constData(),
                              O_RDONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644));
    if (made.get() < 0)
        return -1;
    if (::fchmod(made.get(), 0644) != 0) {
        const int failed = errno;
        (void)::unlinkat(folderFd, name.constData(), 0);
        errno = failed;
        return -1;
    }
    return made.Release();
}
} // namespace

TDescriptor::~TDescriptor() {
    if (fd_ >= 0)
        ::close(fd_);
}

TDescriptor &TDescriptor::operator=(TDescriptor &&other) noexcept {
    if (this != &other) {
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = other.Release();
    }
    return *this;
}

int TDescriptor::Close() {
    const int result = fd_ >= 0 ? ::close(fd_) : 0;
    fd_ = -1;
    return result;
}

void ThrowFileError(TFileAction action, const QByteArray &path, const QString &reason) {
    const QString file = QFile::decodeName(path);
    const QString text = action == TFileAction::Read
                             ? QCoreApplication::translate("AtomicFile", "Cannot read \"%1\": %2")
                                   .arg(file, reason)
                             : QCoreApplication::translate("AtomicFile", "Cannot save \"%1\": %2")
                                   .arg(file, reason);
    throw EFileError(text.toStdString());
}

QString SystemReason(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

bool IsLeftover(std::string_view target, std::string_view name) {
    const size_t prefix = 1 + target.size() + TemporaryMark.size();
    return name.size() == prefix + TemporaryLetters && name[0] == '.'
           && name.substr(1, target.size()) == target
           && name.substr(1 + target.size(), TemporaryMark.size()) == TemporaryMark
           && name.find_first_not_of(Letters, prefix) == std::string_view::npos;
}

TFilePlace FindFilePlace(const QByteArray &path, TFileAction action, bool makeFolders) {
    TFilePlace place;
    place.folder = TDescriptor(OpenRoot());
    place.folderPath = "/";
    if (place.folder.get() < 0)
        ThrowFileError(action, path, SystemReason(errno));
    // The parts still to walk, the next one last.
    std::vector<TPart> parts;
    PushParts(path, QByteArray(), parts);
    int links = 0;
    while (!parts.empty()) {
        const TPart part = parts.back();
        parts.pop_back();
        if (part.name == "..") {
            place.folder
                = TDescriptor(::openat(place.folder.get(), "..", O_PATH | O_DIRECTORY | O_CLOEXEC));
            if (place.folder.get() < 0)
                ThrowFileError(action, path, SystemReason(errno));
            place.folderPath = ParentOf(place.folderPath);
            continue;
        }
        const bool last = parts.empty();
        const QByteArray at = Join(place.folderPath, part.name);
        struct stat status {};
        if (::fstatat(place.folder.get(), part.name.constData(), &status, AT_SYMLINK_NOFOLLOW)
            != 0) {
            const int error = errno;
            // Folders of the path asked for are made; never one where a link leads.
            if (error == ENOENT && !part.link.isEmpty())
                ThrowFileError(action, path,
                               QCoreApplication::translate(
                                   "AtomicFile", "it is a link to \"%1\", which does not exist")
                                   .arg(QFile::decodeName(part.link)));
            if (error == ENOENT && last) {
                place.name = part.name;
                return place;
            }
            if (error == ENOENT && makeFolders) {
                if (::mkdirat(place.folder.get(), part.name.constData(), 0777) != 0
                    && errno != EEXIST)
                    ThrowFileError(action, path, SystemReason(errno));
                SyncFolder(place.folder.get());
                parts.push_back(part); // and look at it again
                continue;
            }
            ThrowFileError(action, path, SystemReason(error));
        }
        if (S_ISLNK(status.st_mode)) {
            if (status.st_uid != ::geteuid() && status.st_uid != 0)
                ThrowFileError(action, path,
                               QCoreApplication::translate(
                                   "AtomicFile",
                                   "\"%1\" is a link made by another user, which is not followed")
                                   .arg(QFile::decodeName(at)));
            if (++links > MostLinks)
                ThrowFileError(action, path, SystemReason(ELOOP));
            QByteArray text(static_cast<qsizetype>(status.st_size > 0 ? status.st_size : 4096) + 1,
                            '\0');
            const ssize_t size = ::readlinkat(place.folder.get(), part.name.constData(),
                                              text.data(), static_cast<size_t>(text.size()));
            if (size < 0)
                ThrowFileError(action, path, SystemReason(errno));
            if (size >= text.size()) // the link changed since it was looked at
                ThrowFileError(action, path, SystemReason(EAGAIN));
            text.truncate(size);
            if (text.startsWith('/')) {
                place.folder = TDescriptor(OpenRoot());
                place.folderPath = "/";
            }
            PushParts(text, text, parts);
            continue;
        }
        if (last) {
            place.name = part.name;
            place.exists = true;
            place.status = status;
            return place;
        }
        if (!S_ISDIR(status.st_mode))
            ThrowFileError(action, path,
                           QCoreApplication::translate("AtomicFile", "\"%1\" is not a folder")
                               .arg(QFile::decodeName(at)));
        TDescriptor next(::openat(place.folder.get(), part.name.constData(),
                                  O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        if (next.get() < 0)
            ThrowFileError(action, path, SystemReason(errno));
        place.folder = std::move(next);
        place.folderPath = at;
    }
    // The path names a folder, or a link's text ended in one: no file.
    ThrowFileError(action, path, SystemReason(EISDIR));
}

std::string ReadRegularFile(const TFilePlace &place, const QByteArray &path, long long limit) {
    // Without O_NONBLOCK, opening a FIFO would wait for a writer. O_NOFOLLOW: a link put in the
    // file's place since it was looked at is not followed unchecked.
    const TDescriptor file(::openat(place.folder.get(), place.name.constData(),
                                    O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC));
    if (file.get() < 0)
        ThrowFileError(TFileAction::Read, path, SystemReason(errno));
    struct stat status {};
    if (::fstat(file.get(), &status) != 0)
        ThrowFileError(TFileAction::Read, path, SystemReason(errno));
    // A FIFO, a device or a folder is no file to read: /dev/zero, for one, would never end.
    if (!S_ISREG(status.st_mode))
        ThrowFileError(TFileAction::Read, path,
                       QCoreApplication::translate("AtomicFile", "not a regular file"));
    const QString tooLarge = QCoreApplication::translate("AtomicFile", "the file is too large");
    if (status.st_size > limit)
        ThrowFileError(TFileAction::Read, path, tooLarge);

    // Read up to one byte past the limit, so a file that grows while it is read is caught too.
    std::string bytes;
    bytes.reserve(static_cast<size_t>(status.st_size) + (1 << 16));
    constexpr size_t chunk = 1 << 16;
    for (;;) {
        const size_t had = bytes.size();
        bytes.resize(had + chunk);
        const ssize_t got = ::read(file.get(), bytes.data() + had, chunk);
        bytes.resize(had + static_cast<size_t>(got > 0 ? got : 0));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            ThrowFileError(TFileAction::Read, path, SystemReason(errno));
        if (got == 0)
            return bytes;
        if (static_cast<long long>(bytes.size()) > limit)
            ThrowFileError(TFileAction::Read, path, tooLarge);
    }
}

void ReplaceFile(const QByteArray &path, std::string_view bytes) {
    const TFilePlace place = FindFilePlace(path, TFileAction::Save, true);
    if (place.exists) {
        // A FIFO, a device or a folder is never replaced by a file.
        if (!S_ISREG(place.status.st_mode))
            ThrowFileError(TFileAction::Save, path,
                           QCoreApplication::translate("AtomicFile", "not a regular file"));
        // A file its owner made read-only is not replaced, by root neither; nor one the player
        // may not write, although the folder would let the rename do it.
        if ((place.status.st_mode & 0222) == 0)
            ThrowFileError(TFileAction::Save, path, SystemReason(EACCES));
        if (::faccessat(place.folder.get(), place.name.constData(), W_OK, AT_EACCESS) != 0)
            ThrowFileError(TFileAction::Save, path, SystemReason(errno));
    }
    RemoveLeftovers(place.folder.get(), place.name);

    // Until it has the old file's owner and bits, the new one is the player's alone. A new file
    // gets 0666 less the umask, as any new file.
    TTemporaryFile temporary(place, path, place.exists ? 0600 : 0666);
    if (place.exists)
        KeepOwnerAndMode(temporary.Fd(), place.status, path);
    WriteAll(temporary.Fd(), bytes, path);
    // Only once the bytes are on the disk may the new file replace the old one: a full disk or an
    // I/O error shows here, after a rename the old file would already be gone.
    if (::fsync(temporary.Fd()) != 0)
        ThrowFileError(TFileAction::Save, path, SystemReason(errno));
    if (temporary.Close() != 0)
        ThrowFileError(TFileAction::Save, path, SystemReason(errno));
    // Over the file itself, not over a link to it: the link stays a link.
    if (::renameat(place.folder.get(), temporary.Name().constData(), place.folder.get(),
                   place.name.constData())
        != 0) {
        const int error = errno;
        if (!StickyFolderRefusesRename(place, error))
            ThrowFileError(TFileAction::Save, path, SystemReason(error));
        // The new bytes are whole on the disk beside the file: they go into it in place, and
        // the temporary file goes.
        WriteInPlace(place, path, bytes);
        return;
    }
    temporary.Renamed();
    // The new file is whole in its place already; syncing the folder makes the rename last.
    SyncFolder(place.folder.get());
}

namespace {
// A lock file is empty; an old one may hold a process id or so. A larger file at the lock's name
// was made by something else, and is not removed as a lock.
constexpr off_t LockSizeLimit = 4096;
} // namespace

TFileLock::TFileLock(const QByteArray &path)
    : path_(path)
    , place_(FindFilePlace(path, TFileAction::Save, true))
    , name_(place_.name + ".lock") {}

TFileLock::~TFileLock() {
    if (!held_)
        return;
    struct stat opened {};
    struct stat named {};
    if (::fstat(file_.get(), &opened) == 0
        && ::fstatat(place_.folder.get(), name_.constData(), &named, AT_SYMLINK_NOFOLLOW) == 0
        && SameFile(opened, named))
        (void)::unlinkat(place_.folder.get(), name_.constData(), 0);
    // Closing lets go of the flock.
}

QByteArray TFileLock::LockPath() const {
    return Join(place_.folderPath, name_);
}

void TFileLock::Refuse(const QString &reason) const {
    ThrowFileError(TFileAction::Save, path_, reason);
}

bool TFileLock::TryTake() {
    // Each round that finds the file replaced saw another program take and let go of the lock;
    // after many such rounds in a row the lock counts as busy, and the caller asks again later.
    for (int round = 0; round < 100; ++round) {
        if (file_.get() < 0)
            Open();
        if (Take())
            return true;
        if (file_.get() >= 0)
            return false; // held by another program
    }
    return false;
}

void TFileLock::Open() {
    const QString lock = QFile::decodeName(LockPath());
    for (;;) {
        // Looked at first without opening anything: a FIFO or a device is never opened.
        struct stat status {};
        if (::fstatat(place_.folder.get(), name_.constData(), &status, AT_SYMLINK_NOFOLLOW) == 0) {
            if (S_ISDIR(status.st_mode))
                Refuse(QCoreApplication::translate("AtomicFile",
                                                   "its lock file \"%1\" is a folder, not a lock")
                           .arg(lock));
            if (S_ISLNK(status.st_mode)) {
                char target[4096];
                const ssize_t size
                    = ::readlinkat(place_.folder.get(), name_.constData(), target, sizeof target);
                Refuse(QCoreApplication::translate(
                           "AtomicFile",
                           "its lock file \"%1\" is a symbolic link to \"%2\", not a lock")
                           .arg(lock, QFile::decodeName(QByteArray(
                                          target, static_cast<qsizetype>(size > 0 ? size : 0)))));
            }
            if (S_ISFIFO(status.st_mode))
                Refuse(QCoreApplication::translate("AtomicFile",
                                                   "its lock file \"%1\" is a FIFO, not a lock")
                           .arg(lock));
            if (!S_ISREG(status.st_mode))
                Refuse(QCoreApplication::translate("AtomicFile",
                                                   "its lock file \"%1\" is not a file, not a lock")
                           .arg(lock));
            if (status.st_size > LockSizeLimit)
                Refuse(QCoreApplication::translate("AtomicFile",
                                                   "its lock file \"%1\" is too large to be a lock")
                           .arg(lock));
            file_ = TDescriptor(::openat(place_.folder.get(), name_.constData(),
                                         O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
            if (file_.get() < 0 && (errno == ENOENT || errno == ELOOP))
                continue; // removed or replaced since: look again
            if (file_.get() < 0)
                Refuse(QCoreApplication::translate("AtomicFile",
                                                   "its lock file \"%1\" cannot be opened: %2")
                           .arg(lock, SystemReason(errno)));
        } else if (errno != ENOENT) {
            Refuse(SystemReason(errno));
        } else {
            // Readable by all whatever the umask: another user may have to take it over.
            file_ = TDescriptor(MakeLockFile(place_.folder.get(), name_));
            if (file_.get() < 0 && errno == EEXIST)
                continue; // another program made it this instant
            if (file_.get() < 0)
                Refuse(SystemReason(errno));
        }
        struct stat opened {};
        if (::fstat(file_.get(), &opened) != 0)
            Refuse(SystemReason(errno));
        if (S_ISREG(opened.st_mode))
            return;
        file_ = TDescriptor(); // something else was put there meanwhile: look again
    }
}

bool TFileLock::Take() {
    int locked;
    do
        locked = ::flock(file_.get(), LOCK_EX | LOCK_NB);
    while (locked != 0 && errno == EINTR);
    if (locked != 0 && errno == EWOULDBLOCK)
        return false;
    if (locked != 0)
        Refuse(
            QCoreApplication::translate("AtomicFile", "its lock file \"%1\" cannot be locked: %2")
                .arg(QFile::decodeName(LockPath()), SystemReason(errno)));
    // Held, if it is still the lock file: the holder before may have removed it and another
    // program made a new one at the name since this one was opened.
    struct stat opened {};
    struct stat named {};
    if (::fstat(file_.get(), &opened) == 0 && opened.st_nlink > 0
        && ::fstatat(place_.folder.get(), name_.constData(), &named, AT_SYMLINK_NOFOLLOW) == 0
        && SameFile(opened, named)) {
        held_ = true;
        return true;
    }
    file_ = TDescriptor();
    return false;
}
