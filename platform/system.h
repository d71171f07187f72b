// SPDX-FileCopyrightText: 2026 The Orbalon developers
//
// SPDX-License-Identifier: MIT

#pragma once
// The clock and the random numbers: injectable, so tests fix time and seed (their stand-ins live
// with the tests, in tests/support/doubles.h).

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

// Asks the desktop to open a mailto: link. The result is not looked at.
void OpenMailTo(const QString &address);
