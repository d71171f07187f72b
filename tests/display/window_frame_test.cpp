// SPDX-FileCopyrightText: 2026 The Orbalon developers
//
// SPDX-License-Identifier: MIT

// A window's bounds are its outer frame both when they are read and when they are written, on a
// screen where windows have frames: a window placed at the top of the screen keeps its title
// bar on the screen.

#include "display/rescale.h"
#include "platform/window_frame.h"
#include "tests/display/screen_driver.h"
#include "tests/support/form_fixture.h"

#include <QCoreApplication>
#include <QWidget>

namespace {

TRect Rect(const QRect &r) {
    return TRect{r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}

class WindowFrame : public FormTest {
protected:
    void TearDown() override {
        FormTest::TearDown();
        SetScreenSize(800, 600);
    }
};

} // namespace

TEST(FramedWindow, boundsWrittenAreTheBoundsReadBack) {
    QWidget window;
    window.setGeometry(100, 100, 200, 150);
    window.show();
    ASSERT_NE(window.frameGeometry(), window.geometry()) << "this suite's windows have frames";
    const QMargins borders(window.geometry().left() - window.frameGeometry().left(),
                           window.geometry().top() - window.frameGeometry().top(),
                           window.frameGeometry().right() - window.geometry().right(),
                           window.frameGeometry().bottom() - window.geometry().bottom());

    for (const QRect frame : {QRect(0, 0, 300, 200), QRect(40, 30, 250, 180)}) {
        SetBoundsRect(&window, Rect(frame));
        EXPECT_EQ(window.frameGeometry(), frame);
        EXPECT_EQ(BoundsRect(&window), Rect(frame));
        EXPECT_EQ(window.geometry(), frame.marginsRemoved(borders));
    }
}

// The frame goes where it is asked to go whether the window is not made yet, made but not shown
// (as during its first showing) or on the screen.
TEST(FramedWindow, movingTheFramePutsItsCornerOnThePoint) {
    enum Stage { NotMade, Made, Shown };
    for (const Stage stage : {NotMade, Made, Shown}) {
        SCOPED_TRACE(stage);
        QWidget window;
        window.resize(200, 150);
        if (stage == Made)
            window.winId();
        if (stage == Shown)
            window.show();
        MoveFrame(&window, QPoint(60, 0));
        window.show();
        EXPECT_EQ(window.frameGeometry().topLeft(), QPoint(60, 0));
        EXPECT_EQ(window.size(), QSize(200, 150));
    }
}

// Rebuilt for a larger screen at its first showing and again on changes back and forth: the
// whole frame is on the screen, at its top and centred across it.
TEST_F(WindowFrame, rebuiltWindowHasItsWholeFrameOnTheScreen) {
    auto expectWholeFrameAtTheTop = [this](QSize screen) {
        SCOPED_TRACE(screen.width());
        const QRect frame = Form().frameGeometry();
        EXPECT_NE(frame, Form().geometry());
        EXPECT_EQ(frame.top(), 0);
        EXPECT_EQ(frame.left(), (screen.width() - frame.width()) / 2);
        EXPECT_TRUE(QRect(QPoint(0, 0), screen).contains(frame)) << frame.width();
    };
    SetScreenSize(1024, 768);
    MakeForm();
    ASSERT_EQ(Form().ButWidth, 49);
    expectWholeFrameAtTheTop(QSize(1024, 768));
    for (const QSize screen : {QSize(800, 600), QSize(1024, 768)}) {
        SetScreenSize(screen.width(), screen.height());
        QCoreApplication::sendPostedEvents();
        expectWholeFrameAtTheTop(screen);
    }
}
