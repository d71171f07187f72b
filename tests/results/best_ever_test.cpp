// SPDX-FileCopyrightText: 2026 The Orbalon developers
//
// SPDX-License-Identifier: MIT

// The Best Ever table and the thresholds read with it, and the action that shows it.

#include "platform/application.h"
#include "tests/results/odd_files.h"
#include "tests/results/results_window.h"

#include <QDir>
#include <QTest>

#include <unistd.h>

#include <algorithm>
#include <random>
#include <string>
#include <sys/stat.h>
#include <vector>

using BestEverTest = ResultsWindowTest;

// The file is deliberately out of score order, so the rows can only come out right through the
// sort. Row joins the score and name cells with "|", so a row that no line fills reads "|".
TEST_F(BestEverTest, showsResultsByScoreAndTakesBothThresholdsFromTheFile) {
    WriteResults("300=Ann\r\n1200=Bob\r\n45=Cy\r\n");
    MakeForm(false);
    EXPECT_EQ(Row(0), "1200|Bob");
    EXPECT_EQ(Row(1), "300|Ann");
    EXPECT_EQ(Row(2), "45|Cy");
    EXPECT_EQ(Row(3), "|");
    EXPECT_EQ(Form().BestScore, 1200);
    EXPECT_EQ(Form().LowestBest, 45);
}

// With nothing to read, both thresholds need a value of their own: 1 to get into the table, 100 as
// the score to beat.
TEST_F(BestEverTest, withoutAFileUsesTheDefaultsAndShowsAnEmptyTable) {
    MakeForm(false);
    EXPECT_EQ(Form().LowestBest, 1);
    EXPECT_EQ(Form().BestScore, 100);
    for (int row = 0; row < Form().StringGridResults->RowCount(); ++row)
        EXPECT_EQ(Row(row), "|") << row;
}

TEST_F(BestEverTest, showsTheBestFifteenOfTwentyAndTheLowestOfAllIsTheThreshold) {
    std::vector<int> scores;
    for (int s = 10; s <= 200; s += 10)
        scores.push_back(s);
    // The fixed seed keeps the shuffled order the same from run to run, so a failure can be
    // repeated.
    std::shuffle(scores.begin(), scores.end(), std::mt19937(3));
    QByteArray bytes;
    for (int s : scores)
        bytes += QByteArray::number(s) + "=P" + QByteArray::number(s) + "\r\n";
    WriteResults(bytes);
    MakeForm(false);
    // Row 0 expects 200 and row 14 expects 200 - 140 = 60. The scores 50 to 10 are read but not
    // shown, yet LowestBest below is 10, so it comes from all the lines and not from the last
    // visible row.
    for (int row = 0; row < 15; ++row)
        EXPECT_EQ(Row(row), QString("%1|P%1").arg(200 - 10 * row)) << row;
    EXPECT_EQ(Form().StringGridResults->RowCount(), 15);
    EXPECT_EQ(Form().BestScore, 200);
    EXPECT_EQ(Form().LowestBest, 10);
}

// Only lines with a readable score are sorted, and only among the places they hold: 500 and 700
// change places, while "Cy" stays first and "abc" last.
TEST_F(BestEverTest, showsMalformedLinesAsTheyAreSplit) {
    // A line without "=" keeps its place and shows whole with "0"; "500=" has an empty name.
    WriteResults("Cy\r\n500=\r\n700=Al\r\nabc=Dee\r\n");
    MakeForm(false);
    EXPECT_EQ(Row(0), "Cy|0");
    EXPECT_EQ(Row(1), "700|Al");
    EXPECT_EQ(Row(2), "500|");
    EXPECT_EQ(Row(3), "abc|0");
    EXPECT_EQ(Form().BestScore, 100); // the top cell does not read
    EXPECT_EQ(Form().LowestBest, 1);  // nor does the last line
}

// The two thresholds have different sources. LowestBest comes from the file's lines and falls back
// to 1 when there are none; BestScore comes from the top cell, which an empty file leaves as it
// was.
TEST_F(BestEverTest, emptyFileKeepsTheTableAndTakesTheBestScoreFromItsTopCell) {
    WriteResults("");
    MakeForm(false);
    EXPECT_EQ(Form().LowestBest, 1);
    EXPECT_EQ(Form().BestScore, 100);

    WriteResults("300=Ann\r\n1200=Bob\r\n45=Cy\r\n");
    // Entering the panel is what reads the file again; the handler is called directly, so no focus
    // has to move.
    Form().PanelBestEverEnter(nullptr);
    WriteResults("");
    Form().PanelBestEverEnter(nullptr);
    EXPECT_EQ(Row(0), "1200|Bob");
    EXPECT_EQ(Form().BestScore, 1200);
    EXPECT_EQ(Form().LowestBest, 1);
}

// A shorter file overwrites only as many rows as it has lines. Row 2 still shows 45 here although
// LowestBest is already 70, so the visible rows need not match the file.
TEST_F(BestEverTest, rowsNoLineReachesKeepTheirFormerTexts) {
    WriteResults("300=Ann\r\n1200=Bob\r\n45=Cy\r\n");
    MakeForm(false);
    WriteResults("70=Zed\r\n");
    Form().PanelBestEverEnter(nullptr);
    EXPECT_EQ(Row(0), "70|Zed");
    EXPECT_EQ(Row(1), "300|Ann");
    EXPECT_EQ(Row(2), "45|Cy");
    EXPECT_EQ(Form().BestScore, 70);
    EXPECT_EQ(Form().LowestBest, 70);
}

TEST_F(BestEverTest, readsEveryKindOfLineBreak) {
    const QByteArray files[] = {
        "300=Ann\r\n1200=Bob\r\n45=Cy\r\n",
        "300=Ann\n1200=Bob\n45=Cy",
        "300=Ann\r1200=Bob\r45=Cy\r",
    };
    // One form reads all the files in turn. A break that was not recognised would leave 300 in the
    // top row, so rows kept from the file before cannot hide it.
    MakeForm(false);
    for (const QByteArray &bytes : files) {
        WriteResults(bytes);
        Form().PanelBestEverEnter(nullptr);
        EXPECT_EQ(Row(0), "1200|Bob") << bytes.toStdString();
        EXPECT_EQ(Row(2), "45|Cy") << bytes.toStdString();
        EXPECT_EQ(Row(3), "|") << bytes.toStdString();
        EXPECT_EQ(Form().LowestBest, 45) << bytes.toStdString();
    }
}

TEST_F(BestEverTest, theTableEndsAtTheFirstNul) {
    // The literal is broken after the NUL because "\030" would be read as a single octal escape.
    static const char withNul[] = "-5=Ann\r\n20=Cy\r\n\0"
                                  "30=Dee\r\n7=E\0ve\r\n";
    // The explicit length carries the inner NULs along; less 1 leaves out the literal's own
    // terminator.
    WriteResults(QByteArray(withNul, sizeof withNul - 1));
    MakeForm();
    EXPECT_EQ(Row(0), "20|Cy");
    EXPECT_EQ(Row(1), "-5|Ann");
    EXPECT_EQ(Row(2), "|");
    // The 30 after the NUL would be the best score if it were read.
    EXPECT_EQ(Form().BestScore, 20);
    EXPECT_EQ(Form().LowestBest, -5);
    // The click fills the hidden list, which ends at the same NUL but keeps the order of the file.
    Click(Form().NextBalls[1].Button);
    EXPECT_EQ(ListBoxTexts(), (QStringList{"-5=Ann", "20=Cy"}));
}

TEST_F(BestEverTest, readsAFileWithAByteOrderMarkAsIfItWereNotThere) {
    // The literal is split here because a hex escape takes in every hex digit that follows, and
    // "300" would become part of it.
    WriteResults("\xEF\xBB\xBF"
                 "300=Ann\r\n1200=Bob\r\n");
    MakeForm(false);
    EXPECT_EQ(Row(0), "1200|Bob");
    EXPECT_EQ(Row(1), "300|Ann");
    EXPECT_EQ(Form().LowestBest, 300);
}

// Opening a FIFO for reading normally waits for a writer, so the file's kind has to be noticed
// before the start can hang on it.
TEST_F(BestEverTest, aFifoAtStartUpIsReportedAndTheGameStarts) {
    FifoWithLateWriter fifo(ResultsPath());
    ASSERT_TRUE(fifo.Made());
    MakeForm();
    EXPECT_TRUE(Form().isVisible());
    EXPECT_EQ(dialogs.Messages(), QStringList{ResultsMessage("Cannot read", "not a regular file")});
    EXPECT_TRUE(Form().Running);
    EXPECT_TRUE(fifo.StillAFifo());
}

TEST_F(BestEverTest, aFileTooLargeAtStartUpIsReportedAsSuch) {
    // 8LL << 30 is 8 GiB; the shift needs the long long, as the value does not fit an int.
    ASSERT_TRUE(MakeSparseFile(ResultsPath(), 8LL << 30));
    MakeForm();
    EXPECT_EQ(dialogs.Messages(),
              QStringList{ResultsMessage("Cannot read", "the file is too large")});
    EXPECT_TRUE(Form().Running);
}

// The encoding is settled line by line: a lone F6 is not valid UTF-8 and is read as Latin-1, while
// the next line of the same file is UTF-8.
TEST_F(BestEverTest, readsUtf8NamesAndOldEightBitNames) {
    WriteResults("50=J\xF6rg\r\n60=J\xC3\xB6rg \xE2\x82\xAC\r\n");
    MakeForm(false);
    EXPECT_EQ(Row(0), QString::fromUtf8("60|J\u00f6rg \u20ac"));
    EXPECT_EQ(Row(1), QString::fromUtf8("50|J\u00f6rg"));
}

TEST_F(BestEverTest, showsAVeryLongNameWhole) {
    const QByteArray name(20000, 'n');
    WriteResults("77=" + name + "\r\n");
    MakeForm(false);
    // Cell takes the column first, then the row: column 1 holds the name.
    EXPECT_EQ(Form().StringGridResults->Cell(1, 0), QString::fromLatin1(name));
    EXPECT_EQ(Form().LowestBest, 77);
}

TEST_F(BestEverTest, readsAHundredThousandLines) {
    QByteArray bytes;
    for (int i = 0; i < 100000; ++i) {
        // 7919 has no factor in common with 100000, so the remainders do not repeat. The largest
        // product, 99999 * 7919, is about 792 million and fits an int.
        const int score = (i * 7919) % 100000 + 5; // every score 5..100004 once
        bytes += QByteArray::number(score) + "=Player " + QByteArray::number(i) + "\r\n";
    }
    WriteResults(bytes);
    MakeForm(false);
    EXPECT_EQ(Form().BestScore, 100004);
    EXPECT_EQ(Form().LowestBest, 5);
    // The fifteenth best is 100004 - 14 = 99990.
    EXPECT_EQ(Form().StringGridResults->Cell(0, 14), "99990");
    EXPECT_EQ(Form().StringGridResults->RowCount(), 15);
}

TEST_F(BestEverTest, sendsTheGameOverPanelToTheBack) {
    MakeForm();
    Form().PanelGameOver->show();
    Form().PanelGameOver->raise();
    Form().PanelBestEverEnter(nullptr);
    // Qt keeps sibling widgets in stacking order, the bottom one first.
    const QList<QWidget *> stack = Form().findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    ASSERT_FALSE(stack.isEmpty());
    EXPECT_EQ(stack.first(), Form().PanelGameOver);
}

TEST_F(BestEverTest, previewBallTogglesThePanelAndLeavesTheDropTimerOff) {
    WriteResults("300=Ann\r\n1200=Bob\r\n");
    MakeForm();
    ASSERT_TRUE(Form().Timer1->Enabled());
    ASSERT_FALSE(Form().PanelBestEver->isVisible());
    const qsizetype reported = dialogs.Errors().size();

    Click(Form().NextBalls[1].Button);
    EXPECT_TRUE(Form().PanelBestEver->isVisible());
    EXPECT_FALSE(Form().Timer1->Enabled());
    const QList<QWidget *> stack = Form().findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    EXPECT_EQ(stack.last(), Form().PanelBestEver);
    // The hidden list holds the file's lines as they stand in the file.
    EXPECT_EQ(ListBoxTexts(), (QStringList{"300=Ann", "1200=Bob"}));

    // The shown panel covers the preview and the track bar; a track-bar step's own click.
    Form().TrackButtons[4].Button->click();
    EXPECT_FALSE(Form().PanelBestEver->isVisible());
    // Hiding the panel does not start the timer again.
    EXPECT_FALSE(Form().Timer1->Enabled());
    EXPECT_EQ(dialogs.Errors().size(), reported);
}

// The click refreshes only the hidden list from the file. The table and BestScore keep what was
// read at the start until the focus enters the panel.
TEST_F(BestEverTest, showingThePanelDoesNotReadTheTableAgain) {
    WriteResults("300=Ann\r\n");
    MakeForm();
    WriteResults("900=Zed\r\n");
    Click(Form().NextBalls[2].Button);
    ASSERT_TRUE(Form().PanelBestEver->isVisible());
    EXPECT_EQ(Row(0), "300|Ann");
    EXPECT_EQ(Form().BestScore, 300);
    EXPECT_EQ(ListBoxTexts(), QStringList{"900=Zed"});
}

namespace {
// A results file that exists but cannot be read: a folder of that name (reading is refused
// even to root), or, for an ordinary user, a file nobody may read.
void MakeUnreadable(const QString &folder, const QString &path, bool asFolder) {
    if (asFolder) {
        // The file has to go first, as mkdir fails on a name already in use.
        QFile::remove(path);
        ASSERT_TRUE(QDir(folder).mkdir(QStringLiteral("Results.txt")));
    } else {
        ASSERT_EQ(chmod(path.toLocal8Bit().constData(), 0), 0);
    }
}
} // namespace

TEST_F(BestEverTest, anUnreadableFileReachesTheDefaultErrorReport) {
    for (const bool asFolder : {true, false}) {
        if (!asFolder && geteuid() == 0)
            continue; // root reads a file whatever its mode; the folder case covers it
        WriteResults("300=Ann\r\n1200=Bob\r\n45=Cy\r\n");
        // The form is built while the file can still be read, so there are rows and thresholds for
        // the later errors to leave alone.
        MakeForm();
        MakeUnreadable(folder.path(), ResultsPath(), asFolder);
        const qsizetype reported = dialogs.Errors().size();

        // The action reads the file for ListBox1: the error ends it before the panel toggles.
        Click(Form().NextBalls[1].Button);
        EXPECT_EQ(dialogs.Errors().size(), reported + 1);
        EXPECT_TRUE(dialogs.Messages().last().startsWith(ResultsMessage("Cannot read")))
            << dialogs.Messages().last().toStdString();
        EXPECT_FALSE(Form().PanelBestEver->isVisible());

        // The focus entering the panel reads the table: the error leaves table and thresholds.
        Form().PanelBestEver->show();
        Form().PanelBestEver->raise();
        Click(Form().StringGridResults);
        EXPECT_EQ(dialogs.Errors().size(), reported + 2);
        EXPECT_EQ(Row(0), "1200|Bob");
        EXPECT_EQ(Form().LowestBest, 45);

        form.reset();
        FlushDeletes();
        // The name is a folder in one round and a file in the other; clearing both kinds lets the
        // next round write an ordinary file.
        QDir(ResultsPath()).removeRecursively();
        QFile::remove(ResultsPath());
    }
}
