// SPDX-FileCopyrightText: 2026 The Orbalon developers
//
// SPDX-License-Identifier: MIT

// orb_results_folder_child MODE PROGRAM [KIND]: the start-up choice of the folder for
// "Results.txt" for a game whose executable lies in PROGRAM, made in a process of its own, so a
// test can run it as another user or inside a file system of its own.
//
//   choose PROGRAM           prints "chosen: <folder>" ("chosen: " alone when there is none)
//   mounted PROGRAM KIND     first mounts a small file system of its own on PROGRAM, seen by this
//                            process alone and gone with it: KIND "no-inodes" holds a
//                            "Results.txt" of "300=Ann" and not one free inode; "read-only" is
//                            mounted read-only. Then chooses as `choose` does, saves the lines
//                            "300=Ann" and "500=Dee" in the chosen folder through the game's own
//                            save, prints "message: <text>" for an error, and last prints
//                            "beside: <bytes>" with what "Results.txt" in PROGRAM then holds.
//
// Exits 0 when it ran, 2 on a wrong command line, 4 when it cannot mount (the reason printed).

#include "results/results_file.h"
#include "results/results_folder.h"

#include <QCoreApplication>
#include <QFile>

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

namespace {
bool WriteTo(const char *path, const std::string &text) {
    const int fd = ::open(path, O_WRONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool whole = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    ::close(fd);
    return whole;
}

// A mount namespace of this process's own, so the file system it mounts is seen by nobody else
// and goes away with the process, however it ends. Root makes one directly; an ordinary user
// makes it inside a user namespace where it is root. Before any thread is started.
bool EnterOwnMounts() {
    if (::unshare(CLONE_NEWNS) != 0) {
        const std::string uid = std::to_string(::geteuid());
        const std::string gid = std::to_string(::getegid());
        if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0)
            return false;
        if (!WriteTo("/proc/self/setgroups", "deny")
            || !WriteTo("/proc/self/uid_map", "0 " + uid + " 1")
            || !WriteTo("/proc/self/gid_map", "0 " + gid + " 1"))
            return false;
    }
    return ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
}

// Four inodes: the root folder, "Results.txt" and two fillers.
bool MountSmallFileSystem(const QByteArray &program, const std::string &kind) {
    const bool readOnly = kind == "read-only";
    if (!readOnly && kind != "no-inodes")
        return false;
    if (!EnterOwnMounts()
        || ::mount("tmpfs", program.constData(), "tmpfs", readOnly ? MS_RDONLY : 0,
                   "size=256k,nr_inodes=4,mode=0755")
               != 0) {
        std::printf("cannot mount a file system: %s\n", std::strerror(errno));
        return false;
    }
    if (readOnly)
        return true;
    const QByteArray table = program + "/Results.txt";
    const int fd = ::open(table.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0 || ::write(fd, "300=Ann\r\n", 9) != 9 || ::close(fd) != 0)
        return false;
    for (int i = 0; i < 100; ++i) {
        const QByteArray filler = program + "/filler-" + QByteArray::number(i);
        const int taken = ::open(filler.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (taken < 0) {
            if (errno != ENOSPC)
                return false;
            std::printf("inodes used up after %d fillers\n", i);
            return true;
        }
        ::close(taken);
    }
    return false;
}
} // namespace

int main(int argc, char **argv) {
    if (argc < 3)
        return 2;
    const std::string mode = argv[1];
    const QByteArray program = argv[2];
    if (mode == "mounted" && (argc != 4 || !MountSmallFileSystem(program, argv[3])))
        return argc == 4 ? 4 : 2;

    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Orbalon"));
    const QByteArray chosen = ChooseResultsFolder(program);
    std::printf("chosen: %s\n", chosen.constData());
    if (mode == "mounted") {
        SetResultsFolder(chosen);
        try {
            WriteResultsFile({"300=Ann", "500=Dee"});
        } catch (const EResultsFileError &error) {
            std::printf("message: %s\n", error.what());
        }
        QFile beside(QFile::decodeName(program + "/Results.txt"));
        std::printf("beside: %s\n",
                    beside.open(QIODevice::ReadOnly) ? beside.readAll().constData() : "<none>");
    }
    return 0;
}
