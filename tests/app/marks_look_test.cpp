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
//   full colour    28.1  red / wine-red       28.0  red / wine-red
//   grey            7.6  olive / red          22.7  red / wine-red
//   protanopia      6.3  orange / olive       25.7  red / wine-red
//   deuteranopia    9.1  olive / red          32.0  red / wine-red
//   tritanopia     19.3  orange / red         26.3  red / wine-red
//
// Without shapes a player in grey, or without red or green cones, has between some two colours
// less than a third of what a full-colour eye has between the nearest two; with them every pair,
// for every eye, is apart by more than twice what colour work calls plainly different.

#include "app/pictures.h"
#include "display/image_list_resample.h"
#include "tests/support/colour_vision.h"

#include <QApplication>
#include <QPalette>

#include <gtest/gtest.h>

#include <cmath>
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

// CAM02-UCS as colorspacious 1.1.2 (the reference implementation by Smith and van der Walt)
// gives it for these sRGB colours, the game's orange and olive among them.
TEST(GlanceMeasure, cam02UcsMatchesTheReferenceImplementation) {
    struct Case {
        int red, green, blue;
        ColourVision::TUcs ucs;
    };
    const Case cases[] = {
        {255, 156, 0, {77.3029, 12.2360, 30.6383}},   {123, 156, 0, {61.9127, -14.9206, 27.6911}},
        {50, 80, 230, {42.0293, -4.9378, -35.2441}},  {0, 0, 0, {0.0, 0.0, 0.0}},
        {255, 255, 255, {99.9987, -1.9120, -1.1514}}, {120, 120, 120, {52.9758, -1.2172, -0.7331}},
    };
    const auto linear = [](int channel) {
        const double c = channel / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    for (const Case &c : cases) {
        const ColourVision::TUcs ucs
            = ColourVision::Ucs({linear(c.red), linear(c.green), linear(c.blue)});
        for (int i = 0; i < 3; ++i)
            EXPECT_NEAR(ucs[i], c.ucs[i], 2e-3) << c.red << "," << c.green << "," << c.blue;
    }
}

// Bold enough to be seen at a glance, by the plain measure too: on average over every pixel of
// two balls, as every eye sees them, any two colours lie 12 apart in CAM02-UCS. At every cell
// size the game has: the drawing of 32 pixels in the cells of 38 on an 800 x 600 screen, the one
// of 64 on screens of twice the density, and the pictures made from it for the larger cells of
// 1024 x 768, 1280 x 1024 and 1920 x 1200 (cells of 49, 65 and 76, pictures 3 pixels less).
TEST(MarkedBalls, everyTwoColoursAreTwelveApartOnAverageAtEveryCellSizeToEveryEye) {
    const char *names[] = {"", "orange", "olive", "red", "wine-red", "violet"};
    const std::vector<TDrawings> drawings = Pictures::MarkedBallDrawings();
    const auto pictures = [&drawings](int size) {
        std::vector<QImage> balls{QImage()};
        for (size_t i = 1; i < drawings.size(); ++i)
            balls.push_back(StretchBitmap(BestDrawing(drawings[i], QSize(size, size)), size, size));
        return balls;
    };
    std::cout << "nearest two balls, mean CAM02-UCS distance:\n";
    for (const int size : {32, 46, 62, 73, 64}) {
        const std::vector<QImage> balls = pictures(size);
        ASSERT_EQ(balls.size(), 6u);
        ASSERT_EQ(balls[1].size(), QSize(size, size));
        for (const TVision vision : Visions) {
            const TNearestPair nearest = NearestBallsOnAverage(balls, vision, CellFace());
            std::cout << "  " << size << " pixels, " << std::left << std::setw(14)
                      << VisionName(vision) << std::right << std::fixed << std::setprecision(1)
                      << std::setw(6) << nearest.distance << "  " << names[nearest.first] << " / "
                      << names[nearest.second] << '\n';
            EXPECT_GE(nearest.distance, 12.0)
                << size << " pixels, " << VisionName(vision) << ": " << names[nearest.first]
                << " / " << names[nearest.second];
        }
    }
}
