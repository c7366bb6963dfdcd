/*
 * Gathers the particles of all living systems into one instance list and draws a four-vertex strip
 * per entry. The vertex shader spreads the strip along the camera's right and up axes, and the
 * fragment shader rounds it off and fogs it. Solid things must already be in the depth buffer,
 * since they hide particles through the depth test while particles write no depth themselves.
 */
#include "gl/GlParticlePass.h"

namespace app {

namespace {

// The two low bits of gl_VertexID pick the corner: 0 to 3 give (-1,-1), (1,-1), (-1,1), (1,1). The
// w component is the full width, so a size of 2 reaches 1 unit from the centre along each axis.
const char* const kVertex = R"(
layout(location = 0) in vec4 aCenterAndSize;
layout(location = 1) in vec4 aColor;
uniform mat4 uViewProjection;
uniform vec3 uRight;
uniform vec3 uUp;
out vec2 vCorner;
out vec4 vColor;
out vec3 vWorld;
void main() {
    vCorner = vec2(float(gl_VertexID & 1), float((gl_VertexID >> 1) & 1)) * 2.0 - 1.0;
    float radius = aCenterAndSize.w * 0.5;
    vWorld = aCenterAndSize.xyz + (uRight * vCorner.x + uUp * vCorner.y) * radius;
    vColor = aColor;
    gl_Position = uViewProjection * vec4(vWorld, 1.0);
}
)";

// Opacity is full up to 0.55 of the radius and fades to nothing at 1. The square's corners, at
// about 1.41, are discarded.
const char* const kFragment = R"(
in vec2 vCorner;
in vec4 vColor;
in vec3 vWorld;
out vec4 oColor;
void main() {
    float edge = 1.0 - smoothstep(0.55, 1.0, length(vCorner));
    if (edge <= 0.0) discard;
    oColor = vec4(Fogged(vColor.rgb, vWorld), vColor.a * edge);
}
)";

}  // namespace

GlParticlePass::GlParticlePass() : program_(kVertex, std::string(kLightingGlsl) + kFragment) {
    vertexArray_.Bind();
    glBindBuffer(GL_ARRAY_BUFFER, instances_.Name());
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, sizeof(Instance), nullptr);
    // A divisor of 1 advances the attribute once per particle, so all four corners read the same
    // entry.
    glVertexAttribDivisor(0, 1);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, sizeof(Instance),
                          reinterpret_cast<void*>(offsetof(Instance, color)));
    glVertexAttribDivisor(1, 1);
    glBindVertexArray(0);
}

void GlParticlePass::Draw(const GlView& view,
                          const std::vector<engine::Handle<engine::ParticleSystem>>& all) {
    batch_.clear();
    for (const auto& handle : all) {
        const engine::ParticleSystem* system = handle.Get();
        if (!system) continue;
        for (const engine::Particle& p : system->Particles())
            batch_.push_back({engine::Vec4(p.position, system->size), system->ColorOf(p)});
    }
    // Also covers systems that exist but hold no particles.
    if (batch_.empty()) return;
    instances_.Upload(GL_ARRAY_BUFFER, batch_.data(), batch_.size() * sizeof(Instance),
                      GL_STREAM_DRAW);
    program_.Use();
    program_.Set("uViewProjection", view.viewProjection);
    program_.Set("uRight", view.right);
    program_.Set("uUp", view.up);
    SetLighting(program_, view);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    vertexArray_.Bind();
    glDrawArraysInstanced(GL_TRIANGLE_STRIP, 0, 4, GLsizei(batch_.size()));
    glBindVertexArray(0);
    // The mask must be back on before the next frame, because glClear leaves depth untouched while
    // it is off.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

}  // namespace app
