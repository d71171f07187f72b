// SPDX-FileCopyrightText: 2026 The Orbalon developers
//
// SPDX-License-Identifier: MIT

#pragma once
// The lock beside "Results.txt" that keeps two running copies of the game from saving over each
// other's results.

#include "results/results_file.h"

#include <memory>

class QLockFile;

// The player stopped waiting for another copy of the game to finish its save.
class EResultsWaitGivenUp : public EResultsFileError {
public:
    using EResultsFileError::EResultsFileError;
};

// The lock beside the results file (ResultsFilePath() + ".lock"), held while a result is added
// to the file as it is on the disk and saved, so two running copies of the game never save
// over each other's results.
//
// What stands at the lock's name is looked at (lstat: no link followed, nothing opened) before
// QLockFile gets it. A lock file that no running copy holds (empty or garbled by a copy killed
// as it wrote it, or naming a process that is gone) is removed and the lock taken at once.
// Anything QLockFile cannot have made is left alone and refuses the save with EResultsFileError
// saying what it is: a folder, a FIFO, a link, a device, a file too large to be a lock. A lock
// that cannot be made (a read-only folder, a full disk) refuses it in the system's words. None of
// this waits, but for one pause of 50 ms before a left-over lock is removed.
//
// A lock held by a running copy is waited for: one second without a word, then with a notice
// (Dialogs().WaitFor) until the lock is free or the player gives up (EResultsWaitGivenUp). The
// window paints and its timers tick meanwhile, so a drop or the end of the game can run during
// the wait; the player's clicks and keys wait for the notice.
class TResultsLock {
public:
    TResultsLock();
    ~TResultsLock();
    TResultsLock(const TResultsLock &) = delete;
    TResultsLock &operator=(const TResultsLock &) = delete;

private:
    // One look at the lock's name: true when the lock is now ours, false when another running
    // copy holds it. Throws EResultsFileError as the constructor does.
    bool TryTake();

    std::unique_ptr<QLockFile> lock_;
};
