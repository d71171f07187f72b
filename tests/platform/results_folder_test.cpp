// Where "Results.txt" lives: beside the executable when this process can write there, otherwise
// in the player's data folder.

#include "platform/system.h"
#include "tests/support/doubles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <unistd.h>

#include <sys/stat.h>

namespace {
class ResultsFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(root.isValid());
        hadDataHome = qEnvironmentVariableIsSet("XDG_DATA_HOME");
        previousDataHome = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", QFile::encodeName(root.filePath("share")));
    }
    void TearDown() override {
        if (hadDataHome)
            qputenv("XDG_DATA_HOME", previousDataHome);
        else
            qunsetenv("XDG_DATA_HOME");
        chmod(QFile::encodeName(root.filePath("read-only")).constData(), 0700);
    }
    QStringList EntriesOf(const QString &folder) const {
        return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }

    TTestDoubles doubles; // puts the program's folder back
    QTemporaryDir root;
    bool hadDataHome = false;
    QByteArray previousDataHome;
};
} // namespace

TEST_F(ResultsFolderTest, aWritableProgramFolderKeepsTheResultsAndNoProbeStaysBehind) {
    const QString program = root.filePath("game");
    ASSERT_TRUE(QDir().mkpath(program));
    SetProgramFolder(program);
    EXPECT_EQ(ChooseResultsFolder(), program);
    EXPECT_TRUE(EntriesOf(program).isEmpty()) << EntriesOf(program).join(' ').toStdString();
    EXPECT_EQ(EntriesOf(root.path()), QStringList{"game"}) << "the data folder is left alone";
}

TEST_F(ResultsFolderTest, aProgramFolderThatCannotBeWrittenSendsTheResultsToTheDataFolder) {
    QFile plain(root.filePath("plain"));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    QStringList unwritable{root.filePath("missing"), plain.fileName()};
    // Root writes into any folder whatever its mode; only an unprivileged user sees this one
    // refused (the end-to-end tests run the game as such a user).
    if (geteuid() != 0) {
        ASSERT_TRUE(QDir(root.path()).mkdir("read-only"));
        ASSERT_EQ(chmod(QFile::encodeName(root.filePath("read-only")).constData(), 0555), 0);
        unwritable.append(root.filePath("read-only"));
    }
    for (const QString &program : unwritable) {
        SetProgramFolder(program);
        // Named after the application alone, not nested under an organisation.
        EXPECT_EQ(ChooseResultsFolder(), root.filePath("share/Orbalon")) << program.toStdString();
    }
    EXPECT_FALSE(QDir(root.filePath("share")).exists()) << "the first save makes the folder";
}
