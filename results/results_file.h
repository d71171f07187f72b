#pragma once
// "Results.txt" on disk, in the folder start-up chose for it (ResultsFolder: beside the
// executable, or the player's data folder). Lines travel as the file's bytes; names are UTF-8,
// and a line that is not UTF-8 (an older 8-bit file) reads as Latin-1.

#include <QString>

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// The results file could not be read or saved. The message names the file by its full path and
// gives the reason, e.g. `Cannot save "/opt/orbalon/Results.txt": Permission denied`. It is left to
// the default error report (TApplication::notify), or caught by a caller that reports it and goes
// on.
class EResultsFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

inline constexpr const char *ResultsFileName = "Results.txt";

// The absolute path of "Results.txt" in ResultsFolder(); every read, save and check goes there.
QString ResultsFilePath();

// Whether anything named "Results.txt" is in the results folder. A folder of that name counts:
// it is a results file that cannot be read, and saying so beats silently showing no results.
bool ResultsFileExists();

// The lines of the file. Throws EResultsFileError when the file cannot be opened or read.
std::vector<std::string> ReadResultsFile();

// Replaces the file with `lines`, every line followed by CR LF. The bytes go to a temporary
// file in the same folder that then replaces the old file in one rename: a crash, a kill or a
// full disk leaves either the old file or the new one, whole. A results folder that does not
// exist yet (the data folder before the first save) is created first. Throws EResultsFileError when
// the file cannot be saved; the old file then stays as it was.
void WriteResultsFile(const std::vector<std::string> &lines);

// The text of a line, or of part of one, for the screen: UTF-8 when the whole line is UTF-8,
// Latin-1 otherwise (decide with IsValidUtf8 on the whole line, so both cells of a row agree).
QString DecodeResultText(std::string_view bytes, bool utf8);
QString DecodeResultLine(std::string_view line);

// Tests only: the next save fails after writing `bytesBeforeFailure` bytes, as on a full disk
// (once; a negative value cancels the fault).
void SetSaveFault(int bytesBeforeFailure);
