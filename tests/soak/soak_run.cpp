// SPDX-FileCopyrightText: 2026 The Orbalon developers
//
// SPDX-License-Identifier: MIT

// orb_soak [games] [seed]: the bot plays many games (1000 unless told) and prints the figures;
// it fails when any invariant broke. ./dev soak runs it.

#include "tests/soak/soak_player.h"

#include <QCoreApplication>
#include <QStringList>

#include <chrono>
#include <iostream>

TEST_F(SoakPlayer, playsManyGames) {
    const QStringList args = QCoreApplication::arguments();
    bool ok = false;
    int64_t games = args.value(1).toLongLong(&ok);
    if (!ok || games <= 0)
        games = 1000;
    uint32_t seed = args.value(2).toUInt(&ok);
    if (!ok)
        seed = static_cast<uint32_t>(std::chrono::system_clock::now().time_since_epoch().count());
    std::cout << "seed " << seed << "\n";
    const SoakFigures figures = Play(games, seed);
    std::cout << Report(figures);
    EXPECT_TRUE(figures.faults.empty());
}
