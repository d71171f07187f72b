// SPDX-FileCopyrightText: 2026 The Orbalon developers
//
// SPDX-License-Identifier: MIT

#include "platform/pictures.h"

#include "platform/checked.h"

#include <QPainter>

#include <utility>

namespace {
std::function<void()> pictureHook;
} // namespace

namespace PictureFaults {
void SetHook(std::function<void()> hook) {
    pictureHook = std::move(hook);
}
// An exception from the hook passes straight through to the caller, so the call belongs before the
// change it guards.
void Check() {
    if (pictureHook)
        pictureHook();
}
} // namespace PictureFaults

QImage TransparentByLowerLeft(const QImage &picture) {
    QImage image = picture.convertToFormat(QImage::Format_ARGB32);
    if (image.isNull())
        return image;
    // Forcing the alpha bits on here and in the loop compares colours alone: 0x80102030 and
    // 0xff102030 count as the same. The key is read before the loop because the loop clears that
    // very pixel.
    const QRgb key = image.pixel(0, image.height() - 1) | 0xff000000u;
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if ((line[x] | 0xff000000u) == key)
                line[x] = 0;
    }
    return image;
}

// Of equally large drawings the earliest wins. For a size of 48 x 48 and drawings of 16, 32 and 64
// pixels square, the 64 is taken. The result refers into `drawings` and lives no longer than it.
const QImage &BestDrawing(const TDrawings &drawings, QSize size) {
    const QImage *best = &drawings.front();
    for (const QImage &drawing : drawings) {
        if (drawing.size() == size)
            return drawing;
        if (drawing.width() * drawing.height() > best->width() * best->height())
            best = &drawing;
    }
    return *best;
}

TImageList::TImageList(int width, int height, QObject *parent)
    : QObject(parent)
    , width_(width)
    , height_(height) {}

void TImageList::SetWidth(int width) {
    if (width == width_)
        return;
    // Both vectors are emptied and filled together, so that one index means the same picture in
    // each. The signal comes last, when listeners can already see the new size and the empty list.
    images_.clear();
    drawings_.clear();
    width_ = width;
    emit changed();
}

void TImageList::SetHeight(int height) {
    if (height == height_)
        return;
    images_.clear();
    drawings_.clear();
    height_ = height;
    emit changed();
}

void TImageList::SetDevicePixelRatio(qreal ratio) {
    if (ratio == ratio_)
        return;
    images_.clear();
    drawings_.clear();
    ratio_ = ratio;
    emit changed();
}

QSize TImageList::DeviceSize() const {
    // At a ratio of 1.5, a width of 33 gives 49.5 and so 50 pixels.
    return QSize(qRound(width_ * ratio_), qRound(height_ * ratio_));
}

QImage TImageList::fitted(const QImage &image, QImage::Format format) const {
    QImage out = image.convertToFormat(format);
    if (out.size() != DeviceSize())
        out = out.scaled(DeviceSize(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    out.setDevicePixelRatio(ratio_);
    return out;
}

// Turns the mask into alpha (255 minus the grey) and stores the result as both the image and its
// only drawing. Draw() is the way back.
void TImageList::Add(const QImage &picture, const QImage &mask) {
    const QSize size = DeviceSize();
    const QImage pic = fitted(picture, QImage::Format_ARGB32);
    const QImage msk = fitted(mask, QImage::Format_Grayscale8);
    QImage out(size, QImage::Format_ARGB32);
    out.setDevicePixelRatio(ratio_);
    for (int y = 0; y < size.height(); ++y) {
        const auto *p = reinterpret_cast<const QRgb *>(pic.constScanLine(y));
        const uchar *m = msk.constScanLine(y);
        auto *o = reinterpret_cast<QRgb *>(out.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            const int alpha = 255 - m[x];
            // Skipping fully transparent pixels also keeps the division by alpha below from
            // dividing by zero.
            if (alpha == 0) {
                o[x] = 0;
                continue;
            }
            // The picture was composed over white; take the white back out of the edge pixels.
            auto unblend = [alpha](int c) {
                // Solves c = (v * alpha + 255 * (255 - alpha)) / 255 for v; alpha / 2 rounds to
                // nearest. With alpha 128 and c 191: (48705 - 32385 + 64) / 128 = 128. A c darker
                // than the white share alone allows comes out negative and is held at 0.
                const int v = (c * 255 - (255 - alpha) * 255 + alpha / 2) / alpha;
                return v < 0 ? 0 : (v > 255 ? 255 : v);
            };
            o[x] = qRgba(unblend(qRed(p[x])), unblend(qGreen(p[x])), unblend(qBlue(p[x])), alpha);
        }
    }
    images_.push_back(out);
    drawings_.push_back({out});
    emit changed();
}

void TImageList::AddWithAlpha(const QImage &picture) {
    AddWithAlpha(picture, {picture});
}

void TImageList::AddDrawings(const TDrawings &drawings) {
    AddWithAlpha(BestDrawing(drawings, DeviceSize()), drawings);
}

void TImageList::AddWithAlpha(const QImage &picture, const TDrawings &drawings) {
    // Only the image is scaled to the list; the drawings are kept at their own sizes.
    images_.push_back(fitted(picture, QImage::Format_ARGB32));
    drawings_.push_back(drawings);
    emit changed();
}

void TImageList::Clear() {
    images_.clear();
    drawings_.clear();
    emit changed();
}

void TImageList::AddImages(const TImageList &other) {
    // The other list's finished image is scaled to this list's size, not remade from its drawings,
    // which are carried along. The changed signal goes out once for each picture.
    for (size_t i = 0; i < other.images_.size(); ++i)
        AddWithAlpha(other.images_[i], other.drawings_[i]);
}

const QImage &TImageList::Image(int index) const {
    if (index < 0 || index >= Count())
        throw ERangeError();
    // The reference holds only until the list next changes: adding may move the images and
    // clearing destroys them.
    return images_[static_cast<size_t>(index)];
}

void TImageList::Draw(int index, QImage &picture, QImage &mask) const {
    // Looked up first, so a bad index throws before `picture` and `mask` are touched.
    const QImage &image = Image(index);
    const QSize size = DeviceSize();
    picture = QImage(size, QImage::Format_RGB32);
    picture.fill(Qt::white);
    {
        // Pixel for pixel: at its own ratio the painter would draw the picture at the size it
        // has in the window's pixels.
        QImage pixels = image;
        // Set on a copy, which leaves the list's own image with its ratio.
        pixels.setDevicePixelRatio(1.0);
        QPainter painter(&picture);
        painter.drawImage(0, 0, pixels);
    }
    mask = QImage(size, QImage::Format_Grayscale8);
    for (int y = 0; y < size.height(); ++y) {
        const auto *s = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        uchar *m = mask.scanLine(y);
        // The inverse of Add(): an alpha of 192 gives a mask value of 63. Each pixel is written,
        // so the new mask needs no fill.
        for (int x = 0; x < size.width(); ++x)
            m[x] = static_cast<uchar>(255 - qAlpha(s[x]));
    }
}

const TDrawings &TImageList::Drawings(int index) const {
    if (index < 0 || index >= Count())
        throw ERangeError();
    return drawings_[static_cast<size_t>(index)];
}

QPixmap TImageList::GetBitmap(int index) const {
    return QPixmap::fromImage(Image(index));
}
