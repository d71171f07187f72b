#pragma once
// "Results.txt" on disk, in the folder start-up chose for it (ResultsFolder: beside the
// executable, or the player's data folder). Lines travel as the file's bytes; names are UTF-8,
// and a line that is not UTF-8 (an older 8-bit file) reads as Latin-1.

#include <QString>

#include <sys/types.h>

#include <cstddef>
#include <functional>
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
// one place that says where the file lives.
QString ResultsFilePath();

// Whether anything is at ResultsFilePath(). A folder of that name counts:
// it is a results file that cannot be read, and saying so beats silently showing no results.
bool ResultsFileExists();

// The lines of the file. Only a regular file is read: a FIFO, a device or a folder throws
// EResultsFileError ("not a regular file") at once, and so does a file above
// ResultsFileSizeLimit ("the file is too large"), or one that cannot be opened or read.
std::vector<std::string> ReadResultsFile();

// Replaces the file with `lines`, every line followed by CR LF. The bytes go to a temporary
// file in the same folder; every write, the sync to the disk and the closing are checked before
// that file replaces the old one in one rename. A crash, a kill, a full disk or a file-size
// limit leaves either the old file or the new one, whole. A results folder that does not exist
// yet (the data folder before the first save) is made first. The new file keeps the old one's
// permission bits. Throws EResultsFileError with the system's reason when the file cannot be
// saved; the old file then stays as it was, and no temporary file is left.
void WriteResultsFile(const std::vector<std::string> &lines);

// The text of a line, or of part of one, for the screen: UTF-8 when the whole line is UTF-8,
// Latin-1 otherwise (decide with IsValidUtf8 on the whole line, so both cells of a row agree).
QString DecodeResultText(std::string_view bytes, bool utf8);
QString DecodeResultLine(std::string_view line);

// The one call that puts a save's bytes into its temporary file: ::write(2) in the game. Tests
// put a writer here that fails part way, as a full disk does (tests/support/doubles.h); the
// real faults (a lowered file-size limit, a killed process) are proven with real processes.
using TResultsWriter = std::function<ssize_t(int fd, const void *bytes, size_t count)>;
void SetResultsWriter(TResultsWriter writer); // an empty writer: ::write again
