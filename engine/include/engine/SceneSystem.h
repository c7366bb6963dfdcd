#pragma once
// A platform part that takes its turn in the frame: input, the physics world, cameras,
// visibility and rendering plug in here without the scene knowing what they are.

namespace engine {

class Scene;

class SceneSystem {
public:
    virtual ~SceneSystem() = default;
    // Before anything else in a frame: sample input.
    virtual void OnFrameBegin(Scene& scene) {}
    // Inside each physics step, after the physics-step hooks: advance the world and deliver
    // contacts.
    virtual void OnPhysicsAdvance(Scene& scene, float stepSeconds) {}
    // After the after-frame hooks: blend cameras, update visibility.
    virtual void OnAfterFrame(Scene& scene) {}
    // Draw; routines waiting for the end of the frame resume after this.
    virtual void OnRender(Scene& scene) {}
};

}  // namespace engine
