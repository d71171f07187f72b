// SPDX-FileCopyrightText: 2026 The Orbalon developers
//
// SPDX-License-Identifier: MIT

#pragma once
// Re-creating the pictures of an image list at a new size, so that they fit cells of a new size.

#include "platform/pictures.h"

#include <QImage>

#include <functional>

// `Bitmap` stretched to Width x Height with smooth filtering, its transparency with it (colours
// are averaged weighted by their opacity, so no edge takes on the colour of what is behind the
// transparent parts). At its own size it stays as it is, pixel for pixel. The given bitmap is
// used up. Throws EPictureError when no such picture can be made (a size below one pixel, no
// memory).
QImage StretchBitmap(QImage Bitmap, int Width, int Height);

using TStretch = std::function<QImage(QImage Bitmap, int Width, int Height)>;

// Afterwards the list holds the same images in the same order, each Width x Height. Each is
// stretched, picture and transparency in one, from the best of the drawings it was made from
// (BestDrawing): a drawing of exactly the new size is shown as drawn, and any other size is made
// from the largest drawing, whatever size the image had before. When image k fails, the list
// still ends up cleared and refilled, with the k images made so far at the new size, and the
// error goes on to the caller. `stretch` is the stretch to use (a test can make it fail).
//
// Width and Height are the window's pixels. The pictures are stretched in the screen's pixels,
// from the ones the list holds to the new size times `Ratio`, the device pixel ratio the list
// keeps them at afterwards; without a ratio, the list's own. On a dense screen the pictures
// therefore never pass through the window's coarser pixels.
void ResampleImageList(TImageList &ImageList, int Width, int Height,
                       const TStretch &stretch = StretchBitmap);
void ResampleImageList(TImageList &ImageList, int Width, int Height, qreal Ratio,
                       const TStretch &stretch = StretchBitmap);
