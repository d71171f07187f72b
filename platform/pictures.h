// SPDX-FileCopyrightText: 2026 The Orbalon developers
//
// SPDX-License-Identifier: MIT

#pragma once
// Pictures: image lists of equally sized pictures with masks, and the seam in front of every
// change of a button's picture, where tests make a change fail, so the game's message-and-retry
// handling of picture failures runs for real.

#include <QImage>
#include <QObject>
#include <QPixmap>

#include <functional>
#include <stdexcept>
#include <vector>

class EPictureError : public std::runtime_error {
public:
    EPictureError()
        : std::runtime_error(QT_TRANSLATE_NOOP("Errors", "The picture could not be changed")) {}
};

// The one place a button's picture changes calls Check() first. The game sets no hook, so
// nothing fails on purpose; tests set one that throws EPictureError when they want a failure
// (tests/support/doubles.h).
namespace PictureFaults {
void SetHook(std::function<void()> hook); // an empty hook: pictures never fail on purpose
void Check();
} // namespace PictureFaults

// A picture whose pixels of the lower-left pixel's colour become transparent: the rule for
// button glyphs and the game-over signature.
QImage TransparentByLowerLeft(const QImage &picture);

// The drawings of one picture at different resolutions, each with its transparency as alpha.
using TDrawings = std::vector<QImage>;
// The drawing to make a picture of `size` pixels from: the one drawn at exactly that size, shown
// as drawn; otherwise the largest, so a picture is never blown up from a small drawing when a
// larger one exists. `drawings` holds at least one.
const QImage &BestDrawing(const TDrawings &drawings, QSize size);

// Equally sized pictures, each with a mask. Internally a picture keeps its transparency as alpha;
// Draw() hands it out as the classic pair of a picture on white and a black-on-white mask.
// Each image also keeps the drawings it was made from, so that it can be made again at another
// size from the best of them rather than from itself.
//
// Width and Height are in the window's pixels, the ones the game lays out in. On a screen of a
// higher pixel density the pictures are kept at the screen's own resolution: with a device pixel
// ratio of 2, a 32 x 32 list holds pictures of 64 x 64 pixels, and its glyphs tell Qt so, which
// then draws them pixel for pixel instead of enlarging them.
class TImageList : public QObject {
    Q_OBJECT
public:
    TImageList(int width, int height, QObject *parent = nullptr);

    int Width() const { return width_; }
    int Height() const { return height_; }
    qreal DevicePixelRatio() const { return ratio_; }
    // The size of each picture in the screen's pixels.
    QSize DeviceSize() const;
    int Count() const { return static_cast<int>(images_.size()); }
    // Changing the size of a list, or the density its pictures are kept at, empties it, as an
    // image list does.
    void SetWidth(int width);
    void SetHeight(int height);
    void SetDevicePixelRatio(qreal ratio);

    // Appends a picture and its mask (black where opaque, white where transparent, grey between).
    // Both are scaled to the list's size in the screen's pixels if they differ.
    void Add(const QImage &picture, const QImage &mask);
    // Appends a picture whose alpha channel is its mask; it is its own drawing.
    void AddWithAlpha(const QImage &picture);
    // Appends a picture made from `drawings`, which the list keeps with it. Without a picture,
    // the picture is BestDrawing at the list's size in the screen's pixels, scaled to it.
    void AddDrawings(const TDrawings &drawings);
    void AddWithAlpha(const QImage &picture, const TDrawings &drawings);
    void Clear();
    void AddImages(const TImageList &other);

    // Draws image `index` onto `picture` and its mask onto `mask`, both first sized to the list
    // in the screen's pixels and filled white. Throws ERangeError for an index outside
    // 0..Count-1.
    void Draw(int index, QImage &picture, QImage &mask) const;
    // The picture with its transparency, for a glyph, carrying the list's device pixel ratio.
    // Throws ERangeError for a bad index.
    QPixmap GetBitmap(int index) const;
    // In the screen's pixels.
    const QImage &Image(int index) const;
    // The drawings image `index` was made from. Throws ERangeError for a bad index.
    const TDrawings &Drawings(int index) const;

signals:
    void changed();

private:
    // Scaled to DeviceSize(), carrying the list's ratio.
    QImage fitted(const QImage &image, QImage::Format format) const;

    int width_;
    int height_;
    qreal ratio_ = 1.0;
    std::vector<QImage> images_;      // ARGB32, straight alpha, DeviceSize()
    std::vector<TDrawings> drawings_; // one for each image
};
