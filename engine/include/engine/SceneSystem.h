#pragma once
// A platform part that takes its turn in the frame: input, the physics world, cameras,
// visibility and rendering plug in here without the scene knowing what they are.
//
// Each system names its phase, and within every step of the frame the systems run in phase
// order, whatever order they were added in; systems of one phase run in the order they were
// added. So visibility always reads the camera where the rig left it, and the renderer draws
// what visibility found.

namespace engine {

class Scene;

enum class SystemPhase {
    Input,       // samples the pointer and hands it to the UI and the game
    Physics,     // the rigid-body world
    Cameras,     // blends the cameras
    Visibility,  // what the main camera sees, read from where the rig left it
    Rendering,   // draws what visibility found
    Services,    // needs no particular turn, so goes last: logs, preferences, sound, haptics
};

class SceneSystem {
public:
    virtual ~SceneSystem() = default;
    virtual SystemPhase Phase() const = 0;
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
