// SPDX-FileCopyrightText: 2026 The Orbalon developers
//
// SPDX-License-Identifier: MIT

// The automatic drag of buttons, driven through the window as real mouse input.

#include "platform/buttons.h"

#include <QTest>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Puts three buttons of 100 x 100 side by side in a real window and drives them with mouse events
// sent to that window. The button handlers append short words to one shared log, so a test checks
// which events came, from which button and in which order, by comparing a single string. Buttons 0
// and 1 accept a drop and button 2 refuses it.
struct DragBoard {
    DragBoard() {
        window.resize(300, 100);
        for (int i = 0; i < 3; ++i) {
            auto *b = new TBitBtn(&window);
            b->setGeometry(i * 100, 0, 100, 100);
            b->SetTag(i);
            b->DragAutomatic = true;
            b->OnStartDrag = [this](TBitBtn *s) {
                log += "start" + std::to_string(s->Tag()) + " ";
            };
            // Writes nothing to the log, so the expected strings do not depend on how often a drag
            // asks.
            b->OnDragOver = [this](TBitBtn *s, TBitBtn *, bool &accept) {
                accept = s->Tag() != 2;
            };
            b->OnDragDrop = [this](TBitBtn *s, TBitBtn *src) {
                log += "drop" + std::to_string(src->Tag()) + ">" + std::to_string(s->Tag()) + " ";
            };
            // The target is null when nothing took the drop, logged as "-"; "+" means that a
            // button did.
            b->OnEndDrag = [this](TBitBtn *s, TBitBtn *t) {
                log += "end" + std::to_string(s->Tag()) + (t ? "+" : "-") + " ";
            };
            b->OnMouseDown = [this](TBitBtn *s, Qt::MouseButton) {
                log += "down" + std::to_string(s->Tag()) + " ";
            };
            b->OnMouseUp = [this](TBitBtn *s, Qt::MouseButton) {
                log += "up" + std::to_string(s->Tag()) + " ";
            };
            QObject::connect(b, &QAbstractButton::clicked, &window, [this] { log += "click "; });
            buttons[i] = b;
        }
        // The window must be shown before handle() is used: a widget has no window handle until
        // its native window is created.
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    QWindow *handle() { return window.windowHandle(); }
    // The centre of button i in window coordinates, such as (150, 50) for button 1.
    QPoint at(int i) { return QPoint(i * 100 + 50, 50); }

    QWidget window;
    TBitBtn *buttons[3] = {};
    std::string log;
};

} // namespace

TEST(AutomaticDrag, leftPressStartsAtOnceAndTheAcceptingButtonGetsTheDrop) {
    DragBoard board;
    QTest::mousePress(board.handle(), Qt::LeftButton, {}, board.at(0));
    // No "down0" comes first: with automatic drag the left press starts the drag in place of
    // OnMouseDown.
    EXPECT_EQ(board.log, "start0 ");
    QTest::mouseMove(board.handle(), board.at(1));
    QTest::mouseRelease(board.handle(), Qt::LeftButton, {}, board.at(1));
    EXPECT_EQ(board.log, "start0 drop0>1 end0+ ");
}

TEST(AutomaticDrag, releaseOverARefusingButtonOrOutsideDropsNothingButEndsTheDrag) {
    DragBoard board;
    QTest::mousePress(board.handle(), Qt::LeftButton, {}, board.at(0));
    // No move comes before this release, so the target has to be found from the position of the
    // release itself.
    QTest::mouseRelease(board.handle(), Qt::LeftButton, {}, board.at(2));
    EXPECT_EQ(board.log, "start0 end0- ");
    EXPECT_EQ(board.buttons[0]->cursor().shape(), Qt::ArrowCursor);

    // The same board is used again, which also shows that a refused drop leaves the buttons ready
    // for another drag.
    board.log.clear();
    QTest::mousePress(board.handle(), Qt::LeftButton, {}, board.at(1));
    // y = 250 is below the window, which is 100 high, though x is still in the column of button 1.
    QTest::mouseRelease(board.handle(), Qt::LeftButton, {}, QPoint(150, 250));
    EXPECT_EQ(board.log, "start1 end1- ");
}

TEST(AutomaticDrag, showsTheNoDropCursorOverARefusingButton) {
    DragBoard board;
    QTest::mousePress(board.handle(), Qt::LeftButton, {}, board.at(0));
    QTest::mouseMove(board.handle(), board.at(2));
    // The cursor is read from button 0, where the drag began, not from button 2 under the pointer.
    EXPECT_EQ(board.buttons[0]->cursor().shape(), Qt::ForbiddenCursor);
    QTest::mouseMove(board.handle(), board.at(1));
    EXPECT_NE(board.buttons[0]->cursor().shape(), Qt::ForbiddenCursor);
    QTest::mouseRelease(board.handle(), Qt::LeftButton, {}, board.at(1));
}

TEST(AutomaticDrag, rightAndMiddleButtonsGiveMouseDownAndUpAndNoClick) {
    DragBoard board;
    QTest::mouseClick(board.handle(), Qt::RightButton, {}, board.at(1));
    QTest::mouseClick(board.handle(), Qt::MiddleButton, {}, board.at(2));
    EXPECT_EQ(board.log, "down1 up1 down2 up2 ");
}

TEST(AutomaticDrag, aButtonWithoutDragModeClicksAsUsual) {
    DragBoard board;
    board.buttons[1]->DragAutomatic = false;
    QTest::mouseClick(board.handle(), Qt::LeftButton, {}, board.at(1));
    // Neither "start" nor "down" and "up" appear: a plain left click reaches only the clicked
    // signal here.
    EXPECT_EQ(board.log, "click ");
}
