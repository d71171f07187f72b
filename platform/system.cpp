#include "platform/system.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QUrl>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <random>
#include <unistd.h>

namespace {
class SystemClock : public TClock {
public:
    uint32_t GetTickCount() override {
        timespec ts{};
        clock_gettime(CLOCK_MONOTONIC, &ts);
        const uint64_t ms = static_cast<uint64_t>(ts.tv_sec) * 1000u
                            + static_cast<uint64_t>(ts.tv_nsec) / 1000000u;
        return static_cast<uint32_t>(ms);
    }
};

class TimeSeededRandom : public TRandom {
public:
    void Randomize() override {
        const auto now = std::chrono::system_clock::now().time_since_epoch();
        engine_.seed(static_cast<std::mt19937::result_type>(
            std::chrono::duration_cast<std::chrono::microseconds>(now).count()));
    }
    int32_t Random(int32_t n) override {
        if (n <= 0)
            return 0;
        return std::uniform_int_distribution<int32_t>(0, n - 1)(engine_);
    }

private:
    std::mt19937 engine_{5489u};
};

TClock *installedClock = nullptr;
TRandom *installedRandom = nullptr;
QString programFolderOverride;
QString resultsFolder;

// Whether this process can create a file in `folder`: mkstemp creates a uniquely named file
// with O_EXCL, which is then removed again.
bool CanCreateFilesIn(const QString &folder) {
    if (folder.isEmpty())
        return false;
    QByteArray probe
        = QFile::encodeName(QDir(folder).absoluteFilePath(QStringLiteral(".orbalon-probe-XXXXXX")));
    const int fd = mkstemp(probe.data());
    if (fd < 0)
        return false;
    close(fd);
    unlink(probe.constData());
    return true;
}
} // namespace

TClock &Clock() {
    static SystemClock system;
    return installedClock ? *installedClock : system;
}

void SetClock(TClock *clock) {
    installedClock = clock;
}

TRandom &Rng() {
    static TimeSeededRandom seeded;
    return installedRandom ? *installedRandom : seeded;
}

void SetRandom(TRandom *random) {
    installedRandom = random;
}

QString ProgramFolder() {
    if (!programFolderOverride.isEmpty())
        return programFolderOverride;
    return QCoreApplication::applicationDirPath();
}

void SetProgramFolder(const QString &folder) {
    programFolderOverride = folder;
}

QString ChooseResultsFolder() {
    const QString program = ProgramFolder();
    if (CanCreateFilesIn(program))
        return program;
    const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    // Without a home folder there is no data folder either: stay beside the executable, where
    // a save then fails with a message naming the file.
    return data.isEmpty() ? program : data;
}

QString ResultsFolder() {
    return resultsFolder.isEmpty() ? QDir::currentPath() : resultsFolder;
}

void SetResultsFolder(const QString &folder) {
    resultsFolder = folder;
}

void OpenMailTo(const QString &address) {
    QDesktopServices::openUrl(QUrl(QStringLiteral("mailto:") + address));
}
