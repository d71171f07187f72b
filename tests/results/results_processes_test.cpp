// SPDX-FileCopyrightText: 2026 The Orbalon developers
//
// SPDX-License-Identifier: MIT

// "Results.txt" between real processes: a save that runs into the file-size limit, two copies of
// the game recording at once, a lock held by a live copy or left by a dead one, a save killed
// half way, an ordinary player's tables and links. The other copy is orb_results_child
// (results_child.cpp).

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <grp.h>
#include <signal.h>
#include <unistd.h>

#include <string>
#include <sys/stat.h>

namespace {
namespace {
// Two ordinary players of one machine and the group they share a game folder with.
constexpr uid_t Ann = 1101;
constexpr uid_t Bob = 1102;
constexpr gid_t Games = 1150;
} // namespace

class ResultsProcessesTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        ASSERT_TRUE(childTemp.isValid());
    }

    struct Outcome {
        int exitCode = -1;
        bool crashed = false;
        std::string output;
    };

    // Starts a child and returns it running.
    std::unique_ptr<QProcess> Start(const QStringList &arguments) {
        auto child = std::make_unique<QProcess>();
        child->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("TMPDIR"), childTemp.path());
        child->setProcessEnvironment(environment);
        child->start(QStringLiteral(ORB_RESULTS_CHILD), arguments);
        EXPECT_TRUE(child->waitForStarted());
        return child;
    }
    static Outcome Finish(QProcess &child) {
        EXPECT_TRUE(child.waitForFinished(60000)) << "the child did not finish";
        return {child.exitCode(), child.exitStatus() == QProcess::CrashExit,
                child.readAllStandardOutput().toStdString()};
    }
    Outcome Run(const QStringList &arguments) { return Finish(*Start(arguments)); }

    // The ordinary player the copy of the game runs as: run as root (as CI does), the child drops
    // to the user "nobody"; run as anyone else, the child is that same user.
    static constexpr uid_t Nobody = 65534;
    static bool AsRoot() { return geteuid() == 0; }
    Outcome RunAsPlayer(const QStringList &arguments) {
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        if (AsRoot())
            child.setChildProcessModifier([] {
                if (setgroups(0, nullptr) != 0 || setgid(Nobody) != 0 || setuid(Nobody) != 0)
                    _exit(3);
            });
        child.start(QStringLiteral(ORB_RESULTS_CHILD), arguments);
        EXPECT_TRUE(child.waitForStarted());
        return Finish(child);
    }
    // A copy of the game run by the ordinary user `uid`, a member of the group `group` (0: of
    // none but his own), with the file-creation mask `mask`; started, not waited for. Two such
    // users share a game folder in the tests of a group's table: run as root (as CI does), the
    // child drops to them.
    std::unique_ptr<QProcess> StartAsUser(uid_t uid, gid_t group, mode_t mask,
                                          const QStringList &arguments) {
        // The users make their runtime folders in the children's temporary folder too.
        Mode(childTemp.path(), 01777);
        auto child = std::make_unique<QProcess>();
        child->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("TMPDIR"), childTemp.path());
        child->setProcessEnvironment(environment);
        child->setChildProcessModifier([uid, group, mask] {
            const gid_t groups[] = {group};
            if (setgroups(group != 0 ? 1 : 0, groups) != 0 || setgid(uid) != 0 || setuid(uid) != 0)
                _exit(3);
            umask(mask);
        });
        child->start(QStringLiteral(ORB_RESULTS_CHILD), arguments);
        EXPECT_TRUE(child->waitForStarted());
        return child;
    }
    // Waits until the process `pid` is stopped (by SIGSTOP, here its own).
    static bool WaitUntilStopped(qint64 pid) {
        for (int i = 0; i < 3000; ++i) {
            QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
            if (!stat.open(QIODevice::ReadOnly))
                return false;
            const QByteArray fields = stat.readAll();
            const qsizetype end = fields.lastIndexOf(')');
            if (end > 0 && fields.mid(end + 2, 1) == "T")
                return true;
            QThread::msleep(10);
        }
        return false;
    }
    // Makes `path` (a link itself, not what it points to) the player's, or root's, or `uid`'s.
    // Nothing to do when the test does not run as root: then everything is the player's already.
    static void Own(const QString &path, uid_t uid = Nobody) {
        if (AsRoot()) {
            ASSERT_EQ(lchown(path.toLocal8Bit().constData(), uid, uid), 0) << path.toStdString();
        }
    }
    static void Mode(const QString &path, mode_t mode) {
        ASSERT_EQ(chmod(path.toLocal8Bit().constData(), mode), 0) << path.toStdString();
    }
    // Reads the child's output until `line` comes.
    static bool WaitForLine(QProcess &child, const QByteArray &line, QByteArray &seen) {
        while (!seen.contains(line + "\n"))
            if (!child.waitForReadyRead(30000))
                return false;
            else
                seen += child.readAllStandardOutput();
        return true;
    }

    QString Path(const QString &name = QStringLiteral("Results.txt")) const {
        return QDir(folder.path()).canonicalPath() + "/" + name;
    }
    std::string Message(const char *what, const char *reason) const {
        return std::string("message: ") + what + " \"" + Path().toStdString() + "\": " + reason
               + "\n";
    }
    void Put(const QByteArray &bytes, const QString &path = QString()) {
        QFile file(path.isEmpty() ? Path() : path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    std::string OnDisk(const QString &path = QString()) const {
        QFile file(path.isEmpty() ? Path() : path);
        return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : "<none>";
    }
    // A game folder of root's that the group may write, at `game`, holding Ann's table
    // "Results.txt" (one result) that the group may write too.
    void MakeGroupsTable(const QString &game) {
        Mode(folder.path(), 0755);
        ASSERT_TRUE(QDir().mkdir(game));
        ASSERT_EQ(chown(QFile::encodeName(game), 0, Games), 0);
        Mode(game, 0775);
        const QString table = game + "/Results.txt";
        Put("300=Cy\r\n", table);
        ASSERT_EQ(chown(QFile::encodeName(table), Ann, Games), 0);
        Mode(table, 0664);
    }
    QStringList Entries() const {
        return QDir(folder.path())
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }

    QTemporaryDir folder;
    // The children's temporary folder (their TMPDIR): what a killed child leaves goes with it.
    QTemporaryDir childTemp;
};

// How many of the results `first`.. `first` + `count` - 1 of `name` the table `bytes` lacks.
int Missing(const std::string &bytes, const char *name, int first, int count) {
    QSet<QByteArray> kept;
    for (const QByteArray &line : QByteArray::fromStdString(bytes).split('\n'))
        kept.insert(line.trimmed());
    int missing = 0;
    for (int i = 0; i < count; ++i)
        missing += !kept.contains(QByteArray::number(first + i) + "=" + name);
    return missing;
}

// The bytes of the table the child's save mode writes.
QByteArray Table(int lines) {
    QByteArray bytes;
    for (int i = 0; i < lines; ++i)
        bytes += QByteArray::number(i) + "=Player " + QByteArray::number(i) + "\r\n";
    return bytes;
}
} // namespace

// A save that the file-size limit stops at any byte leaves the old file whole and says why in
// the system's words; a small table (one that fits the save's write buffer) and one above 16 KB.
TEST_F(ResultsProcessesTest, aSaveStoppedByTheFileSizeLimitKeepsTheOldFileAndSaysWhy) {
    const std::string old = "100=Old one\r\n42=Old two\r\n";
    for (const int lines : {8, 1500}) {
        const long long size = Table(lines).size();
        ASSERT_TRUE(lines < 100 ? size < 4096 : size > 16384) << size;
        for (const long long limit : {0LL, size / 2, size - 1}) {
            Put(QByteArray::fromStdString(old));
            const Outcome outcome
                = Run({"save", folder.path(), QString::number(limit), QString::number(lines)});
            const std::string where
                = std::to_string(lines) + " lines, limit " + std::to_string(limit);
            EXPECT_FALSE(outcome.crashed) << where;
            EXPECT_EQ(outcome.exitCode, 1) << where;
            EXPECT_EQ(outcome.output, Message("Cannot save", "File too large")) << where;
            EXPECT_EQ(OnDisk(), old) << where;
            EXPECT_EQ(Entries(), QStringList{"Results.txt"}) << where;
        }
        // With room for the whole table the same save goes through.
        const Outcome outcome
            = Run({"save", folder.path(), QString::number(size), QString::number(lines)});
        EXPECT_EQ(outcome.exitCode, 0) << outcome.output;
        EXPECT_EQ(OnDisk(), Table(lines).toStdString());
    }
}

// The lock is a file too: on a full disk it cannot be made, and that is a failed save.
TEST_F(ResultsProcessesTest, aLockThatCannotBeMadeIsAFailedSaveAndLeavesNothing) {
    Put("300=Ann\r\n");
    const Outcome outcome = Run({"record", folder.path(), "500", "Dee", "-", "0"});
    EXPECT_EQ(outcome.exitCode, 1);
    EXPECT_EQ(outcome.output, "dialog open\n" + Message("Cannot save", "File too large"));
    EXPECT_EQ(OnDisk(), "300=Ann\r\n");
    EXPECT_EQ(Entries(), QStringList{"Results.txt"});
}

// Copy A's name dialog is open while copy B records and exits; then A records.
TEST_F(ResultsProcessesTest, twoCopiesRecordingOneWhileTheOtherAsksKeepBothResults) {
    Put("45=Cy\r\n");
    const QString gate = folder.filePath(QStringLiteral("gate"));
    std::unique_ptr<QProcess> a = Start({"record", folder.path(), "500", "Ann", gate});
    QByteArray seen;
    ASSERT_TRUE(WaitForLine(*a, "dialog open", seen));
    const Outcome b = Run({"record", folder.path(), "300", "Bob"});
    EXPECT_EQ(b.exitCode, 0) << b.output;
    QFile(gate).open(QIODevice::WriteOnly);
    const Outcome outcomeA = Finish(*a);
    EXPECT_EQ(outcomeA.exitCode, 0) << outcomeA.output;
    EXPECT_EQ(OnDisk(), "300=Bob\r\n45=Cy\r\n500=Ann\r\n");
    QFile::remove(gate);
    EXPECT_EQ(Entries(), QStringList{"Results.txt"});
}

// Two copies recording result after result at the same time: every one of them is kept.
TEST_F(ResultsProcessesTest, twoCopiesRecordingManyResultsAtOnceKeepEveryOne) {
    const int count = 150;
    // The lowest score stays 1 whichever copy starts later, so every result qualifies.
    Put("1=Start\r\n");
    std::unique_ptr<QProcess> a = Start({"hammer", folder.path(), "Ann", "1000", "150"});
    std::unique_ptr<QProcess> b = Start({"hammer", folder.path(), "Bob", "5000", "150"});
    const Outcome outcomeA = Finish(*a);
    const Outcome outcomeB = Finish(*b);
    EXPECT_EQ(outcomeA.exitCode, 0) << outcomeA.output;
    EXPECT_EQ(outcomeB.exitCode, 0) << outcomeB.output;

    const QList<QByteArray> lines = QByteArray::fromStdString(OnDisk()).split('\n');
    QSet<QByteArray> kept;
    for (const QByteArray &line : lines)
        if (!line.isEmpty())
            kept.insert(line.trimmed());
    int missing = 0;
    for (int i = 0; i < count; ++i) {
        missing += !kept.contains(QByteArray::number(1000 + i) + "=Ann");
        missing += !kept.contains(QByteArray::number(5000 + i) + "=Bob");
    }
    EXPECT_EQ(missing, 0) << "results lost of " << 2 * count;
    EXPECT_TRUE(kept.contains("1=Start"));
    EXPECT_EQ(kept.size(), 2 * count + 1);
    EXPECT_EQ(Entries(), QStringList{"Results.txt"});
}

// A live copy that keeps the lock: the player, who gives up as soon as the wait is shown, is told
// that the score was not saved; a copy that died holding it does not stop the next save.
TEST_F(ResultsProcessesTest, aLockHeldByALiveCopyIsReportedAndOneLeftByADeadCopyIsTaken) {
    Put("300=Ann\r\n");
    std::unique_ptr<QProcess> holder = Start({"lock", folder.path()});
    QByteArray seen;
    ASSERT_TRUE(WaitForLine(*holder, "locked", seen));
    const Outcome refused = Run({"record", folder.path(), "500", "Dee"});
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_EQ(refused.output, "dialog open\nmessage: Your score of 500 was not saved.\n");
    EXPECT_EQ(OnDisk(), "300=Ann\r\n");

    holder->kill();
    holder->waitForFinished();
    // The killed copy could not remove its runtime folder: it is in the test's own folder.
    EXPECT_EQ(QDir(childTemp.path())
                  .entryList({QStringLiteral("orbalon-child-*")}, QDir::Dirs | QDir::NoDotAndDotDot)
                  .size(),
              1);
    ASSERT_TRUE(QFile::exists(Path("Results.txt.lock")));
    const Outcome taken = Run({"record", folder.path(), "500", "Dee"});
    EXPECT_EQ(taken.exitCode, 0) << taken.output;
    EXPECT_EQ(OnDisk(), "300=Ann\r\n500=Dee\r\n");
    EXPECT_EQ(Entries(), QStringList{"Results.txt"});
}

// A table the player may not replace, met as an ordinary player meets it: his own table made
// read-only in his own writable folder, his own folder made read-only, a read-only folder of
// root's. Saving alone and recording through the window both refuse in the system's words; the
// table stays byte for byte and nothing is left beside it.
TEST_F(ResultsProcessesTest, aTableThePlayerMayNotReplaceIsRefusedAndStaysByteForByte) {
    struct Case {
        const char *what;
        bool playersFolder;
        mode_t folderMode;
        mode_t fileMode;
    };
    const Case cases[] = {
        {"a read-only table in the player's folder", true, 0700, 0444},
        {"the player's folder made read-only", true, 0500, 0644},
        {"a read-only folder of root's", false, 0555, 0644},
    };
    const QByteArray old = "300=Ann\r\n1200=Bob\r\n";
    for (const Case &c : cases) {
        for (const char *mode : {"save", "record"}) {
            Mode(folder.path(), 0700);
            QFile::remove(Path());
            Put(old);
            Mode(Path(), c.fileMode);
            Own(folder.path(), c.playersFolder ? Nobody : 0);
            Own(Path(), c.playersFolder ? Nobody : 0);
            Mode(folder.path(), c.folderMode);
            const QStringList arguments = std::string(mode) == "save"
                                              ? QStringList{"save", folder.path(), "-1", "3"}
                                              : QStringList{"record", folder.path(), "500", "Dee"};
            const Outcome outcome = RunAsPlayer(arguments);
            Mode(folder.path(), 0700);
            const std::string where = std::string(c.what) + ", " + mode;
            EXPECT_EQ(outcome.exitCode, 1) << where;
            EXPECT_EQ(outcome.output, (std::string(mode) == "record" ? "dialog open\n" : "")
                                          + Message("Cannot save", "Permission denied"))
                << where;
            EXPECT_EQ(OnDisk(), old.toStdString()) << where;
            EXPECT_EQ(Entries(), QStringList{"Results.txt"}) << where;
        }
    }
}

// A table the player may not read is reported by its full path.
TEST_F(ResultsProcessesTest, aTableThePlayerMayNotReadIsReportedByName) {
    Put("300=Ann\r\n");
    Mode(Path(), 0);
    Own(folder.path());
    Own(Path());
    const Outcome outcome = RunAsPlayer({"read", folder.path()});
    EXPECT_EQ(outcome.exitCode, 1);
    EXPECT_EQ(outcome.output, Message("Cannot read", "Permission denied"));
}

// The player's own links and root's are followed: the result lands in the table they point to
// and the link stays. A link another user planted in the player's folder, pointing to the
// player's private notes, is refused at start and when recording: the notes are neither read nor
// copied anywhere.
TEST_F(ResultsProcessesTest, anOrdinaryPlayerFollowsOnlyHisOwnAndRootsLinks) {
    if (!AsRoot())
        GTEST_SKIP() << "NOT RUN: links owned by other users can only be made by root";
    const QString game = folder.filePath("game");
    const QString synced = folder.filePath("synced");
    const QString home = folder.filePath("home");
    const QString link = game + "/Results.txt";
    const auto all = QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;
    Mode(folder.path(), 0755);
    Own(folder.path());
    for (const QString &sub : {game, synced, home}) {
        ASSERT_TRUE(QDir().mkdir(sub));
        Own(sub);
    }
    Mode(home, 0700);
    QFile notes(home + "/notes.txt");
    ASSERT_TRUE(notes.open(QIODevice::WriteOnly));
    notes.write("1=my private notes\r\n");
    notes.close();
    Own(notes.fileName());

    for (const uid_t owner : {Nobody, uid_t{0}}) {
        QFile::remove(link);
        QFile table(synced + "/Results.txt");
        ASSERT_TRUE(table.open(QIODevice::WriteOnly));
        table.write("300=Ann\r\n");
        table.close();
        Own(table.fileName());
        ASSERT_EQ(symlink("../synced/Results.txt", link.toLocal8Bit().constData()), 0);
        Own(link, owner);
        const Outcome outcome = RunAsPlayer({"record", game, "500", "Dee"});
        EXPECT_EQ(outcome.exitCode, 0) << owner << ": " << outcome.output;
        ASSERT_TRUE(table.open(QIODevice::ReadOnly));
        EXPECT_EQ(table.readAll(), QByteArray("300=Ann\r\n500=Dee\r\n")) << owner;
        table.close();
        EXPECT_EQ(QFileInfo(link).symLinkTarget(), table.fileName()) << owner;
        EXPECT_EQ(QDir(game).entryList(all), QStringList{"Results.txt"}) << owner;
        EXPECT_EQ(QDir(synced).entryList(all), QStringList{"Results.txt"}) << owner;
    }

    QFile::remove(link);
    ASSERT_EQ(symlink("../home/notes.txt", link.toLocal8Bit().constData()), 0);
    Own(link, 1); // the user "daemon"
    const Outcome outcome = RunAsPlayer({"record", game, "500", "Dee"});
    const std::string path = QDir(game).canonicalPath().toStdString() + "/Results.txt";
    const std::string refused = "message: Cannot read \"" + path + "\": \"" + path
                                + "\" is a link made by another user, which is not followed\n";
    EXPECT_EQ(outcome.exitCode, 1);
    EXPECT_EQ(outcome.output, refused + refused) << "at start, and again when recording";
    EXPECT_EQ(QFileInfo(link).symLinkTarget(), home + "/notes.txt");
    ASSERT_TRUE(notes.open(QIODevice::ReadOnly));
    EXPECT_EQ(notes.readAll(), QByteArray("1=my private notes\r\n"));
    EXPECT_EQ(QDir(game).entryList(all), QStringList{"Results.txt"});
    EXPECT_EQ(QDir(home).entryList(all), QStringList{"notes.txt"});
}

// A save killed between its temporary file and the rename leaves that file behind; the next save
// removes it and leaves the player's own files alone. The file's name is hidden and says whose it
// is, so that no player takes it for one of his. The kill lands in the middle of the temporary
// file every time: a write past the file-size limit raises SIGXFSZ, which ends a program that does
// not ignore it.
TEST_F(ResultsProcessesTest, whatASaveKilledBeforeItsRenameLeftGoesAtTheNextSave) {
    QStringList kept = {"Results.txt", "Results.txt.backup", "Results.txt.abcdef", "notes.txt"};
    for (const QString &name : kept.mid(1)) {
        QFile file(Path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("mine");
    }
    Put("300=Ann\r\n");
    const long long half = Table(1500).size() / 2;
    const std::unique_ptr<QProcess> saver
        = Start({"die-in-save", folder.path(), QString::number(half), "1500"});
    ASSERT_TRUE(saver->waitForFinished(30000));
    ASSERT_EQ(saver->exitStatus(), QProcess::CrashExit) << "the save was not killed";
    QStringList left = Entries();
    for (const QString &name : kept)
        left.removeAll(name);
    ASSERT_EQ(left.size(), 1) << left.join(' ').toStdString();
    const QString leftover = left.first();
    EXPECT_EQ(QFileInfo(Path(leftover)).size(), half);
    EXPECT_TRUE(leftover.startsWith('.')) << leftover.toStdString();
    EXPECT_FALSE(QRegularExpression("^Results\\.txt\\.[A-Za-z0-9]{6}$").match(leftover).hasMatch())
        << leftover.toStdString();
    EXPECT_EQ(OnDisk(), "300=Ann\r\n");

    const Outcome next = Run({"save", folder.path(), "-1", "3"});
    EXPECT_EQ(next.exitCode, 0) << next.output;
    EXPECT_EQ(OnDisk(), Table(3).toStdString());
    QStringList entries = Entries();
    entries.sort();
    kept.sort();
    EXPECT_EQ(entries, kept);
}

// An installed game: a folder of root's holding a table, played by an ordinary user whose data
// folder holds no table yet (run as root, the test drops the game to the user "nobody"). The table
// beside the game is the starting table: its lowest score decides what is offered, and the first
// result saved makes the data folder's table from it. The table beside the game stays as it was.
TEST_F(ResultsProcessesTest, aPlayerStartsFromTheTableBesideAnInstalledGame) {
    const std::string installed = "300=Ann\r\n1200=Bob\r\n45=Cy\r\n";
    Put(QByteArray::fromStdString(installed));
    const QByteArray game = folder.path().toLocal8Bit();
    ASSERT_EQ(chmod(game.constData(), 0555), 0);
    QTemporaryDir homes;
    ASSERT_TRUE(homes.isValid());
    ASSERT_EQ(chmod(homes.path().toLocal8Bit().constData(), 0755), 0);
    const QString home = homes.filePath(QStringLiteral("player"));
    ASSERT_TRUE(QDir().mkdir(home));
    if (geteuid() == 0) {
        ASSERT_EQ(chown(home.toLocal8Bit().constData(), 65534, 65534), 0);
    }
    const QString data = home + "/.local/share/Orbalon/Results.txt";

    const auto play = [&](const char *score) {
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("HOME"), home);
        environment.remove(QStringLiteral("XDG_DATA_HOME"));
        child.setProcessEnvironment(environment);
        if (geteuid() == 0)
            child.setChildProcessModifier([] {
                if (setgroups(0, nullptr) != 0 || setgid(65534) != 0 || setuid(65534) != 0)
                    _exit(3);
            });
        child.start(QStringLiteral(ORB_RESULTS_CHILD), {"play", folder.path(), score, "Dee"});
        EXPECT_TRUE(child.waitForStarted());
        return Finish(child);
    };
    const Outcome low = play("40");
    EXPECT_EQ(low.exitCode, 0);
    EXPECT_EQ(low.output, "") << "40 is below the lowest score of the table beside the game";
    EXPECT_FALSE(QFile::exists(data));

    const Outcome high = play("500");
    chmod(game.constData(), 0700);
    EXPECT_EQ(high.exitCode, 0);
    EXPECT_EQ(high.output, "dialog open\n");
    QFile saved(data);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.readAll(), "1200=Bob\r\n300=Ann\r\n45=Cy\r\n500=Dee\r\n");
    EXPECT_EQ(OnDisk(), installed);
    EXPECT_EQ(Entries(), QStringList{"Results.txt"});
}

// A packaged copy of the game and a portable one, each with "Results.txt" linked to one synced
// table, record result after result at the same time: both take the lock of the table itself,
// not one beside each link, and every result is kept.
TEST_F(ResultsProcessesTest, twoCopiesReachingOneTableThroughTwoLinksKeepEveryResult) {
    const QString synced = folder.filePath("Sync");
    const QStringList games = {folder.filePath("packaged"), folder.filePath("portable")};
    ASSERT_TRUE(QDir().mkdir(synced));
    Put("1=Start\r\n", synced + "/Results.txt");
    for (const QString &game : games) {
        ASSERT_TRUE(QDir().mkdir(game));
        ASSERT_EQ(symlink("../Sync/Results.txt", QFile::encodeName(game + "/Results.txt")), 0);
    }
    const int count = 60;
    std::unique_ptr<QProcess> a
        = Start({"hammer", games[0], "Ann", "1000", QString::number(count)});
    std::unique_ptr<QProcess> b
        = Start({"hammer", games[1], "Bob", "5000", QString::number(count)});
    const Outcome outcomeA = Finish(*a);
    const Outcome outcomeB = Finish(*b);
    EXPECT_EQ(outcomeA.exitCode, 0) << outcomeA.output;
    EXPECT_EQ(outcomeB.exitCode, 0) << outcomeB.output;

    const std::string table = OnDisk(synced + "/Results.txt");
    EXPECT_EQ(Missing(table, "Ann", 1000, count) + Missing(table, "Bob", 5000, count), 0)
        << "results lost of " << 2 * count;
    EXPECT_EQ(QDir(synced).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{"Results.txt"});
    for (const QString &game : games)
        EXPECT_EQ(QDir(game).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                  QStringList{"Results.txt"});
}

// A copy stalls between making its lock file and locking it (stopped here; throttled or on a
// slow network file system in play) while another copy records. Both results are kept: the copy
// that went on finds, once its flock is had, that the file it holds is no longer the lock, and
// takes a new one; a third copy then finds that lock busy, not left over.
TEST_F(ResultsProcessesTest, aCopyStoppedBetweenMakingAndLockingItsLockLosesNoResult) {
    Put("45=Cy\r\n");
    const QString gate = childTemp.filePath(QStringLiteral("gate"));
    std::unique_ptr<QProcess> stalled
        = Start({"stopped-record", folder.path(), "500", "Ann", gate});
    QByteArray seen;
    ASSERT_TRUE(WaitForLine(*stalled, "opened", seen));
    ASSERT_TRUE(WaitUntilStopped(stalled->processId()));
    ASSERT_TRUE(QFile::exists(Path("Results.txt.lock")));

    const Outcome other = Run({"record", folder.path(), "300", "Bob"});
    EXPECT_EQ(other.exitCode, 0) << other.output;
    EXPECT_EQ(OnDisk(), "300=Bob\r\n45=Cy\r\n");

    ASSERT_EQ(::kill(static_cast<pid_t>(stalled->processId()), SIGCONT), 0);
    ASSERT_TRUE(WaitForLine(*stalled, "held", seen));
    EXPECT_EQ(Run({"try-lock", folder.path()}).output, "busy\n") << "a live lock was taken";
    QFile(gate).open(QIODevice::WriteOnly);
    const Outcome outcome = Finish(*stalled);
    EXPECT_EQ(outcome.exitCode, 0) << outcome.output;
    EXPECT_EQ(OnDisk(), "300=Bob\r\n45=Cy\r\n500=Ann\r\n");
    EXPECT_EQ(Entries(), QStringList{"Results.txt"});
}

// A table shared by a group: a game folder of root's, writable by the group, holding Ann's table
// that the group may write. Bob (a member, with a umask that keeps his own files private) records:
// the table stays the group's, writable by it, and Ann's where the system allows it (root's save
// keeps her as the owner). A lock that Bob's killed copy left behind blocks nobody: Ann records
// next.
TEST_F(ResultsProcessesTest,
       aTableSharedByAGroupStaysTheGroupsAndAnotherUsersLeftOverLockBlocksNobody) {
    if (!AsRoot())
        FAIL() << "NOT RUN: the two players of this test can only be made by root (as CI runs)";
    const QString game = folder.filePath("game");
    const QString table = game + "/Results.txt";
    ASSERT_NO_FATAL_FAILURE(MakeGroupsTable(game));
    const auto status = [&table] {
        struct stat st {};
        EXPECT_EQ(stat(QFile::encodeName(table), &st), 0);
        return st;
    };

    Outcome bob = Finish(*StartAsUser(Bob, Games, 077, {"record", game, "500", "Bob"}));
    EXPECT_EQ(bob.exitCode, 0) << bob.output;
    EXPECT_EQ(OnDisk(table), "300=Cy\r\n500=Bob\r\n");
    EXPECT_EQ(status().st_gid, Games);
    EXPECT_EQ(status().st_mode & 07777, 0664u);

    // Bob's copy is killed while it holds the lock, under his umask of 077.
    std::unique_ptr<QProcess> holder = StartAsUser(Bob, Games, 077, {"lock", game});
    QByteArray seen;
    ASSERT_TRUE(WaitForLine(*holder, "locked", seen));
    holder->kill();
    holder->waitForFinished();
    ASSERT_TRUE(QFile::exists(game + "/Results.txt.lock"));

    const Outcome ann = Finish(*StartAsUser(Ann, Games, 022, {"record", game, "700", "Ann"}));
    EXPECT_EQ(ann.exitCode, 0) << ann.output;
    EXPECT_EQ(OnDisk(table), "300=Cy\r\n500=Bob\r\n700=Ann\r\n");
    EXPECT_EQ(status().st_uid, Ann);
    EXPECT_EQ(status().st_gid, Games);
    EXPECT_EQ(status().st_mode & 07777, 0664u);

    // Root's save keeps the owner too.
    const Outcome root = Run({"record", game, "900", "Root"});
    EXPECT_EQ(root.exitCode, 0) << root.output;
    EXPECT_EQ(status().st_uid, Ann);
    EXPECT_EQ(status().st_gid, Games);
    EXPECT_EQ(QDir(game).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{"Results.txt"});
}

// In a game folder shared by a group, Ann links "Results.txt" to "shared-tables/Results.txt".
// Bob replaces the folder "shared-tables" with a link to Ann's private notes folder, which holds
// a "Results.txt" of her own. Ann's game neither shows nor saves into that private file, and says
// which link Bob made; so it does when Bob's link stands behind another link of Ann's.
TEST_F(ResultsProcessesTest, anotherUsersLinkOnTheWayToTheTableIsNotFollowed) {
    if (!AsRoot())
        FAIL() << "NOT RUN: the two players of this test can only be made by root (as CI runs)";
    Mode(folder.path(), 0755);
    const QString base = QDir(folder.path()).canonicalPath();
    const QString game = base + "/game";
    const QString notes = base + "/home/notes";
    ASSERT_TRUE(QDir().mkpath(notes));
    ASSERT_TRUE(QDir().mkdir(game));
    ASSERT_EQ(chown(QFile::encodeName(game), 0, Games), 0);
    Mode(game, 0775);
    for (const QString &path : {base + "/home", notes}) {
        ASSERT_EQ(chown(QFile::encodeName(path), Ann, Ann), 0);
        Mode(path, 0700);
    }
    const QByteArray privateTable = "9000=my own notes\r\n";
    Put(privateTable, notes + "/Results.txt");
    ASSERT_EQ(chown(QFile::encodeName(notes + "/Results.txt"), Ann, Ann), 0);
    Mode(notes + "/Results.txt", 0600);
    const auto link = [](const char *target, const QString &path, uid_t owner) {
        ASSERT_EQ(symlink(target, QFile::encodeName(path)), 0);
        ASSERT_EQ(lchown(QFile::encodeName(path), owner, owner), 0);
    };

    struct Case {
        const char *what;
        const char *annsLink; // where Ann's "Results.txt" leads
        const char *bobsLink; // the name in the game folder that Bob's link stands at
    };
    const Case cases[] = {
        {"Bob's link one step on", "shared-tables/Results.txt", "shared-tables"},
        {"Bob's link behind another of Ann's", "mine/Results.txt", "planted"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        for (const QString &name :
             QDir(game).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot))
            QFile::remove(game + "/" + name);
        link(c.annsLink, game + "/Results.txt", Ann);
        if (std::string(c.bobsLink) == "planted")
            link("planted", game + "/mine", Ann);
        link("../home/notes", game + "/" + c.bobsLink, Bob);

        const Outcome outcome
            = Finish(*StartAsUser(Ann, Games, 022, {"record", game, "99999", "Ann"}));
        const std::string refused = "message: Cannot read \""
                                    + (game + "/Results.txt").toStdString() + "\": \""
                                    + (game + "/" + c.bobsLink).toStdString()
                                    + "\" is a link made by another user, which is not followed\n";
        EXPECT_EQ(outcome.exitCode, 1);
        EXPECT_EQ(outcome.output, refused + refused) << "at start, and again when recording";
        EXPECT_EQ(OnDisk(notes + "/Results.txt"), privateTable.toStdString());
        EXPECT_EQ(QDir(notes).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                  QStringList{"Results.txt"});
    }
}

// Asked from outside to end (SIGTERM at a logout, SIGHUP when its session goes), the game ends
// cleanly, not killed: the table is saved or left whole, the lock let go.
TEST_F(ResultsProcessesTest, theGameAskedToEndFromOutsideEndsCleanly) {
    for (const int signal : {SIGTERM, SIGHUP}) {
        SCOPED_TRACE(signal);
        // A copy of the game in a folder of its own: its results go there.
        const QString game = folder.filePath(QStringLiteral("orbalon"));
        QFile::remove(game);
        ASSERT_TRUE(QFile::copy(QStringLiteral(ORB_GAME), game));
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedChannels);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), childTemp.path());
        child.setProcessEnvironment(environment);
        child.start(game, {});
        ASSERT_TRUE(child.waitForStarted());
        // Once the game handles the signal itself (its mask of caught signals says so).
        bool handled = false;
        for (int i = 0; i < 1000 && !handled && child.state() == QProcess::Running; ++i) {
            QFile status(QStringLiteral("/proc/%1/status").arg(child.processId()));
            if (status.open(QIODevice::ReadOnly))
                for (const QByteArray &line : status.readAll().split('\n'))
                    if (line.startsWith("SigCgt:"))
                        handled
                            = (line.mid(7).trimmed().toULongLong(nullptr, 16) >> (signal - 1)) & 1;
            QThread::msleep(10);
        }
        ASSERT_TRUE(handled) << "the game does not handle the signal";
        ASSERT_EQ(::kill(static_cast<pid_t>(child.processId()), signal), 0);
        EXPECT_TRUE(child.waitForFinished(20000));
        EXPECT_EQ(child.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(child.exitCode(), 0);
    }
}

// What becomes of the result of a game ended that way: nobody is there to give a name, so a
// score that qualifies is recorded under the name given last in this run; with none given yet it
// is not recorded (nothing made up goes into the table), and the standard error says so.
TEST_F(ResultsProcessesTest, aGameEndedFromOutsideKeepsItsScoreUnderTheLastNameGiven) {
    Put("300=Ann\r\n");
    const Outcome named = Run({"end-by-signal", folder.path(), "500", "Dee"});
    EXPECT_EQ(named.exitCode, 0) << named.output;
    EXPECT_EQ(OnDisk(), "300=Ann\r\n500=Dee\r\n");
    const Outcome unnamed = Run({"end-by-signal", folder.path(), "700", "-"});
    EXPECT_EQ(unnamed.exitCode, 0) << unnamed.output;
    EXPECT_EQ(OnDisk(), "300=Ann\r\n500=Dee\r\n");
    EXPECT_EQ(Entries(), QStringList{"Results.txt"});
}

// Another program destroys the game's window (xdotool windowclose destroys it rather than asking
// it to close): the game does not go on without a window, it ends cleanly. On a display of its
// own (Xvfb), found as the one visible window of that title.
namespace {
// What xdotool prints for `arguments` on the display of `environment`.
QByteArray Xdotool(const QProcessEnvironment &environment, const QStringList &arguments) {
    QProcess tool;
    tool.setProcessEnvironment(environment);
    tool.start(QStringLiteral("xdotool"), arguments);
    tool.waitForFinished(30000);
    return tool.readAllStandardOutput().trimmed();
}

// An X display of its own (Xvfb) for a copy of the game, and the environment that reaches it,
// with the runtime folder `runtime`; false (with the test failed) when there is none.
bool StartDisplay(QProcess &server, QProcessEnvironment &environment,
                  const QTemporaryDir &runtime) {
    const QString display = QStringLiteral(":%1").arg(300 + getpid() % 500);
    server.start(QStringLiteral("Xvfb"),
                 {display, "-screen", "0", "800x600x24", "-nolisten", "tcp"});
    if (!server.waitForStarted()) {
        ADD_FAILURE() << "NOT RUN: no Xvfb (./dev installs it)";
        return false;
    }
    environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), display);
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    environment.insert(QStringLiteral("TMPDIR"), runtime.path());
    // Under the leak checker (the sanitizer build): on a real X display Qt brings in libdbus,
    // whose own allocations the checker reports at the end; the game's are still checked.
    const QString suppressions = runtime.filePath(QStringLiteral("leaks.supp"));
    QFile list(suppressions);
    if (!list.open(QIODevice::WriteOnly)) {
        ADD_FAILURE() << "cannot write " << suppressions.toStdString();
        return false;
    }
    list.write("leak:libdbus-1.so\n");
    list.close();
    environment.insert(QStringLiteral("LSAN_OPTIONS"), "suppressions=" + suppressions);
    // The server is up once a client can reach it.
    for (int i = 0; i < 500; ++i) {
        if (!Xdotool(environment, {"getdisplaygeometry"}).isEmpty())
            return true;
        QThread::msleep(20);
    }
    ADD_FAILURE() << "NOT RUN: Xvfb did not come up";
    return false;
}
} // namespace

TEST_F(ResultsProcessesTest, theGameWhoseWindowAnotherProgramDestroysEnds) {
    const QString game = folder.filePath(QStringLiteral("orbalon"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(ORB_GAME), game));
    QProcess server;
    QProcessEnvironment environment;
    ASSERT_TRUE(StartDisplay(server, environment, childTemp));
    const auto xdotool = [&environment](const QStringList &arguments) {
        return Xdotool(environment, arguments);
    };
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedChannels);
    child.setProcessEnvironment(environment);
    child.start(game, {});
    ASSERT_TRUE(child.waitForStarted());
    const QByteArray window
        = xdotool({"search", "--sync", "--onlyvisible", "--name", "^Orbalon$"}).split('\n').last();
    ASSERT_FALSE(window.isEmpty()) << "the game's window did not show";
    xdotool({"windowclose", QString::fromLatin1(window)});
    EXPECT_TRUE(child.waitForFinished(20000)) << "the game goes on without its window";
    EXPECT_EQ(child.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(child.exitCode(), 0);
    if (child.state() != QProcess::NotRunning) {
        child.kill();
        child.waitForFinished();
    }
    server.terminate();
    server.waitForFinished();
}

// The connection to the display breaks (the X server ends under the game): Qt ends the program
// from inside its event loop, and the result of the running game is kept all the same, as when
// the game is asked to end from outside, under the name the player gave last.
TEST_F(ResultsProcessesTest, aGameWhoseDisplayGoesAwayKeepsItsResult) {
    Put("300=Ann\r\n");
    QProcess server;
    QProcessEnvironment environment;
    ASSERT_TRUE(StartDisplay(server, environment, childTemp));
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.setProcessEnvironment(environment);
    child.start(QStringLiteral(ORB_RESULTS_CHILD),
                {"end-by-lost-display", folder.path(), "500", "Dee"});
    ASSERT_TRUE(child.waitForStarted());
    QByteArray said;
    for (int i = 0; i < 300 && !said.contains("shown"); ++i)
        if (child.waitForReadyRead(100))
            said += child.readAllStandardOutput();
    ASSERT_TRUE(said.contains("shown")) << "the game's window did not show";
    server.kill();
    server.waitForFinished();
    EXPECT_TRUE(child.waitForFinished(20000)) << "the game goes on without its display";
    EXPECT_EQ(child.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(OnDisk(), "300=Ann\r\n500=Dee\r\n");
    EXPECT_EQ(Entries(), QStringList{"Results.txt"});
}

// The first save of a result fails (no table yet, and the file-size limit stops it): the result
// is not shown as kept, and the next end of that game, the window closed or a logout, saves it.
TEST_F(ResultsProcessesTest, aFirstSaveThatFailsIsTriedAgainAtTheNextEnd) {
    for (const char *end : {"close", "outside"}) {
        SCOPED_TRACE(end);
        QFile::remove(Path());
        const Outcome outcome = Run({"fail-then-end", folder.path(), "500", "Dee", "4", end});
        EXPECT_EQ(outcome.output, Message("Cannot save", "File too large") + "listed: 0\n")
            << "the hidden list shows the result that did not reach the disk";
        EXPECT_EQ(outcome.exitCode, 0) << "a message after the failed save";
        EXPECT_EQ(OnDisk(), "500=Dee\r\n");
        EXPECT_EQ(Entries(), QStringList{"Results.txt"});
    }
}

// A group's table in a folder with the sticky bit (a shared games folder, 3775, or one open to
// all, 1777), recorded by another member of the group: the system forbids renaming over Ann's
// file, but Bob may write it, so his result goes into it in place. The table stays Ann's, the
// group's, and writable by the group.
TEST_F(ResultsProcessesTest, aGroupsTableInAStickyFolderKeepsTheResultsOfEveryMember) {
    if (!AsRoot())
        FAIL() << "NOT RUN: the two players of this test can only be made by root (as CI runs)";
    Mode(folder.path(), 0755);
    for (const mode_t folderMode : {03775, 01777}) {
        SCOPED_TRACE(folderMode);
        const QString game = folder.filePath("game");
        QDir(game).removeRecursively();
        ASSERT_TRUE(QDir().mkdir(game));
        ASSERT_EQ(chown(QFile::encodeName(game), 0, Games), 0);
        Mode(game, folderMode);
        const QString table = game + "/Results.txt";
        Put("300=Cy\r\n", table);
        ASSERT_EQ(chown(QFile::encodeName(table), Ann, Games), 0);
        Mode(table, 0664);

        const Outcome bob = Finish(*StartAsUser(Bob, Games, 077, {"record", game, "500", "Bob"}));
        EXPECT_EQ(bob.exitCode, 0) << bob.output;
        EXPECT_EQ(OnDisk(table), "300=Cy\r\n500=Bob\r\n");
        const Outcome ann = Finish(*StartAsUser(Ann, Games, 022, {"record", game, "700", "Ann"}));
        EXPECT_EQ(ann.exitCode, 0) << ann.output;
        EXPECT_EQ(OnDisk(table), "300=Cy\r\n500=Bob\r\n700=Ann\r\n");
        struct stat st {};
        ASSERT_EQ(stat(QFile::encodeName(table), &st), 0);
        EXPECT_EQ(st.st_uid, Ann);
        EXPECT_EQ(st.st_gid, Games);
        EXPECT_EQ(st.st_mode & 07777, 0664u);
        EXPECT_EQ(QDir(game).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                  QStringList{"Results.txt"});
    }
}

// Bob's copy is killed by the system between making the lock file and setting its bits, under
// his umask of 077. Nothing at the lock's name shuts Ann out: she records next.
TEST_F(ResultsProcessesTest, aCopyKilledWhileMakingItsLockLeavesNoLockThatShutsOthersOut) {
    if (!AsRoot())
        FAIL() << "NOT RUN: the two players of this test can only be made by root (as CI runs)";
    const QString game = folder.filePath("game");
    const QString table = game + "/Results.txt";
    ASSERT_NO_FATAL_FAILURE(MakeGroupsTable(game));

    std::unique_ptr<QProcess> bob = StartAsUser(Bob, Games, 077, {"die-making-lock", game});
    ASSERT_TRUE(bob->waitForFinished(60000));
    ASSERT_EQ(bob->exitStatus(), QProcess::CrashExit) << "the system did not kill the copy";

    const Outcome ann = Finish(*StartAsUser(Ann, Games, 022, {"record", game, "700", "Ann"}));
    EXPECT_EQ(ann.exitCode, 0) << ann.output;
    EXPECT_EQ(OnDisk(table), "300=Cy\r\n700=Ann\r\n");
}

// The player's settings file (the shapes on the balls) in a settings folder shared by a group:
// Bob puts a link at its name to a private file of Ann's. Ann's game neither reads nor writes
// through it: the shapes are off, S shows them for this run, and her private file and Bob's
// link stay as they were. A 1 GiB file at the name, whose very end says the shapes are on, is
// not read either, nor written over.
TEST_F(ResultsProcessesTest, theSettingsFileFollowsNoOtherUsersLinkAndReadsNoHugeFile) {
    if (!AsRoot())
        FAIL() << "NOT RUN: the two players of this test can only be made by root (as CI runs)";
    Mode(folder.path(), 0755);
    const QString config = folder.filePath("config");
    const QString settings = config + "/Orbalon";
    ASSERT_TRUE(QDir().mkpath(settings));
    for (const QString &path : {config, settings}) {
        ASSERT_EQ(chown(QFile::encodeName(path), Ann, Games), 0);
        Mode(path, 0775);
    }
    const QString notes = folder.filePath("notes");
    const QByteArray privateNotes = "[Board]\nShapesOnBalls=true\nmy own notes\n";
    Put(privateNotes, notes);
    ASSERT_EQ(chown(QFile::encodeName(notes), Ann, Ann), 0);
    Mode(notes, 0600);
    const QString conf = settings + "/Orbalon.conf";
    ASSERT_EQ(symlink(QFile::encodeName(notes), QFile::encodeName(conf)), 0);
    ASSERT_EQ(lchown(QFile::encodeName(conf), Bob, Bob), 0);

    Outcome ann = Finish(*StartAsUser(Ann, Games, 022, {"shapes", config}));
    EXPECT_EQ(ann.output, "shapes: off\nshapes: on\n");
    EXPECT_EQ(OnDisk(notes), privateNotes.toStdString());
    EXPECT_EQ(QFile::symLinkTarget(conf), notes);

    ASSERT_TRUE(QFile::remove(conf));
    {
        QFile huge(conf);
        ASSERT_TRUE(huge.open(QIODevice::WriteOnly));
        ASSERT_TRUE(huge.resize(1LL << 30));
        ASSERT_TRUE(huge.seek(1LL << 30));
        huge.write("\n[Board]\nShapesOnBalls=true\n");
    }
    ASSERT_EQ(chown(QFile::encodeName(conf), Ann, Games), 0);
    const qint64 size = QFileInfo(conf).size();
    ann = Finish(*StartAsUser(Ann, Games, 022, {"shapes", config}));
    EXPECT_EQ(ann.output, "shapes: off\nshapes: on\n");
    EXPECT_EQ(QFileInfo(conf).size(), size);
}
