// SPDX-FileCopyrightText: 2026 The Orbalon developers
//
// SPDX-License-Identifier: MIT

// "Results.txt" on disk: bytes in and out, atomic saving and the errors.

#include "results/results_file.h"
#include "results/results_folder.h"
#include "results/rules/file_lines.h"
#include "tests/results/odd_files.h"
#include "tests/support/doubles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <string>
#include <sys/stat.h>
#include <vector>

using Lines = std::vector<std::string>;

namespace {
// A private results folder, which is also the working folder.
class ResultsFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        previous = QDir::currentPath();
        ASSERT_TRUE(QDir::setCurrent(folder.path()));
    }
    void TearDown() override {
        chmod(folder.path().toLocal8Bit().constData(), 0700);
        QDir::setCurrent(previous);
    }
    QByteArray FileBytesOnDisk() const {
        QFile file(folder.filePath("Results.txt"));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<none>");
    }
    void Put(const QByteArray &bytes) {
        QFile file(folder.filePath("Results.txt"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    // The text of an error about the file: the file is named by its full path.
    std::string Message(const char *what, const char *reason = "") const {
        return std::string(what) + " \""
               + (QDir(folder.path()).canonicalPath() + "/Results.txt").toStdString()
               + "\": " + reason;
    }
    QStringList Entries() const {
        return QDir(folder.path())
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    }

    // Makes a link at `path` that points to `target`.
    static void Link(const QString &target, const QString &path) {
        ASSERT_EQ(symlink(target.toLocal8Bit().constData(), path.toLocal8Bit().constData()), 0);
    }
    static QString LinkTarget(const QString &path) {
        char target[4096];
        const ssize_t size = readlink(path.toLocal8Bit().constData(), target, sizeof target);
        return size < 0 ? QStringLiteral("<no link>") : QString::fromLocal8Bit(target, size);
    }
    static QByteArray BytesOf(const QString &path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<none>");
    }
    static void PutAt(const QString &path, const QByteArray &bytes) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    TTestDoubles doubles;
    QTemporaryDir &folder = doubles.folder;
    QString previous;
};

std::string ErrorOf(const std::function<void()> &step) {
    try {
        step();
    } catch (const EResultsFileError &error) {
        return error.what();
    }
    return "<no error>";
}
} // namespace

TEST_F(ResultsFileTest, savesAndReadsBackTheSameBytes) {
    EXPECT_FALSE(ResultsFileExists());
    const Lines lines = {"1200=Bob", "300=Ann", "50=J\xF6rg", "60=J\xC3\xB6rg", ""};
    WriteResultsFile(lines);
    EXPECT_TRUE(ResultsFileExists());
    EXPECT_EQ(FileBytesOnDisk(),
              QByteArray("1200=Bob\r\n300=Ann\r\n50=J\xF6rg\r\n60=J\xC3\xB6rg\r\n\r\n"));
    EXPECT_EQ(ReadResultsFile().Lines, lines);
    EXPECT_EQ(Entries(), QStringList{"Results.txt"});
}

// A full disk: the save's temporary file gets part of the table and the next write fails. The old
// file, or no file when there was none, stays whole, and nothing is left beside it; once there is
// room again the same save goes through.
TEST_F(ResultsFileTest, aFullDiskFailsTheSaveAndLeavesTheOldFileOrNoFileWhole) {
    if (geteuid() != 0)
        GTEST_SKIP() << "NOT RUN: a small file system to fill can only be mounted by root";
    const QString disk = folder.filePath("disk");
    ASSERT_TRUE(QDir().mkdir(disk));
    SmallFileSystem fs(disk, 64);
    ASSERT_TRUE(fs.Mounted());
    SetResultsFolder(QFile::encodeName(disk));
    Lines table;
    for (int i = 0; i < 1000; ++i)
        table.push_back(std::to_string(i) + "=Player " + std::to_string(i));
    const QString path = disk + "/Results.txt";
    const std::string message
        = "Cannot save \"" + path.toStdString() + "\": No space left on device";
    for (const QByteArray &old : {QByteArray("300=Ann\r\n1200=Bob\r\n"), QByteArray()}) {
        QFile::remove(path);
        if (!old.isEmpty()) {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(old);
        }
        ASSERT_TRUE(fs.Fill("filler", 4096));
        EXPECT_EQ(ErrorOf([&table] { WriteResultsFile(table); }), message);
        QFile file(path);
        EXPECT_EQ(file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<none>"),
                  old.isEmpty() ? QByteArray("<none>") : old);
        EXPECT_EQ(QDir(disk).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                  (old.isEmpty() ? QStringList{"filler"} : QStringList{"filler", "Results.txt"}))
            << "the temporary file stays behind";

        ASSERT_TRUE(fs.Fill("filler", -1));
        WriteResultsFile(table);
        EXPECT_EQ(ReadResultsFile().Lines, table);
    }
}

TEST_F(ResultsFileTest, aFolderOfThatNameCannotBeReadNorSavedOver) {
    ASSERT_TRUE(QDir(folder.path()).mkdir("Results.txt"));
    EXPECT_TRUE(ResultsFileExists());
    const std::string read = ErrorOf([] { ReadResultsFile(); });
    EXPECT_EQ(read.rfind(Message("Cannot read"), 0), 0u) << read;
    const std::string save = ErrorOf([] { WriteResultsFile({"2=Name"}); });
    EXPECT_EQ(save.rfind(Message("Cannot save"), 0), 0u) << save;
    EXPECT_TRUE(QFileInfo(folder.filePath("Results.txt")).isDir());
}

TEST_F(ResultsFileTest, theFirstSaveMakesTheResultsFolderAndTheWorkingFolderStaysEmpty) {
    const QString data = folder.filePath("home/.local/share/Orbalon");
    SetResultsFolder(QFile::encodeName(data));
    EXPECT_EQ(QFile::decodeName(ResultsFilePath()), data + "/Results.txt");
    EXPECT_FALSE(ResultsFileExists());
    WriteResultsFile({"300=Ann", "45=Cy"});
    QFile file(data + "/Results.txt");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("300=Ann\r\n45=Cy\r\n"));
    EXPECT_EQ(QDir(data).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{"Results.txt"});
    EXPECT_TRUE(ResultsFileExists());
    EXPECT_EQ(ReadResultsFile().Lines, (Lines{"300=Ann", "45=Cy"}));
    EXPECT_EQ(Entries(), QStringList{"home"}) << "nothing lands in the working folder";
}

// Results sent away from the program's folder start from the table found there: it is read (and
// named in a failed read) until the results folder has a table of its own, which the first save
// makes. The table beside the program is never written.
TEST_F(ResultsFileTest, theTableBesideTheProgramIsReadUntilTheResultsFolderHasOne) {
    const QString data = folder.filePath("home/.local/share/Orbalon");
    SetResultsFolder(QFile::encodeName(data), QFile::encodeName(folder.path()));
    ASSERT_TRUE(QDir(folder.path()).mkdir("Results.txt"));
    EXPECT_EQ(ErrorOf([] { ReadResultsFile(); }), Message("Cannot read", "not a regular file"));
    ASSERT_TRUE(QDir(folder.path()).rmdir("Results.txt"));

    Put("300=Ann\r\n45=Cy\r\n");
    EXPECT_EQ(QFile::decodeName(ResultsFilePath()), data + "/Results.txt");
    EXPECT_TRUE(ResultsFileExists());
    EXPECT_EQ(ReadResultsFile().Lines, (Lines{"300=Ann", "45=Cy"}));

    WriteResultsFile({"300=Ann", "45=Cy", "500=Dee"});
    EXPECT_EQ(ReadResultsFile().Lines, (Lines{"300=Ann", "45=Cy", "500=Dee"}));
    EXPECT_EQ(FileBytesOnDisk(), QByteArray("300=Ann\r\n45=Cy\r\n"));

    // The same folder for both: the table is the results folder's own.
    SetResultsFolder(QFile::encodeName(folder.path()), QFile::encodeName(folder.path()));
    EXPECT_EQ(ReadResultsFile().Lines, (Lines{"300=Ann", "45=Cy"}));
}

// With no home folder and a game folder closed to the player, start-up finds no folder for the
// results: a save says so, and writes nothing anywhere, least of all in the working folder.
TEST_F(ResultsFileTest, withNoFolderForTheResultsTheSaveSaysThereIsNoHome) {
    SetResultsFolder(QByteArray());
    const std::string noHome = "Cannot save \"Results.txt\": there is no home folder to keep it "
                               "in (HOME is unset or not a full path)";
    EXPECT_FALSE(ResultsFileExists());
    EXPECT_EQ(ErrorOf([] { TFileLock lock(ResultsPathToSave()); }), noHome);
    EXPECT_EQ(ErrorOf([] { WriteResultsFile({"2=Name"}); }), noHome);
    EXPECT_TRUE(Entries().isEmpty()) << Entries().join(' ').toStdString();
}

TEST_F(ResultsFileTest, aResultsFolderThatCannotBeMadeFailsTheSaveNamingTheFile) {
    // A plain file where a folder of the path should be: no one can make that folder.
    Put("not a folder");
    const QString data = folder.filePath("Results.txt/Orbalon");
    SetResultsFolder(QFile::encodeName(data));
    EXPECT_EQ(ErrorOf([] { WriteResultsFile({"2=Name"}); }),
              "Cannot save \"" + (data + "/Results.txt").toStdString() + "\": \""
                  + folder.filePath("Results.txt").toStdString() + "\" is not a folder");
    EXPECT_EQ(FileBytesOnDisk(), QByteArray("not a folder"));
}

TEST_F(ResultsFileTest, decodesUtf8AndFallsBackToLatin1PerLine) {
    EXPECT_EQ(DecodeResultLine("60=J\xC3\xB6rg"), QString::fromUtf8("60=J\u00f6rg"));
    EXPECT_EQ(DecodeResultLine("50=J\xF6rg"), QString::fromUtf8("50=J\u00f6rg"));
    // A line with one bad byte is Latin-1 throughout, UTF-8-looking parts included.
    EXPECT_EQ(DecodeResultLine("5=\xC3\xB6\xFF"), QString::fromUtf8("5=\u00c3\u00b6\u00ff"));
    EXPECT_EQ(DecodeResultText("J\xC3\xB6rg", true), QString::fromUtf8("J\u00f6rg"));
    EXPECT_EQ(DecodeResultText("J\xC3\xB6rg", false), QString::fromUtf8("J\u00c3\u00b6rg"));
}

TEST_F(ResultsFileTest, refusesAFifoOrADeviceAsNotARegularFileWithoutWaiting) {
    {
        FifoWithLateWriter fifo(folder.filePath("Results.txt"));
        ASSERT_TRUE(fifo.Made());
        EXPECT_TRUE(ResultsFileExists());
        EXPECT_EQ(ErrorOf([] { ReadResultsFile(); }), Message("Cannot read", "not a regular file"));
        EXPECT_TRUE(fifo.StillAFifo());
    }
    ASSERT_TRUE(QFile::remove(folder.filePath("Results.txt")));
    ASSERT_TRUE(QFile::link("/dev/zero", folder.filePath("Results.txt")));
    EXPECT_EQ(ErrorOf([] { ReadResultsFile(); }), Message("Cannot read", "not a regular file"));
}

TEST_F(ResultsFileTest, refusesAFileLargerThanTheLimitAndReadsOneAtTheLimit) {
    const QString path = folder.filePath("Results.txt");
    for (const long long size : {ResultsFileSizeLimit + 1, 8LL << 30}) {
        ASSERT_TRUE(MakeSparseFile(path, size));
        EXPECT_EQ(ErrorOf([] { ReadResultsFile(); }),
                  Message("Cannot read", "the file is too large"))
            << size;
        EXPECT_EQ(FileSize(path), size);
    }
    ASSERT_TRUE(MakeSparseFile(path, ResultsFileSizeLimit));
    const TFileText text = ReadResultsFile();
    EXPECT_TRUE(text.Lines.empty()); // the text ends at the first NUL
    EXPECT_EQ(static_cast<long long>(text.Rest.size()), ResultsFileSizeLimit);
}

// The reader refuses a file above the limit, so a save that would make one is refused before it
// touches anything; one that lands exactly on the limit goes through and reads back.
TEST_F(ResultsFileTest, neverSavesAFileLargerThanTheGameReads) {
    Put("300=Ann\r\n");
    const std::string name(static_cast<size_t>(ResultsFileSizeLimit) - 4, 'x'); // "1=" name CR LF
    const std::string error = ErrorOf([&name] { WriteResultsFile({"1=" + name + "y"}); });
    EXPECT_EQ(error, Message("Cannot save", "the file would be too large to be read again"));
    EXPECT_EQ(FileBytesOnDisk(), QByteArray("300=Ann\r\n"));
    EXPECT_EQ(Entries(), QStringList{"Results.txt"});

    WriteResultsFile({"1=" + name});
    EXPECT_EQ(FileSize(folder.filePath("Results.txt")), ResultsFileSizeLimit);
    const Lines lines = ReadResultsFile().Lines;
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_TRUE(lines[0] == "1=" + name); // not EXPECT_EQ: a failure would print 64 MiB
}

TEST_F(ResultsFileTest, readsAByteOrderMarkAsIfItWereNotThereAndSavesWithoutIt) {
    Put("\xEF\xBB\xBF"
        "300=Ann\r\n45=Cy\r\n");
    const Lines lines = ReadResultsFile().Lines;
    EXPECT_EQ(lines, (Lines{"300=Ann", "45=Cy"}));
    WriteResultsFile(lines);
    EXPECT_EQ(FileBytesOnDisk(), QByteArray("300=Ann\r\n45=Cy\r\n"));
}

TEST_F(ResultsFileTest, aSavedFileKeepsTheOldFilesPermissions) {
    Put("300=Ann\r\n");
    const QByteArray path = folder.filePath("Results.txt").toLocal8Bit();
    ASSERT_EQ(chmod(path.constData(), 0640), 0);
    WriteResultsFile({"300=Ann", "45=Cy"});
    struct stat st {};
    ASSERT_EQ(stat(path.constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
}

// The player's own link (to a table kept in a synced folder, say) is followed: the table it points
// to is replaced atomically by a temporary file beside it, keeps its permission bits, and the link
// stays a link.
TEST_F(ResultsFileTest, savesThroughThePlayersOwnLinkAndTheLinkStays) {
    const QString game = folder.filePath("game");
    const QString synced = folder.filePath("synced");
    ASSERT_TRUE(QDir().mkdir(game) && QDir().mkdir(synced));
    PutAt(synced + "/Results.txt", "300=Ann\r\n");
    ASSERT_EQ(chmod((synced + "/Results.txt").toLocal8Bit().constData(), 0640), 0);
    Link("../synced/Results.txt", game + "/Results.txt");
    SetResultsFolder(QFile::encodeName(game));

    EXPECT_EQ(ReadResultsFile().Lines, Lines{"300=Ann"});
    WriteResultsFile({"300=Ann", "45=Cy"});
    EXPECT_EQ(LinkTarget(game + "/Results.txt"), "../synced/Results.txt");
    EXPECT_EQ(BytesOf(synced + "/Results.txt"), QByteArray("300=Ann\r\n45=Cy\r\n"));
    struct stat st {};
    ASSERT_EQ(stat((synced + "/Results.txt").toLocal8Bit().constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    const auto all = QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;
    EXPECT_EQ(QDir(game).entryList(all), QStringList{"Results.txt"});
    EXPECT_EQ(QDir(synced).entryList(all), QStringList{"Results.txt"});
}

// In a folder shared with other users, someone else links "Results.txt" to the player's private
// notes. The game neither reads nor writes through that link.
TEST_F(ResultsFileTest, aLinkMadeByAnotherUserIsNeitherReadNorSavedThrough) {
    if (geteuid() != 0)
        GTEST_SKIP() << "NOT RUN: a link owned by a second user can only be made by root";
    const QString home = folder.filePath("home");
    ASSERT_TRUE(QDir().mkdir(home));
    ASSERT_EQ(chmod(home.toLocal8Bit().constData(), 0700), 0);
    PutAt(home + "/notes.txt", "1=my private notes\r\n");
    const QString path = folder.filePath("Results.txt");
    Link("home/notes.txt", path);
    ASSERT_EQ(lchown(path.toLocal8Bit().constData(), 65534, 65534), 0); // nobody's link

    const std::string reason
        = "\"" + path.toStdString() + "\" is a link made by another user, which is not followed";
    EXPECT_TRUE(ResultsFileExists());
    EXPECT_EQ(ErrorOf([] { ReadResultsFile(); }), Message("Cannot read", reason.c_str()));
    EXPECT_EQ(ErrorOf([] { WriteResultsFile({"2=Bob"}); }), Message("Cannot save", reason.c_str()));
    EXPECT_EQ(LinkTarget(path), "home/notes.txt");
    EXPECT_EQ(BytesOf(home + "/notes.txt"), QByteArray("1=my private notes\r\n"));
    EXPECT_EQ(QDir(home).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{"notes.txt"});
    EXPECT_EQ(Entries(), (QStringList{"home", "Results.txt"}));
}

// A link to nothing is not a missing table: the player's table is somewhere the game cannot
// reach (a folder not mounted), and saying so beats starting a second table.
TEST_F(ResultsFileTest, aLinkToNothingIsAClearErrorForReadingAndSaving) {
    const QString path = folder.filePath("Results.txt");
    Link("synced/Results.txt", path);
    EXPECT_TRUE(ResultsFileExists());
    const char *reason = "it is a link to \"synced/Results.txt\", which does not exist";
    EXPECT_EQ(ErrorOf([] { ReadResultsFile(); }), Message("Cannot read", reason));
    EXPECT_EQ(ErrorOf([] { WriteResultsFile({"2=Bob"}); }), Message("Cannot save", reason));
    EXPECT_EQ(LinkTarget(path), "synced/Results.txt");
    EXPECT_EQ(Entries(), QStringList{"Results.txt"});
}

// A save removes what dead saves left beside the table, and nothing else: not the player's own
// files, not the file of a save still being written (another copy of the game saving the same
// table through a link of its own holds a lock on its file), and of the leftover name not a file
// of another user's, a link (to a file of the player's) or a folder.
TEST_F(ResultsFileTest, aSaveRemovesOnlyTheFilesDeadSavesLeft) {
    if (geteuid() != 0)
        FAIL() << "NOT RUN: a file of another user's can only be made by root (as CI runs)";
    Put("300=Ann\r\n");
    const QStringList players
        = {"Results.txt.backup", "Results.txt.abcdef", ".Results.txt.orbalon-save-notes.txt"};
    for (const QString &name : players)
        PutAt(folder.filePath(name), "mine");
    PutAt(folder.filePath(".Results.txt.orbalon-save-Dead01"), "300=An");
    const QString live = folder.filePath(".Results.txt.orbalon-save-Live02");
    PutAt(live, "300=A");
    const int fd = open(live.toLocal8Bit().constData(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(flock(fd, LOCK_EX), 0);
    const QString others = folder.filePath(".Results.txt.orbalon-save-Other3");
    PutAt(others, "300=A");
    ASSERT_EQ(chown(others.toLocal8Bit().constData(), 65534, 65534), 0);
    const QString dead = folder.filePath(".Results.txt.orbalon-save-Dead04");
    PutAt(dead, "300=An");
    Link(".Results.txt.orbalon-save-Dead04", folder.filePath(".Results.txt.orbalon-save-Link05"));
    ASSERT_TRUE(QDir().mkdir(folder.filePath(".Results.txt.orbalon-save-Fold06")));

    WriteResultsFile({"300=Ann", "45=Cy"});
    close(fd);
    EXPECT_EQ(FileBytesOnDisk(), QByteArray("300=Ann\r\n45=Cy\r\n"));
    QStringList expected = players;
    expected << ".Results.txt.orbalon-save-Live02"
             << ".Results.txt.orbalon-save-Other3"
             << ".Results.txt.orbalon-save-Link05"
             << ".Results.txt.orbalon-save-Fold06"
             << "Results.txt";
    expected.sort();
    QStringList entries = Entries();
    entries.sort();
    EXPECT_EQ(entries, expected);
    EXPECT_TRUE(QFileInfo(folder.filePath(".Results.txt.orbalon-save-Link05")).isSymLink());
}

// A table its owner made read-only is not replaced by root either (CI runs as root; as anyone
// else the system refuses it anyway), while one that its owner may write is.
TEST_F(ResultsFileTest, aReadOnlyTableIsNotReplacedEvenByRoot) {
    for (const mode_t mode : {0444, 0400, 0555}) {
        SCOPED_TRACE(mode);
        const QByteArray path = QFile::encodeName(folder.filePath("Results.txt"));
        chmod(path.constData(), 0644);
        Put("300=Ann\r\n");
        ASSERT_EQ(chmod(path.constData(), mode), 0);
        EXPECT_EQ(ErrorOf([] { WriteResultsFile({"2=Bob"}); }),
                  Message("Cannot save", "Permission denied"));
        EXPECT_EQ(FileBytesOnDisk(), QByteArray("300=Ann\r\n"));
        EXPECT_EQ(Entries(), QStringList{"Results.txt"});
    }
    const QByteArray path = QFile::encodeName(folder.filePath("Results.txt"));
    ASSERT_EQ(chmod(path.constData(), 0640), 0);
    WriteResultsFile({"2=Bob"});
    EXPECT_EQ(FileBytesOnDisk(), QByteArray("2=Bob\r\n"));
}
