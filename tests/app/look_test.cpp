// SPDX-FileCopyrightText: 2026 The Orbalon developers
//
// SPDX-License-Identifier: MIT

// What the player sees: the pictures in their roles and with their transparency, and the board as
// the window really draws it.

#include "tests/support/form_fixture.h"

#include "app/pictures.h"
#include "tests/support/committed_pictures.h"

#include <QImage>

#include <cmath>

namespace {

// The body colours of the five balls.
const QRgb BallColours[6]
    = {qRgb(0x00, 0xff, 0x00), qRgb(0xff, 0x9c, 0x00), qRgb(0x7b, 0x9c, 0x00),
       qRgb(0xff, 0x18, 0x39), qRgb(0x7b, 0x18, 0x39), qRgb(0x7b, 0x00, 0xff)};

// Straight-line distance in RGB, from 0 for equal colours to about 441.7 between black and white.
// Alpha plays no part, so transparent black and opaque black are 0 apart.
double Distance(QRgb a, QRgb b) {
    const double dr = qRed(a) - qRed(b);
    const double dg = qGreen(a) - qGreen(b);
    const double db = qBlue(a) - qBlue(b);
    return std::sqrt(dr * dr + dg * dg + db * db);
}

// The mean colour of the opaque pixels in a square around (x, y).
QRgb MeanAround(const QImage &image, int x, int y, int radius) {
    // The square has 2 * radius + 1 pixels a side, so a radius of 6 samples up to 169 of them. It
    // is not clipped: the caller must keep the whole square inside the image.
    long r = 0, g = 0, b = 0, n = 0;
    for (int dy = -radius; dy <= radius; ++dy)
        for (int dx = -radius; dx <= radius; ++dx) {
            const QRgb p = image.pixel(x + dx, y + dy);
            // Pixels less than about half opaque are left out, or their hidden colour would pull
            // the mean away from what is seen.
            if (qAlpha(p) < 128)
                continue;
            r += qRed(p);
            g += qGreen(p);
            b += qBlue(p);
            ++n;
        }
    // With nothing opaque in the square there is no mean; transparent black is returned instead of
    // dividing by zero.
    if (n == 0)
        return qRgba(0, 0, 0, 0);
    return qRgb(static_cast<int>(r / n), static_cast<int>(g / n), static_cast<int>(b / n));
}

// Which ball colour 1..5 a mean colour is nearest to.
int NearestBall(QRgb colour) {
    // Starts from 1 because entry 0 is the green of the face, not a ball. On a tie the lower
    // number stays, as only a smaller distance replaces it.
    int best = 1;
    for (int k = 2; k <= 5; ++k)
        if (Distance(colour, BallColours[k]) < Distance(colour, BallColours[best]))
            best = k;
    return best;
}

} // namespace

TEST(Pictures, eachBallPictureShowsItsColourOnTransparency) {
    const std::vector<QImage> balls = Pictures::Balls();
    // Stops the test here on a wrong count, since the loop and the face check below index the list
    // directly.
    ASSERT_EQ(balls.size(), 6u);
    for (int k = 1; k <= 5; ++k) {
        const QImage &ball = balls[static_cast<size_t>(k)];
        EXPECT_EQ(ball.size(), QSize(32, 32));
        EXPECT_EQ(qAlpha(ball.pixel(0, 0)), 0) << "ball " << k;
        EXPECT_EQ(qAlpha(ball.pixel(31, 31)), 0) << "ball " << k;
        // The square runs from 10 to 22 both ways, well inside the 32 pixels, so the body's colour
        // is measured and not the rim.
        EXPECT_EQ(NearestBall(MeanAround(ball, 16, 16, 6)), k) << "ball " << k;
    }
    // Picture 0 is the green face, no ball colour.
    EXPECT_LT(Distance(MeanAround(balls[0], 16, 12, 3), BallColours[0]), 160.0);
}

TEST(Pictures, trackBarFacesAreSixDistinctPicturesWithMasks) {
    const std::vector<QImage> faces = Pictures::Faces();
    ASSERT_EQ(faces.size(), 6u);
    for (size_t i = 0; i < faces.size(); ++i) {
        EXPECT_EQ(faces[i].size(), QSize(32, 32));
        EXPECT_EQ(qAlpha(faces[i].pixel(0, 0)), 0);
        // Starting at i + 1 compares each of the 15 pairs once and no picture with itself.
        for (size_t j = i + 1; j < faces.size(); ++j)
            EXPECT_NE(faces[i], faces[j]) << i << " and " << j;
    }
    // The desktop's icon file is the face of the first step.
    EXPECT_EQ(Pictures::WindowIcon(), faces[0]);
}

TEST(Pictures, glyphsAreTransparentWhereTheirLowerLeftColourIs) {
    const QImage strip = TransparentByLowerLeft(Pictures::FourFaces());
    EXPECT_EQ(strip.size(), QSize(128, 32));
    // (0, 31) is the lower left pixel of a picture 32 high, the very one whose colour is made
    // transparent, so it must have alpha 0.
    EXPECT_EQ(qAlpha(strip.pixel(0, 31)), 0);
    EXPECT_EQ(qAlpha(strip.pixel(16, 16)), 255); // a face stays
    const QImage signature = TransparentByLowerLeft(Pictures::Signature());
    EXPECT_EQ(signature.size(), QSize(210, 32));
    EXPECT_EQ(qAlpha(signature.pixel(0, 31)), 0);
    EXPECT_NE(Pictures::RunningGlyph(), Pictures::PausedGlyph());
}

using Look = FormTest;

TEST_F(Look, theBoardShowsEachBallInItsColourAndNothingOnFreeCells) {
    TMainForm &f = MakeForm();
    // clang-format off
    SetBoard(R"(
        1.........
        .2........
        ..3.......
        ...4......
        ....5.....
        ..........
        54321.....
        ..........
        .........5
        1........1
    )");
    // clang-format on
    const QImage shot = f.grab().toImage();
    // Cell (10, 1) is free on this board, and 19 is half of a 38-pixel cell: this is the colour of
    // an empty face as drawn, the reference for the other free cells.
    const QRgb face = MeanAround(shot, Cell(10, 1)->x() + 19, Cell(10, 1)->y() + 19, 6);
    for (int X = 1; X <= 10; ++X)
        for (int Y = 1; Y <= 10; ++Y) {
            const TBitBtn *cell = Cell(X, Y);
            const QRgb seen = MeanAround(shot, cell->x() + cell->width() / 2,
                                         cell->y() + cell->height() / 2, 6);
            // The expected colour comes from the game's own Field, so the test ties the drawing to
            // the state the game plays with.
            const int32_t value = f.Field[X][Y].Value;
            if (value > 0)
                EXPECT_EQ(NearestBall(seen), value) << "cell " << X << "," << Y;
            else
                EXPECT_LT(Distance(seen, face), 8.0) << "free cell " << X << "," << Y;
        }
}

TEST_F(Look, theWindowsIconIsTheFirstFaceOfTheTrackBar) {
    TMainForm &f = MakeForm();
    // QImage's comparison also takes the pixel format into account, so the icon is brought to
    // ARGB32 before it is compared.
    const QImage icon
        = f.windowIcon().pixmap(32, 32).toImage().convertToFormat(QImage::Format_ARGB32);
    EXPECT_EQ(icon, Pictures::Faces()[0]);
}

TEST_F(Look, thePauseButtonShowsTheRunningOrThePausedPicture) {
    TMainForm &f = MakeForm();
    const QImage running = f.BitBtnPause->grab().toImage();
    Click(f.BitBtnPause);
    const QImage paused = f.BitBtnPause->grab().toImage();
    EXPECT_NE(running, paused);
    Click(f.BitBtnPause);
    // The second click must bring back the first picture exactly, not merely a different one.
    EXPECT_EQ(f.BitBtnPause->grab().toImage(), running);
}

TEST_F(Look, theMultiplierGrowsToTheLeftKeepingItsRightEdgeAtTheWindowsEdge) {
    TMainForm &f = MakeForm();
    // QRect::right() is x + width - 1, the last column inside, hence the + 1 where it is compared
    // with the window's width.
    const int right = f.LabelKoef->geometry().right();
    const int narrow = f.LabelKoef->width();
    f.LabelKoef->SetCaption(QStringLiteral("x 14"));
    EXPECT_GT(f.LabelKoef->width(), narrow);
    EXPECT_EQ(f.LabelKoef->geometry().right(), right);
    EXPECT_EQ(right + 1, f.width());
}

TEST_F(Look, onAnOrdinaryScreenTheWindowShowsTheCommittedPicturesPixelForPixel) {
    TMainForm &f = MakeForm();
    // Everything below compares device pixels, which holds only where one logical pixel is one
    // device pixel.
    ASSERT_EQ(f.devicePixelRatioF(), 1.0);
    for (const HeldPicture &h : HeldPictures(f, QString())) {
        SCOPED_TRACE(h.picture.toStdString());
        EXPECT_EQ(h.glyph.devicePixelRatio(), 1.0);
        EXPECT_EQ(h.glyph.size(), QSize(32, 32));
        EXPECT_EQ(h.glyph.toImage(), AsShown(CommittedPicture(h.picture)));
    }
    // These two pictures get their transparency from the lower left colour, so the committed ones
    // go through the same step before the comparison.
    EXPECT_EQ(f.BitBtnNewGame->Glyph().toImage(),
              AsShown(TransparentByLowerLeft(CommittedPicture(QStringLiteral("four_faces")))));
    EXPECT_EQ(f.Image1->Picture(),
              TransparentByLowerLeft(CommittedPicture(QStringLiteral("signature"))));

    // The first pass checked the pictures held; this one grabs the buttons and checks what they
    // paint. Entries without a button have nothing to grab and are passed over.
    for (const HeldPicture &h : HeldPictures(f, QString())) {
        if (h.button) {
            EXPECT_TRUE(ShowsPixelForPixel(h.button->grab().toImage(), CommittedPicture(h.picture)))
                << h.picture.toStdString();
        }
    }
}
