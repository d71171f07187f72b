// SPDX-FileCopyrightText: 2026 The Orbalon developers
//
// SPDX-License-Identifier: MIT

#pragma once
// Things named "Results.txt" that are not an ordinary table: a FIFO, a link to a device, a sparse
// file of gigabytes; and a disk that fills up. Real ones, made in a test's own folder.

#include <QByteArray>
#include <QString>

#include <fcntl.h>
#include <sys/mount.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <vector>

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

// A file system of its own on the folder `path` (which must exist): a tmpfs of `kib` KiB, small
// enough to fill, unmounted when it goes. Mounting needs root (CI runs as root): Mounted() says
// whether it worked.
class SmallFileSystem {
public:
    SmallFileSystem(const QString &path, int kib)
        : path_(path.toLocal8Bit()) {
        const std::string options = "size=" + std::to_string(kib) + "k,mode=0700";
        mounted_ = mount("orbalon-test", path_.constData(), "tmpfs", MS_NOSUID | MS_NODEV,
                         options.c_str())
                   == 0;
    }
    ~SmallFileSystem() {
        if (mounted_)
            umount2(path_.constData(), MNT_DETACH);
    }
    SmallFileSystem(const SmallFileSystem &) = delete;
    SmallFileSystem &operator=(const SmallFileSystem &) = delete;
    bool Mounted() const { return mounted_; }
    // Takes all the free room but `leave` bytes with the file `name`, or gives it back (0 bytes
    // taken) when `leave` is -1.
    bool Fill(const char *name, long long leave) {
        const QByteArray path = path_ + "/" + name;
        ::unlink(path.constData());
        if (leave < 0)
            return true;
        struct statvfs fs {};
        if (statvfs(path_.constData(), &fs) != 0)
            return false;
        long long todo
            = static_cast<long long>(fs.f_bavail) * static_cast<long long>(fs.f_frsize) - leave;
        const int fd = open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        if (fd < 0)
            return false;
        const std::vector<char> zeros(4096, 0);
        bool ok = true;
        while (ok && todo > 0) {
            const auto count = static_cast<size_t>(std::min<long long>(todo, 4096));
            const ssize_t done = write(fd, zeros.data(), count);
            ok = done > 0;
            todo -= done;
        }
        return close(fd) == 0 && ok;
    }

private:
    QByteArray path_;
    bool mounted_ = false;
};
