/*
 * Paints the sky with a single triangle and no vertex data, finding for each pixel the direction
 * in which the eye looks through it. It neither tests nor writes depth, so it has to be drawn
 * before the rest of the scene, which it would otherwise paint over.
 */
#include "gl/GlSkyPass.h"

namespace app {

namespace {

// Vertices 0, 1 and 2 land at (-1,-1), (3,-1) and (-1,3); the parts beyond 1 are clipped away.
const char* const kVertex = R"(
out vec2 vNdc;
void main() {
    // One triangle that covers the screen.
    vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    vNdc = corner * 2.0 - 1.0;
    gl_Position = vec4(vNdc, 0.0, 1.0);
}
)";

// The pixel is carried back to the far plane, where dividing by w undoes the perspective. Both
// colour branches give uHorizon at up = 0, so no seam shows; below it, the fog colour is complete
// at up = -0.125. The power of 600 makes the small sun disc, the power of 12 the wide glow.
const char* const kFragment = R"(
uniform mat4 uInverseViewProjection;
uniform vec3 uEye;
uniform vec3 uTop;
uniform vec3 uHorizon;
uniform vec3 uFogColor;
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
in vec2 vNdc;
out vec4 oColor;
void main() {
    vec4 far = uInverseViewProjection * vec4(vNdc, 1.0, 1.0);
    vec3 ray = normalize(far.xyz / far.w - uEye);
    float up = ray.y;
    vec3 color = up > 0.0 ? mix(uHorizon, uTop, pow(clamp(up, 0.0, 1.0), 0.55))
                          : mix(uHorizon, uFogColor, clamp(-up * 8.0, 0.0, 1.0));
    float sun = max(dot(ray, -uLightDirection), 0.0);
    color += uLightColor * (pow(sun, 600.0) * 0.9 + pow(sun, 12.0) * 0.12);
    oColor = vec4(color, 1.0);
}
)";

}  // namespace

GlSkyPass::GlSkyPass() : program_(kVertex, kFragment) {}

void GlSkyPass::Draw(const GlView& view) {
    const GlLighting& l = view.lighting;
    program_.Use();
    program_.Set("uInverseViewProjection", glm::inverse(view.viewProjection));
    program_.Set("uEye", view.eye);
    program_.Set("uTop", l.topColor);
    program_.Set("uHorizon", l.horizonColor);
    program_.Set("uFogColor", l.fogColor);
    program_.Set("uLightDirection", l.lightDirection);
    program_.Set("uLightColor", l.lightColor);
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    // A core profile needs a vertex array bound even for a draw without attributes.
    empty_.Bind();
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
    glDepthMask(GL_TRUE);
    glEnable(GL_DEPTH_TEST);
}

}  // namespace app
