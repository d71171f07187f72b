// SPDX-FileCopyrightText: 2026 The Orbalon developers
//
// SPDX-License-Identifier: MIT

// The game saves "Results.txt" through a temporary file and a rename. A process killed at any
// moment of a save leaves the old file or the new one, whole: never a mix, never a cut.

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <cstdio>
#include <random>

namespace {
// What the saver writes as version v (see save_loop.cpp).
QByteArray VersionBytes(int version) {
    QByteArray bytes;
    const int count = 200 + (version * 37) % 800;
    for (int i = 0; i < count; ++i)
        bytes += QByteArray::number(version) + "=Player " + QByteArray::number(version) + " line "
                 + QByteArray::number(i) + "\r\n";
    return bytes;
}

// The version a file holds whole, or 0 when it is no version at all.
int WholeVersion(const QByteArray &bytes) {
    const int version = bytes.left(bytes.indexOf('=')).toInt();
    return version > 0 && bytes == VersionBytes(version) ? version : 0;
}

// The last version number the saver printed in `output`.
int LastReported(const QByteArray &output, int before) {
    const QList<QByteArray> lines = output.trimmed().split('\n');
    return output.trimmed().isEmpty() ? before : lines.last().trimmed().toInt();
}
} // namespace

// Each round lets the saver finish a random number of saves, then kills it a random moment
// later, somewhere inside the next save. The file must then be the last save it reported, or
// the next one if that one was renamed into place before the kill.
TEST(SaveKill, aSaveKilledAtAnyMomentLeavesAWholeFile) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    std::mt19937 rng(20261215u);
    int left = 0;
    for (int round = 0; round < 40; ++round) {
        QProcess saver;
        saver.start(QStringLiteral(ORB_SAVE_LOOP), {folder.path()});
        ASSERT_TRUE(saver.waitForStarted());
        const int wanted = 1 + static_cast<int>(rng() % 12);
        int reported = 0;
        while (reported < wanted) {
            ASSERT_TRUE(saver.waitForReadyRead(30000)) << "the saver reports no saves";
            reported = LastReported(saver.readAllStandardOutput(), reported);
        }
        QThread::usleep(rng() % 3000);
        saver.kill();
        saver.waitForFinished();
        ASSERT_EQ(saver.exitStatus(), QProcess::CrashExit) << "the saver stopped by itself";
        reported = LastReported(saver.readAllStandardOutput(), reported);

        QFile file(folder.filePath(QStringLiteral("Results.txt")));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << "round " << round;
        const QByteArray bytes = file.readAll();
        const int version = WholeVersion(bytes);
        ASSERT_TRUE(version == reported || version == reported + 1)
            << "round " << round << ": the saver reported version " << reported
            << " and the file holds " << bytes.size() << " bytes starting \""
            << bytes.left(40).toStdString() << "\"";
        // A kill between the temporary file's making and its rename leaves that file beside the
        // results (the next save removes it); the count shows kills landing inside a save.
        left += QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).size() > 1;
    }
    std::printf("kills that left a save's temporary file: %d of 40\n", left);
}
