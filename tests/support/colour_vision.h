// SPDX-FileCopyrightText: 2026 The Orbalon developers
//
// SPDX-License-Identifier: MIT

#pragma once
// How far apart two balls look at a glance, to a full-colour eye and to eyes that see some
// colours alike. The measure, step by step:
//
// 1. The picture as the eye gets it. sRGB is decoded to linear light and seen through the vision:
//    a full-colour eye takes it as it is; protanopia, deuteranopia and tritanopia through the
//    matrices of Machado, Oliveira and Fernandes (2009) at severity 1 (complete loss of one
//    kind of cone); grey through the luminance alone (Rec. 709 weights), as a player who
//    tells colours by their lightness only, or a greyscale screen, sees it.
// 2. At a glance. The linear light is blurred with a Gaussian of one unit of the ball's drawing
//    (a 32nd of the ball's width; a pixel at the 32-pixel size): a speck or a hairline hardly
//    counts, a shape does.
// 3. Colour differences. Each pixel goes to CIELAB (D65 white) and the two pictures are compared
//    pixel by pixel with CIEDE2000, the difference formula of the CIE (Sharma, Wu and Dalal's
//    notes): 1 is a just-noticeable difference, above 10 two colours are plainly different.
// 4. The pair's distance. Not the mean over the ball, which would drown a shape in the pixels
//    where both balls are alike, but the difference that holds over a patch a sixth of the
//    ball across: the k-th largest pixel difference, with k the patch's area in pixels. Two
//    balls of one shape score their colour difference; two shapes score what their shapes add
//    where they differ, as long as that part is large enough to be seen.

#include <QColor>
#include <QImage>

#include <array>
#include <vector>

enum class TVision { FullColour, Grey, Protanopia, Deuteranopia, Tritanopia };
inline constexpr std::array<TVision, 5> Visions{TVision::FullColour, TVision::Grey,
                                                TVision::Protanopia, TVision::Deuteranopia,
                                                TVision::Tritanopia};
const char *VisionName(TVision vision);

namespace ColourVision {
using TLab = std::array<double, 3>;
using TUcs = std::array<double, 3>; // J', a', b' of CAM02-UCS
// A colour in linear sRGB (0..1) in CAM02-UCS, under sRGB's own viewing conditions.
TUcs Ucs(const std::array<double, 3> &linearRgb);
// CIEDE2000 with the reference conditions (kL = kC = kH = 1).
double Ciede2000(const TLab &a, const TLab &b);
} // namespace ColourVision

// Two balls at least this far apart are told apart at a glance: twice the difference that colour
// work calls plainly different (about 10 in CIEDE2000), and over two thirds of what a full-colour
// eye has between the nearest two balls without shapes (28).
inline constexpr double ApartAtAGlance = 20.0;

// How far apart two pictures of balls `ballWidth` pixels wide look to `vision` at a glance, by
// the measure above. Both pictures are of one size and lie over `ground` where transparent.
double GlanceDistance(const QImage &a, const QImage &b, TVision vision, double ballWidth,
                      const QColor &ground);

// The nearest two of `balls` (pictures 1..5 of a ball list; picture 0 is not a ball) for
// `vision`: their distance and their colours.
struct TNearestPair {
    double distance;
    int first;
    int second;
};
TNearestPair NearestBalls(const std::vector<QImage> &balls, TVision vision, double ballWidth,
                          const QColor &ground);

// The second measure, plainer and without the blur: the mean over every pixel of the two
// pictures of their distance in CAM02-UCS (about 1 a just-noticeable difference there too), as
// `vision` sees them over `ground`. Where the shapes are small, most pixels of two balls differ
// by their colours alone, so it asks shapes to be bold, not merely visible to one who leans in.
double MeanUcsDistance(const QImage &a, const QImage &b, TVision vision, const QColor &ground);
TNearestPair NearestBallsOnAverage(const std::vector<QImage> &balls, TVision vision,
                                   const QColor &ground);
