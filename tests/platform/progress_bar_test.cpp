// SPDX-FileCopyrightText: 2026 The Orbalon developers
//
// SPDX-License-Identifier: MIT

#include "platform/controls.h"

#include <QCoreApplication>
#include <QImage>
#include <QTest>

#include <string>

#include <gtest/gtest.h>

namespace {
struct Case {
    const char *name;
    Qt::Orientation orientation;
    int minimum, maximum, value;
    QRect done; // inside a 35 x 350 (or 350 x 35) bar whose inside is 33 x 348 from (1, 1)
};

class ProgressBarFill : public ::testing::TestWithParam<Case> {};

QSize SizeFor(Qt::Orientation orientation) {
    return orientation == Qt::Vertical ? QSize(35, 350) : QSize(350, 35);
}
} // namespace

// The done part grows from the bottom of a vertical bar and from the left of a horizontal one,
// in proportion to the value within the range; an empty range or a reset bar shows nothing.
TEST_P(ProgressBarFill, fillsInProportionFromTheBottomOrLeft) {
    const Case &c = GetParam();
    TProgressBar bar;
    bar.setOrientation(c.orientation);
    bar.resize(SizeFor(c.orientation));
    bar.setRange(c.minimum, c.maximum);
    bar.setValue(c.value);
    EXPECT_EQ(bar.DoneRect(), c.done);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ProgressBarFill,
    ::testing::Values(Case{"verticalEmpty", Qt::Vertical, 0, 100, 0, QRect()},
                      Case{"verticalHalf", Qt::Vertical, 0, 100, 50, QRect(1, 175, 33, 174)},
                      Case{"verticalFull", Qt::Vertical, 0, 100, 100, QRect(1, 1, 33, 348)},
                      Case{"verticalTwoOfTen", Qt::Vertical, 0, 10, 2, QRect(1, 280, 33, 69)},
                      Case{"verticalNegativeRange", Qt::Vertical, -10, 10, 0,
                           QRect(1, 175, 33, 174)},
                      Case{"verticalEmptyRange", Qt::Vertical, 5, 5, 5, QRect()},
                      Case{"horizontalQuarter", Qt::Horizontal, 0, 100, 25, QRect(1, 1, 87, 33)},
                      Case{"horizontalFull", Qt::Horizontal, 0, 100, 100, QRect(1, 1, 348, 33)}),
    [](const ::testing::TestParamInfo<Case> &info) { return std::string(info.param.name); });

TEST(ProgressBar, resetBarShowsNothingDone) {
    TProgressBar bar;
    bar.resize(35, 350);
    bar.setRange(0, 100);
    bar.setValue(60);
    bar.reset();
    EXPECT_TRUE(bar.DoneRect().isEmpty());
}

// What the player sees: the highlight colour below the level, the base colour above it.
TEST(ProgressBar, paintsTheDonePartInTheHighlightColour) {
    TProgressBar bar;
    bar.setOrientation(Qt::Vertical);
    bar.resize(35, 350);
    bar.setRange(0, 100);
    bar.setValue(30);
    const QImage shot = bar.grab().toImage();
    const QColor highlight = bar.palette().color(QPalette::Highlight);
    const QColor base = bar.palette().color(QPalette::Base);
    EXPECT_EQ(shot.pixel(17, 340), highlight.rgb());
    EXPECT_EQ(shot.pixel(17, 200), base.rgb());
    EXPECT_EQ(shot.pixel(17, 20), base.rgb());
    EXPECT_EQ(shot.pixel(0, 200), bar.palette().color(QPalette::Mid).rgb());
}

TEST(ProgressBar, positionOutsideTheRangeShowsAtTheNearerEnd) {
    TProgressBar bar;
    bar.setRange(0, 10);
    bar.SetPosition(14);
    EXPECT_EQ(bar.value(), 10);
    bar.SetPosition(-3);
    EXPECT_EQ(bar.value(), 0);
    bar.SetPosition(7);
    EXPECT_EQ(bar.value(), 7);
}

namespace {
class CountingBar : public TProgressBar {
public:
    int paints = 0;

protected:
    void paintEvent(QPaintEvent *event) override {
        ++paints;
        TProgressBar::paintEvent(event);
    }
};
} // namespace

// Several changes in one handler cost one paint, made when control is back in the event loop.
TEST(ProgressBar, changesArePaintedOnceLaterNotAtOnce) {
    CountingBar bar;
    bar.resize(35, 350);
    bar.setRange(0, 100);
    bar.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&bar));
    QCoreApplication::processEvents();
    const int before = bar.paints;
    for (int position : {10, 20, 30, 40, 50})
        bar.SetPosition(position);
    EXPECT_EQ(bar.paints, before);
    QTRY_COMPARE(bar.paints, before + 1);
    EXPECT_EQ(bar.value(), 50);
}
