// SPDX-FileCopyrightText: 2026 The Orbalon developers
//
// SPDX-License-Identifier: MIT

// A short soak in the regular suite: the bot plays a few whole games and every invariant holds
// after every event.

#include "tests/soak/soak_player.h"

#include <iostream>

TEST_F(SoakPlayer, playsWholeGamesKeepingEveryInvariant) {
    const SoakFigures figures = Play(3, 20261215u);
    std::cout << Report(figures);
    EXPECT_TRUE(figures.faults.empty()) << Report(figures);
    EXPECT_EQ(figures.games, 3);
    EXPECT_GT(figures.moves, 0);
}

TEST_F(SoakPlayer, losesNoBallWhilePicturesFail) {
    const SoakFigures figures = Play(3, 7u, 0.1);
    std::cout << Report(figures);
    EXPECT_TRUE(figures.faults.empty()) << Report(figures);
    EXPECT_EQ(figures.games, 3);
    EXPECT_GT(figures.pictureFailures, 0);
    EXPECT_GT(figures.retryMessages, 0);
}
