/*
 * Composes sounds as float samples and converts them to 16-bit clips. AddTone sums enveloped sine
 * oscillators into a Track's buffer, where values may pass 1 because scaling waits for conversion.
 * ToLevelledClip measures the loudness, works out a peak and leaves scaling and rounding to
 * ToClip. Conversion copies the samples, so tones and fades must be applied before it.
 */
#include "audio/ClipSynth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine::synth {

namespace {

// A note is cut once its fall reaches -60 dB, over a short fade so the cut is not heard.
constexpr double kDecaysToSilence = 6.9;
constexpr size_t kCutFadeSamples = 256;

size_t ToSamples(double seconds) {
    return static_cast<size_t>(std::llround(seconds * kAudioSampleRate));
}

// A sine by rotation rather than std::sin per sample: a long loop takes millions of them.
struct Oscillator {
    double cosine = 1, sine = 0, stepCos, stepSin;
    float level;
    Oscillator(double frequency, float gain)
        : stepCos(std::cos(2 * std::numbers::pi * frequency / kAudioSampleRate)),
          stepSin(std::sin(2 * std::numbers::pi * frequency / kAudioSampleRate)),
          level(gain) {}
    float Next() {
        float out = static_cast<float>(sine) * level;
        // The new cosine waits in c because the sine must be turned using the old one.
        double c = cosine * stepCos - sine * stepSin;
        sine = sine * stepCos + cosine * stepSin;
        cosine = c;
        return out;
    }
};

std::vector<Oscillator> Oscillators(double frequency, const Timbre& timbre) {
    std::vector<Oscillator> oscillators;
    for (const Partial& partial : timbre.partials) {
        double f = frequency * partial.ratio;
        // A partial at or above half the sample rate would fold back as a false lower tone.
        if (f < kAudioSampleRate / 2.0) oscillators.emplace_back(f, partial.level * timbre.gain);
    }
    return oscillators;
}

}  // namespace

double MaxShortTermRms(const std::vector<float>& samples, size_t window) {
    window = std::max<size_t>(1, std::min(window, samples.size()));
    double sum = 0, loudest = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        // A sliding sum of squares: with window 2 and samples 3, 4, 0 it runs 9, 25, 16, so the
        // result is the root of 25 / 2.
        sum += double{samples[i]} * samples[i];
        if (i >= window) sum -= double{samples[i - window]} * samples[i - window];
        if (i + 1 >= window) loudest = std::max(loudest, sum / window);
    }
    return std::sqrt(std::max(loudest, 0.0));
}

float Noise::Next() {
    // Xorshift can never leave a zero state, so the seed must not be zero.
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    // The top 24 bits fit a float exactly; dividing by 2^23 and taking 1 gives -1 up to just below
    // 1.
    return static_cast<float>(state_ >> 8) / static_cast<float>(1u << 23) - 1.0f;
}

double NoteFrequency(int midiNote) {
    // Note 69 is 440 Hz and twelve steps double it, so 81 gives 880 Hz.
    return 440.0 * std::exp2((midiNote - 69) / 12.0);
}

float Rise(double t, double seconds) {
    return t >= seconds ? 1.0f : static_cast<float>(t / seconds);
}

Track::Track(double seconds) : samples_(ToSamples(seconds), 0.0f) {}

void Track::AddTone(double start, double frequency, const Timbre& timbre, bool wrap) {
    const Envelope& env = timbre.envelope;
    const size_t attack = std::max<size_t>(ToSamples(env.attack), 1);
    const size_t fallFrom = attack + ToSamples(env.hold);
    size_t length = fallFrom + ToSamples(env.decay * kDecaysToSilence);
    // A wrapped note lasts at most one pass of the loop, so it never piles up on its own start.
    if (wrap) length = std::min(length, samples_.size());
    const double fall = std::exp(-1.0 / (env.decay * kAudioSampleRate));
    const size_t first = ToSamples(start);
    std::vector<Oscillator> oscillators = Oscillators(frequency, timbre);
    double level = 1;
    for (size_t i = 0; i < length; ++i) {
        size_t at = first + i;
        if (wrap) at %= samples_.size();
        if (at >= samples_.size()) break;
        float shape = i < attack ? static_cast<float>(i) / attack : static_cast<float>(level);
        if (i >= fallFrom) level *= fall;
        // Counts from the shortened length too, so a note cut by the loop's size also fades.
        if (length - i < kCutFadeSamples) shape *= static_cast<float>(length - i) / kCutFadeSamples;
        float sum = 0;
        for (Oscillator& oscillator : oscillators)
            sum += oscillator.Next();
        samples_[at] += sum * shape;
    }
}

void Track::FadeOut(double seconds) {
    const size_t fade = std::min(ToSamples(seconds), samples_.size());
    const size_t begin = samples_.size() - fade;
    for (size_t i = 0; i < fade; ++i)
        samples_[begin + i] *= static_cast<float>(fade - 1 - i) / fade;
}

AudioClip Track::ToLevelledClip(std::string name, float loudness) const {
    float loudest = 0;
    for (float sample : samples_)
        loudest = std::max(loudest, std::abs(sample));
    const double level = MaxShortTermRms(samples_, ToSamples(kShortTermSeconds));
    // Silence has no level to divide by, so it becomes a clip of zeros with the same length.
    if (loudest <= 0 || level <= 0) return ToClip(std::move(name), 0);
    const double gain = std::pow(10.0, loudness / 20.0) / level;
    // At -20 dB and a measured level of 0.2 the gain is 0.5: a loudest sample of 1.5 peaks at
    // 0.75, while one of 2 would reach 1 and is held to the ceiling.
    const float peak = static_cast<float>(std::min(gain * loudest, double{kPeakCeiling}));
    return ToClip(std::move(name), peak);
}

AudioClip Track::ToClip(std::string name, float peak) const {
    float loudest = 0;
    for (float sample : samples_)
        loudest = std::max(loudest, std::abs(sample));
    const float scale = loudest > 0 ? peak * 32767.0f / loudest : 0.0f;
    AudioClip clip{std::move(name), {}};
    clip.samples.reserve(samples_.size());
    for (float sample : samples_) {
        float scaled = std::clamp(sample * scale, -32767.0f, 32767.0f);
        clip.samples.push_back(static_cast<int16_t>(std::lround(scaled)));
    }
    return clip;
}

}  // namespace engine::synth
