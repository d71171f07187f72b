#include "app/pictures.h"

#include <QImageReader>
#include <QString>

namespace {
// The pictures are PNGs compiled into the program. Reading them as PNG without guessing spares
// the start-up loading every image plugin on the machine only to ask it about the file.
QImage Load(const char *name) {
    QImageReader reader(
        QStringLiteral(":/pictures/") + QLatin1String(name) + QStringLiteral(".png"), "png");
    reader.setAutoDetectImageFormat(false);
    return reader.read().convertToFormat(QImage::Format_ARGB32);
}
} // namespace

namespace Pictures {
std::vector<QImage> Balls() {
    return {Load("face_green"), Load("ball_1"), Load("ball_2"),
            Load("ball_3"),     Load("ball_4"), Load("ball_5")};
}
std::vector<QImage> Faces() {
    return {Load("mark_0"), Load("mark_1"), Load("mark_2"),
            Load("mark_3"), Load("mark_4"), Load("mark_5")};
}
QImage RunningGlyph() {
    return Load("running");
}
QImage PausedGlyph() {
    return Load("paused");
}
QImage FourFaces() {
    return Load("four_faces");
}
QImage Signature() {
    return Load("signature");
}
QImage CyanBall() {
    return Load("cyan_ball");
}
QImage WindowIcon() {
    return Load("icon");
}
} // namespace Pictures
