#pragma once
// The game's pictures, compiled in from assets/ (drawn by assets/draw_pictures).

#include <QImage>

#include <vector>

namespace Pictures {
// ImageList1: 0 a smiling green face (no ball colour), 1..5 the balls orange, olive, red,
// wine-red, violet. 32 x 32 with transparency.
std::vector<QImage> Balls();
// ImageList2: the six track-bar faces, 32 x 32 with transparency.
std::vector<QImage> Faces();
QImage RunningGlyph(); // pause button while play runs, 32 x 32
QImage PausedGlyph();  // pause button while play is paused, 32 x 32
QImage FourFaces();    // "New Game" glyph, 128 x 32, black is transparent (lower-left pixel)
QImage Signature();    // the author's signature, 210 x 32, white is transparent
QImage CyanBall();     // 32 x 32, never shown
QImage WindowIcon();   // the desktop's icon file: the yellow smiling face, 32 x 32
} // namespace Pictures
