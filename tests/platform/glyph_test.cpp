// SPDX-FileCopyrightText: 2026 The Orbalon developers
//
// SPDX-License-Identifier: MIT

// How a button draws its picture.

#include "platform/buttons.h"

#include <QImage>

#include <gtest/gtest.h>

// A window dragged to a screen of another pixel density keeps the pictures made for the first
// one until a rebuild: Qt then shrinks or enlarges them, and the button has it done smoothly.
TEST(Glyph, aPictureForAnotherDensityIsScaledSmoothly) {
    QImage fine(64, 64, QImage::Format_RGB32);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            fine.setPixel(x, y, (x + y) % 2 ? qRgb(255, 255, 255) : qRgb(0, 0, 0));
    fine.setDevicePixelRatio(2.0);
    TBitBtn button;
    button.resize(40, 40);
    button.SetGlyph(QPixmap::fromImage(fine));
    const QImage shot = button.grab().toImage();
    ASSERT_EQ(shot.devicePixelRatio(), 1.0);
    // Every pixel inside the glyph blends its four fine pixels into grey.
    for (int y = 10; y < 30; ++y)
        for (int x = 10; x < 30; ++x)
            ASSERT_NEAR(qGray(shot.pixel(x, y)), 128, 40) << x << "," << y;
}
