#pragma once
// Draws the scene with OpenGL 3.3 from the main camera, once a frame in the render step: the
// sky, the sea, every visible shape flat-shaded under one sun and faded by fog, the particles,
// and with the debug overlay on, the scene's DebugLines over all of it.
//
// It draws what the RenderWorld's last visibility pass found, from where the camera rig left
// the camera this frame. Before each frame it tells the world the drawable's size, so that
// pass measures the view of the screen actually drawn. Needs the window's GL context current
// from construction to destruction.

#include <memory>

#include "engine/SceneSystem.h"

namespace app {

class GlLinePass;
class GlParticlePass;
class GlSeaPass;
class GlShapePass;
class GlSkyPass;

class GlRenderer : public engine::SceneSystem {
public:
    engine::SystemPhase Phase() const override { return engine::SystemPhase::Rendering; }
    // Throws std::runtime_error when a shader does not build.
    explicit GlRenderer(bool debugOverlay = false);
    ~GlRenderer() override;

    // Pixels of the surface drawn to; the aspect of the view follows it.
    void SetDrawableSize(int width, int height);

    void OnFrameBegin(engine::Scene& scene) override;
    void OnRender(engine::Scene& scene) override;

private:
    bool debugOverlay_;
    int width_ = 720;
    int height_ = 1280;
    std::unique_ptr<GlSkyPass> sky_;
    std::unique_ptr<GlSeaPass> sea_;
    std::unique_ptr<GlShapePass> shapes_;
    std::unique_ptr<GlParticlePass> particles_;
    std::unique_ptr<GlLinePass> lines_;
};

}  // namespace app
