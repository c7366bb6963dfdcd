#pragma once
// What every pass of a frame shares: where the eye is, how it projects, and the light and fog
// of the sky. Built once a frame from the main camera and the scene's SkyGradient.

#include "engine/Math.h"

namespace engine {
class Camera;
class SkyGradient;
}  // namespace engine

namespace app {

struct GlLighting {
    engine::Vec3 lightDirection{-0.35f, -1, 0.45f};  // normalised when built
    engine::Vec3 lightColor{1, 0.96f, 0.88f};
    engine::Vec3 ambientColor{0.42f, 0.46f, 0.52f};
    engine::Vec3 fogColor{0.78f, 0.87f, 0.93f};
    float fogDensity = 0.004f;
    engine::Vec3 topColor{0.27f, 0.52f, 0.82f};
    engine::Vec3 horizonColor{0.78f, 0.87f, 0.93f};
};

struct GlView {
    engine::Mat4 view{1};
    engine::Mat4 projection{1};
    engine::Mat4 viewProjection{1};
    engine::Vec3 eye{0, 0, 0};
    engine::Vec3 right{1, 0, 0};  // the screen's axes in the world, for billboards
    engine::Vec3 up{0, 1, 0};
    double seconds = 0;  // game time, for the waves
    GlLighting lighting;
};

// The engine's camera looks along +z with +x to the right; GL's eye space looks along -z, so
// the view flips z on the way.
GlView MakeView(const engine::Camera& camera, float aspect);
// The sky's colours, or the defaults when the scene has no sky.
GlLighting MakeLighting(const engine::SkyGradient* sky);

// GLSL shared by the lit passes: Lit(albedo, normal) and Fogged(colour, world point), reading
// the lighting uniforms that SetLighting fills.
extern const char* const kLightingGlsl;

class GlProgram;
void SetLighting(const GlProgram& program, const GlView& view);

}  // namespace app
