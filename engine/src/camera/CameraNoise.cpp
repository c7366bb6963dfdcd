#include "camera/CameraNoise.h"

#include <cmath>

namespace engine {

namespace {

constexpr float kMetresPerGain = 0.05f;
constexpr float kDegreesPerGain = 1.0f;

// Two sines per channel; frequencies in hertz chosen with no common beat, weights adding to 1.
struct Wave {
    double hertz;
    double phase;
    float weight;
};
struct Channel {
    Wave slow, fast;
};
constexpr Channel kChannels[6] = {
    {{1.13, 0.0, 0.7f}, {4.71, 1.3, 0.3f}},  // sway right
    {{0.97, 2.1, 0.7f}, {5.27, 0.4, 0.3f}},  // sway up
    {{0.61, 4.0, 0.7f}, {3.89, 2.7, 0.3f}},  // sway forward
    {{1.37, 0.9, 0.6f}, {6.11, 3.6, 0.4f}},  // pitch
    {{1.07, 5.2, 0.6f}, {5.63, 1.9, 0.4f}},  // yaw
    {{0.83, 3.3, 0.6f}, {4.37, 0.2, 0.4f}},  // roll
};

float Sample(const Channel& channel, double time) {
    constexpr double kTurn = 6.283185307179586;
    auto wave = [time](const Wave& w) {
        return w.weight * static_cast<float>(std::sin(kTurn * w.hertz * time + w.phase));
    };
    return wave(channel.slow) + wave(channel.fast);
}

}  // namespace

CameraShake SampleShake(double time, float amplitudeGain) {
    float metres = amplitudeGain * kMetresPerGain;
    float degrees = amplitudeGain * kDegreesPerGain;
    return {
        Vec3(Sample(kChannels[0], time), Sample(kChannels[1], time), Sample(kChannels[2], time)) *
            metres,
        Vec3(Sample(kChannels[3], time), Sample(kChannels[4], time), Sample(kChannels[5], time)) *
            degrees};
}

}  // namespace engine
