// Every built-in clip played alone at full volume through the SDL2_mixer backend, measured
// in the buffer the mixer hands the sound card: nothing reaches full scale, and each kind of
// sound is as loud as the others of its kind, so no hit drowns a shot and no stinger jumps
// out of the music.
//
// SDL's disk driver, told not to wait, mixes as fast as it can; the file it writes is thrown
// away, the mixed buffer is read as the mixer finishes each one.

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "audio/SdlAudio.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/audio/BuiltInClips.h"
#include "support/TempFolder.h"

namespace {

// What the mixer produced since the last Clear, as interleaved stereo 16-bit samples.
// The mixer thread appends to it.
class MixedBuffer {
public:
    static void Capture(void* self, Uint8* stream, int bytes) {
        auto& buffer = *static_cast<MixedBuffer*>(self);
        auto* samples = reinterpret_cast<const int16_t*>(stream);
        std::lock_guard lock(buffer.mutex_);
        buffer.samples_.insert(buffer.samples_.end(), samples, samples + bytes / 2);
    }
    void Clear() {
        std::lock_guard lock(mutex_);
        samples_.clear();
    }
    std::vector<int16_t> Samples() {
        std::lock_guard lock(mutex_);
        return samples_;
    }

private:
    std::mutex mutex_;
    std::vector<int16_t> samples_;
};

struct Measured {
    double peak;      // of full scale
    double loudness;  // dB of full scale: the RMS of the loudest 50 ms
};

Measured Measure(const std::vector<int16_t>& stereo) {
    std::vector<double> left;
    for (size_t i = 0; i < stereo.size(); i += 2)
        left.push_back(stereo[i] / 32768.0);
    double peak = 0;
    for (double s : left)
        peak = std::max(peak, std::abs(s));
    const size_t window = engine::kAudioSampleRate / 20;
    double sum = 0, loudest = 0;
    for (size_t i = 0; i < left.size(); ++i) {
        sum += left[i] * left[i];
        if (i >= window) sum -= left[i - window] * left[i - window];
        if (i + 1 >= window) loudest = std::max(loudest, sum / window);
    }
    return {peak, 10 * std::log10(std::max(loudest, 1e-12))};
}

// The level each kind is made to (dB of full scale), and the clips of that kind.
struct Kind {
    double loudness;
    std::vector<std::string_view> clips;
};

const Kind kKinds[] = {
    {-15,
     {"shot", "minigun", "rocket", "hit", "hit_wood", "hit_water", "explosion", "explosion_small",
      "collapse", "shell"}},
    {-18, {"press", "purchase", "upgrade", "win", "lose"}},
    {-21, {"engine", "airplane", "torpedo", "music", "music_play"}},
};

class ClipLoudness : public ::testing::Test {
protected:
    support::TempFolder folder;
    engine::Scene scene;
    app::SdlAudio* audio = nullptr;
    MixedBuffer mixed;

    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIODELAY", "0", 1);
        setenv("SDL_DISKAUDIOFILE", (folder.Path() / "mixed.raw").c_str(), 1);
        auto device = std::make_unique<app::SdlAudio>();
        audio = device.get();
        ASSERT_TRUE(audio->Open());
        scene.AddSystem(std::move(device));
        Mix_SetPostMix(&MixedBuffer::Capture, &mixed);
    }
    void TearDown() override { Mix_SetPostMix(nullptr, nullptr); }

    // The mix of one playing of `clip`, alone, at full volume.
    std::vector<int16_t> PlayAlone(std::string_view name) {
        const engine::AudioClip* clip = audio->clips().Find(name);
        if (!clip) ADD_FAILURE() << "no clip " << name;
        if (!clip) return {};
        mixed.Clear();
        engine::SceneObject& source = scene.CreateObject(std::string(name));
        const engine::VoiceId voice = audio->StartVoice({source, *clip, 1, false, false});
        // Waits for the mixer thread, which does not wait for anything itself.
        for (int waited = 0; audio->IsVoicePlaying(voice) && waited < 20000; ++waited)
            SDL_Delay(1);
        return mixed.Samples();
    }
};

}  // namespace

TEST_F(ClipLoudness, EveryClipStaysBelowFullScaleAtTheLevelOfItsKind) {
    size_t measured = 0;
    for (const Kind& kind : kKinds) {
        for (std::string_view name : kind.clips) {
            SCOPED_TRACE(std::string(name));
            const Measured clip = Measure(PlayAlone(name));
            EXPECT_LT(clip.peak, 0.95) << "too close to clipping";
            EXPECT_NEAR(clip.loudness, kind.loudness, 1.5);
            ++measured;
        }
    }
    EXPECT_EQ(measured, engine::BuiltInClipNames().size()) << "a built-in clip has no kind here";
}

TEST_F(ClipLoudness, EveryClipSoundsDifferentFromEveryOther) {
    // The same samples under two names would be two names for one sound.
    const auto names = engine::BuiltInClipNames();
    for (size_t a = 0; a < names.size(); ++a) {
        for (size_t b = a + 1; b < names.size(); ++b) {
            const engine::AudioClip& first = *engine::FindBuiltInClip(names[a]);
            const engine::AudioClip& second = *engine::FindBuiltInClip(names[b]);
            EXPECT_NE(first.samples, second.samples) << names[a] << " and " << names[b];
        }
    }
}
