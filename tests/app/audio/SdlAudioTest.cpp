// The SDL2_mixer backend on SDL's dummy driver: voices get channels, restart, stop, carry
// their volume and mute, end on their own, and the device closes cleanly.

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "audio/SdlAudio.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/audio/AudioSource.h"

using app::SdlAudio;
using namespace engine;

namespace {

// No test may depend on a sound card being there.
void UseDummyDriver() {
    // The final 1 overwrites a value already in the environment. SDL reads the variable when its
    // audio starts, so this has to run before the device opens.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
}

// A base of its own, so the driver is chosen before the fixture's members open the device.
struct OnDummyDriver {
    OnDummyDriver() { UseDummyDriver(); }
};

// Bases are constructed before members, and members in the order declared: the driver is chosen,
// then the scene is built, then the audio system is opened and handed to it. Moving audio or gun
// above scene would make them use a scene that does not exist yet.
struct AudioSdlTest : ::testing::Test, OnDummyDriver {
    Scene scene;
    SdlAudio& audio = Install(scene);
    SceneObject& gun = scene.CreateObject("Gun");

    static SdlAudio& Install(Scene& scene) {
        auto audio = std::make_unique<SdlAudio>();
        SdlAudio& installed = *audio;
        // EXPECT is used because a failing ASSERT returns without a value, which does not compile
        // in a function that returns a reference.
        EXPECT_TRUE(installed.Open());
        scene.AddSystem(std::move(audio));
        // Ownership moves to the scene but the object stays where it is, so the reference taken
        // above remains valid.
        return installed;
    }
    // Voices loop by default, so a short clip does not run out while a test looks at it. The
    // result of Find is dereferenced at once, so the clip has to be in the store already.
    VoiceId Start(const std::string& clip, float volume = 1, bool mute = false, bool loop = true) {
        return audio.StartVoice({gun, *audio.clips().Find(clip), volume, mute, loop});
    }
    // A volume of -1 makes Mix_Volume report the current value without changing it.
    int VolumeOf(VoiceId voice) const { return Mix_Volume(audio.ChannelOf(voice), -1); }
};

}  // namespace

TEST_F(AudioSdlTest, AVoicePlaysOnAChannelOfItsOwnUntilStopped) {
    VoiceId shot = Start("shot");
    VoiceId music = Start("music");
    ASSERT_NE(shot, 0u);
    EXPECT_NE(shot, music);
    EXPECT_NE(audio.ChannelOf(shot), audio.ChannelOf(music));
    EXPECT_TRUE(audio.IsVoicePlaying(shot));
    EXPECT_EQ(Mix_Playing(-1), 2);

    audio.StopVoice(shot);
    EXPECT_FALSE(audio.IsVoicePlaying(shot));
    EXPECT_EQ(audio.ChannelOf(shot), -1);
    EXPECT_TRUE(audio.IsVoicePlaying(music));
    EXPECT_EQ(Mix_Playing(-1), 1);
    audio.StopVoice(shot);  // twice is harmless
    EXPECT_TRUE(audio.IsVoicePlaying(music));
}

TEST_F(AudioSdlTest, ASourcePlayingAgainRestartsOnOneChannel) {
    auto& source = gun.AddComponent<AudioSource>();
    source.SetClip("engine");
    source.SetLoop(true);
    source.Play();
    source.Play();
    EXPECT_TRUE(source.IsPlaying());
    // A first voice left running would loop on and make this count 2.
    EXPECT_EQ(Mix_Playing(-1), 1) << "the first playing was not halted";

    source.Stop();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(Mix_Playing(-1), 0);
}

TEST_F(AudioSdlTest, VolumeTimesMuteSetsTheChannelVolume) {
    struct Case {
        float volume;
        bool mute;
        int channelVolume;
    };
    // MIX_MAX_VOLUME is 128, so a volume of 0.5 has to reach the channel as 64.
    const Case cases[] = {{1, false, MIX_MAX_VOLUME},
                          {0.5f, false, MIX_MAX_VOLUME / 2},
                          {0.5f, true, 0},
                          {0, false, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.volume << (c.mute ? " muted" : ""));
        EXPECT_EQ(VolumeOf(Start("hit", c.volume, c.mute)), c.channelVolume);
    }
}

TEST_F(AudioSdlTest, ChangesReachAPlayingVoiceAndUnmutingRestoresItsVolume) {
    VoiceId music = Start("music", 0.5f);
    audio.SetVoiceMute(music, true);
    EXPECT_EQ(VolumeOf(music), 0);
    audio.SetVoiceVolume(music, 0.25f);
    EXPECT_EQ(VolumeOf(music), 0) << "a muted voice stays silent whatever its volume";
    audio.SetVoiceMute(music, false);
    // The volume set during the mute has to be remembered: 128 / 4 gives 32, not the 64 the voice
    // started with.
    EXPECT_EQ(VolumeOf(music), MIX_MAX_VOLUME / 4);
    EXPECT_TRUE(audio.IsVoicePlaying(music));
}

TEST_F(AudioSdlTest, ChannelsAreAddedWhenAllAreBusyAndClipsConvertedOnce) {
    std::set<int> channels;
    // Looping keeps all 40 voices alive together, well above the 8 channels SDL_mixer starts with.
    // Two alternating clips must still cost only two conversions.
    for (int i = 0; i < 40; ++i) {
        VoiceId voice = Start(i % 2 ? "shot" : "hit");
        ASSERT_NE(voice, 0u);
        channels.insert(audio.ChannelOf(voice));
    }
    EXPECT_EQ(channels.size(), 40u);
    EXPECT_EQ(Mix_Playing(-1), 40);
    EXPECT_EQ(audio.ConvertedClipCount(), 2u);
}

TEST_F(AudioSdlTest, AVoiceThatRanOutIsReportedAndItsChannelServesTheNext) {
    audio.clips().Add({"test/tick", std::vector<int16_t>(kAudioSampleRate / 100, 1000)});
    // Loop is switched off here; with the helper's default the voice would never run out.
    VoiceId tick = Start("test/tick", 1, false, false);
    ASSERT_TRUE(audio.IsVoicePlaying(tick));
    // The dummy driver consumes sound in real time; this waits for that, it measures nothing.
    for (int waited = 0; audio.IsVoicePlaying(tick) && waited < 10000; waited += 5)
        SDL_Delay(5);
    EXPECT_FALSE(audio.IsVoicePlaying(tick));

    // The channel is read before the next voice starts, because starting it takes the channel over
    // and the old id then maps to -1. Stopping the old id afterwards must not halt the newcomer.
    int channel = audio.ChannelOf(tick);
    VoiceId next = Start("shot");
    EXPECT_EQ(audio.ChannelOf(next), channel);
    EXPECT_FALSE(audio.IsVoicePlaying(tick)) << "an old id must not read as the new voice";
    EXPECT_EQ(audio.ChannelOf(tick), -1);
    audio.StopVoice(tick);
    EXPECT_TRUE(audio.IsVoicePlaying(next));
}

TEST_F(AudioSdlTest, ClosingStopsEverythingAndTheDeviceOpensAgain) {
    VoiceId music = Start("music");
    audio.Close();
    EXPECT_FALSE(audio.IsOpen());
    EXPECT_FALSE(audio.IsVoicePlaying(music));
    EXPECT_EQ(Start("shot"), 0u) << "a closed device starts nothing";
    // A second close must do no harm and leave the device able to open again.
    audio.Close();

    ASSERT_TRUE(audio.Open());
    VoiceId shot = Start("shot");
    EXPECT_TRUE(audio.IsVoicePlaying(shot));
}

TEST_F(AudioSdlTest, SourcesPlayingWhenTheSceneEndsLeaveQuietly) {
    auto& source = gun.AddComponent<AudioSource>();
    source.SetClip("music");
    source.SetLoop(true);
    source.Play();
    // The fixture's scene tears down with the voice playing; the sanitizer sees the rest.
    EXPECT_TRUE(source.IsPlaying());
}

TEST(AudioSdlFallback, WithoutAUsableDriverItFallsBackToTheDummyOneAndSaysSo) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    LogCapture log;
    {
        // The inner scope destroys the device before the log is checked, so a line written while
        // closing would also count against the single line allowed.
        SdlAudio audio;
        ASSERT_TRUE(audio.Open());
        EXPECT_STREQ(SDL_GetCurrentAudioDriver(), "dummy");
    }
    EXPECT_TRUE(log.Contains("dummy")) << log.Text();
    // The first newline has to be the last character: in a log of 20 characters it sits at index
    // 19. A second line would put the first newline earlier.
    EXPECT_EQ(log.Text().find('\n'), log.Text().size() - 1) << "one line: " << log.Text();
    // Later tests in this process would otherwise inherit the unusable driver name.
    UseDummyDriver();
}

TEST(AudioSdlUnopened, StartsNoVoiceSoSourcesReadAsQuiet) {
    UseDummyDriver();
    Scene scene;
    // Open is not called on this system, so Play finds no device to start a voice on.
    scene.AddSystem(std::make_unique<SdlAudio>());
    auto& source = scene.CreateObject("Gun").AddComponent<AudioSource>();
    source.SetClip("shot");
    source.Play();
    EXPECT_FALSE(source.IsPlaying());
}
