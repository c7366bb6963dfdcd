#include "gl/GlRenderer.h"

#include <epoxy/gl.h>

#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/camera/Camera.h"
#include "engine/render/DebugLines.h"
#include "engine/render/RenderWorld.h"
#include "gl/GlLinePass.h"
#include "gl/GlParticlePass.h"
#include "gl/GlSeaPass.h"
#include "gl/GlShapePass.h"
#include "gl/GlSkyPass.h"
#include "gl/GlView.h"

namespace app {

namespace {

// Reports the first GL error of a run, once: a broken draw shows on screen, the log says why.
void ReportGlError(const char* where) {
    static bool reported = false;
    GLenum error = glGetError();
    if (error == GL_NO_ERROR || reported) return;
    reported = true;
    engine::Log::Error("OpenGL error 0x", std::hex, error, " after ", where);
}

void Clear(const GlLighting& lighting) {
    const engine::Vec3 c = lighting.horizonColor;
    glClearColor(c.x, c.y, c.z, 1);  // depth clears to its default, the far plane
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

}  // namespace

GlRenderer::GlRenderer(bool debugOverlay)
    : debugOverlay_(debugOverlay),
      sky_(std::make_unique<GlSkyPass>()),
      sea_(std::make_unique<GlSeaPass>()),
      shapes_(std::make_unique<GlShapePass>()),
      particles_(std::make_unique<GlParticlePass>()),
      lines_(std::make_unique<GlLinePass>()) {
    ReportGlError("building the renderer");
    const GLubyte* version = glGetString(GL_VERSION);
    engine::Log::Info("drawing through ", version ? reinterpret_cast<const char*>(version) : "?");
}

GlRenderer::~GlRenderer() = default;

void GlRenderer::SetDrawableSize(int width, int height) {
    width_ = width > 0 ? width : 1;
    height_ = height > 0 ? height : 1;
}

void GlRenderer::OnFrameBegin(engine::Scene& scene) {
    if (auto* world = scene.GetSystem<engine::RenderWorld>())
        world->SetScreenSize({float(width_), float(height_)});
}

void GlRenderer::OnRender(engine::Scene& scene) {
    glViewport(0, 0, width_, height_);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    // Solid shapes are closed and the sea is seen from above, but content may mirror a part
    // with a negative scale, which turns its faces inside out; drawing both sides is cheap.
    glDisable(GL_CULL_FACE);

    auto* world = scene.GetSystem<engine::RenderWorld>();
    engine::Camera* camera = world ? world->MainCamera() : nullptr;
    GlLighting lighting = MakeLighting(world ? world->Sky() : nullptr);
    Clear(lighting);
    if (!camera) return;

    GlView view = MakeView(*camera, float(width_) / float(height_));
    view.lighting = lighting;
    view.seconds = scene.time().time;

    sky_->Draw(view);
    if (auto* sea = world->Sea()) sea_->Draw(view, *sea);
    shapes_->Draw(view, world->Renderers());
    particles_->Draw(view, world->ParticleSystems());
    if (debugOverlay_) {
        if (auto* lines = scene.GetSystem<engine::DebugLines>()) lines_->Draw(view, lines->Lines());
    }
    ReportGlError("drawing the scene");
}

}  // namespace app
