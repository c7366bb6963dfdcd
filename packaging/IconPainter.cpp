// gunwale_icon SIZE FILE.png: paints the game's icon at SIZE x SIZE pixels. The picture is made
// of distance functions in a unit square, so every size is drawn from the same shapes: the
// player's boat on the sea under a sky, its gun raised toward the orange aim.

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

struct Vec {
    float x, y;
};
Vec operator-(Vec a, Vec b) {
    return {a.x - b.x, a.y - b.y};
}
float Dot(Vec a, Vec b) {
    return a.x * b.x + a.y * b.y;
}
float Length(Vec a) {
    return std::sqrt(Dot(a, a));
}

struct Colour {
    float r, g, b, a;
};
Colour Mix(Colour a, Colour b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
            a.a + (b.a - a.a) * t};
}

// Signed distances: negative inside.
float Circle(Vec p, Vec centre, float radius) {
    return Length(p - centre) - radius;
}
float Segment(Vec p, Vec a, Vec b, float halfWidth) {
    Vec ab = b - a, ap = p - a;
    float t = std::clamp(Dot(ap, ab) / Dot(ab, ab), 0.0f, 1.0f);
    return Length({ap.x - ab.x * t, ap.y - ab.y * t}) - halfWidth;
}
float RoundedBox(Vec p, Vec centre, Vec half, float radius) {
    Vec q{std::abs(p.x - centre.x) - half.x + radius, std::abs(p.y - centre.y) - half.y + radius};
    Vec outside{std::max(q.x, 0.0f), std::max(q.y, 0.0f)};
    return Length(outside) + std::min(std::max(q.x, q.y), 0.0f) - radius;
}
// A convex polygon, corners in clockwise order on screen (y grows downward).
float Convex(Vec p, const std::vector<Vec>& corners) {
    float d = -1e9f;
    for (size_t i = 0; i < corners.size(); ++i) {
        Vec a = corners[i], b = corners[(i + 1) % corners.size()];
        Vec edge = b - a;
        Vec normal{edge.y, -edge.x};
        d = std::max(d, Dot(p - a, normal) / Length(normal));
    }
    return d;
}

constexpr Colour kSkyTop{0.20f, 0.45f, 0.78f, 1};
constexpr Colour kHorizon{0.80f, 0.89f, 0.95f, 1};
constexpr Colour kSeaNear{0.05f, 0.24f, 0.38f, 1};
constexpr Colour kSeaFar{0.14f, 0.45f, 0.60f, 1};
constexpr Colour kHull{0.20f, 0.22f, 0.26f, 1};
constexpr Colour kDeck{0.62f, 0.60f, 0.55f, 1};
constexpr Colour kSteel{0.12f, 0.13f, 0.15f, 1};
constexpr Colour kAim{1.0f, 0.55f, 0.10f, 1};
constexpr float kHorizonY = 0.60f;

// Lays `colour` over `under` where the distance `d` says the shape is, softened over one pixel.
Colour Over(Colour under, Colour colour, float d, float pixel) {
    float coverage = std::clamp(0.5f - d / pixel, 0.0f, 1.0f) * colour.a;
    return Mix(under, {colour.r, colour.g, colour.b, 1}, coverage);
}

Colour Background(Vec p) {
    if (p.y < kHorizonY) return Mix(kSkyTop, kHorizon, std::pow(p.y / kHorizonY, 1.6f));
    Colour sea = Mix(kSeaFar, kSeaNear, (p.y - kHorizonY) / (1 - kHorizonY));
    // Long swells, lighter on their crests.
    float swell = std::sin(p.x * 19.0f + p.y * 40.0f) * std::sin(p.y * 70.0f);
    return Mix(sea, kSeaFar, std::max(swell, 0.0f) * 0.35f);
}

Colour Paint(Vec p, float pixel) {
    Colour c = Background(p);
    // The aim, up where the gun points.
    const Vec aim{0.72f, 0.28f};
    float ring = std::abs(Circle(p, aim, 0.105f)) - 0.018f;
    for (Vec tick : {Vec{0, -1}, Vec{0, 1}, Vec{-1, 0}, Vec{1, 0}}) {
        Vec from{aim.x + tick.x * 0.075f, aim.y + tick.y * 0.075f};
        Vec to{aim.x + tick.x * 0.15f, aim.y + tick.y * 0.15f};
        ring = std::min(ring, Segment(p, from, to, 0.016f));
    }
    c = Over(c, kAim, ring, pixel);
    // The hull, its bow to the right, and the deck line along its top.
    c = Over(c, kHull, Convex(p, {{0.14f, 0.62f}, {0.88f, 0.58f}, {0.76f, 0.76f}, {0.24f, 0.76f}}),
             pixel);
    c = Over(c, kDeck,
             Convex(p, {{0.15f, 0.615f}, {0.87f, 0.578f}, {0.86f, 0.60f}, {0.16f, 0.64f}}), pixel);
    c = Over(c, kHull, RoundedBox(p, {0.34f, 0.55f}, {0.10f, 0.06f}, 0.015f), pixel);
    // The gun on its mount, barrel raised toward the aim.
    const Vec mount{0.56f, 0.55f};
    c = Over(c, kSteel, Segment(p, mount, {0.665f, 0.375f}, 0.034f), pixel);
    c = Over(c, kSteel, Segment(p, {0.655f, 0.39f}, {0.685f, 0.34f}, 0.046f), pixel);
    c = Over(c, kSteel, Circle(p, mount, 0.075f), pixel);
    c = Over(c, kDeck, Circle(p, mount, 0.026f), pixel);
    // Foam along the waterline, thickest where the bow cuts the water.
    const Colour foam{0.93f, 0.96f, 0.98f, 0.9f};
    c = Over(c, foam, Segment(p, {0.22f, 0.77f}, {0.78f, 0.77f}, 0.010f), pixel);
    c = Over(c, foam, Segment(p, {0.74f, 0.775f}, {0.92f, 0.745f}, 0.016f), pixel);
    // Everything inside a rounded square, as launchers show icons.
    c.a = std::clamp(0.5f - RoundedBox(p, {0.5f, 0.5f}, {0.46f, 0.46f}, 0.17f) / pixel, 0.0f, 1.0f);
    return c;
}

uint8_t Byte(float value) {
    return uint8_t(std::lround(std::clamp(value, 0.0f, 1.0f) * 255));
}

}  // namespace

int main(int argc, char** argv) {
    int size = 0;
    if (argc != 3 ||
        std::from_chars(argv[1], argv[1] + std::strlen(argv[1]), size).ec != std::errc{} ||
        size < 16 || size > 4096) {
        std::fprintf(stderr, "usage: gunwale_icon SIZE FILE.png (SIZE from 16 to 4096)\n");
        return 2;
    }
    // Four samples a pixel smooth what the one-pixel softening leaves.
    const float pixel = 1.0f / float(size);
    std::vector<uint8_t> rgba(size_t(size) * size_t(size) * 4);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            Colour sum{0, 0, 0, 0};
            for (int s = 0; s < 4; ++s) {
                Vec p{(float(x) + 0.25f + 0.5f * float(s & 1)) * pixel,
                      (float(y) + 0.25f + 0.5f * float(s >> 1)) * pixel};
                Colour c = Paint(p, pixel);
                sum = {sum.r + c.r * c.a, sum.g + c.g * c.a, sum.b + c.b * c.a, sum.a + c.a};
            }
            uint8_t* out = &rgba[(size_t(y) * size_t(size) + size_t(x)) * 4];
            float alpha = sum.a / 4;
            float unpremultiply = sum.a > 0 ? 1 / sum.a : 0;
            out[0] = Byte(sum.r * unpremultiply);
            out[1] = Byte(sum.g * unpremultiply);
            out[2] = Byte(sum.b * unpremultiply);
            out[3] = Byte(alpha);
        }
    }
    // Encoded in memory and written here, since stb's own writer does not check its writes.
    std::vector<uint8_t> png;
    auto append = [](void* context, void* data, int bytes) {
        auto* out = static_cast<std::vector<uint8_t>*>(context);
        out->insert(out->end(), static_cast<uint8_t*>(data), static_cast<uint8_t*>(data) + bytes);
    };
    bool written = stbi_write_png_to_func(append, &png, size, size, 4, rgba.data(), size * 4);
    std::FILE* file = written ? std::fopen(argv[2], "wb") : nullptr;
    written = file && std::fwrite(png.data(), 1, png.size(), file) == png.size();
    if (file) written = std::fclose(file) == 0 && written;
    if (!written) {
        std::fprintf(stderr, "gunwale_icon: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
