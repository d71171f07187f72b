#pragma once
// Things named "Results.txt" that are not an ordinary table: a FIFO, a link to a device, a sparse
// file of gigabytes. Real ones, made in a test's own folder.

#include <QByteArray>
#include <QString>

#include <fcntl.h>
#include <unistd.h>

#include <condition_variable>
#include <mutex>
#include <sys/stat.h>
#include <thread>

// A FIFO at `path` with a writer that turns up after three seconds unless the test is done by
// then. A reader that waits for a writer would hang for ever; this one lets it go on reading
// nothing, so the test fails instead of hanging.
class FifoWithLateWriter {
public:
    explicit FifoWithLateWriter(const QString &path)
        : path_(path.toLocal8Bit()) {
        made_ = mkfifo(path_.constData(), 0644) == 0;
        writer_ = std::thread([this] {
            std::unique_lock<std::mutex> lock(mutex_);
            if (done_cv_.wait_for(lock, std::chrono::seconds(3), [this] { return done_; }))
                return;
            const int fd = open(path_.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (fd >= 0)
                close(fd);
        });
    }
    ~FifoWithLateWriter() {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            done_ = true;
        }
        done_cv_.notify_all();
        writer_.join();
    }
    bool Made() const { return made_; }
    bool StillAFifo() const {
        struct stat st {};
        return lstat(path_.constData(), &st) == 0 && S_ISFIFO(st.st_mode);
    }

private:
    QByteArray path_;
    bool made_ = false;
    std::mutex mutex_;
    std::condition_variable done_cv_;
    bool done_ = false;
    std::thread writer_;
};

// A file of `size` bytes that takes no room on the disk: its bytes are all NUL.
inline bool MakeSparseFile(const QString &path, long long size) {
    const int fd
        = open(path.toLocal8Bit().constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    const bool sized = ftruncate(fd, static_cast<off_t>(size)) == 0;
    return close(fd) == 0 && sized;
}

inline long long FileSize(const QString &path) {
    struct stat st {};
    return stat(path.toLocal8Bit().constData(), &st) == 0 ? static_cast<long long>(st.st_size) : -1;
}
