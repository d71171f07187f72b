// SPDX-FileCopyrightText: 2026 The Orbalon developers
//
// SPDX-License-Identifier: MIT

#include "results/results_file.h"

#include "platform/system.h"
#include "platform/words.h"
#include "results/rules/file_lines.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string_view>
#include <sys/stat.h>

namespace {

[[noreturn]] void Fail(const char *what, const std::string &reason) {
    // A failed read names the file read, which may be the starting table beside the program.
    const QString path = std::string_view(what) == "Cannot read" ? ResultsFileToRead()
                         : ResultsFolder().isEmpty() ? QString::fromLatin1(ResultsFileName)
                                                     : ResultsFilePath();
    //: An error; %1 is the results file, %2 why it failed.
    throw EResultsFileError(Fill(std::string_view(what) == "Cannot read"
                                     ? PlayersWords("Results", "Cannot read \"%1\": %2")
                                     : PlayersWords("Results", "Cannot save \"%1\": %2"),
                                 {path.toStdString(), reason}));
}

// The system's own words for an error number ("No space left on device", "File too large").
std::string Reason(int error) {
    return std::strerror(error);
}

// Closes a descriptor at the end of a scope.
class TDescriptor {
public:
    explicit TDescriptor(int fd)
        : fd_(fd) {}
    ~TDescriptor() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    TDescriptor(const TDescriptor &) = delete;
    TDescriptor &operator=(const TDescriptor &) = delete;
    int get() const { return fd_; }
    void Adopt(int fd) { fd_ = fd; }
    // Closes now and says whether the system took every byte: some file systems report a
    // failed write only here.
    int Close() {
        const int result = ::close(fd_);
        fd_ = -1;
        return result;
    }

private:
    int fd_;
};

// Where the table's bytes are: ResultsFilePath() itself, or the file its links lead to.
struct TTarget {
    QByteArray path;
    QByteArray folder; // the folder of `path`, where a save's temporary file goes
    QByteArray name;   // the file name of `path`
    bool exists = false;
    struct stat status {}; // when it exists: what lstat(2) says of it (never a link)
};

// The folder of an absolute path.
QByteArray FolderOf(const QByteArray &path) {
    const qsizetype slash = path.lastIndexOf('/');
    return slash > 0 ? path.left(slash) : QByteArray("/");
}

TTarget Target(const QByteArray &path, bool exists, const struct stat &status) {
    return {path, FolderOf(path), path.mid(path.lastIndexOf('/') + 1), exists, status};
}

// Follows the links at `file`, but only those the player (or root) owns: in a folder
// shared with other users, someone else's link must not make the game read a file of the player's
// that it points to into the table, or write the table over it. A link to nothing is an error, not
// a missing table: the player's table is somewhere the game cannot reach just now (a folder not
// mounted), and starting a second one beside the link would hide that. `what` begins the message.
TTarget FindTarget(const QString &file, const char *what) {
    QByteArray path = QFile::encodeName(file);
    QByteArray lastLink; // the text of the last link followed
    for (int links = 0;; ++links) {
        struct stat status {};
        if (::lstat(path.constData(), &status) != 0) {
            if (errno == ENOENT && links > 0)
                Fail(what,
                     Fill(PlayersWords("Results", "it is a link to \"%1\", which does not exist"),
                          {lastLink.toStdString()}));
            if (errno == ENOENT)
                return Target(path, false, status);
            Fail(what, Reason(errno));
        }
        if (!S_ISLNK(status.st_mode))
            return Target(path, true, status);
        if (status.st_uid != ::geteuid() && status.st_uid != 0)
            Fail(what, PlayersWords(
                           "Results",
                           "it is a link made by another user, and the game does not follow it"));
        if (links == 40) // as the system gives up on a chain of links
            Fail(what, Reason(ELOOP));
        QByteArray text(static_cast<qsizetype>(status.st_size > 0 ? status.st_size : 4096) + 1,
                        '\0');
        const ssize_t size
            = ::readlink(path.constData(), text.data(), static_cast<size_t>(text.size()));
        if (size < 0)
            Fail(what, Reason(errno));
        if (size >= text.size()) // the link changed since lstat: too short a buffer
            Fail(what, Reason(EAGAIN));
        lastLink = text.left(size);
        path = lastLink.startsWith('/') ? lastLink : FolderOf(path) + '/' + lastLink;
    }
}

// A save's temporary file is named for the table it replaces, in the same folder:
// ".Results.txt.orbalon-save-" and six letters or digits. Hidden, and marked as the game's, so
// that no player takes a file left by a killed save for one of his own (as he might a
// "Results.txt.backup"), and the next save can tell such a file from everything else.
constexpr std::string_view SaveMark = ".orbalon-save-";
constexpr qsizetype SaveLetters = 6;
constexpr char Letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";

QByteArray TemporaryPrefix(const TTarget &target) {
    return '.' + target.name + QByteArray(SaveMark.data(), SaveMark.size());
}

bool IsTemporaryName(const QByteArray &prefix, std::string_view name) {
    const std::string_view letters = Letters;
    return name.size() == static_cast<size_t>(prefix.size() + SaveLetters)
           && name.substr(0, static_cast<size_t>(prefix.size())) == prefix.constData()
           && name.find_first_not_of(letters, static_cast<size_t>(prefix.size()))
                  == std::string_view::npos;
}

// Removes what killed saves left beside the table: the player's own files with a temporary name
// that no live save holds (a save holds a lock on its file, and the system lets go of it when the
// process dies). Recording runs this under the results lock, where no other copy of the game
// saves the same table; the hold covers a copy that reaches the same table through a link of its
// own. A file that cannot be removed costs this save nothing.
void RemoveDeadSaves(const TTarget &target) {
    DIR *folder = ::opendir(target.folder.constData());
    if (!folder)
        return;
    const QByteArray prefix = TemporaryPrefix(target);
    while (const dirent *entry = ::readdir(folder)) {
        if (!IsTemporaryName(prefix, entry->d_name))
            continue;
        const TDescriptor file(::openat(::dirfd(folder), entry->d_name,
                                        O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
        struct stat status {};
        if (file.get() >= 0 && ::fstat(file.get(), &status) == 0 && S_ISREG(status.st_mode)
            && status.st_uid == ::geteuid() && ::flock(file.get(), LOCK_EX | LOCK_NB) == 0)
            (void)::unlinkat(::dirfd(folder), entry->d_name, 0);
    }
    ::closedir(folder);
}

// A save's temporary file beside the table it replaces: removed again unless it was renamed into
// place, so a failed save leaves nothing behind.
class TTemporaryFile {
public:
    TTemporaryFile(const TTarget &target, mode_t mode) {
        const QByteArray prefix = target.folder + '/' + TemporaryPrefix(target);
        for (int attempt = 0; attempt < 100; ++attempt) {
            path_ = prefix;
            for (qsizetype i = 0; i < SaveLetters; ++i)
                path_ += Letters[QRandomGenerator::global()->bounded(62)];
            const int fd = ::open(path_.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
            if (fd >= 0) {
                fd_.Adopt(fd);
                // Held while the file is written: it tells RemoveDeadSaves of another copy of the
                // game that this save is alive.
                (void)::flock(fd, LOCK_EX);
                return;
            }
            if (errno != EEXIST)
                Fail("Cannot save", Reason(errno));
        }
        Fail("Cannot save", Reason(EEXIST));
    }
    ~TTemporaryFile() {
        if (!kept_)
            ::unlink(path_.constData());
    }
    TTemporaryFile(const TTemporaryFile &) = delete;
    TTemporaryFile &operator=(const TTemporaryFile &) = delete;
    TDescriptor &Descriptor() { return fd_; }
    const QByteArray &Path() const { return path_; }
    void Keep() { kept_ = true; }

private:
    QByteArray path_;
    TDescriptor fd_{-1};
    bool kept_ = false;
};
} // namespace

void MakeResultsFolder() {
    // Start-up found no folder for the results: the game's own cannot be written and the player
    // has no home folder to hold a data folder.
    if (ResultsFolder().isEmpty())
        Fail("Cannot save",
             PlayersWords("Results", "there is no home folder to keep it in (HOME is unset or "
                                     "not a full path)"));
    errno = 0;
    if (!QDir().mkpath(QFileInfo(ResultsFilePath()).absolutePath()))
        Fail("Cannot save",
             errno != 0 ? Reason(errno) : PlayersWords("Results", "its folder cannot be made"));
}

QString ResultsFilePath() {
    const QString folder = ResultsFolder();
    return folder.isEmpty() ? QString()
                            : QDir(folder).absoluteFilePath(QString::fromLatin1(ResultsFileName));
}

QString ResultsFileToRead() {
    const QString own = ResultsFilePath();
    const QString starting = StartingTableFolder();
    struct stat status {};
    if (starting.isEmpty()
        || (!own.isEmpty() && ::lstat(QFile::encodeName(own).constData(), &status) == 0))
        return own;
    return QDir(starting).absoluteFilePath(QString::fromLatin1(ResultsFileName));
}

bool ResultsFileExists() {
    struct stat status {};
    return ::lstat(QFile::encodeName(ResultsFileToRead()).constData(), &status) == 0;
}

TFileText ReadResultsFile() {
    const TTarget target = FindTarget(ResultsFileToRead(), "Cannot read");
    if (!target.exists)
        Fail("Cannot read", Reason(ENOENT));
    // Without O_NONBLOCK, opening a FIFO would wait for a writer, and the game would hang
    // before its window shows. A regular file reads the same either way. O_NOFOLLOW: a link put
    // in the target's place since FindTarget looked is not followed unchecked.
    TDescriptor file(
        ::open(target.path.constData(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC));
    if (file.get() < 0)
        Fail("Cannot read", Reason(errno));
    struct stat status {};
    if (::fstat(file.get(), &status) != 0)
        Fail("Cannot read", Reason(errno));
    // A FIFO, a device or a folder is no table: /dev/zero, for one, would never end.
    if (!S_ISREG(status.st_mode))
        Fail("Cannot read", PlayersWords("Results", "not a regular file"));
    if (status.st_size > ResultsFileSizeLimit)
        Fail("Cannot read", PlayersWords("Results", "the file is too large"));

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
            Fail("Cannot read", Reason(errno));
        if (got == 0)
            break;
        if (static_cast<long long>(bytes.size()) > ResultsFileSizeLimit)
            Fail("Cannot read", PlayersWords("Results", "the file is too large"));
    }
    return ReadFileText(bytes);
}

void WriteResultsFile(const std::vector<std::string> &lines, std::string_view rest) {
    const std::string bytes = FileBytes(lines, rest);
    // A file the reader refuses would lose the whole table at the next start.
    if (static_cast<long long>(bytes.size()) > ResultsFileSizeLimit)
        Fail("Cannot save",
             PlayersWords("Results", "the file would be too large to be read again"));
    MakeResultsFolder();
    const TTarget target = FindTarget(ResultsFilePath(), "Cannot save");
    if (target.exists) {
        // A FIFO, a device or a folder is never replaced by a table.
        if (!S_ISREG(target.status.st_mode))
            Fail("Cannot save", PlayersWords("Results", "not a regular file"));
        // A table the player may not write (he made it read-only, or it is another user's) is
        // not replaced, although the folder would let the rename do it. Root may write any.
        if (::faccessat(AT_FDCWD, target.path.constData(), W_OK, AT_EACCESS) != 0)
            Fail("Cannot save", Reason(errno));
    }
    RemoveDeadSaves(target);

    // Until it has the old table's permission bits, the new one is the player's alone. A new
    // table gets 0666 less the umask, as any new file.
    TTemporaryFile temporary(target, target.exists ? 0600 : 0666);
    TDescriptor &file = temporary.Descriptor();
    // The new table keeps the old file's permission bits (a player who made it private keeps
    // it private). A failure here costs the save nothing: the file then has the usual bits.
    if (target.exists)
        (void)::fchmod(file.get(), target.status.st_mode & 07777);

    size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t done = ::write(file.get(), bytes.data() + written, bytes.size() - written);
        if (done < 0 && errno == EINTR)
            continue;
        if (done < 0)
            Fail("Cannot save", Reason(errno));
        if (done == 0) // a write that takes nothing would loop for ever
            Fail("Cannot save", Reason(ENOSPC));
        written += static_cast<size_t>(done);
    }
    // Only once the bytes are on the disk may the new file replace the old one: a full disk
    // or an I/O error shows here, with a rename the old file would already be gone.
    if (::fsync(file.get()) != 0)
        Fail("Cannot save", Reason(errno));
    if (file.Close() != 0)
        Fail("Cannot save", Reason(errno));
    // Over the target, not over a link to it: the link stays a link.
    if (::rename(temporary.Path().constData(), target.path.constData()) != 0)
        Fail("Cannot save", Reason(errno));
    temporary.Keep();

    // Make the rename itself last. The new table is already whole in its place, and a failing
    // folder sync (some file systems refuse one) at worst brings back the old whole file after
    // a power cut: not worth telling the player the save failed when it did not.
    TDescriptor directory(::open(target.folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (directory.get() >= 0)
        (void)::fsync(directory.get());
}

QString DecodeResultText(std::string_view bytes, bool utf8) {
    const auto size = static_cast<qsizetype>(bytes.size());
    QString text
        = utf8 ? QString::fromUtf8(bytes.data(), size) : QString::fromLatin1(bytes.data(), size);
    // A NUL (a disk fault, an editor) stays in the file but shows as the usual mark of a
    // character that cannot be shown: a NUL inside a text draws as nothing, or cuts it.
    text.replace(QChar(u'\0'), QChar::ReplacementCharacter);
    return text;
}

QString DecodeResultLine(std::string_view line) {
    return DecodeResultText(line, IsValidUtf8(line));
}
