// SPDX-FileCopyrightText: 2026 The Orbalon developers
//
// SPDX-License-Identifier: MIT

// Re-creating an image list's pictures at a new size.

#include "display/image_list_resample.h"

#include <QPainter>

#include <gtest/gtest.h>

#include <memory>

namespace {

const QRgb Colours[] = {qRgb(200, 30, 30), qRgb(30, 160, 40), qRgb(40, 60, 210)};

// A 32 x 32 picture of one colour with a black 8 x 8 corner at the lower left; its right
// quarter is transparent.
QImage Picture(QRgb colour) {
    QImage image(32, 32, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.fillRect(0, 0, 24, 32, QColor(colour));
    painter.fillRect(0, 24, 8, 8, Qt::black);
    return image;
}

std::unique_ptr<TImageList> ThreePictures() {
    auto list = std::make_unique<TImageList>(32, 32);
    for (QRgb colour : Colours)
        list->AddWithAlpha(Picture(colour));
    return list;
}

bool Near(QRgb a, QRgb b) {
    return std::abs(qRed(a) - qRed(b)) <= 8 && std::abs(qGreen(a) - qGreen(b)) <= 8
           && std::abs(qBlue(a) - qBlue(b)) <= 8;
}

} // namespace

TEST(ResampleImageList, keepsTheImagesInOrderAndShowsThemWholeAtTheNewSize) {
    const auto pictures = ThreePictures();
    TImageList &list = *pictures;
    ResampleImageList(list, 46, 46);
    ASSERT_EQ(list.Count(), 3);
    EXPECT_EQ(list.Width(), 46);
    EXPECT_EQ(list.Height(), 46);
    for (int i = 0; i < 3; ++i) {
        const QImage &image = list.Image(i);
        ASSERT_EQ(image.size(), QSize(46, 46));
        // The colour where it was, the corner still in the corner, and the transparent quarter
        // still transparent: enlarged, not cropped.
        EXPECT_TRUE(Near(image.pixel(16, 10), Colours[i])) << i;
        EXPECT_EQ(qAlpha(image.pixel(16, 10)), 255) << i;
        EXPECT_TRUE(Near(image.pixel(3, 43), qRgb(0, 0, 0))) << i;
        EXPECT_EQ(qAlpha(image.pixel(42, 20)), 0) << i;
        EXPECT_EQ(qAlpha(image.pixel(36, 43)), 0) << i;
        EXPECT_EQ(qAlpha(image.pixel(31, 20)), 255) << i;
    }
}

TEST(ResampleImageList, drawnMasksShowTheSameTransparentAreasScaled) {
    const auto pictures = ThreePictures();
    TImageList &list = *pictures;
    ResampleImageList(list, 64, 64);
    QImage picture;
    QImage mask;
    list.Draw(1, picture, mask);
    EXPECT_EQ(qGray(mask.pixel(10, 10)), 0);   // opaque: black
    EXPECT_EQ(qGray(mask.pixel(60, 10)), 255); // transparent: white
    EXPECT_EQ(qGray(mask.pixel(44, 10)), 0);   // 22 of 32 -> 44 of 64
    EXPECT_EQ(qGray(mask.pixel(50, 10)), 255); // 25 of 32 -> 50 of 64
    EXPECT_EQ(picture.pixel(60, 10), qRgb(255, 255, 255));
}

TEST(ResampleImageList, emptyListOnlyGetsTheNewSize) {
    TImageList list(32, 32);
    int stretches = 0;
    ResampleImageList(list, 27, 30, [&stretches](QImage bitmap, int w, int h) {
        ++stretches;
        return StretchBitmap(std::move(bitmap), w, h);
    });
    EXPECT_EQ(list.Width(), 27);
    EXPECT_EQ(list.Height(), 30);
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(stretches, 0);
}

TEST(ResampleImageList, sameSizeStillGoesThroughTheStretch) {
    const auto pictures = ThreePictures();
    TImageList &list = *pictures;
    int stretches = 0;
    ResampleImageList(list, 32, 32, [&stretches](QImage bitmap, int w, int h) {
        ++stretches;
        return StretchBitmap(std::move(bitmap), w, h);
    });
    EXPECT_EQ(stretches, 3); // each picture with its transparency
    EXPECT_EQ(list.Count(), 3);
}

TEST(ResampleImageList, failureAtOneImageKeepsTheImagesMadeBeforeIt) {
    for (int failing = 0; failing < 3; ++failing) {
        const auto pictures = ThreePictures();
        TImageList &list = *pictures;
        int stretches = 0;
        auto stretch = [&](QImage bitmap, int w, int h) {
            if (stretches++ == failing) // image `failing`
                throw EPictureError();
            return StretchBitmap(std::move(bitmap), w, h);
        };
        EXPECT_THROW(ResampleImageList(list, 46, 46, stretch), EPictureError);
        EXPECT_EQ(list.Count(), failing);
        EXPECT_EQ(list.Width(), 46);
        EXPECT_EQ(list.Height(), 46);
        for (int i = 0; i < failing; ++i)
            EXPECT_TRUE(Near(list.Image(i).pixel(16, 10), Colours[i]));
    }
}

// The pictures of a list on a dense screen are stretched in the screen's pixels, and a ratio
// given with the new size is the one the list keeps its pictures at afterwards.
TEST(ResampleImageList, stretchesInTheScreensPixels) {
    struct Case {
        qreal from;  // the list's device pixel ratio before
        qreal to;    // the ratio asked for, 0 for none
        qreal after; // the list's ratio afterwards
    };
    for (const Case c : {Case{2, 0, 2}, Case{2, 1, 1}, Case{1, 2, 2}, Case{2, 1.5, 1.5}}) {
        SCOPED_TRACE(testing::Message() << c.from << " -> " << c.to);
        TImageList list(32, 32);
        list.SetDevicePixelRatio(c.from);
        for (QRgb colour : Colours)
            list.AddWithAlpha(Picture(colour).scaled(list.DeviceSize()));
        std::vector<QSize> stretched;
        const TStretch stretch = [&stretched](QImage bitmap, int w, int h) {
            stretched.push_back({w, h});
            return StretchBitmap(std::move(bitmap), w, h);
        };
        if (c.to > 0)
            ResampleImageList(list, 46, 46, c.to, stretch);
        else
            ResampleImageList(list, 46, 46, stretch);
        const int pixels = qRound(46 * c.after);
        EXPECT_EQ(stretched, std::vector<QSize>(3, QSize(pixels, pixels)));
        EXPECT_EQ(list.Width(), 46);
        EXPECT_EQ(list.DevicePixelRatio(), c.after);
        ASSERT_EQ(list.Count(), 3);
        for (int i = 0; i < 3; ++i) {
            const QImage &image = list.Image(i);
            ASSERT_EQ(image.size(), QSize(pixels, pixels));
            // The colour, the black corner and the transparent quarter where they were.
            const auto at = [&](double x, double y) {
                return image.pixel(static_cast<int>(x * c.after), static_cast<int>(y * c.after));
            };
            EXPECT_TRUE(Near(at(16, 10), Colours[i])) << i;
            EXPECT_TRUE(Near(at(3, 43), qRgb(0, 0, 0))) << i;
            EXPECT_EQ(qAlpha(at(42, 20)), 0) << i;
            EXPECT_EQ(list.GetBitmap(i).deviceIndependentSize(), QSizeF(46, 46));
        }
    }
}

TEST(StretchBitmap, refusesASizeBelowOnePixel) {
    EXPECT_THROW(StretchBitmap(Picture(Colours[0]), 0, 10), EPictureError);
    EXPECT_EQ(StretchBitmap(Picture(Colours[0]), 5, 7).size(), QSize(5, 7));
}

// A list made from a small and a large drawing of each picture: a size that was drawn is shown
// exactly as drawn, any other is made from the large drawing, whatever sizes came before, and a
// picture that is its own drawing is made from itself.
TEST(ResampleImageList, makesEachSizeFromTheDrawingsNotFromTheSizeBefore) {
    TImageList list(32, 32);
    std::vector<TDrawings> drawings;
    for (QRgb colour : Colours) {
        const QImage large = Picture(colour).scaled(64, 64);
        // The small one differs from the large one reduced, so the two can be told apart.
        QImage small = Picture(colour);
        small.setPixel(12, 12, qRgb(1, 2, 3));
        drawings.push_back({small, large});
        list.AddDrawings(drawings.back());
    }
    list.AddWithAlpha(Picture(qRgb(9, 9, 9)));
    for (const int size : {46, 32, 35, 64, 35}) {
        SCOPED_TRACE(size);
        ResampleImageList(list, size, size);
        ASSERT_EQ(list.Count(), 4);
        for (int i = 0; i < 3; ++i) {
            const QImage &expected
                = size == 32 ? drawings[i][0]
                             : (size == 64 ? drawings[i][1]
                                           : drawings[i][1]
                                                 .scaled(size, size, Qt::IgnoreAspectRatio,
                                                         Qt::SmoothTransformation)
                                                 .convertToFormat(QImage::Format_ARGB32));
            EXPECT_EQ(list.Image(i), expected) << i;
            EXPECT_EQ(list.Drawings(i), drawings[i]) << i;
        }
        EXPECT_EQ(list.Image(3),
                  Picture(qRgb(9, 9, 9))
                      .scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                      .convertToFormat(QImage::Format_ARGB32));
    }
}
