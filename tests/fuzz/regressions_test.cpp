// SPDX-FileCopyrightText: 2026 The Orbalon developers
//
// SPDX-License-Identifier: MIT

// Every input the fuzzers ever crashed on (regressions/<target>/) and the hand-made seeds they
// start from (corpus/<target>/) go through the same checks in the regular suite, and the kept
// results files through the game's own reader and writer of "Results.txt".

#include "results/results_file.h"
#include "results/rules/file_lines.h"
#include "tests/fuzz/fuzz_entries.h"
#include "tests/support/doubles.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

// Calls `check` with the name and the bytes of every file kept for `target`; returns how many
// there were.
template<class Check> int ForEachKept(const char *target, Check &&check) {
    int count = 0;
    for (const char *kind : {"regressions", "corpus"}) {
        const QDir dir(QStringLiteral(ORB_FUZZ_FOLDER "/%1/%2")
                           .arg(QLatin1String(kind), QLatin1String(target)));
        for (const QString &name : dir.entryList(QDir::Files)) {
            QFile file(dir.filePath(name));
            EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
            check(std::string(kind) + "/" + target + "/" + name.toStdString(), file.readAll());
            ++count;
        }
    }
    return count;
}

using Entry = std::string (*)(const uint8_t *, size_t);

// Replays every file kept for `target` through the fuzzer's entry; returns how many there were.
int Replay(const char *target, Entry entry) {
    return ForEachKept(target, [entry](const std::string &name, const QByteArray &bytes) {
        EXPECT_EQ(entry(reinterpret_cast<const uint8_t *>(bytes.constData()),
                        static_cast<size_t>(bytes.size())),
                  "")
            << name;
    });
}

} // namespace

TEST(FuzzRegressions, resultsFileInputsAllHold) {
    EXPECT_GT(Replay("results_file", CheckResultsFile), 0);
}

TEST(FuzzRegressions, recordingInputsAllHold) {
    EXPECT_GT(Replay("results_recording", CheckResultsRecording), 0);
}

TEST(FuzzRegressions, snapshotDataInputsAllHold) {
    EXPECT_GT(Replay("snapshot_data", CheckSnapshotData), 0);
}

namespace {

// Each kept results file as the game finds it on the disk: the reader gives its lines, and what
// the game saves of them reads back the same, and the text shown for each line keeps its bytes.
void ReadAndSave(const std::string &name, const QByteArray &bytes) {
    QFile file(QFile::decodeName(ResultsFilePath()));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << name;
    ASSERT_EQ(file.write(bytes), bytes.size()) << name;
    file.close();
    const TFileText text = ReadResultsFile();
    const TFileText expected
        = ReadFileText(std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())));
    EXPECT_EQ(text.Lines, expected.Lines) << name;
    EXPECT_EQ(text.Rest, expected.Rest) << name;
    WriteResultsFile(text.Lines, text.Rest);
    const TFileText again = ReadResultsFile();
    EXPECT_EQ(again.Lines, text.Lines) << name;
    EXPECT_EQ(again.Rest, text.Rest) << name;
    // The text shown for a line holds no NUL (it would cut the text short), and loses none of
    // its bytes but a NUL or a byte-order mark in front: UTF-8 when the line is UTF-8, else
    // Latin-1.
    for (const std::string &line : text.Lines) {
        const QString shown = DecodeResultLine(line);
        EXPECT_FALSE(shown.contains(QChar(u'\0'))) << name;
        if (line.find('\0') != std::string::npos || line.rfind("\xEF\xBB\xBF", 0) == 0)
            continue;
        const QByteArray back = IsValidUtf8(line) ? shown.toUtf8() : shown.toLatin1();
        EXPECT_EQ(back.toStdString(), line) << name;
    }
}

} // namespace

TEST(FuzzRegressions, theGameReadsAndSavesEveryKeptResultsFile) {
    TTestDoubles doubles;
    EXPECT_GT(ForEachKept("results_file", ReadAndSave), 0);
}
