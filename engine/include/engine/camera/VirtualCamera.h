#pragma once
// A place the camera may look from. The brain follows the live virtual camera with the highest
// priority, so the game directs the camera by switching these on and off (usually by their
// objects) rather than by moving the real one.

#include "engine/Component.h"
#include "engine/camera/CameraPose.h"

namespace engine {

class VirtualCamera : public Component {
    GUNWALE_COMPONENT(VirtualCamera)

    int priority = 10;
    float fieldOfView = 60;  // vertical, in degrees
    // Shake: zero is a steady camera. The game raises it for hits and explosions.
    float noiseAmplitudeGain = 0;
    float noiseFrequencyGain = 1;

    void DeclareFields(Fields& f) override;

    // This camera's node, where it is drawn, and its lens, as the brain would show them.
    CameraPose Pose() const;

protected:
    // Live cameras sign up with the rig so choosing one never searches the scene.
    void OnEnabled() override;
    void OnDisabled() override;
};

}  // namespace engine
