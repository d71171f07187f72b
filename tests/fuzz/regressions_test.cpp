// Every input the fuzzers ever crashed on (regressions/<target>/) and the hand-made seeds they
// start from (corpus/<target>/) go through the same checks in the regular suite.

#include "tests/fuzz/fuzz_entries.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

using Entry = std::string (*)(const uint8_t *, size_t);

// Replays every file kept for `target`; returns how many there were.
int Replay(const char *target, Entry entry) {
    int count = 0;
    for (const char *kind : {"regressions", "corpus"}) {
        const QDir dir(QStringLiteral(ORB_FUZZ_FOLDER "/%1/%2")
                           .arg(QLatin1String(kind), QLatin1String(target)));
        for (const QString &name : dir.entryList(QDir::Files)) {
            QFile file(dir.filePath(name));
            EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
            const QByteArray bytes = file.readAll();
            EXPECT_EQ(entry(reinterpret_cast<const uint8_t *>(bytes.constData()),
                            static_cast<size_t>(bytes.size())),
                      "")
                << kind << "/" << target << "/" << name.toStdString();
            ++count;
        }
    }
    return count;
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
