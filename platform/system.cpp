// SPDX-FileCopyrightText: 2026 The Orbalon developers
//
// SPDX-License-Identifier: MIT

#include "platform/system.h"

#include <QDesktopServices>
#include <QUrl>

#include <chrono>
#include <ctime>
#include <random>

namespace {
// Supplies the game's clock, random numbers and mail links. Clock() and Rng() hand out the
// installed object if there is one, otherwise a built-in one.
class SystemClock : public TClock {
public:
    uint32_t GetTickCount() override {
        timespec ts{};
        clock_gettime(CLOCK_MONOTONIC, &ts);
        // Reckoned in 64 bits, then cut to the low 32: 4294967 s and 296 ms make 4294967296, which
        // returns as 0.
        const uint64_t ms = static_cast<uint64_t>(ts.tv_sec) * 1000u
                            + static_cast<uint64_t>(ts.tv_nsec) / 1000000u;
        return static_cast<uint32_t>(ms);
    }
};

class TimeSeededRandom : public TRandom {
public:
    void Randomize() override {
        const auto now = std::chrono::system_clock::now().time_since_epoch();
        engine_.seed(static_cast<std::mt19937::result_type>(
            std::chrono::duration_cast<std::chrono::microseconds>(now).count()));
    }
    int32_t Random(int32_t n) override {
        // For n = 0 the distribution would get the range 0..-1, which it does not allow.
        if (n <= 0)
            return 0;
        return std::uniform_int_distribution<int32_t>(0, n - 1)(engine_);
    }

private:
    // Until Randomize() is called, this fixed seed gives the same sequence in each run.
    std::mt19937 engine_{5489u};
};

// Borrowed, not owned: an installed object must outlive its use here.
TClock *installedClock = nullptr;
TRandom *installedRandom = nullptr;
} // namespace

TClock &Clock() {
    static SystemClock system;
    return installedClock ? *installedClock : system;
}

void SetClock(TClock *clock) {
    installedClock = clock;
}

TRandom &Rng() {
    static TimeSeededRandom seeded;
    return installedRandom ? *installedRandom : seeded;
}

void SetRandom(TRandom *random) {
    installedRandom = random;
}

void OpenMailTo(const QString &address) {
    QDesktopServices::openUrl(QUrl(QStringLiteral("mailto:") + address));
}
