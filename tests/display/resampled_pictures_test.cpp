// SPDX-FileCopyrightText: 2026 The Orbalon developers
//
// SPDX-License-Identifier: MIT

// On an ordinary screen, larger cells after a display change get pictures made from the largest
// drawing there is (the one drawn at twice the resolution), never blown up from the small one:
// as sharp as on a dense screen, and at the designed size exactly as drawn.

#include "display/image_list_resample.h"
#include "tests/display/screen_driver.h"
#include "tests/support/committed_pictures.h"
#include "tests/support/form_fixture.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstdlib>

namespace {

class ResampledPictures : public FormTest {
protected:
    void TearDown() override {
        FormTest::TearDown();
        SetScreenSize(800, 600);
    }
};

// The names of the committed pictures of the two lists, in their order.
QString PictureName(const TImageList *list, const TMainForm &f, int index) {
    if (list == f.ImageList2)
        return QStringLiteral("mark_%1").arg(index);
    return index == 0 ? QStringLiteral("face_green") : QStringLiteral("ball_%1").arg(index);
}

// The largest difference of any pixel's alpha or premultiplied colour between two pictures of
// one size; 255 for pictures of different sizes. Premultiplied, so that the colour of a pixel
// that is all but transparent counts for as little as it shows.
int LargestDifference(const QImage &a, const QImage &b) {
    if (a.size() != b.size())
        return 255;
    const QImage p = a.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage q = b.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    int largest = 0;
    for (int y = 0; y < p.height(); ++y)
        for (int x = 0; x < p.width(); ++x) {
            const QRgb s = p.pixel(x, y);
            const QRgb t = q.pixel(x, y);
            for (const int d : {qRed(s) - qRed(t), qGreen(s) - qGreen(t), qBlue(s) - qBlue(t),
                                qAlpha(s) - qAlpha(t)})
                largest = std::max(largest, std::abs(d));
        }
    return largest;
}

QImage Reduced(const QString &name, int size) {
    return CommittedPicture(name + QStringLiteral("@2x"))
        .scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

} // namespace

// 49-pixel cells on 1024 x 768 and 65-pixel cells on 1280 x 1024: pictures of 46 and 62 pixels
// that are the drawing at twice the resolution, reduced (to within rounding), and far from the
// ordinary drawing enlarged.
TEST_F(ResampledPictures, largerCellsGetTheLargestDrawingReduced) {
    struct Case {
        int width, height, butWidth;
    };
    for (const Case c : {Case{1024, 768, 49}, Case{1280, 1024, 65}}) {
        SCOPED_TRACE(c.height);
        form.reset();
        FlushDeletes();
        SetScreenSize(c.width, c.height);
        TMainForm &f = MakeForm();
        ASSERT_EQ(f.ButWidth, c.butWidth);
        const int size = c.butWidth - 3;
        for (TImageList *list : {f.ImageList1, f.ImageList2}) {
            ASSERT_EQ(list->Count(), 6);
            for (int i = 0; i < 6; ++i) {
                const QString name = PictureName(list, f, i);
                SCOPED_TRACE(name.toStdString());
                const QImage enlarged = CommittedPicture(name).scaled(
                    size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
                EXPECT_LE(LargestDifference(list->Image(i), Reduced(name, size)), 1);
                EXPECT_GT(LargestDifference(list->Image(i), enlarged), 40);
            }
        }
        // And the cells show them.
        for (int X = 1; X <= 10; ++X)
            for (int Y = 1; Y <= 10; ++Y) {
                if (const TCell &cell = f.Field[X][Y]; cell.Value > 0) {
                    EXPECT_EQ(cell.Button->Glyph().toImage(),
                              AsShown(f.ImageList1->Image(cell.Value)));
                }
            }
    }
}

// Cells of 67 pixels would hold pictures of 64: exactly the drawing at twice the resolution, as
// a dense screen shows it. Pictures of 32 are exactly the ordinary drawing again, also after
// larger sizes in between.
TEST_F(ResampledPictures, aSizeThatWasDrawnIsShownExactlyAsDrawn) {
    TMainForm &f = MakeForm();
    for (const int size : {64, 46, 32, 62, 64}) {
        SCOPED_TRACE(size);
        for (TImageList *list : {f.ImageList1, f.ImageList2})
            ResampleImageList(*list, size, size);
        if (size != 32 && size != 64)
            continue;
        for (TImageList *list : {f.ImageList1, f.ImageList2})
            for (int i = 0; i < 6; ++i) {
                const QString name = PictureName(list, f, i);
                EXPECT_EQ(list->Image(i),
                          CommittedPicture(size == 64 ? name + QStringLiteral("@2x") : name))
                    << name.toStdString();
            }
    }
}
