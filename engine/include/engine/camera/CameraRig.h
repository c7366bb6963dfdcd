#pragma once
// The scene system that runs the camera brains after the after-frame hooks. Virtual cameras
// and brains register here while they are live, so picking the winner is a walk over a short
// list, not a search of the scene.
//
// A scene has at most one rig. The first brain or virtual camera to go live adds it (For), so
// content needs no extra setup; its phase, Cameras, runs it before the systems that read the
// camera (visibility, rendering) whenever it is added.

#include <cstdint>
#include <vector>

#include "engine/Handle.h"
#include "engine/SceneSystem.h"

namespace engine {

class CameraBrain;
class Scene;
class VirtualCamera;

class CameraRig : public SceneSystem {
public:
    SystemPhase Phase() const override { return SystemPhase::Cameras; }
    // The scene's rig, added on first use.
    static CameraRig& For(Scene& scene);

    void AddCamera(VirtualCamera& camera);
    void RemoveCamera(VirtualCamera& camera);
    void AddBrain(CameraBrain& brain);
    void RemoveBrain(CameraBrain& brain);

    // The live camera with the highest priority; among equals, the one that went live last.
    VirtualCamera* Winner() const;

    void OnAfterFrame(Scene& scene) override;

private:
    struct LiveCamera {
        Handle<VirtualCamera> camera;
        uint64_t activation;
    };
    std::vector<LiveCamera> cameras_;
    std::vector<Handle<CameraBrain>> brains_;
    uint64_t activations_ = 0;
};

}  // namespace engine
