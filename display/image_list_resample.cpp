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
    if (ImageList.Count() == 0) {
        ImageList.SetHeight(Height);
        ImageList.SetWidth(Width);
        return;
    }
    TImageList resampled(Width, Height);
    std::exception_ptr failure;
    try {
        for (int i = 0; i < ImageList.Count(); ++i) {
            QImage oldPicture;
            QImage oldMask;
            ImageList.Draw(i, oldPicture, oldMask);
            // Transparent parts are white in the picture; the stretched mask makes them
            // transparent again when the pair is added.
            const QImage picture = stretch(std::move(oldPicture), Width, Height);
            const QImage mask = stretch(std::move(oldMask), Width, Height);
            resampled.Add(picture, mask);
        }
    } catch (...) {
        failure = std::current_exception();
    }
    ImageList.Clear();
    ImageList.SetWidth(resampled.Width());
    ImageList.SetHeight(resampled.Height());
    ImageList.AddImages(resampled);
    if (failure)
        std::rethrow_exception(failure);
}
