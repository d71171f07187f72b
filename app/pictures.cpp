// SPDX-FileCopyrightText: 2026 The Orbalon developers
//
// SPDX-License-Identifier: MIT

#include "app/pictures.h"

#include <QImageReader>
#include <QString>

// The pictures are compiled into a static library (assets/): naming their resource brings it
// into the program. (Outside any namespace: naming a resource declares its function in the
// enclosing one.)
static void RegisterPictures() {
    Q_INIT_RESOURCE(pictures);
}

namespace {
// The pictures are PNGs compiled into the program. Reading them as PNG without guessing spares
// the start-up loading every image plugin on the machine only to ask it about the file.
QImage Read(const QString &name) {
    static const bool registered = (RegisterPictures(), true);
    Q_UNUSED(registered);
    QImageReader reader(QStringLiteral(":/pictures/") + name + QStringLiteral(".png"), "png");
    reader.setAutoDetectImageFormat(false);
    return reader.read().convertToFormat(QImage::Format_ARGB32);
}

// A screen of ratio 1 (or less) gets the ordinary picture. A denser one gets the picture drawn
// at twice the resolution; a ratio between or above the two drawn sets is served by shrinking
// or enlarging that sharper one to the screen's pixels.
QImage Load(const char *name, qreal ratio) {
    if (ratio <= 1.0)
        return Read(QLatin1String(name));
    constexpr qreal drawn = 2.0;
    QImage image = Read(QLatin1String(name) + QStringLiteral("@2x"));
    if (ratio != drawn && !image.isNull())
        image = image.scaled(qRound(image.width() * ratio / drawn),
                             qRound(image.height() * ratio / drawn), Qt::IgnoreAspectRatio,
                             Qt::SmoothTransformation);
    image.setDevicePixelRatio(ratio);
    return image;
}

TDrawings Drawings(const char *name) {
    const QString ordinary = QLatin1String(name);
    return {Read(ordinary), Read(ordinary + QStringLiteral("@2x"))};
}
} // namespace

namespace Pictures {
std::vector<QImage> Balls(qreal ratio) {
    return {Load("face_green", ratio), Load("ball_1", ratio), Load("ball_2", ratio),
            Load("ball_3", ratio),     Load("ball_4", ratio), Load("ball_5", ratio)};
}
std::vector<QImage> MarkedBalls(qreal ratio) {
    return {Load("face_green", ratio),    Load("marked_ball_1", ratio),
            Load("marked_ball_2", ratio), Load("marked_ball_3", ratio),
            Load("marked_ball_4", ratio), Load("marked_ball_5", ratio)};
}
std::vector<QImage> Faces(qreal ratio) {
    return {Load("mark_0", ratio), Load("mark_1", ratio), Load("mark_2", ratio),
            Load("mark_3", ratio), Load("mark_4", ratio), Load("mark_5", ratio)};
}
std::vector<TDrawings> BallDrawings() {
    return {Drawings("face_green"), Drawings("ball_1"), Drawings("ball_2"),
            Drawings("ball_3"),     Drawings("ball_4"), Drawings("ball_5")};
}
std::vector<TDrawings> MarkedBallDrawings() {
    return {Drawings("face_green"),    Drawings("marked_ball_1"), Drawings("marked_ball_2"),
            Drawings("marked_ball_3"), Drawings("marked_ball_4"), Drawings("marked_ball_5")};
}
std::vector<TDrawings> FaceDrawings() {
    return {Drawings("mark_0"), Drawings("mark_1"), Drawings("mark_2"),
            Drawings("mark_3"), Drawings("mark_4"), Drawings("mark_5")};
}
QImage RunningGlyph(qreal ratio) {
    return Load("running", ratio);
}
QImage PausedGlyph(qreal ratio) {
    return Load("paused", ratio);
}
QImage FourFaces(qreal ratio) {
    return Load("four_faces", ratio);
}
QImage Signature(qreal ratio) {
    return Load("signature", ratio);
}
QImage CyanBall(qreal ratio) {
    return Load("cyan_ball", ratio);
}
QImage WindowIcon() {
    return Load("icon", 1.0);
}
} // namespace Pictures
