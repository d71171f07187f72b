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

// A label with a room for its text shows a caption too wide for it in a smaller size of its
// font, and the next caption that fits in its own font again: an auto-sized label and one of
// fixed width alike, the latter also when it is made narrower than its room.
TEST(Label, aCaptionTooWideForItsRoomTakesASmallerFontAndOneThatFitsTheLabelsOwn) {
    const QString number = QStringLiteral("2147483647");
    for (const bool autoSize : {true, false}) {
        SCOPED_TRACE(autoSize ? "auto-sized" : "fixed width");
        QWidget window;
        TLabel &label = *new TLabel(&window);
        label.AutoSize = autoSize;
        label.setGeometry(0, 0, 200, 30);
        QFont designed = label.font();
        designed.setPixelSize(24);
        designed.setBold(true);
        label.setFont(designed);
        label.SetCaption(QStringLiteral("0"));
        const int wide = QFontMetrics(designed).horizontalAdvance(number);
        const int room = wide * 3 / 4;
        label.SetTextRoom(room);
        EXPECT_EQ(label.font(), designed); // "0" fits as designed

        label.SetCaption(number);
        EXPECT_LT(label.font().pixelSize(), designed.pixelSize());
        EXPECT_LE(QFontMetrics(label.font()).horizontalAdvance(number), room);
        // The largest size that fits: one pixel more would not.
        QFont larger = label.font();
        larger.setPixelSize(larger.pixelSize() + 1);
        EXPECT_GT(QFontMetrics(larger).horizontalAdvance(number), room);

        label.SetCaption(QStringLiteral("120"));
        EXPECT_EQ(label.font(), designed);

        if (!autoSize) {
            // The two scores trade places: the label, shown, becomes narrower than its room.
            label.SetCaption(number);
            window.show();
            label.resize(room / 2, 30);
            EXPECT_LE(QFontMetrics(label.font()).horizontalAdvance(number), room / 2);
        }
    }
}
