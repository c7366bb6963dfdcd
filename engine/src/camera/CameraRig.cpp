/*
 * Keeps the live virtual cameras and brains of a scene and, after each frame, hands the winning
 * camera to every live brain. Cameras and brains are held through handles, so an entry whose
 * object is gone reads as null and is skipped.
 */
#include "engine/camera/CameraRig.h"

#include <memory>

#include "engine/Scene.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"

namespace engine {

CameraRig& CameraRig::For(Scene& scene) {
    if (auto* rig = scene.GetSystem<CameraRig>()) return *rig;
    auto rig = std::make_unique<CameraRig>();
    // Taken before the move, which empties `rig`; the object itself stays at the same address.
    CameraRig& added = *rig;
    scene.AddSystem(std::move(rig));
    return added;
}

void CameraRig::AddCamera(VirtualCamera& camera) {
    // Removing first prevents duplicates and gives a camera added again a fresh, later activation
    // number.
    RemoveCamera(camera);
    cameras_.push_back({Handle<VirtualCamera>(camera), ++activations_});
}

void CameraRig::RemoveCamera(VirtualCamera& camera) {
    std::erase_if(cameras_,
                  [&](const LiveCamera& live) { return live.camera.Id() == camera.Id(); });
}

void CameraRig::AddBrain(CameraBrain& brain) {
    RemoveBrain(brain);
    brains_.push_back(Handle<CameraBrain>(brain));
}

void CameraRig::RemoveBrain(CameraBrain& brain) {
    std::erase_if(brains_,
                  [&](const Handle<CameraBrain>& live) { return live.Id() == brain.Id(); });
}

// The highest priority wins and a tie goes to the latest activation: with priorities 5, 10 and 10,
// the later of the two tens. Null when no camera is live.
VirtualCamera* CameraRig::Winner() const {
    VirtualCamera* winner = nullptr;
    uint64_t winnerActivation = 0;
    for (const LiveCamera& live : cameras_) {
        VirtualCamera* camera = live.camera.Get();
        if (!camera) continue;
        bool better = !winner || camera->priority > winner->priority ||
                      (camera->priority == winner->priority && live.activation > winnerActivation);
        if (better) {
            winner = camera;
            winnerActivation = live.activation;
        }
    }
    return winner;
}

void CameraRig::OnAfterFrame(Scene& scene) {
    VirtualCamera* winner = Winner();
    float deltaTime = scene.time().deltaTime;
    for (size_t i = 0; i < brains_.size(); ++i) {
        if (CameraBrain* brain = brains_[i].Get()) brain->Follow(winner, deltaTime);
    }
}

}  // namespace engine
