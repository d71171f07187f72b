// SPDX-FileCopyrightText: 2026 The Orbalon developers
//
// SPDX-License-Identifier: MIT

// On a screen of twice the pixel density (an 800 x 600 screen with two device pixels to every
// pixel each way) the window shows the pictures drawn for it, at its full resolution, and a
// rebuild for a new screen size resamples those, not the ordinary ones.

#include "display/image_list_resample.h"
#include "tests/display/screen_driver.h"
#include "tests/support/committed_pictures.h"
#include "tests/support/form_fixture.h"

#include <QCoreApplication>

#include <cmath>

namespace {

class SharpPictures : public FormTest {
protected:
    void TearDown() override {
        FormTest::TearDown();
        SetScreenSize(800, 600);
    }

    TMainForm &MakeDenseForm() {
        TMainForm &f = MakeForm();
        EXPECT_EQ(f.devicePixelRatioF(), 2.0) << "this suite runs on a screen of ratio 2";
        return f;
    }
};

// The root mean square difference of the colour channels over the pixels opaque in both
// pictures.
double Difference(const QImage &a, const QImage &b) {
    if (a.size() != b.size())
        return 255.0;
    double sum = 0;
    long count = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            if (qAlpha(p) < 255 || qAlpha(q) < 255)
                continue;
            for (const int d : {qRed(p) - qRed(q), qGreen(p) - qGreen(q), qBlue(p) - qBlue(q)})
                sum += d * d;
            count += 3;
        }
    return count ? std::sqrt(sum / count) : 255.0;
}

} // namespace

TEST_F(SharpPictures, buttonsHoldThePicturesDrawnForTwiceTheDensityAtTheirDesignedSize) {
    TMainForm &f = MakeDenseForm();
    const std::vector<HeldPicture> held = HeldPictures(f, QStringLiteral("@2x"));
    ASSERT_GT(held.size(), 12u) << "the first new game should have dropped balls";
    for (const HeldPicture &h : held) {
        SCOPED_TRACE(h.picture.toStdString());
        EXPECT_EQ(h.glyph.devicePixelRatio(), 2.0);
        EXPECT_EQ(h.glyph.deviceIndependentSize(), QSizeF(32, 32));
        EXPECT_EQ(h.glyph.toImage(), AsShown(CommittedPicture(h.picture)));
    }

    // The glyphs whose lower-left colour is transparent.
    const QPixmap strip = f.BitBtnNewGame->Glyph();
    EXPECT_EQ(strip.devicePixelRatio(), 2.0);
    EXPECT_EQ(strip.deviceIndependentSize(), QSizeF(128, 32));
    EXPECT_EQ(strip.toImage(),
              AsShown(TransparentByLowerLeft(CommittedPicture(QStringLiteral("four_faces@2x")))));
    EXPECT_EQ(f.Image1->Picture().devicePixelRatio(), 2.0);
    EXPECT_EQ(f.Image1->Picture(),
              TransparentByLowerLeft(CommittedPicture(QStringLiteral("signature@2x"))));
}

TEST_F(SharpPictures, theWindowDrawsThePicturesPixelForPixelOnTheDenseScreen) {
    TMainForm &f = MakeDenseForm();
    EXPECT_EQ(Cell(1, 1)->grab().size(), QSize(76, 76)); // the 38-pixel cell in device pixels
    for (const HeldPicture &h : HeldPictures(f, QStringLiteral("@2x"))) {
        if (h.button) {
            EXPECT_TRUE(ShowsPixelForPixel(h.button->grab().toImage(), CommittedPicture(h.picture)))
                << h.picture.toStdString();
        }
    }
}

TEST_F(SharpPictures, rebuildForALargerScreenResamplesTheDensePictures) {
    SetScreenSize(1024, 768);
    TMainForm &f = MakeDenseForm();
    ASSERT_EQ(f.ButWidth, 49);
    for (TImageList *list : {f.ImageList1, f.ImageList2}) {
        EXPECT_EQ(list->Width(), 46); // the layout's pixels
        ASSERT_EQ(list->Count(), 6);
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(list->Image(i).size(), QSize(92, 92)) << i; // the screen's pixels
    }
    const QPixmap step = f.TrackButtons[1].Button->Glyph();
    EXPECT_EQ(step.devicePixelRatio(), 2.0);
    EXPECT_EQ(step.deviceIndependentSize(), QSizeF(46, 46));

    // Resampled from the dense pictures, not enlarged from the ordinary ones: nearer to the
    // dense picture stretched to 92 pixels, by far, than to the ordinary one stretched alike.
    for (int k = 1; k <= 5; ++k) {
        const QString name = QStringLiteral("ball_%1").arg(k);
        const QImage dense = CommittedPicture(name + QStringLiteral("@2x"))
                                 .scaled(92, 92, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        const QImage ordinary = CommittedPicture(name).scaled(92, 92, Qt::IgnoreAspectRatio,
                                                              Qt::SmoothTransformation);
        const QImage &resampled = f.ImageList1->Image(k);
        const double toDense = Difference(resampled, dense);
        const double toOrdinary = Difference(resampled, ordinary);
        EXPECT_LT(toDense * 2, toOrdinary)
            << name.toStdString() << ": " << toDense << " vs " << toOrdinary;
    }
}
