// "Results.txt" on disk: bytes in and out, atomic saving and the errors.

#include "platform/system.h"
#include "results/results_file.h"
#include "results/rules/file_lines.h"
#include "tests/results/odd_files.h"
#include "tests/support/doubles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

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
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }

    TTestDoubles doubles;
    QTemporaryDir &folder = doubles.folder;
    TSaveFault &saveFault = doubles.saveFault;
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
    EXPECT_EQ(ReadResultsFile(), lines);
    EXPECT_EQ(Entries(), QStringList{"Results.txt"});
}

TEST_F(ResultsFileTest, aSaveThatFailsHalfWayLeavesTheOldFileWhole) {
    Put("300=Ann\r\n1200=Bob\r\n");
    saveFault.FailAfter(6);
    const std::string error = ErrorOf([] { WriteResultsFile({"1200=Bob", "300=Ann", "45=Cy"}); });
    EXPECT_EQ(error.rfind(Message("Cannot save"), 0), 0u) << error;
    EXPECT_EQ(FileBytesOnDisk(), QByteArray("300=Ann\r\n1200=Bob\r\n"));
    EXPECT_EQ(Entries(), QStringList{"Results.txt"}) << "the temporary file stays behind";

    // The fault strikes once; the next save goes through.
    WriteResultsFile({"1200=Bob", "300=Ann", "45=Cy"});
    EXPECT_EQ(FileBytesOnDisk(), QByteArray("1200=Bob\r\n300=Ann\r\n45=Cy\r\n"));
}

TEST_F(ResultsFileTest, aFailedFirstSaveCreatesNoFile) {
    saveFault.FailAfter(0);
    EXPECT_NE(ErrorOf([] { WriteResultsFile({"2=Name"}); }), "<no error>");
    EXPECT_FALSE(ResultsFileExists());
    EXPECT_TRUE(Entries().isEmpty());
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

TEST_F(ResultsFileTest, aReadOnlyFolderRefusesTheSaveAndKeepsTheFile) {
    if (geteuid() == 0)
        GTEST_SKIP() << "root writes into read-only folders; the save fault covers the failure";
    Put("300=Ann\r\n");
    ASSERT_EQ(chmod(folder.path().toLocal8Bit().constData(), 0500), 0);
    const std::string error = ErrorOf([] { WriteResultsFile({"300=Ann", "45=Cy"}); });
    EXPECT_EQ(error, Message("Cannot save", "Permission denied"));
    EXPECT_EQ(FileBytesOnDisk(), QByteArray("300=Ann\r\n"));
}

TEST_F(ResultsFileTest, anUnreadableFileIsReportedByName) {
    if (geteuid() == 0)
        GTEST_SKIP() << "root reads any file; the folder case covers unreadable files";
    Put("300=Ann\r\n");
    ASSERT_EQ(chmod(folder.filePath("Results.txt").toLocal8Bit().constData(), 0), 0);
    EXPECT_EQ(ErrorOf([] { ReadResultsFile(); }), Message("Cannot read", "Permission denied"));
}

TEST_F(ResultsFileTest, theFirstSaveMakesTheResultsFolderAndTheWorkingFolderStaysEmpty) {
    const QString data = folder.filePath("home/.local/share/Orbalon");
    SetResultsFolder(data);
    EXPECT_EQ(ResultsFilePath(), data + "/Results.txt");
    EXPECT_FALSE(ResultsFileExists());
    WriteResultsFile({"300=Ann", "45=Cy"});
    QFile file(data + "/Results.txt");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("300=Ann\r\n45=Cy\r\n"));
    EXPECT_EQ(QDir(data).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{"Results.txt"});
    EXPECT_TRUE(ResultsFileExists());
    EXPECT_EQ(ReadResultsFile(), (Lines{"300=Ann", "45=Cy"}));
    EXPECT_EQ(Entries(), QStringList{"home"}) << "nothing lands in the working folder";
}

// Results sent away from the program's folder start from the table found there: it is read (and
// named in a failed read) until the results folder has a table of its own, which the first save
// makes. The table beside the program is never written.
TEST_F(ResultsFileTest, theTableBesideTheProgramIsReadUntilTheResultsFolderHasOne) {
    const QString data = folder.filePath("home/.local/share/Orbalon");
    SetResultsFolder(data, folder.path());
    ASSERT_TRUE(QDir(folder.path()).mkdir("Results.txt"));
    EXPECT_EQ(ErrorOf([] { ReadResultsFile(); }), Message("Cannot read", "not a regular file"));
    ASSERT_TRUE(QDir(folder.path()).rmdir("Results.txt"));

    Put("300=Ann\r\n45=Cy\r\n");
    EXPECT_EQ(ResultsFilePath(), data + "/Results.txt");
    EXPECT_TRUE(ResultsFileExists());
    EXPECT_EQ(ReadResultsFile(), (Lines{"300=Ann", "45=Cy"}));

    WriteResultsFile({"300=Ann", "45=Cy", "500=Dee"});
    EXPECT_EQ(ReadResultsFile(), (Lines{"300=Ann", "45=Cy", "500=Dee"}));
    EXPECT_EQ(FileBytesOnDisk(), QByteArray("300=Ann\r\n45=Cy\r\n"));

    // The same folder for both: the table is the results folder's own.
    SetResultsFolder(folder.path(), folder.path());
    EXPECT_EQ(ReadResultsFile(), (Lines{"300=Ann", "45=Cy"}));
}

// With no home folder and a game folder closed to the player, start-up finds no folder for the
// results: a save says so, and writes nothing anywhere, least of all in the working folder.
TEST_F(ResultsFileTest, withNoFolderForTheResultsTheSaveSaysThereIsNoHome) {
    SetResultsFolder(QString());
    const std::string noHome = "Cannot save \"Results.txt\": there is no home folder to keep it "
                               "in (HOME is unset or not a full path)";
    EXPECT_FALSE(ResultsFileExists());
    EXPECT_EQ(ErrorOf([] { const TResultsLock lock; }), noHome);
    EXPECT_EQ(ErrorOf([] { WriteResultsFile({"2=Name"}); }), noHome);
    EXPECT_TRUE(Entries().isEmpty()) << Entries().join(' ').toStdString();
}

TEST_F(ResultsFileTest, aResultsFolderThatCannotBeMadeFailsTheSaveNamingTheFile) {
    // A plain file where a folder of the path should be: no one can make that folder.
    Put("not a folder");
    const QString data = folder.filePath("Results.txt/Orbalon");
    SetResultsFolder(data);
    EXPECT_EQ(ErrorOf([] { WriteResultsFile({"2=Name"}); }),
              "Cannot save \"" + (data + "/Results.txt").toStdString() + "\": Not a directory");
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
    const Lines lines = ReadResultsFile();
    ASSERT_EQ(lines.size(), 1u); // NULs are bytes of a line like any other
    EXPECT_EQ(static_cast<long long>(lines[0].size()), ResultsFileSizeLimit);
}

TEST_F(ResultsFileTest, readsAByteOrderMarkAsIfItWereNotThereAndSavesWithoutIt) {
    Put("\xEF\xBB\xBF"
        "300=Ann\r\n45=Cy\r\n");
    const Lines lines = ReadResultsFile();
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
