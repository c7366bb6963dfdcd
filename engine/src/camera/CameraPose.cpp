/*
 * Blends two camera poses field by field and supplies a smoothstep curve for easing the blend
 * factor. BlendPoses doesn't clamp `t`, so the mixed fields extrapolate outside 0 to 1.
 */
#include "engine/camera/CameraPose.h"

#include <algorithm>

namespace engine {

CameraPose BlendPoses(const CameraPose& from, const CameraPose& to, float t) {
    CameraPose pose;
    pose.position = glm::mix(from.position, to.position, t);
    pose.rotation = Slerp(from.rotation, to.rotation, t);
    pose.fieldOfView = glm::mix(from.fieldOfView, to.fieldOfView, t);
    pose.noiseAmplitudeGain = glm::mix(from.noiseAmplitudeGain, to.noiseAmplitudeGain, t);
    pose.noiseFrequencyGain = glm::mix(from.noiseFrequencyGain, to.noiseFrequencyGain, t);
    return pose;
}

// Clamps first, then eases: 0.25 gives 0.0625 * 2.5 = 0.15625.
float EaseInOut(float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

}  // namespace engine
