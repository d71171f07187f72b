// SPDX-FileCopyrightText: 2026 The Orbalon developers
//
// SPDX-License-Identifier: MIT

#pragma once
// The clock, the random numbers and the folder of "Results.txt": injectable, so tests fix time,
// seed and where the results live (their stand-ins live with the tests, in
// tests/support/doubles.h).

#include <QString>

#include <cstdint>

class TClock {
public:
    virtual ~TClock() = default;
    // Milliseconds since the system started, unsigned 32-bit: wraps after about 49.7 days.
    virtual uint32_t GetTickCount() = 0;
};

class TRandom {
public:
    virtual ~TRandom() = default;
    // Seeds the generator from the time of day.
    virtual void Randomize() = 0;
    // A uniform integer 0..n-1 (0 when n <= 0).
    virtual int32_t Random(int32_t n) = 0;
};

TClock &Clock();
void SetClock(TClock *clock); // nullptr: the system's clock
TRandom &Rng();
void SetRandom(TRandom *random); // nullptr: the time-seeded generator

// Where "Results.txt" lives, for a game whose executable lies in `programFolder`: that folder,
// unless this process may not create files there (no permission, a read-only file system, no
// such folder); then the player's own data folder (QStandardPaths::AppDataLocation,
// ~/.local/share/Orbalon), which may not exist yet. A folder that refuses the file for want of
// room (no space, no free inode, a quota) keeps the results: the save there then says what is
// wrong, and the table is not split between two folders. Empty when the results would go to the
// data folder but there is none: no HOME (or not a full path) and no absolute XDG_DATA_HOME;
// a relative XDG_DATA_HOME is ignored. Leaves nothing in either folder, even when killed half
// way, and removes the empty probe files that earlier versions of the game could leave.
QString ChooseResultsFolder(const QString &programFolder);
// The folder set at start (SetResultsFolder); empty before, and when there is none.
QString ResultsFolder();
// The folder whose "Results.txt" is the starting table while ResultsFolder() holds none yet: the
// program's folder when the results were sent away from it, otherwise empty.
QString StartingTableFolder();
// Start-up keeps its choice here once, with the executable's folder it was made for.
void SetResultsFolder(const QString &folder, const QString &programFolder = QString());

// Asks the desktop to open a mailto: link. The result is not looked at.
void OpenMailTo(const QString &address);
