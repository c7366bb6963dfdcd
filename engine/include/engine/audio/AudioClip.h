#pragma once
// A named sound as plain data: mono 16-bit samples at one rate, ready for any backend to hand
// to its mixer.

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

inline constexpr int kAudioSampleRate = 44100;

struct AudioClip {
    std::string name;
    std::vector<int16_t> samples;  // mono, kAudioSampleRate per second

    double Seconds() const { return static_cast<double>(samples.size()) / kAudioSampleRate; }
};

}  // namespace engine
