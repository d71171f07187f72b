// SPDX-FileCopyrightText: 2026 The Orbalon developers
//
// SPDX-License-Identifier: MIT

#pragma once
// The game's pictures, compiled in from assets/ (drawn by assets/draw_pictures).
//
// Each picture is drawn twice: for ordinary screens, and at twice the resolution for screens of
// a higher pixel density. `ratio` is the device pixel ratio of the screen the picture is for; the
// sizes below are in the window's pixels, and a picture for a denser screen has `ratio` times as
// many pixels each way and carries the ratio, so that Qt draws it pixel for pixel. At a ratio
// of 1 a picture is the ordinary one, exactly as committed.

#include "platform/pictures.h"

#include <QImage>

#include <vector>

namespace Pictures {
// ImageList1: 0 a smiling green face (no ball colour), 1..5 the balls orange, olive, red,
// wine-red, violet. 32 x 32 with transparency.
std::vector<QImage> Balls(qreal ratio = 1.0);
// ImageListMarked: the same balls, each with the shape that tells its colour without the
// colour (0 the green face again, unmarked). 32 x 32 with transparency.
std::vector<QImage> MarkedBalls(qreal ratio = 1.0);
// ImageList2: the six track-bar faces, 32 x 32 with transparency.
std::vector<QImage> Faces(qreal ratio = 1.0);
// The same pictures as all their drawings, the ordinary one and the one at twice the
// resolution, for image lists that make them again at other sizes (TImageList::AddDrawings).
std::vector<TDrawings> BallDrawings();
std::vector<TDrawings> MarkedBallDrawings();
std::vector<TDrawings> FaceDrawings();
QImage RunningGlyph(qreal ratio = 1.0); // pause button while play runs, 32 x 32
QImage PausedGlyph(qreal ratio = 1.0);  // pause button while play is paused, 32 x 32
// "New Game" glyph, 128 x 32, black is transparent (lower-left pixel)
QImage FourFaces(qreal ratio = 1.0);
QImage Signature(qreal ratio = 1.0); // the author's signature, 210 x 32, white is transparent
QImage CyanBall(qreal ratio = 1.0);  // 32 x 32, never shown
QImage WindowIcon();                 // the desktop's icon file: the yellow smiling face, 32 x 32
} // namespace Pictures
