#include "display/image_list_resample.h"

#include <exception>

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
    if (ImageList.Count() == 0) {
        ImageList.SetHeight(Height);
        ImageList.SetWidth(Width);
        ImageList.SetDevicePixelRatio(Ratio);
        return;
    }
    TImageList resampled(Width, Height);
    resampled.SetDevicePixelRatio(Ratio);
    const QSize pixels = resampled.DeviceSize();
    std::exception_ptr failure;
    try {
        for (int i = 0; i < ImageList.Count(); ++i) {
            QImage oldPicture;
            QImage oldMask;
            ImageList.Draw(i, oldPicture, oldMask);
            // Transparent parts are white in the picture; the stretched mask makes them
            // transparent again when the pair is added.
            const QImage picture = stretch(std::move(oldPicture), pixels.width(), pixels.height());
            const QImage mask = stretch(std::move(oldMask), pixels.width(), pixels.height());
            resampled.Add(picture, mask);
        }
    } catch (...) {
        failure = std::current_exception();
    }
    ImageList.Clear();
    ImageList.SetWidth(resampled.Width());
    ImageList.SetHeight(resampled.Height());
    ImageList.SetDevicePixelRatio(resampled.DevicePixelRatio());
    ImageList.AddImages(resampled);
    if (failure)
        std::rethrow_exception(failure);
}
