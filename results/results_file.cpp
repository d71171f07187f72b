#include "results/results_file.h"

#include "platform/system.h"
#include "results/file_lines.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <cstring>

namespace {
int saveFault = -1;

[[noreturn]] void Fail(const char *what, const QString &reason) {
    throw EResultsFileError(std::string(what) + " \"" + ResultsFilePath().toStdString()
                            + "\": " + reason.toStdString());
}

// The player's data folder does not exist before the first result is saved there.
void MakeResultsFolder() {
    errno = 0;
    if (!QDir().mkpath(QFileInfo(ResultsFilePath()).absolutePath()))
        Fail("Cannot save", errno != 0 ? QString::fromLocal8Bit(std::strerror(errno))
                                       : QStringLiteral("Cannot create its folder"));
}
} // namespace

QString ResultsFilePath() {
    return QDir(ResultsFolder()).absoluteFilePath(QString::fromLatin1(ResultsFileName));
}

bool ResultsFileExists() {
    return QFileInfo::exists(ResultsFilePath());
}

std::vector<std::string> ReadResultsFile() {
    QFile file(ResultsFilePath());
    if (!file.open(QIODevice::ReadOnly))
        Fail("Cannot read", file.errorString());
    // Reading can still fail once the file is open (an I/O error).
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        Fail("Cannot read", file.errorString());
    return SplitFileLines(std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())));
}

void WriteResultsFile(const std::vector<std::string> &lines) {
    const std::string bytes = FileBytes(lines);
    MakeResultsFolder();
    QSaveFile file(ResultsFilePath());
    if (!file.open(QIODevice::WriteOnly))
        Fail("Cannot save", file.errorString());

    qint64 toWrite = static_cast<qint64>(bytes.size());
    const int fault = saveFault;
    saveFault = -1;
    if (fault >= 0 && fault < toWrite)
        toWrite = fault;
    if (file.write(bytes.data(), toWrite) != toWrite)
        Fail("Cannot save", file.errorString()); // the temporary file goes with `file`
    if (fault >= 0) {
        file.cancelWriting();
        Fail("Cannot save", QStringLiteral("No space left on device (test fault)"));
    }
    if (!file.commit())
        Fail("Cannot save", file.errorString());
}

QString DecodeResultText(std::string_view bytes, bool utf8) {
    const auto size = static_cast<qsizetype>(bytes.size());
    return utf8 ? QString::fromUtf8(bytes.data(), size) : QString::fromLatin1(bytes.data(), size);
}

QString DecodeResultLine(std::string_view line) {
    return DecodeResultText(line, IsValidUtf8(line));
}

void SetSaveFault(int bytesBeforeFailure) {
    saveFault = bytesBeforeFailure;
}
