/*
 * Synthesizes the engine's built-in sounds in code and hands them out by name. Each maker fills a
 * Track with tones or sample-by-sample noise, shapes its end and converts it to a clip scaled to a
 * chosen peak. The kBuiltIns table ties names to makers, and the name list and both lookups are
 * driven by it. FindBuiltInClip makes a clip on first request and keeps it, while
 * SynthesizeBuiltInClip makes a new one on each call.
 */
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
AudioClip Shot() {
    Track track(0.25);
    Noise noise(0x5407u);
    float smoothed = 0;
    double phase = 0;
    auto& samples = track.Samples();
    for (size_t i = 0; i < samples.size(); ++i) {
        double t = track.Seconds(i);
        smoothed += 0.45f * (noise.Next() - smoothed);  // takes the hiss off the top
        // Phase is summed step by step because the pitch changes: 150 Hz at the start, about 93 Hz
        // after 0.02 s, settling towards 60 Hz. Taking the sine of frequency times t instead would
        // bend the pitch wrongly.
        phase += kTwoPi * (60 + 90 * std::exp(-t / 0.02)) / kAudioSampleRate;
        float crack = smoothed * static_cast<float>(std::exp(-t / 0.03));
        float thump = 0.7f * static_cast<float>(std::sin(phase) * std::exp(-t / 0.05));
        samples[i] = (crack + thump) * Rise(t, 0.001);
    }
    track.FadeOut(0.02);
    return track.ToClip("shot", 0.8f);
}

// Inharmonic partials ring like struck plate; a tick of noise gives the impact.
AudioClip Hit() {
    Track track(0.2);
    // The ratios are not whole numbers, so the partials do not fuse into one musical note. At 1850
    // Hz the highest lies near 6494 Hz.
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
    return track.ToClip("hit", 0.7f);
}

// Noise through a low-pass that closes as the blast dies, over a falling sub-bass.
AudioClip Explosion() {
    Track track(2.0);
    Noise noise(0xb00au);
    float low1 = 0, low2 = 0;
    double phase = 0;
    auto& samples = track.Samples();
    for (size_t i = 0; i < samples.size(); ++i) {
        double t = track.Seconds(i);
        double cutoff = 150 + 1400 * std::exp(-t / 0.25);
        // Turns the cutoff into the share of the gap a one-pole filter closes per sample. The
        // cutoff falls from 1550 Hz towards 150 Hz, so the share is worked out anew for each
        // sample; two such filters in a row give a steeper roll-off.
        auto pull = static_cast<float>(1 - std::exp(-kTwoPi * cutoff / kAudioSampleRate));
        low1 += pull * (noise.Next() - low1);
        low2 += pull * (low1 - low2);
        phase += kTwoPi * (38 + 30 * std::exp(-t / 0.15)) / kAudioSampleRate;
        float rumble = 3.0f * low2 * static_cast<float>(std::exp(-t / 0.5));
        float sub = 0.6f * static_cast<float>(std::sin(phase) * std::exp(-t / 0.35));
        samples[i] = (rumble + sub) * Rise(t, 0.004);
    }
    track.FadeOut(0.3);
    return track.ToClip("explosion", 0.85f);
}

// A buzzing harmonic stack pulsing like a motor. Every frequency is a whole number of hertz
// and the clip one second long, so each one ends exactly where it began.
AudioClip EngineHum() {
    Track track(1.0);
    auto& samples = track.Samples();
    for (size_t i = 0; i < samples.size(); ++i) {
        double t = track.Seconds(i);
        double buzz = 0;
        for (int k = 1; k <= 8; ++k)
            buzz += std::sin(kTwoPi * 40 * k * t) / k;
        // 61 Hz is no multiple of 40, which roughens the tone, yet it still completes whole cycles
        // in the one-second clip.
        buzz += 0.3 * std::sin(kTwoPi * 61 * t);
        double pulse = 1 + 0.35 * std::sin(kTwoPi * 8 * t);
        samples[i] = static_cast<float>(buzz * pulse);
    }
    // No FadeOut here: a fade would leave a dip at each turn of the loop.
    return track.ToClip("engine", 0.5f);
}

const Timbre kChime{{{1, 1}, {2, 0.4f}, {4, 0.15f}}, {0.002, 0, 0.12}, 1};

AudioClip Purchase() {
    Track track(0.8);
    track.AddTone(0, synth::NoteFrequency(88), kChime);  // E6
    Timbre ring = kChime;
    // With a decay of 0.22 s the note would need about 1.5 s to die away, longer than the track,
    // so AddTone stops at the end of the buffer and FadeOut smooths what is left.
    ring.envelope.decay = 0.22;
    track.AddTone(0.09, synth::NoteFrequency(95), ring);  // B6
    track.FadeOut(0.05);
    return track.ToClip("purchase", 0.7f);
}

AudioClip Upgrade() {
    Track track(0.9);
    Timbre step{{{1, 1}, {3, 0.11f}, {5, 0.04f}}, {0.003, 0, 0.1}, 1};
    const std::array<int, 4> notes = {72, 76, 79, 84};  // C5 E5 G5 C6
    for (size_t i = 0; i < notes.size(); ++i) {
        // The notes start 0.08 s apart, and only the last gets the long decay, so the run ends on
        // a ringing note.
        if (i + 1 == notes.size()) step.envelope.decay = 0.25;
        track.AddTone(0.08 * i, synth::NoteFrequency(notes[i]), step);
    }
    track.FadeOut(0.05);
    return track.ToClip("upgrade", 0.7f);
}

// Four bars of I-vi-IV-V at 90 beats a minute: bass, an arpeggio and a soft pad. Every note
// is written with wrap, so tails ringing past the last bar sound again under the first and
// the loop point cannot be heard.
struct Chord {
    int bass;
    std::array<int, 3> tones;
};

AudioClip Music() {
    // A beat is 0.667 s and a bar 2.667 s, so the four-bar loop lasts about 10.67 s.
    constexpr double kBeat = 60.0 / 90.0;
    constexpr double kBar = 4 * kBeat;
    const std::array<Chord, 4> chords = {{{36, {60, 64, 67}},    // C
                                          {33, {57, 60, 64}},    // Am
                                          {41, {53, 57, 60}},    // F
                                          {43, {55, 59, 62}}}};  // G
    const Timbre bass{{{1, 1}, {2, 0.3f}, {3, 0.1f}}, {0.01, 0, 0.6}, 0.35f};
    const Timbre pluck{{{1, 1}, {2, 0.2f}}, {0.005, 0, 0.25}, 0.18f};
    // Attack and hold together fill exactly one bar, so each pad chord begins to fall just as the
    // next one begins to rise.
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
            // Indexes 0 to 2 pick a chord tone an octave up, and 3 the first tone two octaves up.
            // For C the bar runs 72, 76, 79, 84, 79, 76, 72, 76.
            int note = index < 3 ? chord.tones[index] + 12 : chord.tones[0] + 24;
            track.AddTone(start + eighth * kBeat / 2, synth::NoteFrequency(note), pluck, true);
        }
    }
    return track.ToClip("music", 0.5f);
}

struct BuiltIn {
    std::string_view name;
    AudioClip (*make)();
};

// A new clip needs an entry here and the array size raised; kNames follows by itself.
constexpr std::array<BuiltIn, 7> kBuiltIns = {{{"shot", Shot},
                                               {"hit", Hit},
                                               {"explosion", Explosion},
                                               {"engine", EngineHum},
                                               {"purchase", Purchase},
                                               {"upgrade", Upgrade},
                                               {"music", Music}}};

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
    // Clips are held by pointer and never removed, so an address handed out stays valid as the map
    // grows.
    static std::map<std::string_view, std::unique_ptr<const AudioClip>> made;
    if (auto found = made.find(name); found != made.end()) return found->second.get();
    for (const BuiltIn& builtIn : kBuiltIns) {
        if (builtIn.name != name) continue;
        // Keyed by the table's own literal and not by the argument, whose characters may be gone
        // after the call while the map still refers to them.
        auto& clip = made[builtIn.name];
        clip = std::make_unique<const AudioClip>(builtIn.make());
        return clip.get();
    }
    return nullptr;
}

std::optional<AudioClip> SynthesizeBuiltInClip(std::string_view name) {
    for (const BuiltIn& builtIn : kBuiltIns) {
        if (builtIn.name == name) return builtIn.make();
    }
    return std::nullopt;
}

}  // namespace engine
