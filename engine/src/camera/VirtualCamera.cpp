#include "engine/camera/VirtualCamera.h"

#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/camera/CameraRig.h"

namespace engine {

void VirtualCamera::DeclareFields(Fields& f) {
    f("priority", priority);
    f("fieldOfView", fieldOfView);
    f("noiseAmplitudeGain", noiseAmplitudeGain);
    f("noiseFrequencyGain", noiseFrequencyGain);
}

CameraPose VirtualCamera::Pose() const {
    // Where the node is drawn: a camera riding an interpolated boat moves as smoothly as the
    // boat the player sees.
    return {node().DrawnPosition(), node().DrawnRotation(), fieldOfView, noiseAmplitudeGain,
            noiseFrequencyGain};
}

void VirtualCamera::OnEnabled() {
    CameraRig::For(scene()).AddCamera(*this);
}

void VirtualCamera::OnDisabled() {
    // Looks the rig up without For, so that disabling a camera never creates one.
    if (auto* rig = scene().GetSystem<CameraRig>()) rig->RemoveCamera(*this);
}

}  // namespace engine
