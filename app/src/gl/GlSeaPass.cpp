/*
 * Lays a flat unit grid into static buffers once, then draws it each frame with only uniforms
 * changed. The vertex shader stretches the grid to the sea's size around its node, raises each
 * point by two summed sine waves and passes on how near the crest it is. The fragment shader uses
 * that to mix the deep and shallow colours, then adds sunlight, a glint and fog.
 */
#include "gl/GlSeaPass.h"

#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/Node.h"
#include "engine/render/SeaSurface.h"

namespace app {

namespace {

// Cells along each side; fine enough that the shortest wave spans a few of them on a
// typical sea, coarse enough to stay faceted.
constexpr int kCells = 192;

// k turns distance into phase, so one wave length is a full turn: at length 10, k is about 0.63.
// The weights 0.65 and 0.35 add up to 1, which keeps the height within plus or minus uWaveHeight
// and maps vCrest to 0 in the deepest trough, 0.5 at rest and 1 on the highest crest. A length of
// zero or less gives flat water, and the height test avoids dividing by zero.
const char* const kVertex = R"(
layout(location = 0) in vec2 aGrid;
uniform mat4 uViewProjection;
uniform vec3 uCenter;
uniform vec2 uSize;
uniform float uSeconds;
uniform float uWaveHeight;
uniform float uWaveLength;
uniform float uWaveSpeed;
out vec3 vWorld;
out float vCrest;
// Mirrors engine::SeaSurface::HeightAt.
float Height(vec2 p) {
    if (uWaveLength <= 0.0) return 0.0;
    float k = 6.28318531 / uWaveLength;
    float main = sin(k * (0.8 * p.x + 0.6 * p.y) - k * uWaveSpeed * uSeconds);
    float cross = sin(1.7 * k * (-0.5 * p.x + 0.87 * p.y) - 1.3 * k * uWaveSpeed * uSeconds);
    return uWaveHeight * (0.65 * main + 0.35 * cross);
}
void main() {
    vec2 xz = uCenter.xz + aGrid * uSize;
    float h = Height(xz);
    vWorld = vec3(xz.x, uCenter.y + h, xz.y);
    vCrest = uWaveHeight > 0.0 ? clamp(0.5 + 0.5 * h / uWaveHeight, 0.0, 1.0) : 0.5;
    gl_Position = uViewProjection * vec4(vWorld, 1.0);
}
)";

// FaceNormal, Lit, Fogged and the eye and light uniforms come from kLightingGlsl, which has to
// stand before this text. The power of 48 keeps the glint to facets that mirror the sun almost
// straight at the eye.
const char* const kFragment = R"(
uniform vec4 uDeep;
uniform vec4 uShallow;
in vec3 vWorld;
in float vCrest;
out vec4 oColor;
void main() {
    vec3 n = FaceNormal(vWorld);
    vec3 albedo = mix(uDeep.rgb, uShallow.rgb, smoothstep(0.2, 0.95, vCrest));
    vec3 toEye = normalize(uEye - vWorld);
    float glint = pow(max(dot(reflect(uLightDirection, n), toEye), 0.0), 48.0);
    vec3 color = Lit(albedo, n) + uLightColor * glint * 0.35;
    oColor = vec4(Fogged(color, vWorld), 1.0);
}
)";

}  // namespace

// 192 cells need 193 points along a side, hence the kCells + 1. Coordinates run from -0.5 to 0.5,
// so the node sits at the middle of the sea.
GlSeaPass::GlSeaPass() : program_(kVertex, std::string(kLightingGlsl) + kFragment) {
    std::vector<engine::Vec2> grid;
    grid.reserve(size_t(kCells + 1) * size_t(kCells + 1));
    for (int z = 0; z <= kCells; ++z) {
        for (int x = 0; x <= kCells; ++x)
            grid.push_back({float(x) / kCells - 0.5f, float(z) / kCells - 0.5f});
    }
    std::vector<uint32_t> triangles;
    triangles.reserve(size_t(kCells) * size_t(kCells) * 6);
    for (int z = 0; z < kCells; ++z) {
        for (int x = 0; x < kCells; ++x) {
            // Points are stored row by row along x, so c and d lie one row further in z than a and
            // b. For x = 0, z = 1 the corners are 193, 194, 386 and 387, and the two triangles
            // share the edge from b to c.
            uint32_t a = uint32_t(z * (kCells + 1) + x), b = a + 1;
            uint32_t c = a + uint32_t(kCells + 1), d = c + 1;
            triangles.insert(triangles.end(), {a, c, b, b, c, d});
        }
    }
    indexCount_ = GLsizei(triangles.size());
    vertexArray_.Bind();
    vertices_.Upload(GL_ARRAY_BUFFER, grid.data(), grid.size() * sizeof(engine::Vec2),
                     GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(engine::Vec2), nullptr);
    // The vertex array records the element buffer binding, so this upload must happen while it is
    // bound.
    indices_.Upload(GL_ELEMENT_ARRAY_BUFFER, triangles.data(), triangles.size() * sizeof(uint32_t),
                    GL_STATIC_DRAW);
    glBindVertexArray(0);
}

// Seconds are wrapped as a double before narrowing to float, which keeps the wave phase precise in
// a long game.
void GlSeaPass::Draw(const GlView& view, const engine::SeaSurface& sea) {
    program_.Use();
    program_.Set("uViewProjection", view.viewProjection);
    SetLighting(program_, view);
    program_.Set("uCenter", sea.node().DrawnPosition());
    program_.Set("uSize", sea.size);
    // The same wrap HeightAt applies, so both agree on where the crests are.
    program_.Set("uSeconds", float(std::fmod(view.seconds, 3600.0)));
    program_.Set("uWaveHeight", sea.waveHeight);
    program_.Set("uWaveLength", sea.waveLength);
    program_.Set("uWaveSpeed", sea.waveSpeed);
    program_.Set("uDeep", sea.deepColor);
    program_.Set("uShallow", sea.shallowColor);
    vertexArray_.Bind();
    glDrawElements(GL_TRIANGLES, indexCount_, GL_UNSIGNED_INT, nullptr);
    glBindVertexArray(0);
}

}  // namespace app
