#pragma once
// The lock beside "Results.txt" that keeps two running copies of the game from saving over each
// other's results.

#include <memory>

class QLockFile;

// The lock beside the results file (ResultsFilePath() + ".lock"), held while a result is added
// to the file as it is on the disk and saved, so two running copies of the game never save
// over each other's results. Waits a few seconds for another copy; a lock left by a copy that
// died is taken over. Throws EResultsFileError ("Cannot save ...") when the lock cannot be had
// or made (a read-only folder, a full disk), leaving no lock file behind.
class TResultsLock {
public:
    TResultsLock();
    ~TResultsLock();
    TResultsLock(const TResultsLock &) = delete;
    TResultsLock &operator=(const TResultsLock &) = delete;

private:
    std::unique_ptr<QLockFile> lock_;
};
