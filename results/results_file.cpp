#include "results/results_file.h"

#include "platform/system.h"
#include "results/rules/file_lines.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <sys/stat.h>

namespace {
TResultsWriter resultsWriter;

[[noreturn]] void Fail(const char *what, const std::string &reason) {
    throw EResultsFileError(std::string(what) + " \"" + ResultsFilePath().toStdString()
                            + "\": " + reason);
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

// A save's temporary file beside the results file: removed again unless it was renamed into
// place, so a failed save leaves nothing behind.
class TTemporaryFile {
public:
    explicit TTemporaryFile(const QByteArray &target) {
        static const char letters[]
            = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
        for (int attempt = 0; attempt < 100; ++attempt) {
            path_ = target + '.';
            for (int i = 0; i < 6; ++i)
                path_ += letters[QRandomGenerator::global()->bounded(62)];
            // 0666: the umask takes off what the player wants taken off, as for any new file.
            const int fd = ::open(path_.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            if (fd >= 0) {
                fd_.Adopt(fd);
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
// The player's data folder does not exist before the first result is saved there.
void MakeResultsFolder() {
    errno = 0;
    if (!QDir().mkpath(QFileInfo(ResultsFilePath()).absolutePath()))
        Fail("Cannot save", errno != 0 ? Reason(errno) : "its folder cannot be made");
}
} // namespace

QString ResultsFilePath() {
    return QDir(ResultsFolder()).absoluteFilePath(QString::fromLatin1(ResultsFileName));
}

bool ResultsFileExists() {
    return QFileInfo::exists(ResultsFilePath());
}

std::vector<std::string> ReadResultsFile() {
    const QByteArray path = QFile::encodeName(ResultsFilePath());
    // Without O_NONBLOCK, opening a FIFO would wait for a writer, and the game would hang
    // before its window shows. A regular file reads the same either way.
    TDescriptor file(::open(path.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (file.get() < 0)
        Fail("Cannot read", Reason(errno));
    struct stat status {};
    if (::fstat(file.get(), &status) != 0)
        Fail("Cannot read", Reason(errno));
    // A FIFO, a device or a folder is no table: /dev/zero, for one, would never end.
    if (!S_ISREG(status.st_mode))
        Fail("Cannot read", "not a regular file");
    if (status.st_size > ResultsFileSizeLimit)
        Fail("Cannot read", "the file is too large");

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
            Fail("Cannot read", "the file is too large");
    }
    return SplitFileLines(bytes);
}

void WriteResultsFile(const std::vector<std::string> &lines) {
    const std::string bytes = FileBytes(lines);
    MakeResultsFolder();
    const QString path = ResultsFilePath();
    const QByteArray target = QFile::encodeName(path);

    TTemporaryFile temporary(target);
    TDescriptor &file = temporary.Descriptor();
    // The new table keeps the old file's permission bits (a player who made it private keeps
    // it private). A failure here costs the save nothing: the file then has the usual bits.
    struct stat old {};
    if (::stat(target.constData(), &old) == 0 && S_ISREG(old.st_mode))
        (void)::fchmod(file.get(), old.st_mode & 07777);

    size_t written = 0;
    while (written < bytes.size()) {
        const size_t count = bytes.size() - written;
        const char *from = bytes.data() + written;
        const ssize_t done = resultsWriter ? resultsWriter(file.get(), from, count)
                                           : ::write(file.get(), from, count);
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
    if (::rename(temporary.Path().constData(), target.constData()) != 0)
        Fail("Cannot save", Reason(errno));
    temporary.Keep();

    // Make the rename itself last. The new table is already whole in its place, and a failing
    // folder sync (some file systems refuse one) at worst brings back the old whole file after
    // a power cut: not worth telling the player the save failed when it did not.
    const QByteArray folder = QFile::encodeName(QFileInfo(path).absolutePath());
    TDescriptor directory(::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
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

void SetResultsWriter(TResultsWriter writer) {
    resultsWriter = std::move(writer);
}
