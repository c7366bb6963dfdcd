/*
 * Draws icons from formulas and turns them into distance-field pictures. The primitives at the top
 * each return a signed distance from a point to a simple outline, negative inside; Union and Cut
 * combine those into one function per icon, and kIcons lists the functions by name. A caller gets
 * a function from FindIcon or BuiltInIcons and gives it to RasteriseIcon, which calls it once for
 * each pixel. Nothing here keeps mutable state, so the calls do not affect each other.
 */
#include "uidraw/IconShapes.h"

#include <algorithm>
#include <cmath>

namespace app {

using engine::Vec2;

namespace {

// Primitive distances, after Inigo Quilez's catalogue of 2D distance functions.
float Circle(Vec2 p, Vec2 centre, float radius) {
    return glm::length(p - centre) - radius;
}

// The band reaches halfWidth to both sides of the radius: radius 0.62 with halfWidth 0.06 covers
// 0.56 to 0.68 from the centre.
float Ring(Vec2 p, Vec2 centre, float radius, float halfWidth) {
    return std::abs(glm::length(p - centre) - radius) - halfWidth;
}

// The box is shrunk by the corner radius and the result grown by it again, so halfSize is the full
// extent, rounding included. The length term measures points outside the shrunken box; the min
// term gives the negative depth inside it. A corner of 0 leaves sharp corners.
float RoundBox(Vec2 p, Vec2 centre, Vec2 halfSize, float corner) {
    Vec2 q = glm::abs(p - centre) - halfSize + corner;
    return glm::length(glm::max(q, Vec2(0))) + std::min(std::max(q.x, q.y), 0.0f) - corner;
}

// Clamping h holds the nearest point between a and b, which gives the round ends. The two points
// must differ, or the division is by zero.
float Capsule(Vec2 p, Vec2 a, Vec2 b, float radius) {
    Vec2 pa = p - a, ba = b - a;
    float h = std::clamp(glm::dot(pa, ba) / glm::dot(ba, ba), 0.0f, 1.0f);
    return glm::length(pa - ba * h) - radius;
}

float Triangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    Vec2 e0 = b - a, e1 = c - b, e2 = a - c;
    Vec2 v0 = p - a, v1 = p - b, v2 = p - c;
    Vec2 pq0 = v0 - e0 * std::clamp(glm::dot(v0, e0) / glm::dot(e0, e0), 0.0f, 1.0f);
    Vec2 pq1 = v1 - e1 * std::clamp(glm::dot(v1, e1) / glm::dot(e1, e1), 0.0f, 1.0f);
    Vec2 pq2 = v2 - e2 * std::clamp(glm::dot(v2, e2) / glm::dot(e2, e2), 0.0f, 1.0f);
    // The sign of the winding, so the corners may be given clockwise or anticlockwise.
    float s = e0.x * e2.y - e0.y * e2.x > 0 ? 1.0f : -1.0f;
    auto term = [s](Vec2 pq, Vec2 v, Vec2 e) {
        return Vec2(glm::dot(pq, pq), s * (v.x * e.y - v.y * e.x));
    };
    // The minimum is taken per component: x becomes the squared distance to the nearest edge, y
    // the smallest side test. That y is positive only when the point is on the inner side of all
    // three edges, hence the flipped sign below.
    Vec2 d = glm::min(glm::min(term(pq0, v0, e0), term(pq1, v1, e1)), term(pq2, v2, e2));
    return -std::sqrt(d.x) * (d.y > 0 ? 1.0f : -1.0f);
}

float Star5(Vec2 p, float radius, float innerRatio) {
    const Vec2 k1(0.809016994375f, -0.587785252292f);
    const Vec2 k2(-k1.x, k1.y);
    p.x = std::abs(p.x);
    // With the abs calls around them, these two reflections fold the plane onto half of one point
    // of the star, so a single edge stands for all ten.
    p -= 2.0f * std::max(glm::dot(k1, p), 0.0f) * k1;
    p -= 2.0f * std::max(glm::dot(k2, p), 0.0f) * k2;
    p.x = std::abs(p.x);
    p.y -= radius;
    Vec2 ba = innerRatio * Vec2(-k1.y, k1.x) - Vec2(0, 1);
    // The tip is now the origin, and ba * radius leads from it to the inner corner, which lies
    // innerRatio * radius from the star's centre: 0.45 * 0.86 = 0.387 for the star icon.
    float h = std::clamp(glm::dot(p, ba) / glm::dot(ba, ba), 0.0f, radius);
    return glm::length(p - ba * h) * (p.y * ba.x - p.x * ba.y > 0 ? 1.0f : -1.0f);
}

// The sign is exact, but inside the result the depth can come out too small where the parts
// overlap.
float Union(float a, float b) {
    return std::min(a, b);
}
// Negating the hole makes its inside positive, and max lets that win: 0.1 deep in the hole becomes
// at least 0.1 outside the result.
float Cut(float shape, float hole) {
    return std::max(shape, -hole);
}

// A disc with a groove near its rim, as a minted coin has.
float Coin(Vec2 p) {
    return Cut(Circle(p, {0, 0}, 0.85f), Ring(p, {0, 0}, 0.62f, 0.06f));
}

float Skull(Vec2 p) {
    float head = Union(Circle(p, {0, 0.18f}, 0.66f), RoundBox(p, {0, -0.42f}, {0.4f, 0.32f}, 0.1f));
    float eyes = Union(Circle(p, {-0.27f, 0.1f}, 0.17f), Circle(p, {0.27f, 0.1f}, 0.17f));
    float nose = Triangle(p, {0, -0.1f}, {-0.08f, -0.28f}, {0.08f, -0.28f});
    // The gaps run down to -0.8, past the jaw's lower edge at -0.42 - 0.32 = -0.74, so they are
    // open at the bottom.
    float teeth = Union(Capsule(p, {-0.14f, -0.58f}, {-0.14f, -0.8f}, 0.035f),
                        Capsule(p, {0.14f, -0.58f}, {0.14f, -0.8f}, 0.035f));
    return Cut(Cut(Cut(head, eyes), nose), teeth);
}

float Lock(Vec2 p) {
    float body = RoundBox(p, {0, -0.32f}, {0.6f, 0.48f}, 0.1f);
    // The shackle: the upper half of a ring, carried down into the body by two legs.
    float arc = std::max(Ring(p, {0, 0.3f}, 0.36f, 0.1f), 0.3f - p.y);
    // The legs share the ring's radius (0.36) and half width (0.1), so they continue it without a
    // step; they end at y = 0, below the body's top at 0.16.
    float legs = Union(Capsule(p, {-0.36f, 0.3f}, {-0.36f, 0}, 0.1f),
                       Capsule(p, {0.36f, 0.3f}, {0.36f, 0}, 0.1f));
    float keyhole =
        Union(Circle(p, {0, -0.24f}, 0.12f), RoundBox(p, {0, -0.44f}, {0.05f, 0.16f}, 0));
    return Cut(Union(body, Union(arc, legs)), keyhole);
}

float Aim(Vec2 p) {
    float ring = Ring(p, {0, 0}, 0.58f, 0.07f);
    float ticks = Union(
        Union(Capsule(p, {0, 0.3f}, {0, 0.82f}, 0.06f), Capsule(p, {0, -0.3f}, {0, -0.82f}, 0.06f)),
        Union(Capsule(p, {0.3f, 0}, {0.82f, 0}, 0.06f),
              Capsule(p, {-0.3f, 0}, {-0.82f, 0}, 0.06f)));
    return Union(Union(ring, ticks), Circle(p, {0, 0}, 0.09f));
}

// A hand pointing up with its index finger, the gesture of a tutorial's "tap here".
float Hand(Vec2 p) {
    float palm = RoundBox(p, {0.08f, -0.42f}, {0.42f, 0.38f}, 0.16f);
    float index = Capsule(p, {-0.2f, -0.2f}, {-0.2f, 0.72f}, 0.13f);
    float folded = Union(Capsule(p, {0.06f, -0.1f}, {0.06f, 0.08f}, 0.12f),
                         Capsule(p, {0.3f, -0.14f}, {0.3f, 0.0f}, 0.12f));
    float thumb = Capsule(p, {-0.36f, -0.45f}, {-0.66f, -0.12f}, 0.12f);
    return Union(Union(palm, index), Union(folded, thumb));
}

// Moved down by 0.06 because a star reaches further up than down from its centre: it now spans
// about -0.76 to 0.8 instead of -0.7 to 0.86.
float Star(Vec2 p) {
    return Star5(p - Vec2(0, -0.06f), 0.86f, 0.45f);
}

float Arrow(Vec2 p) {
    float head = Triangle(p, {0, 0.86f}, {-0.7f, 0.08f}, {0.7f, 0.08f});
    // The shaft's top, -0.36 + 0.5 = 0.14, lies above the head's base at 0.08, so the two join
    // without a seam.
    float shaft = RoundBox(p, {0, -0.36f}, {0.2f, 0.5f}, 0.04f);
    return Union(head, shaft);
}

float Check(Vec2 p) {
    return Union(Capsule(p, {-0.62f, 0.02f}, {-0.2f, -0.44f}, 0.13f),
                 Capsule(p, {-0.2f, -0.44f}, {0.64f, 0.56f}, 0.13f));
}

float Disc(Vec2 p) {
    return Circle(p, {0, 0}, 0.86f);
}

// The shop's weapons in profile, muzzle to the right.
float Rifle(Vec2 p) {
    float body = RoundBox(p, {-0.3f, 0.02f}, {0.34f, 0.14f}, 0.04f);
    // Starts at 0.4 - 0.44 = -0.04, inside the body, which ends at 0.04.
    float barrel = RoundBox(p, {0.4f, 0.06f}, {0.44f, 0.05f}, 0.02f);
    float stock = Triangle(p, {-0.62f, 0.14f}, {-0.86f, -0.3f}, {-0.6f, -0.12f});
    float grip = Capsule(p, {-0.2f, -0.1f}, {-0.3f, -0.42f}, 0.07f);
    float sight = RoundBox(p, {-0.22f, 0.2f}, {0.1f, 0.05f}, 0.02f);
    return Union(Union(Union(body, barrel), Union(stock, grip)), sight);
}

float TwinGun(Vec2 p) {
    float body = RoundBox(p, {-0.3f, -0.04f}, {0.36f, 0.22f}, 0.05f);
    float upper = RoundBox(p, {0.4f, 0.1f}, {0.44f, 0.05f}, 0.02f);
    float lower = RoundBox(p, {0.4f, -0.14f}, {0.44f, 0.05f}, 0.02f);
    float drum = RoundBox(p, {-0.3f, 0.26f}, {0.22f, 0.08f}, 0.04f);
    float grip = Capsule(p, {-0.5f, -0.2f}, {-0.62f, -0.5f}, 0.08f);
    return Union(Union(Union(body, upper), lower), Union(drum, grip));
}

float Cannon(Vec2 p) {
    // The height p.y + 0.22 serves as a hole: it is negative below y = -0.22, so the disc loses
    // everything under that line.
    float turret = Cut(Circle(p, {-0.34f, -0.1f}, 0.42f), p.y + 0.22f);
    float base = RoundBox(p, {-0.34f, -0.36f}, {0.5f, 0.12f}, 0.04f);
    float barrel = RoundBox(p, {0.38f, 0.0f}, {0.4f, 0.11f}, 0.03f);
    float brake = RoundBox(p, {0.74f, 0.0f}, {0.08f, 0.18f}, 0.03f);
    return Union(Union(turret, base), Union(barrel, brake));
}

float Autocannon(Vec2 p) {
    float body = RoundBox(p, {-0.36f, 0.0f}, {0.4f, 0.18f}, 0.04f);
    float box = RoundBox(p, {-0.4f, -0.32f}, {0.22f, 0.14f}, 0.03f);
    float barrels = Union(RoundBox(p, {0.44f, 0.08f}, {0.4f, 0.035f}, 0.01f),
                          RoundBox(p, {0.44f, -0.06f}, {0.4f, 0.035f}, 0.01f));
    // The collar and the tip are both taller than the pair of barrels and so bridge the gap
    // between them.
    float collar = RoundBox(p, {0.12f, 0.01f}, {0.06f, 0.16f}, 0.02f);
    float tip = RoundBox(p, {0.8f, 0.01f}, {0.04f, 0.14f}, 0.02f);
    return Union(Union(Union(body, box), barrels), Union(collar, tip));
}

// Six barrels turning about one axis, seen from the side: a drum of tubes and a housing.
float Minigun(Vec2 p) {
    float housing = RoundBox(p, {-0.42f, 0.0f}, {0.3f, 0.24f}, 0.08f);
    // Rows 0.14 apart and 0.08 thick leave gaps of 0.06 between the tubes.
    float barrels = Union(Union(RoundBox(p, {0.32f, 0.14f}, {0.5f, 0.04f}, 0.01f),
                                RoundBox(p, {0.32f, 0.0f}, {0.5f, 0.04f}, 0.01f)),
                          RoundBox(p, {0.32f, -0.14f}, {0.5f, 0.04f}, 0.01f));
    float clamps = Union(RoundBox(p, {0.0f, 0.0f}, {0.05f, 0.22f}, 0.02f),
                         RoundBox(p, {0.6f, 0.0f}, {0.05f, 0.22f}, 0.02f));
    float handle = Capsule(p, {-0.5f, 0.3f}, {-0.2f, 0.3f}, 0.06f);
    return Union(Union(housing, barrels), Union(clamps, handle));
}

constexpr NamedIcon kIcons[] = {
    {"coin", Coin},
    {"skull", Skull},
    {"lock", Lock},
    {"aim", Aim},
    {"hand", Hand},
    {"star", Star},
    {"arrow", Arrow},
    {"check", Check},
    {"circle", Disc},
    {"rifle", Rifle},
    {"twingun", TwinGun},
    {"cannon", Cannon},
    {"autocannon", Autocannon},
    {"minigun", Minigun},
};

}  // namespace

std::span<const NamedIcon> BuiltInIcons() {
    return kIcons;
}

// The match is exact, case included. Check for nullptr before passing the result to RasteriseIcon,
// which calls the shape untested.
IconShape FindIcon(std::string_view name) {
    for (const NamedIcon& icon : kIcons) {
        if (icon.name == name) return icon.shape;
    }
    return nullptr;
}

// Both sizes must be above zero, as each is a divisor. With 64 cell pixels and a reach of 8, a
// pixel is 2 / 64 = 0.03125 units and worth 16 levels: 3 pixels inside gives 128 + 48 = 176, 8
// outside gives 0, and 8 inside gives 256, clamped to 255.
std::vector<uint8_t> RasteriseIcon(IconShape shape, int cellPixels, int reachPixels) {
    std::vector<uint8_t> pixels(static_cast<size_t>(cellPixels) * cellPixels);
    float unitsPerPixel = 2.0f / cellPixels;
    float valuePerPixel = 128.0f / reachPixels;
    for (int row = 0; row < cellPixels; ++row) {
        for (int column = 0; column < cellPixels; ++column) {
            // Samples the pixel's centre, and flips y because rows go down while the cell's y goes
            // up.
            Vec2 p(-1 + (column + 0.5f) * unitsPerPixel, 1 - (row + 0.5f) * unitsPerPixel);
            float distancePixels = shape(p) / unitsPerPixel;
            float value = 128 - distancePixels * valuePerPixel;
            pixels[row * cellPixels + column] =
                static_cast<uint8_t>(std::clamp(std::lround(value), 0L, 255L));
        }
    }
    return pixels;
}

}  // namespace app
