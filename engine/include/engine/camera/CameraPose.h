#pragma once
// What a camera sees from: where it is, which way it faces, its lens and how hard it shakes.
// Virtual cameras offer one; the brain blends between them and shows the result.

#include "engine/Math.h"

namespace engine {

struct CameraPose {
    Vec3 position{0, 0, 0};
    Quat rotation = IdentityRotation();
    float fieldOfView = 60;
    float noiseAmplitudeGain = 0;
    float noiseFrequencyGain = 1;
};

// Position, lens and shake mix linearly, the rotation turns the short way round.
CameraPose BlendPoses(const CameraPose& from, const CameraPose& to, float t);

// Smoothstep on [0, 1]: a blend leaves its start and reaches its end without a jolt.
float EaseInOut(float t);

}  // namespace engine
