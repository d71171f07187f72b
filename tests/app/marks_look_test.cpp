// SPDX-FileCopyrightText: 2026 The Orbalon developers
//
// SPDX-License-Identifier: MIT

// The shapes on the balls tell the five colours apart at a glance to every eye: full colour,
// grey, and without red, green or blue cones. Measured on the pictures as drawn, by the measure
// of tests/support/colour_vision.h.
//
// What that measure gives for the nearest two balls of the five, on the pictures of 32 pixels
// over a cell's face (the test prints it as it runs):
//
//   vision         the balls alone            with their shapes
//   full colour    28.1  red / wine-red       40.1  orange / red
//   grey            7.6  olive / red          21.0  red / violet
//   protanopia      6.3  orange / olive       32.9  orange / red
//   deuteranopia    9.1  olive / red          21.9  orange / red
//   tritanopia     19.3  orange / red         21.9  orange / red
//
// Without shapes a player in grey, or without red or green cones, has between some two colours
// less than a third of what a full-colour eye has between the nearest two; with them every pair,
// for every eye, is apart by more than twice what colour work calls plainly different.

#include "app/pictures.h"
#include "tests/support/colour_vision.h"

#include <QApplication>
#include <QPalette>

#include <gtest/gtest.h>

#include <iomanip>
#include <iostream>

namespace {

QColor CellFace() {
    return QApplication::palette().color(QPalette::Button);
}

} // namespace

// The colour difference itself, on the pairs published with CIEDE2000 (Sharma, Wu and Dalal,
// 2005, table 1): a fault in it would make every figure below meaningless.
TEST(GlanceMeasure, ciede2000MatchesThePublishedPairs) {
    struct Case {
        ColourVision::TLab a, b;
        double difference;
    };
    const Case cases[] = {
        {{50.0, 2.6772, -79.7751}, {50.0, 0.0, -82.7485}, 2.0425},
        {{50.0, -1.3802, -84.2814}, {50.0, 0.0, -82.7485}, 1.0},
        {{50.0, 0.0, 0.0}, {50.0, -1.0, 2.0}, 2.3669},
        {{50.0, 2.5, 0.0}, {73.0, 25.0, -18.0}, 27.1492},
        {{60.2574, -34.0099, 36.2677}, {60.4626, -34.1751, 39.4387}, 1.2644},
        {{22.7233, 20.0904, -46.694}, {23.0331, 14.973, -42.5619}, 2.0373},
        {{90.9257, -0.5406, -0.9208}, {88.6381, -0.8985, -0.7239}, 1.5381},
    };
    for (const Case &c : cases)
        EXPECT_NEAR(ColourVision::Ciede2000(c.a, c.b), c.difference, 5e-4);
}

// The measure sees what it should: one picture against itself is 0 apart; a ball against the
// same ball with a shape is far apart by the shape alone.
TEST(GlanceMeasure, seesShapesAndNothingWhereThereIsNone) {
    const std::vector<QImage> balls = Pictures::Balls();
    const std::vector<QImage> marked = Pictures::MarkedBalls();
    for (const TVision vision : Visions) {
        SCOPED_TRACE(VisionName(vision));
        EXPECT_EQ(GlanceDistance(balls[3], balls[3], vision, 32, CellFace()), 0.0);
        EXPECT_GT(GlanceDistance(balls[3], marked[3], vision, 32, CellFace()), ApartAtAGlance);
    }
}

TEST(MarkedBalls, everyColourIsApartFromEveryOtherAtAGlanceInEveryVision) {
    const std::vector<QImage> plain = Pictures::Balls();
    const std::vector<QImage> marked = Pictures::MarkedBalls();
    const char *names[] = {"", "orange", "olive", "red", "wine-red", "violet"};
    std::cout << "nearest two balls, CIEDE2000 over a patch a sixth of the ball across:\n";
    for (const TVision vision : Visions) {
        SCOPED_TRACE(VisionName(vision));
        const TNearestPair before = NearestBalls(plain, vision, 32, CellFace());
        const TNearestPair after = NearestBalls(marked, vision, 32, CellFace());
        std::cout << "  " << std::left << std::setw(14) << VisionName(vision) << std::right
                  << std::fixed << std::setprecision(1) << std::setw(6) << before.distance << "  "
                  << std::left << std::setw(18)
                  << (std::string(names[before.first]) + " / " + names[before.second]) << std::right
                  << std::setw(6) << after.distance << "  " << names[after.first] << " / "
                  << names[after.second] << '\n';
        EXPECT_GE(after.distance, ApartAtAGlance)
            << names[after.first] << " / " << names[after.second];
        // Today's pictures fail the same bar for every eye that sees some colours alike: the
        // measure is no formality.
        if (vision != TVision::FullColour) {
            EXPECT_LT(before.distance, ApartAtAGlance);
        }
    }
}

// On screens of twice the density the pictures drawn for them: the shapes as far apart.
TEST(MarkedBalls, thePicturesForDenseScreensAreApartAlike) {
    const std::vector<QImage> marked = Pictures::MarkedBalls(2.0);
    ASSERT_EQ(marked[1].size(), QSize(64, 64));
    for (const TVision vision : Visions) {
        const TNearestPair nearest = NearestBalls(marked, vision, 64, CellFace());
        std::cout << "  at twice the density, " << VisionName(vision) << ": " << nearest.distance
                  << '\n';
        EXPECT_GE(nearest.distance, ApartAtAGlance) << VisionName(vision);
    }
}
