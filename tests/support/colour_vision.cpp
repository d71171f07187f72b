// SPDX-FileCopyrightText: 2026 The Orbalon developers
//
// SPDX-License-Identifier: MIT

#include "tests/support/colour_vision.h"

#include <algorithm>
#include <cmath>
#include <functional>

// Measures how different two ball pictures look to a given kind of vision. Both measures start in
// Perceived, which lays a picture over its ground and yields linear light as that vision gets it.
// The glance measure blurs this light, takes it to CIELAB through Lab, scores the pixels with
// Ciede2000 and keeps the one value PatchDifference picks; the mean measure skips the blur and
// averages distances between Ucs results. NearestOfFive runs either measure over the pairs of
// balls 1 to 5. Pixels are matched by index, so the two pictures must have the same size.
const char *VisionName(TVision vision) {
    switch (vision) {
    case TVision::FullColour:
        return "full colour";
    case TVision::Grey:
        return "grey";
    case TVision::Protanopia:
        return "protanopia";
    case TVision::Deuteranopia:
        return "deuteranopia";
    case TVision::Tritanopia:
        return "tritanopia";
    }
    // Reached just by a value outside the enumerators. With no default in the switch, compilers
    // can warn when a new vision has no name.
    return "?";
}

namespace ColourVision {

using TMatrix = std::array<std::array<double, 3>, 3>;

// Machado, Oliveira and Fernandes, "A Physiologically-based Model for Simulation of Color
// Vision Deficiency" (2009), severity 1.0, applied to linear RGB.
constexpr TMatrix Protan{{{0.152286, 1.052583, -0.204868},
                          {0.114503, 0.786281, 0.099216},
                          {-0.003882, -0.048116, 1.051998}}};
constexpr TMatrix Deutan{{{0.367322, 0.860646, -0.227968},
                          {0.280085, 0.672501, 0.047413},
                          {-0.011820, 0.042940, 0.968881}}};
constexpr TMatrix Tritan{{{1.255528, -0.076749, -0.178779},
                          {-0.078411, 0.930809, 0.147602},
                          {0.004733, 0.691367, 0.303900}}};

// Undoes the sRGB curve: a straight piece near black, a power above it. Channel 10 (0.039) is
// divided and gives 0.0030, channel 11 (0.043) takes the power. Mixing, blurring and the vision
// matrices add up light, which needs these linear values.
double Linear(int channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

using TRgb = std::array<double, 3>; // linear light

TRgb Seen(TRgb c, TVision vision) {
    const auto apply = [&c](const TMatrix &m) {
        // The rows of the matrices sum to 1, so greys stay grey. Some weights are negative or
        // above 1, hence the clamp: pure green under Protan comes to 1.053 in red and -0.048 in
        // blue, held to 1 and 0.
        TRgb out{};
        for (int i = 0; i < 3; ++i)
            out[i] = std::clamp(m[i][0] * c[0] + m[i][1] * c[1] + m[i][2] * c[2], 0.0, 1.0);
        return out;
    };
    switch (vision) {
    case TVision::FullColour:
        return c;
    case TVision::Grey: {
        // The weights sum to 1 and are those Lab uses for its y, so a colour turned grey keeps its
        // lightness L.
        const double y = 0.2126 * c[0] + 0.7152 * c[1] + 0.0722 * c[2];
        return {y, y, y};
    }
    case TVision::Protanopia:
        return apply(Protan);
    case TVision::Deuteranopia:
        return apply(Deutan);
    case TVision::Tritanopia:
        return apply(Tritan);
    }
    return c;
}

// Linear sRGB goes to XYZ divided by the D65 white, then through f. White (1, 1, 1) gives L = 100
// with a and b close to 0; black gives f = 16/116 and so L = 0.
TLab Lab(const TRgb &c) {
    const double x = (0.4124 * c[0] + 0.3576 * c[1] + 0.1805 * c[2]) / 0.95047;
    const double y = 0.2126 * c[0] + 0.7152 * c[1] + 0.0722 * c[2];
    const double z = (0.0193 * c[0] + 0.1192 * c[1] + 0.9505 * c[2]) / 1.08883;
    const auto f = [](double t) {
        // The straight piece replaces the cube root near zero, where its slope grows without
        // bound. Both pieces give 6/29 at the limit, so there is no step.
        return t > 216.0 / 24389.0 ? std::cbrt(t) : (24389.0 / 27.0 * t + 16.0) / 116.0;
    };
    return {116.0 * f(y) - 16.0, 500.0 * (f(x) - f(y)), 200.0 * (f(y) - f(z))};
}

// CIEDE2000 with the reference conditions (kL = kC = kH = 1).
double Ciede2000(const TLab &a, const TLab &b) {
    constexpr double pi = 3.14159265358979323846;
    const auto deg = [](double r) {
        return r * 180.0 / pi;
    };
    const auto rad = [](double d) {
        return d * pi / 180.0;
    };
    const double c1 = std::hypot(a[1], a[2]);
    const double c2 = std::hypot(b[1], b[2]);
    const double cMean = (c1 + c2) / 2.0;
    const double c7 = std::pow(cMean, 7.0);
    // Stretches the a axis for dull colours: g is 0.5 at no chroma, about 0.15 at a mean chroma of
    // 25, and fades to 0 for vivid colours. Both colours share one g, taken from their mean
    // chroma.
    const double g = 0.5 * (1.0 - std::sqrt(c7 / (c7 + std::pow(25.0, 7.0))));
    const double a1 = (1.0 + g) * a[1];
    const double a2 = (1.0 + g) * b[1];
    const double cp1 = std::hypot(a1, a[2]);
    const double cp2 = std::hypot(a2, b[2]);
    // Hue angle in 0..360, where atan2 alone would give -90 for 270. A grey has no hue and gets 0,
    // which the mean hue below relies on.
    const auto hue = [&deg](double bb, double aa) {
        if (bb == 0.0 && aa == 0.0)
            return 0.0;
        const double h = deg(std::atan2(bb, aa));
        return h < 0.0 ? h + 360.0 : h;
    };
    const double hp1 = hue(a[2], a1);
    const double hp2 = hue(b[2], a2);
    const double dL = b[0] - a[0];
    const double dC = cp2 - cp1;
    double dh = 0.0;
    // Takes the short way round the circle: from 350 to 10 the plain difference is -340, which
    // becomes 20. With a grey on either side there is no hue to compare and the difference stays
    // 0.
    if (cp1 * cp2 != 0.0) {
        dh = hp2 - hp1;
        if (dh > 180.0)
            dh -= 360.0;
        else if (dh < -180.0)
            dh += 360.0;
    }
    // Turns the angle into a length that can be weighed against dL and dC: the same angle counts
    // for more between vivid colours than between dull ones.
    const double dH = 2.0 * std::sqrt(cp1 * cp2) * std::sin(rad(dh / 2.0));
    const double lMean = (a[0] + b[0]) / 2.0;
    const double cpMean = (cp1 + cp2) / 2.0;
    // The mean must lie between the hues on the short side: 350 and 10 sum to 360, which gives 0
    // and not 180. If one colour is grey its hue is 0, so the unhalved sum is already the other
    // colour's hue.
    double hMean = hp1 + hp2;
    if (cp1 * cp2 != 0.0) {
        if (std::abs(hp1 - hp2) <= 180.0)
            hMean /= 2.0;
        else
            hMean = hp1 + hp2 < 360.0 ? (hMean + 360.0) / 2.0 : (hMean - 360.0) / 2.0;
    }
    const double t = 1.0 - 0.17 * std::cos(rad(hMean - 30.0)) + 0.24 * std::cos(rad(2.0 * hMean))
                     + 0.32 * std::cos(rad(3.0 * hMean + 6.0))
                     - 0.20 * std::cos(rad(4.0 * hMean - 63.0));
    const double dTheta = 30.0 * std::exp(-std::pow((hMean - 275.0) / 25.0, 2.0));
    const double cp7 = std::pow(cpMean, 7.0);
    const double rc = 2.0 * std::sqrt(cp7 / (cp7 + std::pow(25.0, 7.0)));
    const double l50 = (lMean - 50.0) * (lMean - 50.0);
    // Lightness differences count in full at a mean of 50 and for less towards black and white: at
    // 100 sl is about 1.75.
    const double sl = 1.0 + 0.015 * l50 / std::sqrt(20.0 + l50);
    const double sc = 1.0 + 0.045 * cpMean;
    const double sh = 1.0 + 0.015 * cpMean * t;
    // Couples the chroma and hue terms for blues. dTheta peaks at 30 for a mean hue of 275 and
    // dies away on both sides, and rc keeps the term small for dull colours.
    const double rt = -std::sin(rad(2.0 * dTheta)) * rc;
    const double l = dL / sl;
    const double c = dC / sc;
    const double h = dH / sh;
    return std::sqrt(l * l + c * c + h * h + rt * c * h);
}

// The picture over `ground` (its transparent parts show what lies behind a ball), in linear light
// as `vision` sees it, blurred by `sigma` pixels.
std::vector<TRgb> Perceived(const QImage &picture, const QColor &ground, TVision vision,
                            double sigma) {
    const QImage image = picture.convertToFormat(QImage::Format_ARGB32);
    const int w = image.width();
    const int h = image.height();
    std::vector<TRgb> light(static_cast<size_t>(w * h));
    const TRgb back{Linear(ground.red()), Linear(ground.green()), Linear(ground.blue())};
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const QRgb p = image.pixel(x, y);
            const double alpha = qAlpha(p) / 255.0;
            const TRgb own{Linear(qRed(p)), Linear(qGreen(p)), Linear(qBlue(p))};
            // Ball and ground are mixed before Seen because the eye gets their sum. Seen clamps,
            // so applying it to the two apart could give another result.
            TRgb mixed{};
            for (int i = 0; i < 3; ++i)
                mixed[i] = own[i] * alpha + back[i] * (1.0 - alpha);
            light[static_cast<size_t>(y * w + x)] = Seen(mixed, vision);
        }
    if (sigma <= 0.0)
        return light;
    // Three sigma on each side hold nearly the whole Gaussian: sigma 1 gives a reach of 3 and a
    // kernel of 7 weights.
    const int reach = static_cast<int>(std::ceil(3.0 * sigma));
    std::vector<double> kernel(static_cast<size_t>(2 * reach + 1));
    double total = 0.0;
    for (int i = -reach; i <= reach; ++i)
        total += kernel[static_cast<size_t>(i + reach)] = std::exp(-i * i / (2.0 * sigma * sigma));
    // Makes the weights sum to 1 in spite of the cut-off tails, so an evenly coloured area keeps
    // its light.
    for (double &k : kernel)
        k /= total;
    // Separable, edges repeated.
    const auto pass = [&](const std::vector<TRgb> &from, int dx, int dy) {
        // Writes to a fresh buffer, since blurring in place would feed already blurred pixels into
        // their neighbours.
        std::vector<TRgb> to(from.size());
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                TRgb sum{};
                for (int i = -reach; i <= reach; ++i) {
                    const int sx = std::clamp(x + i * dx, 0, w - 1);
                    const int sy = std::clamp(y + i * dy, 0, h - 1);
                    const TRgb &s = from[static_cast<size_t>(sy * w + sx)];
                    for (int c = 0; c < 3; ++c)
                        sum[c] += kernel[static_cast<size_t>(i + reach)] * s[c];
                }
                to[static_cast<size_t>(y * w + x)] = sum;
            }
        return to;
    };
    // A row pass followed by a column pass equals the square Gaussian at less cost: with 7
    // weights, 14 samples a pixel in place of 49.
    return pass(pass(light, 1, 0), 0, 1);
}

// A picture as `vision` sees it at a glance, in CIELAB, pixel by pixel.
std::vector<TLab> Glanced(const QImage &picture, TVision vision, double ballWidth,
                          const QColor &ground) {
    // The blur grows with the ball, 1 pixel at a width of 32 and 2 at 64, so one drawing scores
    // about alike at both sizes.
    const std::vector<TRgb> light = Perceived(picture, ground, vision, ballWidth / 32.0);
    std::vector<TLab> lab(light.size());
    std::transform(light.begin(), light.end(), lab.begin(), Lab);
    return lab;
}

// The difference that holds over a patch a sixth of the ball across.
double PatchDifference(const std::vector<TLab> &a, const std::vector<TLab> &b, double ballWidth) {
    std::vector<double> differences(a.size());
    for (size_t i = 0; i < a.size(); ++i)
        differences[i] = Ciede2000(a[i], b[i]);
    // At a width of 32 the patch is 5.33 pixels across, which makes k = 28. The clamp keeps k from
    // 0 for tiny balls and within the picture for large ones.
    const double patch = ballWidth / 6.0;
    const auto k = std::clamp<size_t>(static_cast<size_t>(std::lround(patch * patch)), 1,
                                      differences.size());
    // With greater as the order, the k-th largest difference lands at index k - 1 without a full
    // sort.
    std::nth_element(differences.begin(), differences.begin() + static_cast<long>(k - 1),
                     differences.end(), std::greater<>());
    return differences[k - 1];
}

// CIECAM02 (CIE 159:2004) under sRGB's viewing conditions (D65 white, an adapting luminance of
// 64/pi/5 cd/m2, a background of 20% grey, an average surround), then the uniform colour space
// CAM02-UCS of Luo, Cui and Li (2006): J', a', b'.
TUcs Ucs(const TRgb &c) {
    constexpr double pi = 3.14159265358979323846;
    const auto times = [](const TMatrix &m, const TRgb &v) {
        TRgb out{};
        for (int i = 0; i < 3; ++i)
            out[i] = m[i][0] * v[0] + m[i][1] * v[1] + m[i][2] * v[2];
        return out;
    };
    // Scaled so that white has Y near 100, to match White below.
    constexpr TMatrix SrgbToXyz{
        {{41.24, 35.76, 18.05}, {21.26, 71.52, 7.22}, {1.93, 11.92, 95.05}}};
    constexpr TMatrix Cat02{
        {{0.7328, 0.4296, -0.1624}, {-0.7036, 1.6975, 0.0061}, {0.0030, 0.0136, 0.9834}}};
    // Hunt-Pointer-Estevez after the inverse of CAT02.
    constexpr TMatrix HpeFromCat02{{{0.7409791, 0.2180252, 0.0410057},
                                    {0.2853533, 0.6242016, 0.0904451},
                                    {-0.0096276, -0.0056980, 1.0153256}}};
    constexpr TRgb White{95.047, 100.0, 108.883};
    constexpr double La = 64.0 / pi / 5.0;
    constexpr double Yb = 20.0;
    constexpr double F = 1.0, SurroundC = 0.69, Nc = 1.0;
    // The cone responses after the adaptation to the white and the compression of the eye.
    const auto responses = [&times, &HpeFromCat02](const TRgb &cat02, const TRgb &dRgb, double fl) {
        TRgb adapted{};
        for (int i = 0; i < 3; ++i)
            adapted[i] = dRgb[i] * cat02[i];
        const TRgb hpe = times(HpeFromCat02, adapted);
        TRgb compressed{};
        for (int i = 0; i < 3; ++i) {
            // The power needs a base that is not negative, and a strong colour can drive a
            // response below zero, so the size is compressed and copysign puts the sign back.
            const double x = std::pow(fl * std::abs(hpe[i]) / 100.0, 0.42);
            compressed[i] = std::copysign(400.0 * x / (x + 27.13), hpe[i]) + 0.1;
        }
        return compressed;
    };
    // Worked out on the first call and kept, as it depends on constants alone and Ucs runs for
    // every pixel.
    static const auto conditions = [&] {
        struct {
            TRgb dRgb;
            double fl, n, z, nbb, aw;
        } v{};
        // How far the eye adapts to the white: about 0.83 here, so dRgb is a blend of full
        // adaptation and none.
        const double d
            = std::clamp(F * (1.0 - (1.0 / 3.6) * std::exp((-La - 42.0) / 92.0)), 0.0, 1.0);
        const TRgb rgbW = times(Cat02, White);
        for (int i = 0; i < 3; ++i)
            v.dRgb[i] = d * White[1] / rgbW[i] + 1.0 - d;
        const double k = 1.0 / (5.0 * La + 1.0);
        const double k4 = k * k * k * k;
        v.fl = 0.2 * k4 * 5.0 * La + 0.1 * (1.0 - k4) * (1.0 - k4) * std::cbrt(5.0 * La);
        v.n = Yb / White[1];
        v.z = 1.48 + std::sqrt(v.n);
        v.nbb = 0.725 * std::pow(1.0 / v.n, 0.2);
        // The white takes the same path as a colour, which makes aw the scale on which white
        // reaches j = 100.
        const TRgb aw = responses(rgbW, v.dRgb, v.fl);
        v.aw = (2.0 * aw[0] + aw[1] + aw[2] / 20.0 - 0.305) * v.nbb;
        return v;
    }();
    const TRgb ra = responses(times(Cat02, times(SrgbToXyz, c)), conditions.dRgb, conditions.fl);
    const double a = ra[0] - 12.0 * ra[1] / 11.0 + ra[2] / 11.0;
    const double b = (ra[0] + ra[1] - 2.0 * ra[2]) / 9.0;
    const double h = std::atan2(b, a);
    const double et = 0.25 * (std::cos(h + 2.0) + 3.8);
    // The 0.305 cancels the 0.1 that responses adds to each cone (0.2 + 0.1 + 0.005), so black
    // comes to 0. Rounding may leave it just below, and max keeps the power for j from turning
    // into NaN.
    const double achromatic
        = std::max(0.0, (2.0 * ra[0] + ra[1] + ra[2] / 20.0 - 0.305) * conditions.nbb);
    const double j = 100.0 * std::pow(achromatic / conditions.aw, SurroundC * conditions.z);
    const double t = (50000.0 / 13.0 * Nc * conditions.nbb * et * std::hypot(a, b))
                     / (ra[0] + ra[1] + 21.0 / 20.0 * ra[2]);
    const double chroma = std::pow(t, 0.9) * std::sqrt(j / 100.0)
                          * std::pow(1.64 - std::pow(0.29, conditions.n), 0.73);
    const double m = chroma * std::pow(conditions.fl, 0.25);
    // Compresses strong colourfulness; m = 0 stays 0, so greys sit on the J' axis. In the line
    // below, j = 100 gives J' = 170 / 1.7 = 100.
    const double mp = std::log(1.0 + 0.0228 * m) / 0.0228;
    return {1.7 * j / (1.0 + 0.007 * j), mp * std::cos(h), mp * std::sin(h)};
}

} // namespace ColourVision

double MeanUcsDistance(const QImage &a, const QImage &b, TVision vision, const QColor &ground) {
    using namespace ColourVision;
    const std::vector<TRgb> seenA = Perceived(a, ground, vision, 0.0);
    const std::vector<TRgb> seenB = Perceived(b, ground, vision, 0.0);
    double total = 0.0;
    for (size_t i = 0; i < seenA.size(); ++i) {
        const TUcs p = Ucs(seenA[i]);
        const TUcs q = Ucs(seenB[i]);
        total += std::sqrt((p[0] - q[0]) * (p[0] - q[0]) + (p[1] - q[1]) * (p[1] - q[1])
                           + (p[2] - q[2]) * (p[2] - q[2]));
    }
    // Empty pictures count as alike, which avoids a division by zero.
    return seenA.empty() ? 0.0 : total / static_cast<double>(seenA.size());
}

namespace {
// The nearest two of the five balls 1..5 by `distance(i, j)`.
TNearestPair NearestOfFive(const std::function<double(int, int)> &distance) {
    // The start distance lies far above real scores, so the first pair replaces it. The comparison
    // is strict: of equally near pairs the earliest wins, and first is smaller than second.
    TNearestPair nearest{1e9, 0, 0};
    for (int i = 1; i <= 5; ++i)
        for (int j = i + 1; j <= 5; ++j) {
            const double d = distance(i, j);
            if (d < nearest.distance)
                nearest = {d, i, j};
        }
    return nearest;
}
} // namespace

TNearestPair NearestBallsOnAverage(const std::vector<QImage> &balls, TVision vision,
                                   const QColor &ground) {
    // The list is indexed by colour, so it needs six entries though picture 0 is not looked at.
    return NearestOfFive([&](int i, int j) {
        return MeanUcsDistance(balls[static_cast<size_t>(i)], balls[static_cast<size_t>(j)], vision,
                               ground);
    });
}

double GlanceDistance(const QImage &a, const QImage &b, TVision vision, double ballWidth,
                      const QColor &ground) {
    using namespace ColourVision;
    return PatchDifference(Glanced(a, vision, ballWidth, ground),
                           Glanced(b, vision, ballWidth, ground), ballWidth);
}

TNearestPair NearestBalls(const std::vector<QImage> &balls, TVision vision, double ballWidth,
                          const QColor &ground) {
    using namespace ColourVision;
    // A ball takes part in four pairs, so its blurred picture is prepared once and kept. Ball i
    // sits at index i - 1 here.
    std::vector<std::vector<TLab>> seen;
    for (int i = 1; i <= 5; ++i)
        seen.push_back(Glanced(balls[static_cast<size_t>(i)], vision, ballWidth, ground));
    return NearestOfFive([&](int i, int j) {
        return PatchDifference(seen[static_cast<size_t>(i - 1)], seen[static_cast<size_t>(j - 1)],
                               ballWidth);
    });
}
