// SPDX-FileCopyrightText: 2026 The Orbalon developers
//
// SPDX-License-Identifier: MIT

#include "platform/controls.h"

#include <QFontMetrics>

#include <gtest/gtest.h>

// An auto-sized label fits its width to its text whenever its caption is set, also when only
// the font changed since or when a layout gave it another width meanwhile.
TEST(Label, fitsItsTextAgainAfterAFontChangeOrARelayout) {
    TLabel label;
    label.setGeometry(10, 20, 100, 30);
    label.SetCaption(QStringLiteral("x 2"));
    const int small = label.width();
    EXPECT_EQ(small, QFontMetrics(label.font()).horizontalAdvance(QStringLiteral("x 2")));

    QFont large = label.font();
    large.setPixelSize(40);
    large.setBold(true);
    label.setFont(large);
    label.SetCaption(QStringLiteral("x 2"));
    EXPECT_GT(label.width(), small);
    EXPECT_EQ(label.width(), QFontMetrics(large).horizontalAdvance(QStringLiteral("x 2")));

    const int fitted = label.width();
    label.setGeometry(50, 60, 300, 30); // a rebuild lays the window out again
    label.SetCaption(QStringLiteral("x 2"));
    EXPECT_EQ(label.geometry(), QRect(50, 60, fitted, label.height()));
}

TEST(Label, aRightAlignedLabelKeepsItsRightEdge) {
    TLabel label;
    label.SetAlignment(Qt::AlignRight);
    label.setGeometry(200, 0, 20, 30);
    const int right = label.geometry().right();
    for (const char *caption : {"x 2", "x 14", "x 2"}) {
        label.SetCaption(QString::fromLatin1(caption));
        EXPECT_EQ(label.geometry().right(), right) << caption;
    }
}
