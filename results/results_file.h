// SPDX-FileCopyrightText: 2026 The Orbalon developers
//
// SPDX-License-Identifier: MIT

#pragma once
// "Results.txt" on disk, in the folder start-up chose for it (ResultsFolder: beside the
// executable, or the player's data folder). Lines travel as the file's bytes; names are UTF-8,
// and a line that is not UTF-8 (an older 8-bit file) reads as Latin-1.

#include "results/rules/file_lines.h"

#include <QString>

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// The results file could not be read or saved. The message names the file by its full path, so
// the player knows which file to look at, and gives the reason, e.g.
// `Cannot save "/home/ann/orbalon/Results.txt": Permission denied`. It is left to the default error
// report (TApplication::notify), or caught by a caller that reports it and goes on.
class EResultsFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

inline constexpr const char *ResultsFileName = "Results.txt";

// The largest results file the game reads: 64 MiB, some three million results of the usual
// twenty bytes, far beyond any table a player makes, and still read in well under a second. A
// larger file is refused rather than read (and never saved over).
inline constexpr long long ResultsFileSizeLimit = 64LL * 1024 * 1024;

// The absolute path of "Results.txt" in ResultsFolder(), the folder start-up chose for it: the
// one place that says where the file is saved. Empty when start-up found no folder for it (no
// home folder, and the game's own folder cannot be written): every save then fails saying so.
QString ResultsFilePath();

// The file the table is read from: ResultsFilePath(), or, while nothing lies there yet, the table
// beside the program that the results were sent away from (StartingTableFolder()): the first
// save then makes the results folder's own copy from it.
QString ResultsFileToRead();

// Whether anything is at ResultsFileToRead(). A folder or a link of that name counts, whatever it
// leads to: it is a results file that cannot be read, and saying so beats silently showing no
// results.
bool ResultsFileExists();

// The text of ResultsFileToRead(): its lines up to the first NUL, and the bytes from there on. A
// link is followed only when the player or root owns it. Only a regular file is read: a FIFO, a
// device or a folder throws EResultsFileError ("not a regular file") at once, and so does a file
// above ResultsFileSizeLimit ("the file is too large"), a link of another user's or a link to
// nothing, or a file that cannot be opened or read.
TFileText ReadResultsFile();

// Makes the results folder when it is not there yet (the data folder does not exist before the
// first result is saved there). Throws EResultsFileError ("Cannot save") when it cannot be made,
// or when start-up found no folder for the results at all (no home folder).
void MakeResultsFolder();

// Replaces the file with `lines`, every line followed by CR LF, then `rest` (the bytes a reading
// found from a NUL on). Callers hold TResultsLock. The bytes go to a temporary file beside the
// table; every write, the sync to the disk and the closing are checked before that file replaces
// the old one in one rename. A crash, a kill, a full disk or a file-size limit leaves either the
// old file or the new one, whole; the temporary files that killed saves left are removed by the
// next save. The player's own links (and root's) are saved through: the file they lead to is
// replaced and the links stay. A results folder that does not exist yet (the data folder before
// the first save) is made first. The new file keeps the old one's permission bits. Throws
// EResultsFileError, and changes nothing, when the file cannot be saved: with the system's reason
// (a table the player may not write: "Permission denied"), or because the file would be larger
// than the reader takes, or ReadResultsFile's reasons for links and things that are no file.
void WriteResultsFile(const std::vector<std::string> &lines, std::string_view rest = {});

// The text of a line, or of part of one, for the screen: UTF-8 when the whole line is UTF-8,
// Latin-1 otherwise (decide with IsValidUtf8 on the whole line, so both cells of a row agree).
QString DecodeResultText(std::string_view bytes, bool utf8);
QString DecodeResultLine(std::string_view line);
