#pragma once
// The clock, the random numbers, the program's folder and the folder of "Results.txt":
// injectable, so tests fix time, seed and where the results live (their stand-ins live with the
// tests, in tests/support/doubles.h).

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

// The folder that holds the executable; start-up makes it the working folder.
QString ProgramFolder();
void SetProgramFolder(const QString &folder); // empty: the executable's folder again

// Where "Results.txt" lives: the program's folder when this process can create files there
// (the build folder, a portable copy unpacked in a home folder), otherwise the player's own data
// folder (QStandardPaths::AppDataLocation, ~/.local/share/Orbalon), which may not exist yet.
// Creates and removes a probe file to tell: permission bits alone mislead root and read-only
// mounts. Start-up asks once and keeps the answer with SetResultsFolder.
QString ChooseResultsFolder();
// The folder last set; the working folder when none has been set.
QString ResultsFolder();
void SetResultsFolder(const QString &folder); // empty: the working folder again

// Asks the desktop to open a mailto: link. The result is not looked at.
void OpenMailTo(const QString &address);
