// "Results.txt" between real processes: a save that runs into the file-size limit, two copies of
// the game recording at once, a lock held by a live copy or left by a dead one. The other copy
// is orb_results_child (results_child.cpp).

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <unistd.h>

#include <string>
#include <sys/stat.h>

namespace {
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
    void Put(const QByteArray &bytes) {
        QFile file(Path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    std::string OnDisk() const {
        QFile file(Path());
        return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : "<none>";
    }
    QStringList Entries() const {
        return QDir(folder.path())
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }

    QTemporaryDir folder;
    // The children's temporary folder (their TMPDIR): what a killed child leaves goes with it.
    QTemporaryDir childTemp;
};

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

// A live copy that keeps the lock: the save gives up after a while and says so plainly; a copy
// that died holding it does not stop the next save.
TEST_F(ResultsProcessesTest, aLockHeldByALiveCopyIsReportedAndOneLeftByADeadCopyIsTaken) {
    Put("300=Ann\r\n");
    std::unique_ptr<QProcess> holder = Start({"lock", folder.path()});
    QByteArray seen;
    ASSERT_TRUE(WaitForLine(*holder, "locked", seen));
    const Outcome refused = Run({"record", folder.path(), "500", "Dee"});
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_EQ(
        refused.output,
        "dialog open\n"
            + Message("Cannot save", "another copy of Orbalon is saving it and has not finished"));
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

// A folder the player may not write to, for an ordinary user (run as root, the test drops the
// copy of the game to the user "nobody"): the lock cannot be made, the save is refused in the
// system's words, and the file stays as it was.
TEST_F(ResultsProcessesTest, aReadOnlyFolderRefusesTheSaveOfAnOrdinaryUser) {
    Put("300=Ann\r\n");
    const QByteArray path = folder.path().toLocal8Bit();
    ASSERT_EQ(chmod(path.constData(), 0555), 0);
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    if (geteuid() == 0)
        child.setChildProcessModifier([] {
            if (setgid(65534) != 0 || setuid(65534) != 0)
                _exit(3);
        });
    child.start(QStringLiteral(ORB_RESULTS_CHILD), {"record", folder.path(), "500", "Dee"});
    ASSERT_TRUE(child.waitForStarted());
    const Outcome outcome = Finish(child);
    chmod(path.constData(), 0700);
    EXPECT_EQ(outcome.exitCode, 1);
    EXPECT_EQ(outcome.output, "dialog open\n" + Message("Cannot save", "Permission denied"));
    EXPECT_EQ(OnDisk(), "300=Ann\r\n");
    EXPECT_EQ(Entries(), QStringList{"Results.txt"});
}
