/*
 * Turns the camera and the sky into the plain values the passes read, and holds the GLSL that
 * applies light and fog. MakeView leaves the lighting at its defaults, so the caller stores
 * MakeLighting's result in the view before drawing. SetLighting then copies it into a pass's
 * program.
 */
#include "gl/GlView.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/Node.h"
#include "engine/camera/Camera.h"
#include "engine/render/SkyGradient.h"
#include "gl/GlObjects.h"

namespace app {

namespace {

// Drops alpha, because the lighting uniforms are vec3 and must be set through the Vec3 overload.
engine::Vec3 Rgb(engine::Color c) {
    return {c.r, c.g, c.b};
}

}  // namespace

// The cross product takes dFdy first because the world's z runs away from the viewer: for a wall
// seen head on, y cross x gives -z, towards the eye. Fog grows with the square of distance times
// density: at 0.004 and 250 units d is 1, which blends in about 63% fog.
const char* const kLightingGlsl = R"(
uniform vec3 uEye;
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform vec3 uAmbientColor;
uniform vec3 uFogColor;
uniform float uFogDensity;

// The face's own normal from how the surface moves across the screen: flat shading with no
// normals in the meshes, and always the side that faces the eye.
vec3 FaceNormal(vec3 world) {
    return normalize(cross(dFdy(world), dFdx(world)));
}
vec3 Lit(vec3 albedo, vec3 normal) {
    float sun = max(dot(normal, -uLightDirection), 0.0);
    return albedo * (uAmbientColor + uLightColor * sun);
}
vec3 Fogged(vec3 color, vec3 world) {
    float d = length(world - uEye) * uFogDensity;
    return mix(color, uFogColor, 1.0 - exp(-d * d));
}
)";

GlView MakeView(const engine::Camera& camera, float aspect) {
    GlView v;
    const engine::Node& node = camera.node();
    engine::Quat rotation = node.DrawnRotation();
    v.eye = node.DrawnPosition();
    v.right = rotation * engine::axis::Right;
    v.up = rotation * engine::axis::Up;
    // Undoes the camera's placement in reverse, position first and then rotation. A point 5 units
    // ahead ends at z = 5, which the flip below turns into GL's -5.
    engine::Mat4 toEye =
        glm::mat4_cast(glm::inverse(rotation)) * glm::translate(engine::Mat4(1), -v.eye);
    v.view = glm::scale(engine::Mat4(1), engine::Vec3(1, 1, -1)) * toEye;
    v.projection =
        glm::perspective(glm::radians(camera.fieldOfView), aspect, camera.nearClip, camera.farClip);
    v.viewProjection = v.projection * v.view;
    return v;
}

GlLighting MakeLighting(const engine::SkyGradient* sky) {
    GlLighting l;
    if (sky) {
        l.lightDirection = sky->lightDirection;
        l.lightColor = Rgb(sky->lightColor);
        l.ambientColor = Rgb(sky->ambientColor);
        l.fogColor = Rgb(sky->fogColor);
        l.fogDensity = sky->fogDensity;
        l.topColor = Rgb(sky->topColor);
        l.horizonColor = Rgb(sky->horizonColor);
    }
    // The shaders use the dot product with this direction as a cosine, so it must have length 1.
    // The defaults are scaled too, and a zero vector becomes straight down instead of dividing by
    // zero.
    float length = glm::length(l.lightDirection);
    l.lightDirection = length > 0 ? l.lightDirection / length : engine::Vec3(0, -1, 0);
    return l;
}

// Uniforms go to the program in use, so call program.Use() first. A pass that ignores some of
// them, as the particles do the light direction, is unaffected.
void SetLighting(const GlProgram& program, const GlView& view) {
    const GlLighting& l = view.lighting;
    program.Set("uEye", view.eye);
    program.Set("uLightDirection", l.lightDirection);
    program.Set("uLightColor", l.lightColor);
    program.Set("uAmbientColor", l.ambientColor);
    program.Set("uFogColor", l.fogColor);
    program.Set("uFogDensity", l.fogDensity);
}

}  // namespace app
