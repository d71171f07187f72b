// SPDX-FileCopyrightText: 2026 The Orbalon developers
//
// SPDX-License-Identifier: MIT

#include "results/results_file.h"

#include "results/results_folder.h"
#include "results/rules/file_lines.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <sys/stat.h>

#include <cerrno>

namespace {
// "Results.txt" in `folder` (absolute, or taken from the working folder).
QByteArray FileIn(const QByteArray &folder) {
    const QByteArray absolute
        = folder.startsWith('/') ? folder : QFile::encodeName(QDir::currentPath()) + '/' + folder;
    return absolute.endsWith('/') ? absolute + ResultsFileName : absolute + '/' + ResultsFileName;
}
} // namespace

QByteArray ResultsFilePath() {
    const QByteArray folder = ResultsFolder();
    return folder.isEmpty() ? QByteArray() : FileIn(folder);
}

QByteArray ResultsFileToRead() {
    const QByteArray own = ResultsFilePath();
    const QByteArray starting = StartingTableFolder();
    struct stat status {};
    if (starting.isEmpty() || (!own.isEmpty() && ::lstat(own.constData(), &status) == 0))
        return own;
    return FileIn(starting);
}

bool ResultsFileExists() {
    struct stat status {};
    return ::lstat(ResultsFileToRead().constData(), &status) == 0;
}

TFileText ReadResultsFile() {
    const QByteArray path = ResultsFileToRead();
    const TFilePlace place = FindFilePlace(path, TFileAction::Read);
    if (!place.exists)
        ThrowFileError(TFileAction::Read, path, SystemReason(ENOENT));
    return ReadFileText(ReadRegularFile(place, path, ResultsFileSizeLimit));
}

QByteArray ResultsPathToSave() {
    // Start-up found no folder for the results: the game's own cannot be written and the player
    // has no home folder to hold a data folder.
    if (ResultsFolder().isEmpty())
        ThrowFileError(
            TFileAction::Save, ResultsFileName,
            QCoreApplication::translate(
                "ResultsFile",
                "there is no home folder to keep it in (HOME is unset or not a full path)"));
    return ResultsFilePath();
}

void WriteResultsFile(const std::vector<std::string> &lines, std::string_view rest) {
    const QByteArray path = ResultsPathToSave();
    const std::string bytes = FileBytes(lines, rest);
    // A file the reader refuses would lose the whole table at the next start.
    if (static_cast<long long>(bytes.size()) > ResultsFileSizeLimit)
        ThrowFileError(
            TFileAction::Save, path,
            QCoreApplication::translate("Results", "the file would be too large to be read again"));
    ReplaceFile(path, bytes);
}

QString DecodeResultText(std::string_view bytes, bool utf8) {
    const auto size = static_cast<qsizetype>(bytes.size());
    QString text
        = utf8 ? QString::fromUtf8(bytes.data(), size) : QString::fromLatin1(bytes.data(), size);
    // A NUL (a disk fault, an editor) stays in the file but shows as the usual mark of a
    // character that cannot be shown: a NUL inside a text draws as nothing, or cuts it.
    text.replace(QChar(u'\0'), QChar::ReplacementCharacter);
    return text;
}

QString DecodeResultLine(std::string_view line) {
    return DecodeResultText(line, IsValidUtf8(line));
}
