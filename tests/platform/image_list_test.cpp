#include "platform/checked.h"
#include "platform/pictures.h"

#include <QPainter>

#include <gtest/gtest.h>

namespace {
// A 32 x 32 picture: an opaque disc of `colour` on transparency.
QImage Disc(QColor colour) {
    QImage image(32, 32, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setBrush(colour);
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(2, 2, 28, 28);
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
    copy.Add(picture, mask);
    EXPECT_EQ(copy.Image(0).pixel(16, 16), source.Image(0).pixel(16, 16));
    EXPECT_EQ(qAlpha(copy.Image(0).pixel(0, 0)), 0);
}

TEST(ImageList, changingTheSizeEmptiesItAndBadIndexesAreRangeErrors) {
    TImageList list(32, 32);
    list.AddWithAlpha(Disc(Qt::blue));
    TImageList other(32, 32);
    other.AddImages(list);
    other.AddImages(list);
    EXPECT_EQ(other.Count(), 2);
    EXPECT_THROW(list.GetBitmap(1), ERangeError);
    EXPECT_THROW(list.GetBitmap(-1), ERangeError);
    list.SetWidth(46);
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(list.Width(), 46);
}

TEST(Glyphs, lowerLeftColourBecomesTransparent) {
    QImage strip(8, 4, QImage::Format_RGB32);
    strip.fill(Qt::black);
    strip.setPixel(3, 1, qRgb(255, 255, 0));
    const QImage glyph = TransparentByLowerLeft(strip);
    EXPECT_EQ(qAlpha(glyph.pixel(0, 3)), 0);
    EXPECT_EQ(qAlpha(glyph.pixel(7, 0)), 0);
    EXPECT_EQ(glyph.pixel(3, 1), qRgb(255, 255, 0));
}
