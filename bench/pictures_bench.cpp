// SPDX-FileCopyrightText: 2026 The Orbalon developers
//
// SPDX-License-Identifier: MIT

// The pictures on screens of ordinary and of twice the pixel density (the argument): reading
// every picture the window reads when it is made, and resampling the two image lists as a
// display change does. A dense screen reads and resamples four times the pixels.

#include "app/pictures.h"
#include "display/image_list_resample.h"

#include <benchmark/benchmark.h>

namespace {

void FillList(TImageList &list, const std::vector<QImage> &pictures) {
    for (const QImage &picture : pictures)
        list.AddWithAlpha(picture);
}

void BM_ReadPictures(benchmark::State &state) {
    const qreal ratio = static_cast<qreal>(state.range(0));
    for (auto _ : state) {
        TImageList balls(32, 32);
        TImageList faces(32, 32);
        balls.SetDevicePixelRatio(ratio);
        faces.SetDevicePixelRatio(ratio);
        FillList(balls, Pictures::Balls(ratio));
        FillList(faces, Pictures::Faces(ratio));
        benchmark::DoNotOptimize(Pictures::RunningGlyph(ratio));
        benchmark::DoNotOptimize(Pictures::PausedGlyph(ratio));
        benchmark::DoNotOptimize(TransparentByLowerLeft(Pictures::FourFaces(ratio)));
        benchmark::DoNotOptimize(TransparentByLowerLeft(Pictures::Signature(ratio)));
        benchmark::DoNotOptimize(Pictures::CyanBall(ratio));
    }
}

// Back and forth between the cells of an 800 x 600 and of a 1024 x 768 screen.
void BM_ResamplePictures(benchmark::State &state) {
    const qreal ratio = static_cast<qreal>(state.range(0));
    TImageList balls(32, 32);
    TImageList faces(32, 32);
    balls.SetDevicePixelRatio(ratio);
    faces.SetDevicePixelRatio(ratio);
    FillList(balls, Pictures::Balls(ratio));
    FillList(faces, Pictures::Faces(ratio));
    bool larger = true;
    for (auto _ : state) {
        const int size = larger ? 46 : 35;
        ResampleImageList(balls, size, size);
        ResampleImageList(faces, size, size);
        larger = !larger;
    }
}

} // namespace

BENCHMARK(BM_ReadPictures)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ResamplePictures)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);
