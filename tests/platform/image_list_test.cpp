// SPDX-FileCopyrightText: 2026 The Orbalon developers
//
// SPDX-License-Identifier: MIT

#include "platform/checked.h"
#include "platform/pictures.h"

#include <QPainter>

#include <gtest/gtest.h>

namespace {
// A picture `size` pixels square: an opaque disc of `colour` on transparency.
QImage Disc(QColor colour, int size = 32) {
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setBrush(colour);
    painter.setPen(Qt::NoPen);
    // Leaves a margin of 2 pixels at any size: for 64 the ellipse is 60 wide and spans 2 to 62, so
    // the corners stay transparent.
    painter.drawEllipse(QRectF(2, 2, 28, 28).adjusted(0, 0, size - 32, size - 32));
    return image;
}
} // namespace

TEST(ImageList, drawsPictureOnWhiteAndMaskBlackWhereOpaque) {
    TImageList list(32, 32);
    list.AddWithAlpha(Disc(Qt::red));
    QImage picture;
    QImage mask;
    list.Draw(0, picture, mask);
    EXPECT_EQ(picture.size(), QSize(32, 32));
    EXPECT_EQ(QColor(picture.pixel(16, 16)), QColor(Qt::red));
    EXPECT_EQ(QColor(picture.pixel(0, 0)), QColor(Qt::white));
    EXPECT_EQ(qGray(mask.pixel(16, 16)), 0);
    EXPECT_EQ(qGray(mask.pixel(0, 0)), 255);
}

TEST(ImageList, pictureAndMaskAddedBackGiveTheSamePicture) {
    TImageList source(32, 32);
    source.AddWithAlpha(Disc(QColor(0x7b, 0x18, 0x39)));
    QImage picture;
    QImage mask;
    source.Draw(0, picture, mask);
    TImageList copy(32, 32);
    // The corner of the picture is plain white by now, so only the mask can tell Add to make it
    // transparent again.
    copy.Add(picture, mask);
    EXPECT_EQ(copy.Image(0).pixel(16, 16), source.Image(0).pixel(16, 16));
    EXPECT_EQ(qAlpha(copy.Image(0).pixel(0, 0)), 0);
}

TEST(ImageList, changingTheSizeEmptiesItAndBadIndexesAreRangeErrors) {
    TImageList list(32, 32);
    list.AddWithAlpha(Disc(Qt::blue));
    TImageList other(32, 32);
    other.AddImages(list);
    // Adding the same list twice gives two entries: AddImages appends and does not drop
    // duplicates.
    other.AddImages(list);
    EXPECT_EQ(other.Count(), 2);
    // The list holds one picture, so 0 is the only valid index and 1 is the first one past the
    // end.
    EXPECT_THROW(list.GetBitmap(1), ERangeError);
    EXPECT_THROW(list.GetBitmap(-1), ERangeError);
    list.SetWidth(46);
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(list.Width(), 46);
}

TEST(ImageList, denseListKeepsItsPicturesAtTheScreensResolution) {
    TImageList list(32, 32);
    list.SetDevicePixelRatio(2.0);
    EXPECT_EQ(list.DeviceSize(), QSize(64, 64));
    // 64 pixels is the device size, 32 * 2.0, so this disc needs no scaling and must come back
    // identical.
    const QImage disc = Disc(QColor(0x7b, 0x18, 0x39), 64);
    list.AddWithAlpha(disc);
    list.AddWithAlpha(Disc(Qt::red)); // an ordinary picture is enlarged to fit
    EXPECT_EQ(list.Image(0), disc);
    EXPECT_EQ(list.Image(1).size(), QSize(64, 64));

    const QPixmap glyph = list.GetBitmap(0);
    // QPixmap::size() counts device pixels; divided by the ratio, 64 / 2.0, it gives the 32 that
    // layouts work with.
    EXPECT_EQ(glyph.size(), QSize(64, 64));
    EXPECT_EQ(glyph.devicePixelRatio(), 2.0);
    EXPECT_EQ(glyph.deviceIndependentSize(), QSizeF(32, 32));

    // Picture and mask at the screen's resolution, and added back the same.
    QImage picture;
    QImage mask;
    list.Draw(0, picture, mask);
    EXPECT_EQ(picture.size(), QSize(64, 64));
    EXPECT_EQ(mask.size(), QSize(64, 64));
    // Seen from the centre at (32, 32), (3, 3) is about 40 pixels away and outside the disc's
    // radius of 30, while (60, 32) is about 28 away and inside. The latter also lies beyond a 32 x
    // 32 image, so it exists only at full resolution.
    EXPECT_EQ(qGray(mask.pixel(3, 3)), 255);
    EXPECT_EQ(qGray(mask.pixel(60, 32)), 0);
    EXPECT_EQ(QColor(picture.pixel(3, 3)), QColor(Qt::white));
    TImageList copy(32, 32);
    // Set before anything is added, because changing the ratio empties a list, as the end of this
    // test shows.
    copy.SetDevicePixelRatio(2.0);
    copy.Add(picture, mask);
    EXPECT_EQ(copy.Image(0).pixel(60, 32), disc.pixel(60, 32));
    EXPECT_EQ(qAlpha(copy.Image(0).pixel(3, 3)), 0);

    list.SetDevicePixelRatio(1.0);
    EXPECT_EQ(list.Count(), 0);
}

TEST(Glyphs, lowerLeftColourBecomesTransparent) {
    QImage strip(8, 4, QImage::Format_RGB32);
    strip.fill(Qt::black);
    strip.setPixel(3, 1, qRgb(255, 255, 0));
    const QImage glyph = TransparentByLowerLeft(strip);
    EXPECT_EQ(qAlpha(glyph.pixel(0, 3)), 0);
    // Far from the lower left corner but of the same black, so the colour decides and not the
    // position.
    EXPECT_EQ(qAlpha(glyph.pixel(7, 0)), 0);
    // qRgb gives an alpha of 255, so this checks that the yellow pixel stays opaque as well as its
    // colour.
    EXPECT_EQ(glyph.pixel(3, 1), qRgb(255, 255, 0));
}
