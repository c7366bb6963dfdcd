// The colour-blind-safe sight: its two colours stay far apart for players with each of the
// common colour-vision deficiencies, simulated as Machado, Oliveira and Fernandes (2009) do at
// full severity, and compared in CIELAB.

#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "player/ColourSafeAim.h"

namespace {

using Matrix = std::array<std::array<double, 3>, 3>;
using Rgb = std::array<double, 3>;

double Linear(double c) {
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

Rgb Seen(const engine::Color& color, const Matrix& vision) {
    const Rgb linear = {Linear(color.r), Linear(color.g), Linear(color.b)};
    Rgb seen{};
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j)
            seen[i] += vision[i][j] * linear[j];
        seen[i] = std::clamp(seen[i], 0.0, 1.0);
    }
    return seen;
}

Rgb Lab(const Rgb& rgb) {
    const double x = (0.4124 * rgb[0] + 0.3576 * rgb[1] + 0.1805 * rgb[2]) / 0.9505;
    const double y = 0.2126 * rgb[0] + 0.7152 * rgb[1] + 0.0722 * rgb[2];
    const double z = (0.0193 * rgb[0] + 0.1192 * rgb[1] + 0.9505 * rgb[2]) / 1.089;
    auto f = [](double t) { return t > 0.008856 ? std::cbrt(t) : 7.787 * t + 16.0 / 116; };
    return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}

double Difference(const engine::Color& a, const engine::Color& b, const Matrix& vision) {
    const Rgb p = Lab(Seen(a, vision)), q = Lab(Seen(b, vision));
    return std::hypot(p[0] - q[0], p[1] - q[1], p[2] - q[2]);
}

struct Vision {
    const char* name;
    Matrix matrix;
};

const Vision kVisions[] = {
    {"normal", {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}}},
    {"protanopia",
     {{{0.152286, 1.052583, -0.204868},
       {0.114503, 0.786281, 0.099216},
       {-0.003882, -0.048116, 1.051998}}}},
    {"deuteranopia",
     {{{0.367322, 0.860646, -0.227968},
       {0.280085, 0.672501, 0.047413},
       {-0.011820, 0.042940, 0.968881}}}},
    {"tritanopia",
     {{{1.255528, -0.076749, -0.178779},
       {-0.078411, 0.930809, 0.147602},
       {0.004733, 0.691367, 0.303900}}}},
};

}  // namespace

TEST(ColourSafeAim, TheTwoColoursStayFarApartUnderEveryCommonDeficiency) {
    // 70 in CIELAB is about the distance between white and a strong orange as everyone sees
    // them; colours a glance tells apart are some 10 apart.
    for (const Vision& vision : kVisions) {
        SCOPED_TRACE(vision.name);
        EXPECT_GT(Difference(game::colour_safe_aim::kNoTarget, game::colour_safe_aim::kTarget,
                             vision.matrix),
                  70);
    }
}
