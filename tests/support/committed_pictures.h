// SPDX-FileCopyrightText: 2026 The Orbalon developers
//
// SPDX-License-Identifier: MIT

#pragma once
// The pictures as they are committed in assets/pictures and compiled in, read without the
// game's own loading code, to hold what the window shows against them.

#include "app/main_form.h"

#include <QImage>
#include <QPixmap>
#include <QString>

#include <vector>

// "ball_3" is the picture for ordinary screens, "ball_3@2x" the one for screens of twice the
// pixel density.
inline QImage CommittedPicture(const QString &name) {
    return QImage(QStringLiteral(":/pictures/") + name + QStringLiteral(".png"))
        .convertToFormat(QImage::Format_ARGB32);
}

// A picture as a button keeps it, in a pixmap (whose premultiplied alpha rounds the colours of
// the soft edge).
inline QImage AsShown(const QImage &picture) {
    return QPixmap::fromImage(picture).toImage();
}

// Whether every fully opaque pixel of `picture` shows unchanged in `shot` at one place: the
// picture was drawn pixel for pixel, neither enlarged nor shrunk.
inline bool ShowsPixelForPixel(const QImage &shot, const QImage &picture) {
    const QImage seen = shot.convertToFormat(QImage::Format_ARGB32);
    const QImage drawn = picture.convertToFormat(QImage::Format_ARGB32);
    for (int top = 0; top + drawn.height() <= seen.height(); ++top)
        for (int left = 0; left + drawn.width() <= seen.width(); ++left) {
            bool same = true;
            for (int y = 0; same && y < drawn.height(); ++y)
                for (int x = 0; same && x < drawn.width(); ++x) {
                    const QRgb p = drawn.pixel(x, y);
                    same = qAlpha(p) < 255 || seen.pixel(left + x, top + y) == p;
                }
            if (same)
                return true;
        }
    return false;
}

// A picture the window holds, the committed picture it should be, and the button that draws it
// (none for a hidden picture store).
struct HeldPicture {
    QPixmap glyph;
    QString picture; // "ball_3@2x" and the like
    QWidget *button;
};

// Every button picture of the window at its start: the balls on the board and in the preview,
// the track-bar steps and the pause button's two pictures. `at` is "" for the ordinary pictures
// and "@2x" for the dense ones.
inline std::vector<HeldPicture> HeldPictures(const TMainForm &f, const QString &at) {
    std::vector<HeldPicture> held;
    const auto ball = [&at](int32_t value) {
        return QStringLiteral("ball_%1").arg(value) + at;
    };
    for (int X = 1; X <= 10; ++X)
        for (int Y = 1; Y <= 10; ++Y)
            if (const TCell &cell = f.Field[X][Y]; cell.Value > 0)
                held.push_back({cell.Button->Glyph(), ball(cell.Value), cell.Button});
    for (int i = 1; i <= f.NewBallCount; ++i)
        held.push_back(
            {f.NextBalls[i].Button->Glyph(), ball(f.NextBalls[i].Value), f.NextBalls[i].Button});
    for (int i = 1; i <= 10; ++i)
        held.push_back({f.TrackButtons[i].Button->Glyph(), QStringLiteral("mark_0") + at,
                        f.TrackButtons[i].Button});
    held.push_back({f.BitBtnPause->Glyph(), QStringLiteral("running") + at, f.BitBtnPause});
    held.push_back({f.SpeedButtonVucko->Glyph(), QStringLiteral("paused") + at, nullptr});
    return held;
}
