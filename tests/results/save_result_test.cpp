// SPDX-FileCopyrightText: 2026 The Orbalon developers
//
// SPDX-License-Identifier: MIT

// Recording a result: which scores are offered, the name dialog, and the file saved after it.

#include "platform/application.h"
#include "results/results_folder.h"
#include "tests/languages/language_guard.h"
#include "tests/results/odd_files.h"
#include "tests/results/results_window.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/resource.h>

namespace {
const char *const kThree = "300=Ann\r\n1200=Bob\r\n45=Cy\r\n";
const QString kDialog = QStringLiteral("Good|Enter Your Name|");
} // namespace

class SaveResultTest : public ResultsWindowTest {
protected:
    // The preset texts the name dialog opened with, one per opening.
    QStringList DialogPresets() const {
        QStringList presets;
        for (const ScriptedDialogs::Record &r : dialogs.records)
            if (r.kind == "input") {
                EXPECT_TRUE(r.text.startsWith(kDialog)) << r.text.toStdString();
                presets.append(r.text.mid(kDialog.size()));
            }
        return presets;
    }
    void Record(int32_t score, const std::optional<QString> &answer) {
        Form().Score = score;
        dialogs.inputAnswers.push_back(answer);
        Form().SaveResult();
    }
};

TEST_F(SaveResultTest, withoutAFileAScoreOfOneIsNotOfferedAndTwoMakesTheFile) {
    MakeForm(false);
    ASSERT_EQ(Form().LowestBest, 1);
    Record(1, QStringLiteral("Name"));
    EXPECT_TRUE(DialogPresets().isEmpty());
    EXPECT_FALSE(QFileInfo::exists(ResultsPath()));

    Form().Score = 2; // the answer is still queued
    Form().SaveResult();
    EXPECT_EQ(DialogPresets(), QStringList{"Your Name Please"});
    EXPECT_EQ(ReadResults(), QByteArray("2=Name\r\n"));
    EXPECT_EQ(Form().PlayerName, "Name");
    EXPECT_EQ(ListBoxTexts(), QStringList{"2=Name"});
    // Recording leaves the thresholds to the next reading of the table.
    EXPECT_EQ(Form().LowestBest, 1);
    EXPECT_EQ(Form().BestScore, 100);
}

TEST_F(SaveResultTest, theTableComesFromAndGoesToTheResultsFolderNotTheProgramFolder) {
    const QString data = folder.filePath("share/Orbalon");
    ASSERT_TRUE(QDir().mkpath(data));
    QFile planted(data + "/Results.txt");
    ASSERT_TRUE(planted.open(QIODevice::WriteOnly));
    planted.write(kThree);
    planted.close();
    SetResultsFolder(QFile::encodeName(data));
    MakeForm(false);
    EXPECT_EQ(Form().LowestBest, 45);
    EXPECT_EQ(Form().BestScore, 1200);

    Record(500, QStringLiteral("Dee"));
    ASSERT_TRUE(planted.open(QIODevice::ReadOnly));
    EXPECT_EQ(planted.readAll(), QByteArray("1200=Bob\r\n300=Ann\r\n45=Cy\r\n500=Dee\r\n"));
    EXPECT_FALSE(QFileInfo::exists(ResultsPath())) << "nothing is saved beside the program";
}

TEST_F(SaveResultTest, aScoreEqualToTheLowestIsNotOffered) {
    WriteResults(kThree);
    MakeForm(false);
    ASSERT_EQ(Form().LowestBest, 45);
    Record(45, QStringLiteral("Dee"));
    EXPECT_TRUE(DialogPresets().isEmpty());
    EXPECT_EQ(ReadResults(), QByteArray(kThree));
}

TEST_F(SaveResultTest, confirmingThePresetRecordsItAsTheName) {
    MakeForm(false);
    Record(100, QStringLiteral("Your Name Please"));
    EXPECT_EQ(ReadResults(), QByteArray("100=Your Name Please\r\n"));
}

TEST_F(SaveResultTest, thePromptTextAsNameAddsNothingButSavesTheFileSorted) {
    for (const char *name : {"Enter Your Name", "ENTER your name", "enter YOUR NAME"}) {
        WriteResults(kThree);
        MakeForm(false);
        Record(500, QString::fromLatin1(name));
        EXPECT_EQ(ReadResults(), QByteArray("1200=Bob\r\n300=Ann\r\n45=Cy\r\n")) << name;
        EXPECT_EQ(Form().PlayerName, name);
    }
}

// The prompt as the dialog shows it in the player's language, typed back as the name, records
// nothing; the English prompt, which this player never saw, is a name like any other.
TEST_F(SaveResultTest, thePromptInThePlayersLanguageAsNameAddsNothing) {
    const LanguageGuard german({QStringLiteral("de")});
    ASSERT_EQ(german.installed, "de");
    WriteResults(kThree);
    MakeForm(false);
    Record(500, QStringLiteral("gib DEINEN Namen ein"));
    EXPECT_EQ(ReadResults(), QByteArray("1200=Bob\r\n300=Ann\r\n45=Cy\r\n"));
    Record(600, QStringLiteral("Enter Your Name"));
    EXPECT_EQ(ReadResults(), QByteArray("1200=Bob\r\n300=Ann\r\n45=Cy\r\n600=Enter Your Name\r\n"));
}

TEST_F(SaveResultTest, cancelLeavesTheFileAndTheNameAndTheNextEndOffersAgain) {
    WriteResults("300=Ann\n1200=Bob\n45=Cy\n"); // not the game's own line ends: untouched still
    MakeForm(false);
    Record(500, std::nullopt);
    EXPECT_EQ(ReadResults(), QByteArray("300=Ann\n1200=Bob\n45=Cy\n"));
    EXPECT_EQ(Form().PlayerName, "Your Name Please");

    Record(500, QStringLiteral("Dee"));
    EXPECT_EQ(DialogPresets(), (QStringList{"Your Name Please", "Your Name Please"}));
    EXPECT_EQ(ReadResults(), QByteArray("1200=Bob\r\n300=Ann\r\n45=Cy\r\n500=Dee\r\n"));
}

TEST_F(SaveResultTest, aResultRecordedUnderTheCurrentNameIsNotOfferedAgain) {
    WriteResults(kThree);
    MakeForm(false);
    Record(500, QStringLiteral("Dee"));
    const QByteArray saved = ReadResults();
    // The game ends a second time (a full board, then the window closes): no second dialog.
    Record(500, QStringLiteral("Never asked"));
    Form().PlayerName = "DEE";
    Form().SaveResult();
    EXPECT_EQ(DialogPresets(), QStringList{"Your Name Please"});
    EXPECT_EQ(ReadResults(), saved);
}

TEST_F(SaveResultTest, theSameScoreUnderTheNameNowTypedGivesASecondEqualLine) {
    WriteResults("100=Cy\r\n500=Ann\r\n");
    MakeForm(false);
    Form().PlayerName = "Bob"; // the duplicate test looks for 500=Bob
    Record(500, QStringLiteral("Ann"));
    EXPECT_EQ(DialogPresets(), QStringList{"Bob"});
    EXPECT_EQ(ReadResults(), QByteArray("100=Cy\r\n500=Ann\r\n500=Ann\r\n"));
}

TEST_F(SaveResultTest, theFileListsLinesInTextOrderSoTwelveHundredComesBeforeThreeHundred) {
    MakeForm(false);
    Record(300, QStringLiteral("Ann"));
    Record(1200, QStringLiteral("Bob"));
    Record(45, QStringLiteral("cy"));
    EXPECT_EQ(ReadResults(), QByteArray("1200=Bob\r\n300=Ann\r\n45=cy\r\n"));
    EXPECT_EQ(ListBoxTexts(), (QStringList{"1200=Bob", "300=Ann", "45=cy"}));
}

TEST_F(SaveResultTest, untouchedLinesGoBackByteForByte) {
    WriteResults("300=Ann\r\n50=J\xF6rg\n1200=Bob\r  7=x\r\nno score\r\n60=J\xC3\xB6rg\r\n");
    MakeForm(false);
    Record(999, QString::fromUtf8("Z\u00e9d"));
    EXPECT_EQ(ReadResults(), QByteArray("  7=x\r\n1200=Bob\r\n300=Ann\r\n50=J\xF6rg\r\n"
                                        "60=J\xC3\xB6rg\r\n999=Z\xC3\xA9"
                                        "d\r\nno score\r\n"));
    EXPECT_EQ(ListBoxTexts()[3], QString::fromUtf8("50=J\u00f6rg"));
    EXPECT_EQ(ListBoxTexts()[5], QString::fromUtf8("999=Z\u00e9d"));
}

TEST_F(SaveResultTest, anEmptyNameIsRecordedAsEmpty) {
    MakeForm(false);
    Record(8, QString());
    EXPECT_EQ(ReadResults(), QByteArray("8=\r\n"));
}

// The file-size limit (ulimit -f) stops the save part way through the table: the failure is
// reported like any error of an event, the old file stays whole and nothing is left beside it.
TEST_F(SaveResultTest, aSaveStoppedByTheFileSizeLimitIsReportedAndTheOldFileStays) {
    QByteArray old;
    for (int i = 100; i < 300; ++i)
        old += QByteArray::number(i) + "=Player " + QByteArray::number(i) + "\r\n";
    WriteResults(old);
    MakeForm(false);
    const qsizetype reported = dialogs.Errors().size();
    Form().Score = 500;
    dialogs.inputAnswers.push_back(QStringLiteral("Dee"));
    rlimit before{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &before), 0);
    // Room for the lock beside the file, not for the table.
    const rlimit lowered{1024, before.rlim_max};
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &lowered), 0);
    RunAsEvent([this] { Form().SaveResult(); });
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &before), 0);
    EXPECT_EQ(dialogs.Errors().size(), reported + 1);
    EXPECT_EQ(dialogs.Messages(), QStringList{ResultsMessage("Cannot save", "File too large")});
    EXPECT_EQ(ReadResults(), old);
    EXPECT_EQ(FolderEntries(), QStringList{"Results.txt"});

    // The next result starts again from the file as it stands.
    Record(600, QStringLiteral("Eve"));
    EXPECT_EQ(ReadResults().size(), old.size() + 9);
    EXPECT_TRUE(ReadResults().contains("\r\n600=Eve\r\n"));
}

TEST_F(SaveResultTest, anUnreadableFileIsReportedBeforeAnyDialog) {
    WriteResults(kThree);
    MakeForm(false);
    QFile::remove(ResultsPath());
    ASSERT_TRUE(QDir(folder.path()).mkdir("Results.txt"));
    Form().Score = 500;
    dialogs.inputAnswers.push_back(QStringLiteral("Dee"));
    RunAsEvent([this] { Form().SaveResult(); });
    EXPECT_TRUE(DialogPresets().isEmpty());
    ASSERT_FALSE(dialogs.Messages().isEmpty());
    EXPECT_TRUE(dialogs.Messages().last().startsWith(ResultsMessage("Cannot read")));
    EXPECT_TRUE(QFileInfo(ResultsPath()).isDir());
}

// The text of the file ends at its first NUL: only the lines before it are the table, and the
// bytes from the NUL on go back after the table exactly as they were.
TEST_F(SaveResultTest, theTableEndsAtANulAndTheBytesFromItGoBackUnchanged) {
    static const char withNul[] = "-5=Ann\r\n20=Cy\r\n\0"
                                  "30=Dee\r\n\0\0";
    WriteResults(QByteArray(withNul, sizeof withNul - 1));
    MakeForm(false);
    Record(50, QStringLiteral("Zed"));
    static const char saved[] = "-5=Ann\r\n20=Cy\r\n50=Zed\r\n\0"
                                "30=Dee\r\n\0\0";
    EXPECT_EQ(ReadResults(), QByteArray(saved, sizeof saved - 1));
    EXPECT_EQ(ListBoxTexts(), (QStringList{"-5=Ann", "20=Cy", "50=Zed"}));
}

// NUL bytes after the last line are no line of their own: the lowest score is -5, so a game that
// ends at 0 asks for a name.
TEST_F(SaveResultTest, nulBytesAfterTheLastLineDoNotLiftTheLowestScore) {
    static const char withNul[] = "-5=Ann\r\n\0\0\0\0";
    WriteResults(QByteArray(withNul, sizeof withNul - 1));
    MakeForm(false);
    EXPECT_EQ(Form().LowestBest, -5);
    Record(0, QStringLiteral("Zed"));
    EXPECT_EQ(DialogPresets(), QStringList{"Your Name Please"});
    static const char saved[] = "-5=Ann\r\n0=Zed\r\n\0\0\0\0";
    EXPECT_EQ(ReadResults(), QByteArray(saved, sizeof saved - 1));
}

// "Results.txt" deleted while the game runs: recording starts from what the disk holds then, an
// empty table, and the lines read earlier do not come back.
TEST_F(SaveResultTest, aTableDeletedWhileTheGameRunsStartsAgainWithTheNewResultAlone) {
    WriteResults(kThree);
    MakeForm();
    Click(Form().NextBalls[1].Button); // the list now holds the three lines
    ASSERT_EQ(ListBoxTexts().size(), 3);
    ASSERT_TRUE(QFile::remove(ResultsPath()));
    Record(500, QStringLiteral("Dee"));
    EXPECT_EQ(ReadResults(), QByteArray("500=Dee\r\n"));
    EXPECT_EQ(ListBoxTexts(), QStringList{"500=Dee"});

    // Deleted while the name dialog is open: the same.
    dialogs.whileOpen = [this](const ScriptedDialogs::Record &) {
        QFile::remove(ResultsPath());
    };
    Record(600, QStringLiteral("Eve"));
    EXPECT_EQ(ReadResults(), QByteArray("600=Eve\r\n"));
}

// A table just under the size the game reads, plus one result, would be a file the game then
// refuses at every start: that save is refused and the table stays as it is.
TEST_F(SaveResultTest, aResultThatWouldTakeTheFilePastTheReadLimitIsRefused) {
    const long long size = ResultsFileSizeLimit - 3;
    ASSERT_TRUE(MakeSparseFile(ResultsPath(), size)); // NULs after the one line
    {
        QFile file(ResultsPath());
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_EQ(file.write("1=A\r\n"), 5);
    }
    MakeForm(false);
    ASSERT_EQ(Form().LowestBest, 1);
    Form().Score = 5;
    dialogs.inputAnswers.push_back(QStringLiteral("Bob"));
    RunAsEvent([this] { Form().SaveResult(); });
    EXPECT_EQ(
        dialogs.Messages(),
        QStringList{ResultsMessage("Cannot save", "the file would be too large to be read again")});
    EXPECT_EQ(FileSize(ResultsPath()), size);
    EXPECT_TRUE(ReadResults().startsWith(QByteArray("1=A\r\n\0", 6)));
    EXPECT_EQ(FolderEntries(), QStringList{"Results.txt"});
}

TEST_F(SaveResultTest, aByteOrderMarkIsReadPastAndNotWrittenBack) {
    WriteResults("\xEF\xBB\xBF"
                 "300=Ann\r\n45=Cy\r\n");
    MakeForm(false);
    ASSERT_EQ(Form().LowestBest, 45);
    Record(500, QStringLiteral("Dee"));
    EXPECT_EQ(ReadResults(), QByteArray("300=Ann\r\n45=Cy\r\n500=Dee\r\n"));
}

TEST_F(SaveResultTest, aResultSavedByAnotherCopyWhileTheDialogIsOpenIsKept) {
    WriteResults("300=Ann\r\n");
    MakeForm(false);
    dialogs.whileOpen = [this](const ScriptedDialogs::Record &) {
        WriteResults("300=Ann\r\n700=Bob\r\n");
    };
    Record(500, QStringLiteral("Cy"));
    EXPECT_EQ(ReadResults(), QByteArray("300=Ann\r\n500=Cy\r\n700=Bob\r\n"));
    EXPECT_EQ(FolderEntries(), QStringList{"Results.txt"}) << "the lock stays behind";
}

TEST_F(SaveResultTest, aFifoIsReportedBeforeAnyDialogAndNeverSavedOver) {
    WriteResults(kThree);
    MakeForm(false);
    ASSERT_TRUE(QFile::remove(ResultsPath()));
    FifoWithLateWriter fifo(ResultsPath());
    ASSERT_TRUE(fifo.Made());
    Form().Score = 500;
    dialogs.inputAnswers.push_back(QStringLiteral("Dee"));
    RunAsEvent([this] { Form().SaveResult(); });
    EXPECT_TRUE(DialogPresets().isEmpty());
    EXPECT_EQ(dialogs.Messages(), QStringList{ResultsMessage("Cannot read", "not a regular file")});
    EXPECT_TRUE(fifo.StillAFifo());
    EXPECT_EQ(FolderEntries(), QStringList{"Results.txt"});
}

TEST_F(SaveResultTest, aFileThatTurnsUnreadableWhileTheDialogIsOpenIsNotSavedOver) {
    WriteResults(kThree);
    MakeForm(false);
    dialogs.whileOpen = [this](const ScriptedDialogs::Record &) {
        EXPECT_TRUE(MakeSparseFile(ResultsPath(), 8LL << 30));
    };
    Form().Score = 500;
    dialogs.inputAnswers.push_back(QStringLiteral("Dee"));
    RunAsEvent([this] { Form().SaveResult(); });
    EXPECT_EQ(DialogPresets(), QStringList{"Your Name Please"});
    EXPECT_EQ(dialogs.Messages(),
              QStringList{ResultsMessage("Cannot read", "the file is too large")});
    EXPECT_EQ(FileSize(ResultsPath()), 8LL << 30);
    EXPECT_EQ(FolderEntries(), QStringList{"Results.txt"});
}
