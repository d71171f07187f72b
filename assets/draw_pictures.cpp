// SPDX-FileCopyrightText: 2026 The Orbalon developers
//
// SPDX-License-Identifier: MIT

// Draws every picture of the game and writes them as PNG files into the folder given as the
// first argument; with a second argument, also the desktop icon into that icon theme folder
// (hicolor). The pictures are committed; run this (`cmake --build <dir> --target pictures`)
// after changing a drawing. All drawing is done on a 32-unit grid, so one routine serves every
// size.

#include <QDir>
#include <QFont>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QSvgGenerator>
#include <QTextStream>

#include <array>
#include <cmath>

namespace {

constexpr int Unit = 32; // every drawing below is laid out on a 32 x 32 grid

// The body of a ball or a face: a disc nearly filling the square, its one-unit outline
// centred on the edge so that the outline touches the picture's border.
const QRectF Disc(0.5, 0.5, Unit - 1.0, Unit - 1.0);

QColor Mix(const QColor &from, const QColor &to, double t) {
    return QColor::fromRgbF(from.redF() + (to.redF() - from.redF()) * t,
                            from.greenF() + (to.greenF() - from.greenF()) * t,
                            from.blueF() + (to.blueF() - from.blueF()) * t,
                            from.alphaF() + (to.alphaF() - from.alphaF()) * t);
}

QColor WithAlpha(QColor colour, int alpha) {
    colour.setAlpha(alpha);
    return colour;
}

// A curved line from `from` to `to`, bent towards `bend`.
void Curve(QPainter &p, const QPen &pen, QPointF from, QPointF bend, QPointF to) {
    QPainterPath line(from);
    line.quadTo(bend, to);
    p.strokePath(line, pen);
}

// A canvas `cells` squares wide, transparent unless given a background, painted at `scale`
// pixels per grid unit.
QImage Canvas(int cells, int scale, const QColor &background = Qt::transparent) {
    QImage image(Unit * cells * scale, Unit * scale, QImage::Format_ARGB32_Premultiplied);
    image.fill(background);
    return image;
}

void Prepare(QPainter &p, int scale) {
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.scale(scale, scale);
}

// A soft oval glow: `colour` at the centre, fading out at radii `rx` and `ry`.
void Glow(QPainter &p, QPointF centre, double rx, double ry, const QColor &colour) {
    QRadialGradient g(QPointF(0, 0), 1.0);
    g.setColorAt(0.0, colour);
    g.setColorAt(0.55, WithAlpha(colour, colour.alpha() / 2));
    g.setColorAt(1.0, WithAlpha(colour, 0));
    p.save();
    p.translate(centre);
    p.scale(rx, ry);
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(QPointF(0, 0), 1.0, 1.0);
    p.restore();
}

// The shaded disc shared by balls and faces: lit from the upper left, darker towards the lower
// right rim, with a faint band of light thrown back from below.
void ShadedDisc(QPainter &p, const QColor &body) {
    QRadialGradient g(QPointF(16, 16), 16.5, QPointF(10.5, 9.5));
    g.setColorAt(0.0, Mix(body, Qt::white, 0.6));
    g.setColorAt(0.3, Mix(body, Qt::white, 0.15));
    g.setColorAt(0.7, body);
    g.setColorAt(1.0, Mix(body, Qt::black, 0.6));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(Disc);
}

void Outline(QPainter &p, const QColor &ink) {
    p.setPen(QPen(ink, 1.0));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(Disc);
}

void ClipToDisc(QPainter &p) {
    QPainterPath disc;
    disc.addEllipse(Disc);
    p.setClipPath(disc);
}

// The gloss on the upper left: a broad soft sheen and a small sharp spot of light.
void Gloss(QPainter &p, double strength) {
    p.save();
    p.translate(11, 9.5);
    p.rotate(-40);
    Glow(p, QPointF(0, 0), 8.5, 5.5, QColor(255, 255, 255, static_cast<int>(190 * strength)));
    p.restore();
    Glow(p, QPointF(10, 8.5), 3.0, 2.3, QColor(255, 255, 255, static_cast<int>(255 * strength)));
}

// The shapes that tell the five ball colours apart without their colours, for players who see
// some colours alike: each colour has one, drawn in the middle of the ball (see Mark below).
enum class Shape { None, Square, Triangle, Ring, Cross, Saltire };

struct BallLook {
    QColor body;
    bool flecked = true; // dark flecks and the green patch of the game's balls
    Shape shape = Shape::None;
    bool lightMark = false; // a light mark rather than a dark one
};

// The flecks sit at the same places on every ball, so the five balls are one shape.
constexpr std::array<QPointF, 14> Flecks{{{7.0, 17.0},
                                          {12.5, 23.5},
                                          {17.5, 5.5},
                                          {23.0, 9.5},
                                          {26.5, 15.0},
                                          {15.0, 15.5},
                                          {19.5, 20.0},
                                          {9.0, 26.0},
                                          {22.5, 14.5},
                                          {4.5, 12.0},
                                          {16.5, 28.0},
                                          {27.5, 20.5},
                                          {13.0, 10.5},
                                          {6.5, 22.0}}};

// Every mark stays inside this radius around the ball's middle: half the ball across, bold
// enough to be told at a glance at the smallest cell. The ring that keys show on the selected
// ball runs just outside it (platform/buttons.cpp: its inner edge lies 0.32 of the cell less
// half its band from the middle, over 8.8 units at any cell size, less the half pixel by which a
// picture sits off the cell's middle and the blur of making it larger), and the keys' frame runs
// along the cell's edge, so both stay whole on a marked ball and the mark stays whole under them.
constexpr double MarkRadius = 8.0;

// The outline of a mark, centred on the ball's middle, reaching MarkRadius.
QPainterPath ShapePath(Shape shape) {
    const QPointF c(16, 16);
    const double r = MarkRadius;
    QPainterPath path;
    switch (shape) {
    case Shape::None:
        break;
    case Shape::Square: {
        const double h = r / std::sqrt(2.0);
        path.addRect(QRectF(c.x() - h, c.y() - h, 2 * h, 2 * h));
        break;
    }
    case Shape::Triangle: {
        // Pointing up, its corners on the mark's circle.
        const double s = r * std::sqrt(3.0) / 2.0;
        path.moveTo(c.x(), c.y() - r);
        path.lineTo(c.x() + s, c.y() + r / 2.0);
        path.lineTo(c.x() - s, c.y() + r / 2.0);
        path.closeSubpath();
        break;
    }
    case Shape::Ring:
        // A band with the ball's own colour in the hole: the hole is what tells it from a disc.
        path.addEllipse(c, r, r);
        path.addEllipse(c, r * 0.5, r * 0.5);
        break;
    case Shape::Cross:
    case Shape::Saltire: {
        // Two bars, their ends' corners on the mark's circle; the saltire is the cross turned
        // by an eighth, so the two share only their middles.
        const double w = r * 0.3;
        const double l = std::sqrt(r * r - w * w);
        QPainterPath upright;
        upright.addRect(QRectF(-w, -l, 2 * w, 2 * l));
        QPainterPath across;
        across.addRect(QRectF(-l, -w, 2 * l, 2 * w));
        QTransform place;
        place.translate(c.x(), c.y());
        if (shape == Shape::Saltire)
            place.rotate(45);
        path = place.map(upright.united(across));
        break;
    }
    }
    return path;
}

// The mark of a ball: a solid shape, dark or light, so that it stands out by lightness, which
// every eye sees, and not by hue, which some eyes lose. No outline: seen at a glance, a light face
// in a dark outline blurs into a grey as dark as many a ball. Drawn over the broad sheen of the
// gloss, which would grey a dark mark; the small sharp light at the upper left stays, a square's
// corner or a ring's edge at most touching it; a faint fall of light from the upper left keeps
// the mark part of the ball.
void Mark(QPainter &p, Shape shape, bool light) {
    if (shape == Shape::None)
        return;
    QLinearGradient face(QPointF(10, 10), QPointF(22, 22));
    face.setColorAt(0.0, light ? Qt::white : QColor(0x2A, 0x2A, 0x2A));
    face.setColorAt(1.0, light ? QColor(0xE0, 0xE0, 0xE0) : QColor(0x08, 0x08, 0x08));
    p.setPen(Qt::NoPen);
    p.setBrush(face);
    p.drawPath(ShapePath(shape));
}

void DrawBall(QPainter &p, const BallLook &look) {
    ShadedDisc(p, look.body);
    p.save();
    ClipToDisc(p);
    if (look.flecked) {
        // A dark green patch low on the right, as if the ball rolled through grass.
        p.save();
        p.translate(22.5, 23.0);
        p.rotate(-35);
        Glow(p, QPointF(0, 0), 5.5, 3.8, QColor(0, 72, 24, 215));
        Glow(p, QPointF(-0.8, -0.4), 2.6, 1.8, QColor(0, 48, 12, 160));
        p.restore();
        const QColor fleck = WithAlpha(Mix(look.body, Qt::black, 0.7), 165);
        p.setPen(Qt::NoPen);
        p.setBrush(fleck);
        for (std::size_t i = 0; i < Flecks.size(); ++i) {
            const double r = i % 3 == 0 ? 0.75 : 0.55;
            p.drawEllipse(Flecks[i], r, r);
        }
    }
    // Light thrown back from the board onto the lower rim.
    QRadialGradient rim(QPointF(16, 16), 15.5);
    rim.setColorAt(0.82, QColor(255, 255, 255, 0));
    rim.setColorAt(1.0, QColor(255, 255, 255, 55));
    p.setPen(Qt::NoPen);
    p.setBrush(rim);
    p.drawPie(Disc, -10 * 16, -120 * 16);
    Gloss(p, 1.0);
    Mark(p, look.shape, look.lightMark);
    p.restore();
    Outline(p, Qt::black);
}

QImage Ball(const BallLook &look, int scale) {
    QImage image = Canvas(1, scale);
    QPainter p(&image);
    Prepare(p, scale);
    DrawBall(p, look);
    return image;
}

// ---- Faces -------------------------------------------------------------------------------

enum class Mouth { Smile, Crooked, Tongue, Grin };

struct FaceLook {
    QColor skin;
    Mouth mouth = Mouth::Smile;
    bool raisedBrow = false;
    bool spots = false;
    // Outline, eyes and brows. Pictures keyed on black use a near-black ink, so the face's own
    // lines do not turn transparent with the background.
    QColor ink = Qt::black;
    QColor lips = QColor(0xD8, 0x10, 0x18);
};

const QColor Yellow(0xFF, 0xD4, 0x00);
const QColor Green(0x00, 0xFF, 0x00);

void Eyes(QPainter &p, const FaceLook &look) {
    const double lift = look.raisedBrow ? 0.5 : 0.0;
    p.setPen(Qt::NoPen);
    p.setBrush(look.ink);
    p.drawEllipse(QPointF(11.5, 12.5), 1.9, 2.9);
    p.drawEllipse(QPointF(20.5, 12.5 - lift), 1.9, 2.9 + lift);
    p.setBrush(QColor(255, 255, 255, 230));
    p.drawEllipse(QPointF(11.0, 11.3), 0.7, 0.8);
    p.drawEllipse(QPointF(20.0, 11.3 - lift), 0.7, 0.8);
    if (look.raisedBrow) {
        QPen brow(look.ink, 1.4, Qt::SolidLine, Qt::RoundCap);
        p.setPen(brow);
        p.setBrush(Qt::NoBrush);
        p.drawLine(QPointF(8.8, 8.6), QPointF(14.0, 8.9));
        Curve(p, brow, {17.5, 7.4}, {20.5, 3.2}, {23.8, 6.2});
    }
}

void Spots(QPainter &p) {
    static constexpr std::array<QPointF, 11> places{{{7.0, 9.0},
                                                     {15.5, 4.5},
                                                     {24.5, 8.0},
                                                     {5.0, 15.5},
                                                     {27.0, 14.0},
                                                     {5.5, 22.5},
                                                     {26.5, 22.0},
                                                     {10.5, 4.5},
                                                     {21.0, 4.0},
                                                     {16.0, 10.5},
                                                     {11.5, 29.0}}};
    p.setPen(Qt::NoPen);
    for (std::size_t i = 0; i < places.size(); ++i) {
        const double r = i % 2 == 0 ? 1.5 : 1.2;
        QRadialGradient spot(places[i], r + 0.6);
        spot.setColorAt(0.0, QColor(0xD8, 0x00, 0x0C));
        spot.setColorAt(0.6, QColor(0xE8, 0x18, 0x18, 230));
        spot.setColorAt(1.0, QColor(0xE8, 0x18, 0x18, 0));
        p.setBrush(spot);
        p.drawEllipse(places[i], r + 0.6, r + 0.6);
    }
}

void MouthOf(QPainter &p, const FaceLook &look) {
    const QPen lipPen(look.lips, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    switch (look.mouth) {
    case Mouth::Smile: {
        Curve(p, lipPen, {9.0, 19.0}, {16.0, 28.0}, {23.0, 19.0});
        break;
    }
    case Mouth::Crooked: {
        QPainterPath smile(QPointF(10.0, 22.5));
        smile.cubicTo(QPointF(13.5, 25.2), QPointF(19.5, 24.5), QPointF(23.5, 18.2));
        p.strokePath(smile, lipPen);
        break;
    }
    case Mouth::Tongue: {
        // The tongue first, so the lips close over its root.
        QPainterPath tongue(QPointF(14.2, 22.0));
        tongue.lineTo(QPointF(14.2, 25.0));
        tongue.cubicTo(QPointF(14.2, 29.6), QPointF(20.6, 29.6), QPointF(20.6, 25.0));
        tongue.lineTo(QPointF(20.6, 22.0));
        tongue.closeSubpath();
        QLinearGradient flesh(QPointF(0, 22), QPointF(0, 29));
        flesh.setColorAt(0.0, QColor(0xFF, 0x70, 0x88));
        flesh.setColorAt(1.0, QColor(0xF0, 0x40, 0x60));
        p.setPen(QPen(QColor(0xA0, 0x08, 0x18), 0.8));
        p.setBrush(flesh);
        p.drawPath(tongue);
        p.setPen(QPen(QColor(0xC0, 0x20, 0x38), 0.7, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(17.4, 23.5), QPointF(17.4, 26.0));
        Curve(p, lipPen, {9.5, 20.0}, {16.0, 24.5}, {22.5, 20.0});
        break;
    }
    case Mouth::Grin: {
        QPainterPath grin(QPointF(8.0, 18.0));
        grin.quadTo(QPointF(16.0, 20.0), QPointF(24.0, 18.0));
        grin.cubicTo(QPointF(23.0, 26.5), QPointF(19.5, 28.0), QPointF(16.0, 28.0));
        grin.cubicTo(QPointF(12.5, 28.0), QPointF(9.0, 26.5), QPointF(8.0, 18.0));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x90, 0x00, 0x10));
        p.drawPath(grin);
        p.save();
        p.setClipPath(grin, Qt::IntersectClip);
        p.setBrush(Qt::white);
        p.drawRect(QRectF(6, 16, 20, 4.2)); // the upper teeth
        p.setPen(QPen(QColor(0xB0, 0xB0, 0xB0), 0.5));
        p.drawLine(QPointF(12.5, 18.5), QPointF(12.5, 20.2));
        p.drawLine(QPointF(16.0, 19.0), QPointF(16.0, 20.2));
        p.drawLine(QPointF(19.5, 18.5), QPointF(19.5, 20.2));
        p.restore();
        p.setPen(QPen(look.lips, 1.3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPath(grin);
        break;
    }
    }
}

void DrawFace(QPainter &p, const FaceLook &look) {
    ShadedDisc(p, look.skin);
    p.save();
    ClipToDisc(p);
    // Rosy cheeks for a friendlier look, faint enough to keep the face's colour.
    Glow(p, QPointF(7.5, 19.5), 3.2, 2.4, QColor(255, 90, 60, 60));
    Glow(p, QPointF(24.5, 19.5), 3.2, 2.4, QColor(255, 90, 60, 60));
    if (look.spots)
        Spots(p);
    Gloss(p, 0.7);
    p.restore();
    Eyes(p, look);
    MouthOf(p, look);
    Outline(p, look.ink);
}

QImage Face(const FaceLook &look, int scale) {
    QImage image = Canvas(1, scale);
    QPainter p(&image);
    Prepare(p, scale);
    DrawFace(p, look);
    return image;
}

// ---- Glyphs and images -------------------------------------------------------------------

// Four smiling faces on black; black is the glyph's transparent colour, so nothing of the
// faces themselves may be pure black.
QImage FourFaces(int scale) {
    const QColor ink(0x18, 0x18, 0x18);
    const std::array<FaceLook, 4> faces{{
        {Yellow, Mouth::Smile, false, false, ink},
        {QColor(0x30, 0x8C, 0xFF), Mouth::Smile, false, false, ink},
        {QColor(0x20, 0xD8, 0x20), Mouth::Smile, false, false, ink},
        {QColor(0xFF, 0x30, 0x30), Mouth::Smile, false, false, ink, QColor(0x70, 0x00, 0x08)},
    }};
    QImage image = Canvas(4, scale, Qt::black);
    QPainter p(&image);
    Prepare(p, scale);
    for (const FaceLook &face : faces) {
        DrawFace(p, face);
        p.translate(Unit, 0);
    }
    return image;
}

// Shown on the pause button while play runs: two bars, "press to pause".
QImage Running(int scale) {
    QImage image = Canvas(1, scale);
    QPainter p(&image);
    Prepare(p, scale);
    QLinearGradient steel(QPointF(0, 4), QPointF(0, 28));
    steel.setColorAt(0.0, QColor(0x8C, 0xB8, 0xF0));
    steel.setColorAt(0.45, QColor(0x3C, 0x78, 0xD0));
    steel.setColorAt(1.0, QColor(0x1A, 0x44, 0x90));
    p.setPen(QPen(QColor(0x0C, 0x22, 0x50), 1.0));
    p.setBrush(steel);
    for (double x : {7.5, 18.5}) {
        p.drawRoundedRect(QRectF(x, 4.5, 7.0, 23.0), 2.0, 2.0);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 110));
    for (double x : {9.0, 20.0}) {
        p.drawRoundedRect(QRectF(x, 6.0, 1.6, 19.0), 0.8, 0.8);
    }
    return image;
}

// Shown on the pause button while play is paused: a triangle, "press to play on".
QImage Paused(int scale) {
    QImage image = Canvas(1, scale);
    QPainter p(&image);
    Prepare(p, scale);
    QPainterPath triangle(QPointF(8.5, 5.5));
    triangle.lineTo(QPointF(26.5, 16.0));
    triangle.lineTo(QPointF(8.5, 26.5));
    triangle.closeSubpath();
    QLinearGradient leaf(QPointF(0, 5), QPointF(0, 27));
    leaf.setColorAt(0.0, QColor(0x9C, 0xEC, 0x70));
    leaf.setColorAt(0.45, QColor(0x3C, 0xB8, 0x30));
    leaf.setColorAt(1.0, QColor(0x14, 0x70, 0x14));
    p.setPen(QPen(QColor(0x0A, 0x3C, 0x0C), 1.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(leaf);
    p.drawPath(triangle);
    QPainterPath shine(QPointF(10.5, 9.0));
    shine.lineTo(QPointF(20.0, 14.5));
    shine.lineTo(QPointF(10.5, 14.5));
    shine.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 90));
    p.drawPath(shine);
    return image;
}

// The author's signature: handwritten-looking blue letters with an underline flourish, on white
// (white is transparent when shown).
QImage Signature(int scale) {
    const int width = 210;
    QImage image(width * scale, Unit * scale, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter p(&image);
    Prepare(p, scale);
    const QColor ink(0x18, 0x3C, 0xB8);

    QFont hand(QStringLiteral("Z003"));
    hand.setStyleHint(QFont::Cursive);
    hand.setItalic(true);
    hand.setPixelSize(31);
    // Z003 (URW's chancery hand, Debian's fonts-urw-base35) gives the committed look; any other
    // cursive face still makes a signature, only a different one.
    if (!QFontInfo(hand).family().startsWith(hand.family()))
        QTextStream(stderr) << "draw_pictures: Z003 not found, signing in "
                            << QFontInfo(hand).family() << '\n';
    const QString name = QStringLiteral("Orbalon");
    const QFontMetricsF metrics(hand);
    const double textWidth = metrics.horizontalAdvance(name);
    const double left = (width - textWidth) / 2.0 - 8.0;
    const double baseline = 23.0;
    QPainterPath letters;
    letters.addText(QPointF(left, baseline), hand, name);
    p.setPen(QPen(ink, 0.35));
    p.setBrush(ink);
    p.drawPath(letters);

    // One quick stroke from the last letter back under the name, tapering as a pen lifts.
    QPainterPath flourish(QPointF(left + textWidth + 2.0, baseline - 4.0));
    flourish.cubicTo(QPointF(left + textWidth + 14.0, baseline + 6.0),
                     QPointF(left + textWidth * 0.4, baseline + 9.5),
                     QPointF(left - 4.0, baseline + 6.0));
    const int pieces = 40;
    for (int i = 0; i < pieces; ++i) {
        const double from = static_cast<double>(i) / pieces;
        const double to = static_cast<double>(i + 1) / pieces;
        p.setPen(QPen(ink, 1.9 - 1.4 * from, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(flourish.pointAtPercent(from), flourish.pointAtPercent(to));
    }
    return image;
}

// A shiny cyan ball on white.
QImage CyanBall(int scale) {
    QImage image = Canvas(1, scale, Qt::white);
    QPainter p(&image);
    Prepare(p, scale);
    DrawBall(p, {QColor(0x00, 0xC8, 0xE8), false});
    return image;
}

bool Save(const QDir &folder, const QString &name, const QImage &image, bool opaque) {
    const QImage out = image.convertToFormat(opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32);
    const QString path = folder.filePath(name + QStringLiteral(".png"));
    if (out.save(path, "PNG"))
        return true;
    QTextStream(stderr) << "draw_pictures: cannot write " << path << '\n';
    return false;
}

// ---- The desktop icon ----------------------------------------------------------------------

// The application's id, the name of its icon in the desktop's icon theme.
const QString IconName = QStringLiteral("io.github.orbalon.Orbalon");

// The window icon's face drawn at `size` pixels a side (the scale need not be whole): each size
// is drawn afresh rather than shrunk from a large picture, so small icons keep crisp edges.
QImage IconAt(const FaceLook &look, int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / static_cast<double>(Unit), size / static_cast<double>(Unit));
    DrawFace(p, look);
    return image;
}

// The same face as a scalable picture, for desktops that draw icons at any size.
bool SaveScalableIcon(const QDir &folder, const FaceLook &look) {
    const QString path = folder.filePath(IconName + QStringLiteral(".svg"));
    QSvgGenerator svg;
    svg.setFileName(path);
    svg.setSize(QSize(Unit, Unit));
    svg.setViewBox(QRectF(0, 0, Unit, Unit));
    svg.setTitle(QStringLiteral("Orbalon"));
    svg.setDescription(QStringLiteral("The Orbalon icon: a smiling yellow face"));
    QPainter p;
    if (!p.begin(&svg)) {
        QTextStream(stderr) << "draw_pictures: cannot write " << path << '\n';
        return false;
    }
    p.setRenderHint(QPainter::Antialiasing);
    DrawFace(p, look);
    return p.end();
}

// <theme>/<N>x<N>/apps/<id>.png for the sizes desktops ask for, and <theme>/scalable/apps/<id>.svg.
bool SaveIcons(const QDir &theme, const FaceLook &look) {
    bool ok = true;
    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        const QString apps = QStringLiteral("%1x%1/apps").arg(size);
        if (!theme.mkpath(apps)) {
            QTextStream(stderr) << "draw_pictures: cannot create " << theme.filePath(apps) << '\n';
            return false;
        }
        ok &= Save(QDir(theme.filePath(apps)), IconName, IconAt(look, size), false);
    }
    if (!theme.mkpath(QStringLiteral("scalable/apps")))
        return false;
    return SaveScalableIcon(QDir(theme.filePath(QStringLiteral("scalable/apps"))), look) && ok;
}

} // namespace

int main(int argc, char **argv) {
    // Fonts need a GUI application, but nothing is shown: run anywhere, even without a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2 && argc != 3) {
        QTextStream(stderr) << "usage: draw_pictures <output folder> [<icon theme folder>]\n";
        return 2;
    }
    QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!folder.mkpath(QStringLiteral("."))) {
        QTextStream(stderr) << "draw_pictures: cannot create " << folder.path() << '\n';
        return 1;
    }

    const FaceLook plainSmile{Yellow};
    const std::array<FaceLook, 6> marks{{
        plainSmile,
        {Green, Mouth::Crooked, true},
        {Yellow, Mouth::Crooked, true},
        {Yellow, Mouth::Tongue},
        {Green, Mouth::Tongue},
        {Yellow, Mouth::Grin, false, true},
    }};
    const std::array<QColor, 5> balls{{QColor(0xFF, 0x9C, 0x00), QColor(0x7B, 0x9C, 0x00),
                                       QColor(0xFF, 0x18, 0x39), QColor(0x7B, 0x18, 0x39),
                                       QColor(0x7B, 0x00, 0xFF)}};
    // The balls with their marks, in the same order. The pairs of colours that some eye sees
    // nearly alike are orange, olive and red (without red or green cones, and in grey), red and
    // violet, wine-red and violet (in grey). Dark marks on orange, red and wine-red and light ones
    // on olive and violet split olive from orange and red, and violet from red and wine-red, by
    // the mark's lightness. The pairs left with marks of one lightness get shapes that share
    // little: orange and red an upright and a turned cross, which meet only in their middles;
    // red and wine-red the turned cross and a triangle; olive and violet a ring, open in the
    // middle, and a square, solid there.
    const std::array<BallLook, 5> marked{{
        {balls[0], true, Shape::Cross, false},
        {balls[1], true, Shape::Ring, true},
        {balls[2], true, Shape::Saltire, false},
        {balls[3], true, Shape::Triangle, false},
        {balls[4], true, Shape::Square, true},
    }};

    // Every picture twice: as designed, and drawn again at twice the resolution for screens of
    // twice the pixel density (Qt's "@2x" names). The same drawing, never an enlarged copy.
    bool ok = true;
    for (const int scale : {1, 2}) {
        const QString at = scale == 1 ? QString() : QStringLiteral("@%1x").arg(scale);
        ok &= Save(folder, QStringLiteral("face_green") + at, Face({Green}, scale), false);
        for (std::size_t i = 0; i < balls.size(); ++i)
            ok &= Save(folder, QStringLiteral("ball_%1").arg(i + 1) + at, Ball({balls[i]}, scale),
                       false);
        for (std::size_t i = 0; i < marked.size(); ++i)
            ok &= Save(folder, QStringLiteral("marked_ball_%1").arg(i + 1) + at,
                       Ball(marked[i], scale), false);
        for (std::size_t i = 0; i < marks.size(); ++i)
            ok &= Save(folder, QStringLiteral("mark_%1").arg(i) + at, Face(marks[i], scale), false);
        ok &= Save(folder, QStringLiteral("icon") + at, Face(plainSmile, scale), false);
        ok &= Save(folder, QStringLiteral("running") + at, Running(scale), false);
        ok &= Save(folder, QStringLiteral("paused") + at, Paused(scale), false);
        ok &= Save(folder, QStringLiteral("four_faces") + at, FourFaces(scale), true);
        ok &= Save(folder, QStringLiteral("signature") + at, Signature(scale), true);
        ok &= Save(folder, QStringLiteral("cyan_ball") + at, CyanBall(scale), true);
    }
    if (argc == 3)
        ok &= SaveIcons(QDir(QString::fromLocal8Bit(argv[2])), plainSmile);
    return ok ? 0 : 1;
}
