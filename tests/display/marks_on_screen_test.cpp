// SPDX-FileCopyrightText: 2026 The Orbalon developers
//
// SPDX-License-Identifier: MIT

// The shapes on the balls as the window draws them, at the designed cell size and at the larger
// cells of larger screens; this file runs on an ordinary screen (test_display) and on one of
// twice the pixel density (test_display_2x). At every size the five balls stay apart at a glance
// for every eye (tests/support/colour_vision.h), and each shape lies inside the ring that marks
// the selected ball, so the ring and the keys' frame stay whole on a marked ball.

#include "tests/display/screen_driver.h"
#include "tests/support/colour_vision.h"
#include "tests/support/form_fixture.h"

#include <QDir>

#include <cmath>

namespace {

// clang-format off
constexpr std::string_view FiveColours = R"(
    ..........
    .1.2.3.4.5
    ..........
    ..........
    ..........
    ..........
    ..........
    ..........
    ..........
    ..........
)";
// clang-format on

class MarksOnScreen : public FormTest {
protected:
    void TearDown() override {
        FormTest::TearDown();
        SetScreenSize(800, 600);
        QDir(qEnvironmentVariable("XDG_CONFIG_HOME")).removeRecursively();
    }

    // The window on a screen of `width` x `height`, the five colours on the board.
    TMainForm &MakeOn(int width, int height) {
        SetScreenSize(width, height);
        TMainForm &f = MakeForm();
        SetBoard(FiveColours);
        return f;
    }

    // The cell of colour k (1..5), as the screen shows it, in the screen's pixels.
    QImage Shot(int k) {
        return Cell(2 * k, 2)->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }
    std::vector<QImage> Shots() {
        std::vector<QImage> shots{QImage()};
        for (int k = 1; k <= 5; ++k)
            shots.push_back(Shot(k));
        return shots;
    }
    void SetLooks(bool ring, bool frame) {
        for (int k = 1; k <= 5; ++k) {
            Cell(2 * k, 2)->SetMarked(ring);
            Cell(2 * k, 2)->SetFramed(frame);
        }
    }
};

// Each screen size with the cell it brings (a sixteenth of the height at least, see the display
// reaction), and the device pixels of the screen this suite runs on.
struct ScreenCase {
    int width;
    int height;
    int cell;
};
constexpr ScreenCase Screens[] = {{800, 600, 38}, {1024, 768, 49}, {1920, 1200, 76}};

} // namespace

TEST_F(MarksOnScreen, theFiveBallsStayApartAtAGlanceForEveryEyeAtEveryCellSize) {
    for (const ScreenCase &screen : Screens) {
        SCOPED_TRACE(std::to_string(screen.width) + " x " + std::to_string(screen.height));
        TMainForm &f = MakeOn(screen.width, screen.height);
        ASSERT_EQ(f.ButWidth, screen.cell);
        // Made for the new cells as the balls without shapes are (32 at the designed size).
        ASSERT_EQ(f.ImageListMarked->Width(), f.ImageList1->Width());
        ASSERT_EQ(f.ImageListMarked->Image(1).size(), f.ImageList1->Image(1).size());
        const qreal dpr = f.devicePixelRatioF();
        const double ball = f.ImageListMarked->Width() * dpr; // in the screen's pixels
        f.SetMarksShown(false);
        const std::vector<QImage> plain = Shots();
        f.SetMarksShown(true);
        const std::vector<QImage> marked = Shots();
        for (const TVision vision : Visions) {
            const TNearestPair before = NearestBalls(plain, vision, ball, Qt::white);
            const TNearestPair after = NearestBalls(marked, vision, ball, Qt::white);
            EXPECT_GE(after.distance, ApartAtAGlance)
                << VisionName(vision) << ": " << after.first << " / " << after.second;
            std::cout << "  " << screen.cell << " px cells at ratio " << dpr << ", "
                      << VisionName(vision) << ": without shapes " << before.distance
                      << ", with them " << after.distance << '\n';
        }
        form.reset();
    }
}

TEST_F(MarksOnScreen, eachShapeLiesInsideTheSelectionRingAndLeavesItAndTheFrameWhole) {
    for (const ScreenCase &screen : Screens) {
        SCOPED_TRACE(std::to_string(screen.width) + " x " + std::to_string(screen.height));
        TMainForm &f = MakeOn(screen.width, screen.height);
        const qreal dpr = f.devicePixelRatioF();
        const double side = screen.cell;
        // The ring's inner edge (platform/buttons.cpp: a band of side / 12 at 0.32 of the side).
        const double inner = (side * 0.32 - std::max(3.0, side / 12.0) / 2.0) * dpr;
        const QPointF middle(side * dpr / 2.0, side * dpr / 2.0);
        const auto farOut = [&](int x, int y) {
            return std::hypot(x + 0.5 - middle.x(), y + 0.5 - middle.y()) >= inner;
        };
        for (const bool looks : {false, true}) {
            SetLooks(looks, looks);
            f.SetMarksShown(false);
            const std::vector<QImage> plain = Shots();
            f.SetMarksShown(true);
            const std::vector<QImage> marked = Shots();
            for (int k = 1; k <= 5; ++k) {
                int changed = 0;
                int outside = 0;
                for (int y = 0; y < plain[k].height(); ++y)
                    for (int x = 0; x < plain[k].width(); ++x)
                        if (plain[k].pixel(x, y) != marked[k].pixel(x, y)) {
                            ++changed;
                            outside += farOut(x, y) ? 1 : 0;
                        }
                EXPECT_EQ(outside, 0) << "colour " << k << (looks ? ", ring and frame" : "");
                // The shape is there, and not a speck: at least a tenth of the ring's inside.
                EXPECT_GT(changed, 0.1 * M_PI * inner * inner) << "colour " << k;
            }
        }
        form.reset();
    }
}
