#pragma once
// The few tools the built-in clips are made with: a noise generator of their own, tones
// with an envelope, and a buffer that turns into a clip.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine::synth {

// White noise in -1..1. Clips draw from their own seeded generator, never the game's, so
// making a sound cannot change how a seeded game plays.
class Noise {
public:
    explicit Noise(uint32_t seed) : state_(seed ? seed : 1) {}
    float Next();

private:
    uint32_t state_;
};

// A linear rise, a level hold, then an exponential fall: `decay` seconds per factor of e.
struct Envelope {
    double attack = 0.002;
    double hold = 0;
    double decay = 0.1;
};

// One sine of a tone: a multiple of its fundamental and its level.
struct Partial {
    double ratio;
    float level;
};

struct Timbre {
    std::vector<Partial> partials;
    Envelope envelope;
    float gain = 1;
};

double NoteFrequency(int midiNote);

// The RMS of the loudest run of `window` samples: how loud a sound is at its loudest moment.
double MaxShortTermRms(const std::vector<float>& samples, size_t window);

// A rising ramp from 0 to 1 over `seconds`, so a sound never starts with a click.
float Rise(double t, double seconds);

// A mono buffer being composed, in float.
class Track {
public:
    explicit Track(double seconds);

    std::vector<float>& Samples() { return samples_; }
    double Seconds(size_t index) const { return static_cast<double>(index) / kAudioSampleRate; }

    // Adds a note. With `wrap`, what runs past the end carries on from the start, so a loop
    // built this way has no seam.
    void AddTone(double start, double frequency, const Timbre& timbre, bool wrap = false);
    // Brings the last `seconds` down to silence, so a one-shot ends without a click.
    void FadeOut(double seconds);
    // Scaled so the loudest sample reaches `peak` of full scale.
    AudioClip ToClip(std::string name, float peak) const;
    // Scaled so its loudest moment (the RMS of its loudest kShortTermSeconds) reaches
    // `loudness` dB of full scale, unless that would take a sample past kPeakCeiling: then the
    // peak decides, and the clip is quieter than asked rather than clipped.
    AudioClip ToLevelledClip(std::string name, float loudness) const;

    static constexpr double kShortTermSeconds = 0.05;
    static constexpr float kPeakCeiling = 0.89f;  // -1 dB of full scale

private:
    std::vector<float> samples_;
};

}  // namespace engine::synth
