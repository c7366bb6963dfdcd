#pragma once
// Everything that can be seen, and which of it the main camera sees. Renderers, particle
// systems, the sea and the sky sign up here while they are live, so neither the visibility
// pass nor a renderer ever searches the scene for them.
//
// After the after-frame hooks, once a frame, the world finds the main camera (the Camera next
// to a CameraBrain, else the first live Camera) and tests each live ShapeRenderer's bounds
// against its view. When a renderer's state changes, every component on its object hears
// OnBecameVisible or OnBecameInvisible, once. Renderers start invisible; one that stops being
// live while visible turns invisible at the next pass.
//
// The pass reads the camera where the rig left it this frame: the world's phase, Visibility,
// comes after the rig's.

#include <vector>

#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/SceneSystem.h"
#include "engine/ui/CanvasFit.h"

namespace engine {

class Camera;
class CameraBrain;
class ParticleSystem;
class Scene;
class SceneObject;
class SeaSurface;
class ShapeRenderer;
class SkyGradient;

class RenderWorld : public SceneSystem {
public:
    SystemPhase Phase() const override { return SystemPhase::Visibility; }
    // The scene's world, added on first use (after the camera rig).
    static RenderWorld& For(Scene& scene);

    // The screen the camera's view is measured on; only its aspect matters. The app sets the
    // window's drawable size; headless runs keep the phone's portrait default.
    void SetScreenSize(Vec2 pixels) { screenSize_ = pixels; }
    Vec2 ScreenSize() const { return screenSize_; }
    float Aspect() const { return screenSize_.y > 0 ? screenSize_.x / screenSize_.y : 1; }
    // The bands of that screen the interface keeps out of (ui/CanvasFit.h).
    void SetSafeInsets(SafeInsets insets) { safeInsets_ = insets; }
    SafeInsets Insets() const { return safeInsets_; }

    void Add(ShapeRenderer& renderer);
    void Remove(ShapeRenderer& renderer);
    void Add(ParticleSystem& system);
    void Remove(ParticleSystem& system);
    void Add(SeaSurface& sea);
    void Remove(SeaSurface& sea);
    void Add(SkyGradient& sky);
    void Remove(SkyGradient& sky);

    // Live things, in the order they went live. Handles of destroyed ones read as empty.
    const std::vector<Handle<ShapeRenderer>>& Renderers() const { return renderers_; }
    const std::vector<Handle<ParticleSystem>>& ParticleSystems() const { return particles_; }
    SeaSurface* Sea() const;
    SkyGradient* Sky() const;

    // The camera the last pass looked through; nullptr when there was none.
    Camera* MainCamera() const;

    void OnAfterFrame(Scene& scene) override;

private:
    Camera* FindMainCamera(Scene& scene);
    void UpdateVisibility(Scene& scene, const Camera* camera);
    void DeliverLeavers(Scene& scene);

    std::vector<Handle<ShapeRenderer>> renderers_;
    std::vector<Handle<ParticleSystem>> particles_;
    std::vector<Handle<SeaSurface>> seas_;
    std::vector<Handle<SkyGradient>> skies_;
    // Objects whose renderer stopped being live while visible; they hear the news next pass.
    std::vector<Handle<SceneObject>> leavers_;
    std::vector<Handle<SceneObject>> leaving_;
    Handle<Camera> camera_;
    // Scratch lists of the camera search, kept so that searching allocates nothing.
    std::vector<CameraBrain*> foundBrains_;
    std::vector<Camera*> foundCameras_;
    Vec2 screenSize_{720, 1280};
    SafeInsets safeInsets_;
};

}  // namespace engine
