#pragma once
// Camera shake: a smooth wobble made of sines at unrelated frequencies, so it never visibly
// repeats, and a pure function of time, so replays and tests see the same shake.

#include "engine/Math.h"

namespace engine {

struct CameraShake {
    Vec3 offset;   // along the camera's own axes, in metres
    Vec3 degrees;  // pitch, yaw and roll, about the camera's own axes
};

// `time` is game time already scaled by the frequency gain. A gain of one sways the camera by
// a few centimetres and turns it by about a degree.
CameraShake SampleShake(double time, float amplitudeGain);

}  // namespace engine
