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
#include <set>
#include <string>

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
} // namespace

TEST(SaveKill, aSaveKilledAtAnyMomentLeavesAWholeFile) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString results = folder.filePath(QStringLiteral("Results.txt"));
    std::mt19937 rng(20261215u);
    int previous = 0;
    std::set<int> versionsSeen;
    for (int round = 0; round < 40; ++round) {
        QProcess saver;
        saver.start(QStringLiteral(ORB_SAVE_LOOP), {folder.path()});
        ASSERT_TRUE(saver.waitForStarted());
        QThread::usleep(20'000 + rng() % 60'000);
        saver.kill();
        saver.waitForFinished();
        ASSERT_EQ(saver.exitStatus(), QProcess::CrashExit) << "the saver stopped by itself";

        QFile file(results);
        if (!file.exists()) {
            EXPECT_EQ(previous, 0) << "a saved file disappeared in round " << round;
            continue;
        }
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        const int version = WholeVersion(bytes);
        ASSERT_GT(version, 0) << "round " << round << ": the file is not one whole save ("
                              << bytes.size() << " bytes, starting " << bytes.left(40).toStdString()
                              << ")";
        previous = version;
        versionsSeen.insert(version);
    }
    // A kill between the temporary file's making and its rename leaves that file beside the
    // results; its count shows kills landing in the middle of a save.
    std::printf("kills that left a save's temporary file: %lld of 40\n",
                static_cast<long long>(
                    QDir(folder.path())
                        .entryList({QStringLiteral("Results.txt.*")}, QDir::Files | QDir::Hidden)
                        .size()));
    // The saver spends nearly all its time saving; kills at many different versions show they
    // landed at many different moments of a save.
    EXPECT_GE(versionsSeen.size(), 10u) << "the kills came at too few moments to prove much";
}
