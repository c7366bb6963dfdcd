#include "engine/audio/BuiltInClips.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <memory>
#include <numbers>

#include "audio/ClipSynth.h"

namespace engine {

namespace {

using synth::Noise;
using synth::Rise;
using synth::Timbre;
using synth::Track;

constexpr double kTwoPi = 2 * std::numbers::pi;

// A noise crack over a thump that drops in pitch.
Track Shot() {
    Track track(0.25);
    Noise noise(0x5407u);
    float smoothed = 0;
    double phase = 0;
    auto& samples = track.Samples();
    for (size_t i = 0; i < samples.size(); ++i) {
        double t = track.Seconds(i);
        smoothed += 0.45f * (noise.Next() - smoothed);  // takes the hiss off the top
        phase += kTwoPi * (60 + 90 * std::exp(-t / 0.02)) / kAudioSampleRate;
        float crack = smoothed * static_cast<float>(std::exp(-t / 0.03));
        float thump = 0.7f * static_cast<float>(std::sin(phase) * std::exp(-t / 0.05));
        samples[i] = (crack + thump) * Rise(t, 0.001);
    }
    track.FadeOut(0.02);
    return track;
}

// Inharmonic partials ring like struck plate; a tick of noise gives the impact.
Track Hit() {
    Track track(0.2);
    const Timbre plate{
        {{1, 1}, {1.47, 0.7f}, {2.09, 0.5f}, {2.76, 0.35f}, {3.51, 0.2f}}, {0.0005, 0, 0.03}, 1};
    track.AddTone(0, 1850, plate);
    Noise noise(0x417u);
    auto& samples = track.Samples();
    for (size_t i = 0; i < samples.size(); ++i) {
        double t = track.Seconds(i);
        float tick = static_cast<float>(std::exp(-t / 0.002)) * Rise(t, 0.0005);
        samples[i] += 0.8f * noise.Next() * tick;
    }
    track.FadeOut(0.02);
    return track;
}

// Noise through a low-pass that closes as the blast dies, over a falling sub-bass.
Track Explosion() {
    Track track(2.0);
    Noise noise(0xb00au);
    float low1 = 0, low2 = 0;
    double phase = 0;
    auto& samples = track.Samples();
    for (size_t i = 0; i < samples.size(); ++i) {
        double t = track.Seconds(i);
        double cutoff = 150 + 1400 * std::exp(-t / 0.25);
        auto pull = static_cast<float>(1 - std::exp(-kTwoPi * cutoff / kAudioSampleRate));
        low1 += pull * (noise.Next() - low1);
        low2 += pull * (low1 - low2);
        phase += kTwoPi * (38 + 30 * std::exp(-t / 0.15)) / kAudioSampleRate;
        float rumble = 3.0f * low2 * static_cast<float>(std::exp(-t / 0.5));
        float sub = 0.6f * static_cast<float>(std::sin(phase) * std::exp(-t / 0.35));
        samples[i] = (rumble + sub) * Rise(t, 0.004);
    }
    track.FadeOut(0.3);
    return track;
}

// A buzzing harmonic stack pulsing like a motor. Every frequency is a whole number of hertz
// and the clip one second long, so each one ends exactly where it began.
Track EngineHum() {
    Track track(1.0);
    auto& samples = track.Samples();
    for (size_t i = 0; i < samples.size(); ++i) {
        double t = track.Seconds(i);
        double buzz = 0;
        for (int k = 1; k <= 8; ++k)
            buzz += std::sin(kTwoPi * 40 * k * t) / k;
        buzz += 0.3 * std::sin(kTwoPi * 61 * t);
        double pulse = 1 + 0.35 * std::sin(kTwoPi * 8 * t);
        samples[i] = static_cast<float>(buzz * pulse);
    }
    return track;
}

const Timbre kChime{{{1, 1}, {2, 0.4f}, {4, 0.15f}}, {0.002, 0, 0.12}, 1};

Track Purchase() {
    Track track(0.8);
    track.AddTone(0, synth::NoteFrequency(88), kChime);  // E6
    Timbre ring = kChime;
    ring.envelope.decay = 0.22;
    track.AddTone(0.09, synth::NoteFrequency(95), ring);  // B6
    track.FadeOut(0.05);
    return track;
}

Track Upgrade() {
    Track track(0.9);
    Timbre step{{{1, 1}, {3, 0.11f}, {5, 0.04f}}, {0.003, 0, 0.1}, 1};
    const std::array<int, 4> notes = {72, 76, 79, 84};  // C5 E5 G5 C6
    for (size_t i = 0; i < notes.size(); ++i) {
        if (i + 1 == notes.size()) step.envelope.decay = 0.25;
        track.AddTone(0.08 * i, synth::NoteFrequency(notes[i]), step);
    }
    track.FadeOut(0.05);
    return track;
}

// Four bars of I-vi-IV-V at 90 beats a minute: bass, an arpeggio and a soft pad. Every note
// is written with wrap, so tails ringing past the last bar sound again under the first and
// the loop point cannot be heard.
struct Chord {
    int bass;
    std::array<int, 3> tones;
};

Track Music() {
    constexpr double kBeat = 60.0 / 90.0;
    constexpr double kBar = 4 * kBeat;
    const std::array<Chord, 4> chords = {{{36, {60, 64, 67}},    // C
                                          {33, {57, 60, 64}},    // Am
                                          {41, {53, 57, 60}},    // F
                                          {43, {55, 59, 62}}}};  // G
    const Timbre bass{{{1, 1}, {2, 0.3f}, {3, 0.1f}}, {0.01, 0, 0.6}, 0.35f};
    const Timbre pluck{{{1, 1}, {2, 0.2f}}, {0.005, 0, 0.25}, 0.18f};
    const Timbre pad{{{1, 1}, {2, 0.1f}}, {0.4, kBar - 0.4, 0.35}, 0.06f};
    const std::array<int, 8> pattern = {0, 1, 2, 3, 2, 1, 0, 1};  // 3: the root an octave up

    Track track(chords.size() * kBar);
    for (size_t bar = 0; bar < chords.size(); ++bar) {
        const Chord& chord = chords[bar];
        const double start = bar * kBar;
        for (int beat : {0, 2})
            track.AddTone(start + beat * kBeat, synth::NoteFrequency(chord.bass), bass, true);
        for (int tone : chord.tones)
            track.AddTone(start, synth::NoteFrequency(tone), pad, true);
        for (size_t eighth = 0; eighth < pattern.size(); ++eighth) {
            int index = pattern[eighth];
            int note = index < 3 ? chord.tones[index] + 12 : chord.tones[0] + 24;
            track.AddTone(start + eighth * kBeat / 2, synth::NoteFrequency(note), pluck, true);
        }
    }
    return track;
}

// A lighter, quicker crack than the rifle's: at a minigun's rate the shots run together.
Track Minigun() {
    Track track(0.12);
    Noise noise(0x3161u);
    float smoothed = 0;
    double phase = 0;
    auto& samples = track.Samples();
    for (size_t i = 0; i < samples.size(); ++i) {
        double t = track.Seconds(i);
        smoothed += 0.7f * (noise.Next() - smoothed);
        phase += kTwoPi * (110 + 120 * std::exp(-t / 0.01)) / kAudioSampleRate;
        float crack = smoothed * static_cast<float>(std::exp(-t / 0.015));
        float thump = 0.4f * static_cast<float>(std::sin(phase) * std::exp(-t / 0.025));
        samples[i] = (crack + thump) * Rise(t, 0.0008);
    }
    track.FadeOut(0.015);
    return track;
}

// An ignition thump, then a hiss that swells and recedes as the rocket leaves.
Track Rocket() {
    Track track(0.9);
    Noise noise(0x40c3u);
    float band = 0, low = 0;
    double phase = 0;
    auto& samples = track.Samples();
    for (size_t i = 0; i < samples.size(); ++i) {
        double t = track.Seconds(i);
        float n = noise.Next();
        low += 0.08f * (n - low);
        band += 0.35f * ((n - low) - band);  // noise with its top and bottom taken off
        double swell = std::sin(std::numbers::pi * std::min(1.0, t / 0.9));
        phase += kTwoPi * (70 + 40 * std::exp(-t / 0.04)) / kAudioSampleRate;
        float thump = 0.8f * static_cast<float>(std::sin(phase) * std::exp(-t / 0.06));
        samples[i] = (1.6f * band * static_cast<float>(swell) + thump) * Rise(t, 0.002);
    }
    track.FadeOut(0.1);
    return track;
}

// A hollow knock: low, quickly damped partials over a dull tick.
Track HitWood() {
    Track track(0.18);
    const Timbre plank{{{1, 1}, {2.3, 0.45f}, {3.9, 0.2f}}, {0.0008, 0, 0.025}, 1};
    track.AddTone(0, 330, plank);
    Noise noise(0x300du);
    float low = 0;
    auto& samples = track.Samples();
    for (size_t i = 0; i < samples.size(); ++i) {
        double t = track.Seconds(i);
        low += 0.2f * (noise.Next() - low);
        samples[i] += 1.5f * low * static_cast<float>(std::exp(-t / 0.006)) * Rise(t, 0.0005);
    }
    track.FadeOut(0.02);
    return track;
}

// A splash: bright noise that falls away, with a bubble's rising chirp.
Track HitWater() {
    Track track(0.4);
    Noise noise(0x5a1du);
    float low = 0;
    double phase = 0;
    auto& samples = track.Samples();
    for (size_t i = 0; i < samples.size(); ++i) {
        double t = track.Seconds(i);
        float n = noise.Next();
        low += 0.3f * (n - low);
        float splash = (n - 0.6f * low) * static_cast<float>(std::exp(-t / 0.08));
        phase += kTwoPi * (500 + 1400 * t) / kAudioSampleRate;
        float bubble = 0.35f * static_cast<float>(std::sin(phase)) *
                       static_cast<float>(std::exp(-std::abs(t - 0.06) / 0.02));
        samples[i] = (splash + bubble) * Rise(t, 0.003);
    }
    track.FadeOut(0.05);
    return track;
}

// A shorter, brighter blast than the large one, with little sub-bass.
Track ExplosionSmall() {
    Track track(0.9);
    Noise noise(0x5ba1u);
    float low1 = 0, low2 = 0;
    double phase = 0;
    auto& samples = track.Samples();
    for (size_t i = 0; i < samples.size(); ++i) {
        double t = track.Seconds(i);
        double cutoff = 400 + 3000 * std::exp(-t / 0.12);
        auto pull = static_cast<float>(1 - std::exp(-kTwoPi * cutoff / kAudioSampleRate));
        low1 += pull * (noise.Next() - low1);
        low2 += pull * (low1 - low2);
        phase += kTwoPi * (60 + 50 * std::exp(-t / 0.08)) / kAudioSampleRate;
        float blast = 2.5f * low2 * static_cast<float>(std::exp(-t / 0.18));
        float sub = 0.35f * static_cast<float>(std::sin(phase) * std::exp(-t / 0.12));
        samples[i] = (blast + sub) * Rise(t, 0.002);
    }
    track.FadeOut(0.15);
    return track;
}

// A propeller's drone, higher than the boat's motor, beating as its blades pass. Whole hertz
// over one second, so it loops without a seam.
Track Airplane() {
    Track track(1.0);
    auto& samples = track.Samples();
    for (size_t i = 0; i < samples.size(); ++i) {
        double t = track.Seconds(i);
        double drone = 0;
        for (int k = 1; k <= 6; ++k)
            drone += std::sin(kTwoPi * 95 * k * t) / (k * k);
        drone += 0.25 * std::sin(kTwoPi * 190 * t + 0.5);
        double blades = 1 + 0.5 * std::sin(kTwoPi * 24 * t);
        samples[i] = static_cast<float>(drone * blades);
    }
    return track;
}

// Looped noise is seamless when its tail is blended into its head: the loop point then falls
// in the middle of a crossfade.
void CrossfadeLoop(Track& track, size_t overlap) {
    auto& samples = track.Samples();
    const size_t length = samples.size() - overlap;
    for (size_t i = 0; i < overlap; ++i) {
        float w = static_cast<float>(i) / overlap;
        samples[i] = samples[i] * w + samples[length + i] * (1 - w);
    }
    samples.resize(length);
}

// A torpedo's run: a muffled churn of bubbles over a low hum, looping.
Track Torpedo() {
    const double overlap = 0.25;
    Track track(2.0 + overlap);
    Noise noise(0x7e9du);
    float low = 0;
    auto& samples = track.Samples();
    for (size_t i = 0; i < samples.size(); ++i) {
        double t = track.Seconds(i);
        low += 0.03f * (noise.Next() - low);
        double churn = 0.6 + 0.4 * std::sin(kTwoPi * 7 * t);
        double hum = 0.25 * std::sin(kTwoPi * 58 * t) + 0.1 * std::sin(kTwoPi * 116 * t);
        samples[i] = static_cast<float>(8 * low * churn + hum);
    }
    CrossfadeLoop(track, static_cast<size_t>(overlap * kAudioSampleRate));
    return track;
}

// A building coming down: a long low rumble with debris cracking through it.
Track Collapse() {
    Track track(2.6);
    Noise noise(0xc011u);
    Noise debris(0xdeb5u);
    float low1 = 0, low2 = 0, crack = 0;
    auto& samples = track.Samples();
    for (size_t i = 0; i < samples.size(); ++i) {
        double t = track.Seconds(i);
        auto pull = static_cast<float>(1 - std::exp(-kTwoPi * 220 / kAudioSampleRate));
        low1 += pull * (noise.Next() - low1);
        low2 += pull * (low1 - low2);
        float rumble = 5.0f * low2 * static_cast<float>(std::exp(-t / 0.9));
        // About one crack in 2000 samples, each a short burst that dies in a few milliseconds.
        if (debris.Next() > 0.999f) crack = static_cast<float>(std::exp(-t / 1.2));
        crack *= 0.9985f;
        samples[i] = (rumble + 0.5f * crack * noise.Next()) * Rise(t, 0.02);
    }
    track.FadeOut(0.4);
    return track;
}

// A spent case landing: two bright, thin tinks as it bounces.
Track Shell() {
    Track track(0.3);
    const Timbre brass{{{1, 1}, {2.71, 0.6f}, {5.1, 0.3f}}, {0.0003, 0, 0.02}, 1};
    track.AddTone(0, 3100, brass);
    Timbre bounce = brass;
    bounce.gain = 0.45f;
    track.AddTone(0.085, 3150, bounce);
    track.FadeOut(0.02);
    return track;
}

// The click of a pressed control.
Track Press() {
    Track track(0.07);
    const Timbre click{{{1, 1}, {2, 0.3f}}, {0.001, 0, 0.012}, 1};
    track.AddTone(0, 1250, click);
    track.FadeOut(0.01);
    return track;
}

// A major fanfare for a level won.
Track Win() {
    Track track(1.6);
    Timbre brass{{{1, 1}, {2, 0.5f}, {3, 0.3f}, {4, 0.15f}}, {0.01, 0.08, 0.15}, 1};
    const std::array<int, 4> notes = {67, 72, 76, 79};  // G4 C5 E5 G5
    for (size_t i = 0; i < notes.size(); ++i) {
        if (i + 1 == notes.size()) brass.envelope = {0.01, 0.35, 0.3};
        track.AddTone(0.14 * i, synth::NoteFrequency(notes[i]), brass);
    }
    track.AddTone(0.42, synth::NoteFrequency(48), {{{1, 1}, {2, 0.3f}}, {0.02, 0.3, 0.3}, 0.6f});
    track.FadeOut(0.1);
    return track;
}

// A slow chromatic fall for a boat lost.
Track Lose() {
    Track track(1.9);
    const Timbre horn{{{1, 1}, {2, 0.35f}, {3, 0.12f}}, {0.02, 0.2, 0.18}, 1};
    const std::array<int, 4> notes = {64, 63, 62, 61};  // E4 down to C#4
    for (size_t i = 0; i < notes.size(); ++i) {
        Timbre note = horn;
        if (i + 1 == notes.size()) note.envelope = {0.02, 0.5, 0.35};
        track.AddTone(0.32 * i, synth::NoteFrequency(notes[i]), note);
        track.AddTone(0.32 * i, synth::NoteFrequency(notes[i] - 12),
                      {{{1, 1}}, note.envelope, 0.4f});
    }
    track.FadeOut(0.15);
    return track;
}

// A kick: a sine falling fast in pitch, written with wrap like the notes of a loop.
void AddKick(Track& track, double start) {
    auto& samples = track.Samples();
    const size_t first = static_cast<size_t>(start * kAudioSampleRate);
    const size_t length = static_cast<size_t>(0.25 * kAudioSampleRate);
    double phase = 0;
    for (size_t i = 0; i < length; ++i) {
        double t = static_cast<double>(i) / kAudioSampleRate;
        phase += kTwoPi * (45 + 90 * std::exp(-t / 0.03)) / kAudioSampleRate;
        float fade = i + 256 > length ? static_cast<float>(length - i) / 256 : 1.0f;
        samples[(first + i) % samples.size()] +=
            0.5f * fade * static_cast<float>(std::sin(phase) * std::exp(-t / 0.08));
    }
}

// The loop under play: four bars of i-VI-III-VII in A minor at 120 beats a minute, a kick on
// every beat, driving bass eighths and a sixteenth-note arpeggio. Written with wrap, so the
// loop point cannot be heard.
Track MusicPlay() {
    constexpr double kBeat = 60.0 / 120.0;
    constexpr double kBar = 4 * kBeat;
    const std::array<Chord, 4> chords = {{{33, {57, 60, 64}},    // Am
                                          {41, {57, 60, 65}},    // F
                                          {36, {55, 60, 64}},    // C
                                          {43, {55, 59, 62}}}};  // G
    const Timbre bass{{{1, 1}, {2, 0.45f}, {3, 0.2f}}, {0.005, 0.05, 0.1}, 0.4f};
    const Timbre pluck{{{1, 1}, {2, 0.25f}, {3, 0.1f}}, {0.003, 0, 0.08}, 0.14f};
    const Timbre pad{{{1, 1}, {2, 0.1f}}, {0.2, kBar - 0.3, 0.2}, 0.05f};
    const std::array<int, 4> pattern = {0, 1, 2, 1};

    Track track(chords.size() * kBar);
    for (size_t bar = 0; bar < chords.size(); ++bar) {
        const Chord& chord = chords[bar];
        const double start = bar * kBar;
        for (int beat = 0; beat < 4; ++beat)
            AddKick(track, start + beat * kBeat);
        for (int eighth = 0; eighth < 8; ++eighth) {
            int note = chord.bass + (eighth % 2 ? 12 : 0);
            track.AddTone(start + eighth * kBeat / 2, synth::NoteFrequency(note), bass, true);
        }
        for (int tone : chord.tones)
            track.AddTone(start, synth::NoteFrequency(tone), pad, true);
        for (int sixteenth = 0; sixteenth < 16; ++sixteenth) {
            int note = chord.tones[pattern[sixteenth % 4]] + 12;
            track.AddTone(start + sixteenth * kBeat / 4, synth::NoteFrequency(note), pluck, true);
        }
    }
    return track;
}

// How loud each kind of clip is made, as the short-term level of its loudest moment. One-shot
// effects share one level, so no hit drowns a shot; beds that run under everything (engines,
// the torpedo, music) sit lower; UI sounds between.
constexpr float kEffectLoudness = -15;
constexpr float kBedLoudness = -21;
constexpr float kInterfaceLoudness = -18;

struct BuiltIn {
    std::string_view name;
    Track (*make)();
    float loudness;  // dB of full scale
};

constexpr std::array<BuiltIn, 20> kBuiltIns = {
    {{"shot", Shot, kEffectLoudness},
     {"minigun", Minigun, kEffectLoudness},
     {"rocket", Rocket, kEffectLoudness},
     {"hit", Hit, kEffectLoudness},
     {"hit_wood", HitWood, kEffectLoudness},
     {"hit_water", HitWater, kEffectLoudness},
     {"explosion", Explosion, kEffectLoudness},
     {"explosion_small", ExplosionSmall, kEffectLoudness},
     {"collapse", Collapse, kEffectLoudness},
     {"shell", Shell, kEffectLoudness},
     {"engine", EngineHum, kBedLoudness},
     {"airplane", Airplane, kBedLoudness},
     {"torpedo", Torpedo, kBedLoudness},
     {"press", Press, kInterfaceLoudness},
     {"purchase", Purchase, kInterfaceLoudness},
     {"upgrade", Upgrade, kInterfaceLoudness},
     {"win", Win, kInterfaceLoudness},
     {"lose", Lose, kInterfaceLoudness},
     {"music", Music, kBedLoudness},
     {"music_play", MusicPlay, kBedLoudness}}};

AudioClip Make(const BuiltIn& builtIn) {
    return builtIn.make().ToLevelledClip(std::string(builtIn.name), builtIn.loudness);
}

// Derived from kBuiltIns at compile time, so the published names cannot drift from the makers.
constexpr std::array<std::string_view, kBuiltIns.size()> kNames = [] {
    std::array<std::string_view, kBuiltIns.size()> names{};
    for (size_t i = 0; i < kBuiltIns.size(); ++i)
        names[i] = kBuiltIns[i].name;
    return names;
}();

}  // namespace

std::span<const std::string_view> BuiltInClipNames() {
    return kNames;
}

bool IsBuiltInClip(std::string_view name) {
    return std::find(kNames.begin(), kNames.end(), name) != kNames.end();
}

const AudioClip* FindBuiltInClip(std::string_view name) {
    static std::map<std::string_view, std::unique_ptr<const AudioClip>> made;
    if (auto found = made.find(name); found != made.end()) return found->second.get();
    for (const BuiltIn& builtIn : kBuiltIns) {
        if (builtIn.name != name) continue;
        auto& clip = made[builtIn.name];
        clip = std::make_unique<const AudioClip>(Make(builtIn));
        return clip.get();
    }
    return nullptr;
}

std::optional<AudioClip> SynthesizeBuiltInClip(std::string_view name) {
    for (const BuiltIn& builtIn : kBuiltIns) {
        if (builtIn.name == name) return Make(builtIn);
    }
    return std::nullopt;
}

}  // namespace engine
