// SPDX-FileCopyrightText: 2026 The Orbalon developers
//
// SPDX-License-Identifier: MIT

#include "display/image_list_resample.h"

#include <exception>

// Builds the resized pictures in a separate list and refills the caller's list only after the loop
// has ended, whether it completed or an exception cut it short. A null result in StretchBitmap
// becomes an EPictureError, which ends the loop at that image.
QImage StretchBitmap(QImage Bitmap, int Width, int Height) {
    QImage stretched = Width > 0 && Height > 0 ? Bitmap.scaled(Width, Height, Qt::IgnoreAspectRatio,
                                                               Qt::SmoothTransformation)
                                               : QImage();
    Bitmap = QImage();
    if (stretched.isNull())
        throw EPictureError();
    return stretched;
}

void ResampleImageList(TImageList &ImageList, int Width, int Height, const TStretch &stretch) {
    ResampleImageList(ImageList, Width, Height, ImageList.DevicePixelRatio(), stretch);
}

void ResampleImageList(TImageList &ImageList, int Width, int Height, qreal Ratio,
                       const TStretch &stretch) {
    // With no images the stretch is never called; only the cell size and ratio change.
    if (ImageList.Count() == 0) {
        ImageList.SetHeight(Height);
        ImageList.SetWidth(Width);
        ImageList.SetDevicePixelRatio(Ratio);
        return;
    }
    TImageList resampled(Width, Height);
    resampled.SetDevicePixelRatio(Ratio);
    // Read after the ratio is set: 16 x 16 cells at ratio 2 ask the stretch for 32 x 32 pixels.
    const QSize pixels = resampled.DeviceSize();
    std::exception_ptr failure;
    try {
        for (int i = 0; i < ImageList.Count(); ++i) {
            // From the drawing, not from the picture at its size now: a picture shrunk for small
            // cells would otherwise come back blurred when the cells grow again.
            const TDrawings &drawings = ImageList.Drawings(i);
            const QImage picture
                = stretch(BestDrawing(drawings, pixels), pixels.width(), pixels.height());
            // The drawings go along with the picture, so that a later resize can start from them
            // again.
            resampled.AddWithAlpha(picture, drawings);
        }
    } catch (...) {
        failure = std::current_exception();
    }
    // Cleared only now, because the loop reads its drawings from this list.
    ImageList.Clear();
    ImageList.SetWidth(resampled.Width());
    ImageList.SetHeight(resampled.Height());
    ImageList.SetDevicePixelRatio(resampled.DevicePixelRatio());
    ImageList.AddImages(resampled);
    if (failure)
        std::rethrow_exception(failure);
}
