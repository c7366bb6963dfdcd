// The clips the engine synthesises: each one sounds, starts and ends without a click (or
// loops without a seam), and comes out the same every time.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/audio/BuiltInClips.h"
#include "engine/audio/ClipLibrary.h"

using namespace engine;

namespace {

// Measures the raw 16-bit samples of the synthesised clips: their peaks, the steps between
// neighbours and how often they change sign. The kClips table drives the general tests, and its
// loops flag decides whether a clip is checked for quiet ends or for a smooth join. Make fetches
// the shared copy of a clip, while the determinism test synthesises a second one to compare with
// it. The last two tests cover ClipLibrary, which serves built-in and added clips by name.
constexpr int kFullScale = 32767;

// The bounds on the length are in seconds and inclusive.
struct ClipCase {
    std::string name;
    double minSeconds;
    double maxSeconds;
    bool loops;
};

// Needs a row for every built-in clip: the first test compares the number of rows with
// BuiltInClipNames(), so a clip added to the engine alone makes it fail.
const ClipCase kClips[] = {
    {"shot", 0.1, 0.5, false},      {"minigun", 0.05, 0.3, false},
    {"rocket", 0.5, 1.5, false},    {"hit", 0.05, 0.3, false},
    {"hit_wood", 0.05, 0.3, false}, {"hit_water", 0.2, 0.8, false},
    {"explosion", 1, 3, false},     {"explosion_small", 0.4, 1.5, false},
    {"collapse", 1.5, 4, false},    {"shell", 0.1, 0.5, false},
    {"engine", 0.5, 2, true},       {"airplane", 0.5, 2, true},
    {"torpedo", 1, 4, true},        {"press", 0.03, 0.2, false},
    {"purchase", 0.3, 1.2, false},  {"upgrade", 0.3, 1.5, false},
    {"win", 0.8, 3, false},         {"lose", 0.8, 3, false},
    {"music", 6, 30, true},         {"music_play", 6, 30, true},
};

// Covers begin up to but not including end, and gives 0 for an empty range. The magnitude is taken
// as an int because that of -32768 does not fit in 16 bits.
int Peak(const std::vector<int16_t>& samples, size_t begin, size_t end) {
    int peak = 0;
    for (size_t i = begin; i < end; ++i)
        peak = std::max(peak, std::abs(int(samples[i])));
    return peak;
}

// The index wraps, so for the last sample this is the jump back to sample 0, the one heard at the
// loop point. The clip must not be empty.
int Step(const std::vector<int16_t>& samples, size_t i) {
    return std::abs(int(samples[(i + 1) % samples.size()]) - int(samples[i]));
}

// The largest step between neighbours within `reach` samples either side of the loop point.
int LargestStepNearSeam(const std::vector<int16_t>& samples, size_t reach) {
    int largest = 0;
    for (size_t i = 0; i + 1 < reach; ++i) {
        largest = std::max(largest, Step(samples, i));
        // Index size - 2 is the last step that stays inside the clip. The step across the seam is
        // left out on purpose, since the result is what the seam gets compared with. The clip
        // needs at least `reach` samples or the index wraps below zero.
        largest = std::max(largest, Step(samples, samples.size() - 2 - i));
    }
    return largest;
}

// Sign changes per second over a stretch: a rough pitch, enough to tell low from high.
double CrossingRate(const AudioClip& clip, double from, double to) {
    // The range is not checked against the clip's length, so callers must pick a stretch that lies
    // inside it.
    auto begin = size_t(from * kAudioSampleRate), end = size_t(to * kAudioSampleRate);
    // A plain tone crosses zero twice per cycle, so 200 Hz reads as about 400. A sample of exactly
    // 0 counts as positive.
    int crossings = 0;
    for (size_t i = begin + 1; i < end; ++i)
        crossings += (clip.samples[i - 1] < 0) != (clip.samples[i] < 0);
    return crossings / (to - from);
}

// The process-wide copy; synthesising afresh is slow enough to do once per clip.
const AudioClip& Make(const std::string& name) {
    static const AudioClip none;
    const AudioClip* clip = FindBuiltInClip(name);
    // The failure is recorded without leaving the function, which has to return a reference; the
    // static empty clip gives it something that outlives the call.
    if (!clip) ADD_FAILURE() << name << " is not built in";
    return clip ? *clip : none;
}

}  // namespace

TEST(AudioBuiltInClips, EachClipSoundsWithHeadroomAndComesOutTheSameEveryTime) {
    ASSERT_EQ(BuiltInClipNames().size(), std::size(kClips));
    for (const ClipCase& c : kClips) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(IsBuiltInClip(c.name));
        const AudioClip& clip = Make(c.name);
        EXPECT_EQ(clip.name, c.name);
        EXPECT_GE(clip.Seconds(), c.minSeconds);
        EXPECT_LE(clip.Seconds(), c.maxSeconds);
        int peak = Peak(clip.samples, 0, clip.samples.size());
        // How loud each kind is, the mixed-buffer test measures; this only catches silence.
        EXPECT_GT(peak, kFullScale / 8) << "too quiet to hear";
        // In whole numbers the peak must lie above 4095 and below 29490.
        EXPECT_LT(peak, kFullScale * 9 / 10) << "no headroom left for mixing";
        // Synthesised afresh, because FindBuiltInClip would hand back the shared copy and compare
        // it with itself.
        std::optional<AudioClip> again = SynthesizeBuiltInClip(c.name);
        ASSERT_TRUE(again.has_value());
        EXPECT_EQ(again->samples, clip.samples);
    }
}

TEST(AudioBuiltInClips, OneShotsStartAndEndInSilenceSoNoClickIsHeard) {
    constexpr size_t kMillisecond = kAudioSampleRate / 1000;
    for (const ClipCase& c : kClips) {
        if (c.loops) continue;
        SCOPED_TRACE(c.name);
        const AudioClip& clip = Make(c.name);
        const size_t n = clip.samples.size();
        EXPECT_LT(std::abs(clip.samples.front()), kFullScale / 1000);
        // The whole last millisecond must stay below 327, while at the start only the first sample
        // is held, below 32, so a sharp attack is still allowed.
        EXPECT_LT(Peak(clip.samples, n - kMillisecond, n), kFullScale / 100);
    }
}

TEST(AudioBuiltInClips, LoopsJoinSeamlesslyAtTheLoopPoint) {
    for (const ClipCase& c : kClips) {
        if (!c.loops) continue;
        SCOPED_TRACE(c.name);
        const AudioClip& clip = Make(c.name);
        // Across the seam the wave moves no more than it does anywhere near it.
        int seam = Step(clip.samples, clip.samples.size() - 1);
        // Half as much again is allowed, plus 2 so that rounding cannot fail a nearly flat join:
        // with a largest step of 100 nearby, the seam may move 152.
        EXPECT_LE(seam, LargestStepNearSeam(clip.samples, 200) * 3 / 2 + 2);
    }
}

TEST(AudioBuiltInClips, TheExplosionRumblesBelowTheShot) {
    const AudioClip &shot = Make("shot"), &explosion = Make("explosion");
    // Rates are per second, so stretches of different length compare. Both lie within the shortest
    // lengths kClips allows these clips.
    EXPECT_LT(CrossingRate(explosion, 0.05, 0.6), CrossingRate(shot, 0.005, 0.05) / 2);
}

TEST(AudioBuiltInClips, TheUpgradeArpeggioRisesNoteByNote) {
    const AudioClip& upgrade = Make("upgrade");
    double previous = 0;
    for (double start : {0.0, 0.08, 0.16, 0.24}) {
        // Notes start 0.08 s apart; leaving out 10 ms at either end keeps the neighbouring notes
        // out of the count.
        double rate = CrossingRate(upgrade, start + 0.01, start + 0.07);
        EXPECT_GT(rate, previous * 1.1) << "the note at " << start << " s";
        previous = rate;
    }
}

TEST(AudioBuiltInClips, UnknownNamesAreNotBuiltIn) {
    // Names match exactly: case, a trailing space and a file path all count.
    for (const char* name : {"", "Shot", "shot ", "sounds/shot.wav"}) {
        EXPECT_FALSE(IsBuiltInClip(name)) << name;
        EXPECT_EQ(FindBuiltInClip(name), nullptr) << name;
        EXPECT_FALSE(SynthesizeBuiltInClip(name).has_value()) << name;
    }
}

TEST(AudioClipLibrary, MakesABuiltInClipOnceAndKeepsItWhereItIs) {
    ClipLibrary library;
    const AudioClip* shot = library.Find("shot");
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->name, "shot");
    library.Find("music");  // growing the library must not move what backends point at
    library.Add({"test/beep", {}});
    EXPECT_EQ(library.Find("shot"), shot);
    EXPECT_EQ(ClipLibrary().Find("shot"), shot) << "built-in clips are made once per process";
    EXPECT_EQ(library.Find("nothing"), nullptr);
}

TEST(AudioClipLibrary, AddedClipsAreFoundByNameAndTheFirstOfANameStays) {
    ClipLibrary library;
    const AudioClip& beep = library.Add({"test/beep", std::vector<int16_t>(441, 1000)});
    EXPECT_EQ(library.Find("test/beep"), &beep);

    // The second clip is dropped and the one already kept is returned, hence 441 samples and not
    // 10.
    const AudioClip& again = library.Add({"test/beep", std::vector<int16_t>(10, 5)});
    EXPECT_EQ(&again, &beep);
    EXPECT_EQ(beep.samples.size(), 441u);

    const AudioClip* shot = library.Find("shot");
    // A built-in name is taken too, so an empty clip cannot replace the synthesised shot.
    EXPECT_EQ(&library.Add({"shot", {}}), shot);
    EXPECT_FALSE(shot->samples.empty());
}
