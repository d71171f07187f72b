// SPDX-FileCopyrightText: 2026 The Orbalon developers
//
// SPDX-License-Identifier: MIT

// Where "Results.txt" lives: beside the executable unless the player may not write there, otherwise
// in the player's data folder; decided at start by a probe that leaves nothing behind.

#include "results/results_folder.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <grp.h>
#include <optional>
#include <unistd.h>

#include <sys/inotify.h>
#include <sys/stat.h>

namespace {
// Sets or unsets an environment variable for the life of the object.
class TEnvironment {
public:
    TEnvironment(const char *name, std::optional<QByteArray> value)
        : name_(name)
        , had_(qEnvironmentVariableIsSet(name))
        , previous_(qgetenv(name)) {
        if (value)
            qputenv(name, *value);
        else
            qunsetenv(name);
    }
    ~TEnvironment() {
        if (had_)
            qputenv(name_, previous_);
        else
            qunsetenv(name_);
    }
    TEnvironment(const TEnvironment &) = delete;
    TEnvironment &operator=(const TEnvironment &) = delete;

private:
    const char *name_;
    bool had_;
    QByteArray previous_;
};

constexpr uid_t Nobody = 65534;

class ResultsFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(root.isValid());
        // The user "nobody" of the tests below must reach the folders inside.
        ASSERT_EQ(chmod(QFile::encodeName(root.path()).constData(), 0755), 0);
        ASSERT_TRUE(QDir().mkpath(program));
    }
    QStringList EntriesOf(const QString &folder) const {
        return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System
                                      | QDir::NoDotAndDotDot);
    }

    struct Outcome {
        int exitCode = -1;
        std::string output;
    };
    // Runs the choice in a process of its own; as the user "nobody" when `asPlayer` and this
    // test runs as root (as CI does).
    Outcome Child(const QStringList &arguments, bool asPlayer = false) const {
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        if (asPlayer && geteuid() == 0)
            child.setChildProcessModifier([] {
                if (setgroups(0, nullptr) != 0 || setgid(Nobody) != 0 || setuid(Nobody) != 0)
                    _exit(3);
            });
        child.start(QStringLiteral(ORB_RESULTS_FOLDER_CHILD), arguments);
        if (!child.waitForStarted() || !child.waitForFinished(30000))
            return {};
        return {child.exitCode(), child.readAllStandardOutput().toStdString()};
    }

    QTemporaryDir root;
    const QString program = root.filePath("game");
    const QString data = root.filePath("share/Orbalon");
    TEnvironment dataHome{"XDG_DATA_HOME", QFile::encodeName(root.filePath("share"))};
};
} // namespace

TEST_F(ResultsFolderTest, aWritableProgramFolderKeepsTheResultsAndNoProbeStaysBehind) {
    EXPECT_EQ(ChooseResultsFolder(QFile::encodeName(program)).toStdString(), program.toStdString());
    EXPECT_TRUE(EntriesOf(program).isEmpty()) << EntriesOf(program).join(' ').toStdString();
    EXPECT_EQ(EntriesOf(root.path()), QStringList{"game"}) << "the data folder is left alone";
}

TEST_F(ResultsFolderTest, aProgramFolderThatCannotBeWrittenSendsTheResultsToTheDataFolder) {
    QFile plain(root.filePath("plain"));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    for (const QString &unwritable : {root.filePath("missing"), plain.fileName()}) {
        // Named after the application alone, not nested under an organisation.
        EXPECT_EQ(ChooseResultsFolder(QFile::encodeName(unwritable)).toStdString(),
                  data.toStdString())
            << unwritable.toStdString();
    }
    EXPECT_FALSE(QDir(root.filePath("share")).exists()) << "the first save makes the folder";

    // A folder of root's, as an installed game's, run by an ordinary user (its owner, when the
    // test is not run as root, cannot write it either).
    const QByteArray game = QFile::encodeName(program);
    ASSERT_EQ(chmod(game.constData(), 0555), 0);
    const Outcome player = Child({"choose", program}, true);
    chmod(game.constData(), 0755);
    EXPECT_EQ(player.exitCode, 0);
    EXPECT_EQ(player.output, "chosen: " + data.toStdString() + "\n");
    EXPECT_TRUE(EntriesOf(program).isEmpty());
}

// A read-only file system refuses every user, root too; the first save then makes the data
// folder's table.
TEST_F(ResultsFolderTest, aReadOnlyFileSystemSendsTheResultsToTheDataFolder) {
    const Outcome run = Child({"mounted", program, "read-only"});
    ASSERT_NE(run.exitCode, 4) << "THE READ-ONLY CASE IS NOT TESTED: " << run.output;
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.output, "chosen: " + data.toStdString() + "\nbeside: <none>\n");
    QFile saved(data + "/Results.txt");
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.readAll(), "300=Ann\r\n500=Dee\r\n");
}

// A file system without a free inode refuses the probe for want of room, not for want of
// rights: the results stay beside the program, where the table is, and the save says what is
// wrong instead of going elsewhere unseen.
TEST_F(ResultsFolderTest, aFullFileSystemKeepsTheResultsBesideTheProgramAndTheSaveSaysWhy) {
    const Outcome run = Child({"mounted", program, "no-inodes"});
    ASSERT_NE(run.exitCode, 4) << "THE FULL-DISK CASE IS NOT TESTED: " << run.output;
    EXPECT_EQ(run.exitCode, 0);
    const std::string beside = program.toStdString();
    EXPECT_EQ(run.output, "inodes used up after 2 fillers\nchosen: " + beside
                              + "\nmessage: Cannot save \"" + beside
                              + "/Results.txt\": No space left on device\nbeside: 300=Ann\r\n\n");
    EXPECT_FALSE(QDir(root.filePath("share")).exists());
}

// The choice makes no file in the game's folder at any moment, however short: a start killed at
// that moment would leave it behind. The folder is watched for every name that appears in it.
TEST_F(ResultsFolderTest, theChoiceMakesNoFileInTheProgramFolderAtAnyMoment) {
    const int watch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    ASSERT_GE(watch, 0) << std::strerror(errno);
    ASSERT_GE(
        inotify_add_watch(watch, QFile::encodeName(program).constData(), IN_CREATE | IN_MOVED_TO),
        0);
    for (int round = 0; round < 20; ++round)
        EXPECT_EQ(ChooseResultsFolder(QFile::encodeName(program)).toStdString(),
                  program.toStdString());
    // A named file, however soon it is removed again, reports IN_CREATE; an unnamed O_TMPFILE
    // reports nothing.
    char events[4096];
    const ssize_t got = read(watch, events, sizeof events);
    EXPECT_EQ(got, -1) << "names appeared in the folder during the choice";
    EXPECT_EQ(errno, EAGAIN);
    close(watch);
    EXPECT_TRUE(EntriesOf(program).isEmpty());
}

// Without a usable home folder there is no data folder: never one at the file system's root,
// never one relative to wherever the game happens to run. A relative XDG_DATA_HOME is ignored,
// as the XDG rules say.
TEST_F(ResultsFolderTest, theDataFolderNeedsAHomeOrAnAbsoluteDataHome) {
    struct Case {
        std::optional<QByteArray> home;
        std::optional<QByteArray> dataHome;
        QString expected;
    };
    const QByteArray home = QFile::encodeName(root.filePath("home"));
    const Case cases[] = {
        {std::nullopt, std::nullopt, QString()},
        {QByteArray(""), std::nullopt, QString()},
        {QByteArray("relative/home"), std::nullopt, QString()},
        {std::nullopt, QByteArray("relative/share"), QString()},
        {home, QByteArray("relative/share"), root.filePath("home/.local/share/Orbalon")},
        {home, QByteArray(""), root.filePath("home/.local/share/Orbalon")},
        {std::nullopt, QFile::encodeName(root.filePath("share")), data},
    };
    for (const Case &c : cases) {
        const TEnvironment withHome("HOME", c.home);
        const TEnvironment withDataHome("XDG_DATA_HOME", c.dataHome);
        EXPECT_EQ(ChooseResultsFolder(QFile::encodeName(root.filePath("missing"))).toStdString(),
                  c.expected.toStdString())
            << "HOME=" << c.home.value_or("<unset>").toStdString()
            << " XDG_DATA_HOME=" << c.dataHome.value_or("<unset>").toStdString();
    }
}
