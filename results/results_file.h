// SPDX-FileCopyrightText: 2026 The Orbalon developers
//
// SPDX-License-Identifier: MIT

#pragma once
// "Results.txt" on disk, in the folder start-up chose for it (ResultsFolder: beside the
// executable, or the player's data folder). Lines travel as the file's bytes; names are UTF-8,
// and a line that is not UTF-8 (an older 8-bit file) reads as Latin-1.

#include "platform/atomic_file.h"
#include "results/rules/file_lines.h"

#include <QByteArray>
#include <QString>

#include <string>
#include <string_view>
#include <vector>

// The results file could not be read or saved. The message names the file by its full path, so
// the player knows which file to look at, and gives the reason, e.g.
// `Cannot save "/home/ann/orbalon/Results.txt": Permission denied`. It is left to the default error
// report (TApplication::notify), or caught by a caller that reports it and goes on.
using EResultsFileError = EFileError;

inline constexpr const char *ResultsFileName = "Results.txt";

// The largest results file the game reads: 64 MiB, some three million results of the usual
// twenty bytes, far beyond any table a player makes, and still read in well under a second. A
// larger file is refused rather than read (and never saved over).
inline constexpr long long ResultsFileSizeLimit = 64LL * 1024 * 1024;

// The absolute path of "Results.txt" in ResultsFolder(), the folder start-up chose for it: the
// one place that says where the file is saved. Empty when start-up found no folder for it (no
// home folder, and the game's own folder cannot be written): every save then fails saying so.
QByteArray ResultsFilePath();

// The file the table is read from: ResultsFilePath(), or, while nothing lies there yet, the table
// beside the program that the results were sent away from (StartingTableFolder()): the first
// save then makes the results folder's own copy from it.
QByteArray ResultsFileToRead();

// Whether anything is at ResultsFileToRead(). A folder or a link of that name counts, whatever it
// leads to: it is a results file that cannot be read, and saying so beats silently showing no
// results.
bool ResultsFileExists();

// The text of ResultsFileToRead(): its lines up to the first NUL, and the bytes from there on.
// ReadRegularFile's rules (platform/atomic_file.h) with ResultsFileSizeLimit: links only of the
// player's or root's, at every step; only a regular file; EResultsFileError otherwise.
TFileText ReadResultsFile();

// ResultsFilePath() as the saves and the lock take it. Throws EResultsFileError ("Cannot save")
// when start-up found no folder for the results at all (no home folder).
QByteArray ResultsPathToSave();

// Replaces the file with `lines`, every line followed by CR LF, then `rest` (the bytes a reading
// found from a NUL on), by ReplaceFile (platform/atomic_file.h): the player's own links and
// root's are saved through, a results folder not there yet (the data folder before the first
// save) is made, the old file's bits, group and owner are kept. Recording holds the table's lock
// (TFileLock) meanwhile. Throws EResultsFileError, and changes nothing, when the file cannot be
// saved, also when it would be larger than the reader takes.
void WriteResultsFile(const std::vector<std::string> &lines, std::string_view rest = {});

// The text of a line, or of part of one, for the screen: UTF-8 when the whole line is UTF-8,
// Latin-1 otherwise (decide with IsValidUtf8 on the whole line, so both cells of a row agree).
QString DecodeResultText(std::string_view bytes, bool utf8);
QString DecodeResultLine(std::string_view line);
