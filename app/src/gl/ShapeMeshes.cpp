#include "gl/ShapeMeshes.h"

#include <cmath>
#include <numbers>

namespace app {

namespace {

using engine::Vec3;
using Mesh = std::vector<Vec3>;

constexpr int kSides = 12;       // around cylinders, cones, spheres and capsules
constexpr int kSphereRings = 8;  // from pole to pole
constexpr float kRadius = 0.5f;

void Quad(Mesh& m, Vec3 a, Vec3 b, Vec3 c, Vec3 d) {
    m.insert(m.end(), {a, b, c, a, c, d});
}

Vec3 Around(int side, float radius, float y) {
    float angle = 2 * std::numbers::pi_v<float> * float(side) / kSides;
    return {radius * std::cos(angle), y, radius * std::sin(angle)};
}

Mesh Box() {
    Mesh m;
    const float h = 0.5f;
    Vec3 c[8] = {{-h, -h, -h}, {h, -h, -h}, {h, h, -h}, {-h, h, -h},
                 {-h, -h, h},  {h, -h, h},  {h, h, h},  {-h, h, h}};
    Quad(m, c[0], c[1], c[2], c[3]);  // back
    Quad(m, c[5], c[4], c[7], c[6]);  // front
    Quad(m, c[4], c[0], c[3], c[7]);  // left
    Quad(m, c[1], c[5], c[6], c[2]);  // right
    Quad(m, c[3], c[2], c[6], c[7]);  // top
    Quad(m, c[4], c[5], c[1], c[0]);  // bottom
    return m;
}

Mesh Plane() {
    Mesh m;
    Quad(m, {-0.5f, 0, -0.5f}, {-0.5f, 0, 0.5f}, {0.5f, 0, 0.5f}, {0.5f, 0, -0.5f});
    return m;
}

// A solid of revolution about y through rings of (radius, height), bottom to top; rings of
// radius zero close it at the poles, flat caps close the rest.
Mesh Lathe(const std::vector<std::pair<float, float>>& rings) {
    Mesh m;
    for (size_t r = 0; r + 1 < rings.size(); ++r) {
        auto [r0, y0] = rings[r];
        auto [r1, y1] = rings[r + 1];
        for (int s = 0; s < kSides; ++s) {
            Quad(m, Around(s, r0, y0), Around(s + 1, r0, y0), Around(s + 1, r1, y1),
                 Around(s, r1, y1));
        }
    }
    auto cap = [&](std::pair<float, float> ring) {
        if (ring.first < 1e-5f) return;  // a pole
        for (int s = 0; s < kSides; ++s)
            m.insert(m.end(), {Vec3(0, ring.second, 0), Around(s, ring.first, ring.second),
                               Around(s + 1, ring.first, ring.second)});
    };
    cap(rings.front());
    cap(rings.back());
    return m;
}

// Rings of a half-round from its equator at `equator` to its pole, `height` away (negative:
// downward), in order from the equator.
std::vector<std::pair<float, float>> Dome(float equator, float height, int rings) {
    std::vector<std::pair<float, float>> out;
    for (int i = 0; i <= rings; ++i) {
        float angle = std::numbers::pi_v<float> * 0.5f * float(i) / float(rings);
        out.push_back({kRadius * std::cos(angle), equator + height * std::sin(angle)});
    }
    return out;
}

Mesh Sphere() {
    auto lower = Dome(0, -0.5f, kSphereRings / 2);
    auto upper = Dome(0, 0.5f, kSphereRings / 2);
    std::vector<std::pair<float, float>> rings(lower.rbegin(), lower.rend());
    rings.insert(rings.end(), upper.begin() + 1, upper.end());
    return Lathe(rings);
}

Mesh Capsule() {
    // Rounded properly when twice as tall as wide: the domes take a quarter of the height.
    auto lower = Dome(-0.25f, -0.25f, 3);
    auto upper = Dome(0.25f, 0.25f, 3);
    std::vector<std::pair<float, float>> rings(lower.rbegin(), lower.rend());
    rings.insert(rings.end(), upper.begin(), upper.end());
    return Lathe(rings);
}

}  // namespace

std::vector<engine::Vec3> ShapeTriangles(engine::Shape shape) {
    switch (shape) {
        case engine::Shape::Box:
            return Box();
        case engine::Shape::Sphere:
            return Sphere();
        case engine::Shape::Cylinder:
            return Lathe({{kRadius, -0.5f}, {kRadius, 0.5f}});
        case engine::Shape::Cone:
            return Lathe({{kRadius, -0.5f}, {0, 0.5f}});
        case engine::Shape::Capsule:
            return Capsule();
        case engine::Shape::Plane:
            return Plane();
    }
    return Box();
}

}  // namespace app
