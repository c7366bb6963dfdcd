// Sources playing through the headless recorder: what they ask of the device, when they go
// quiet, and what they keep with no device at all.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/RecordingAudio.h"

using namespace engine;

namespace {

// The fixture installs a recorder in a scene, hangs a source on Deck/Gun, and the tests then drive
// the source and compare the recorder's request list and live voices with what they expect.
// Requests are what a source asked for; voices are what is sounding now, and a one-shot voice can
// end with no request at all. Time moves only when a test runs frames, so playing, stopping and
// changing settings show up in the list at once, while running out and destruction need frames.
// The last test leaves the recorder out to show what a source keeps by itself.
constexpr float kFrame = 1.0f / 60.0f;

// The path is fixed to the fixture's gun, so requests from other objects have to be spelled out in
// full. The defaults match an untouched source, and a test names only the settings it changed.
AudioRequest Request(AudioAction action, std::string clip, float volume = 1, bool mute = false,
                     bool loop = false) {
    return {action, "Deck/Gun", std::move(clip), volume, mute, loop};
}

// A gun on a deck with a source for the shot, in a scene with the recorder installed.
struct AudioSourceTest : ::testing::Test {
    // Members are initialised in the order they are declared: the scene first, then the recorder,
    // then the objects, and the source last because it needs the gun.
    Scene scene;
    RecordingAudio& audio = Install(scene);
    SceneObject& deck = scene.CreateObject("Deck");
    SceneObject& gun = scene.CreateObject("Gun", &deck);
    AudioSource& source = WithClip(gun.AddComponent<AudioSource>(), "shot");

    static RecordingAudio& Install(Scene& scene) {
        scene.AddSystem(std::make_unique<RecordingAudio>());
        return *scene.GetSystem<RecordingAudio>();
    }
    static AudioSource& WithClip(AudioSource& source, std::string clip) {
        source.SetClip(std::move(clip));
        return source;
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i)
            scene.Frame(kFrame);
    }
    // Frames until a clip has just run out.
    int FramesFor(const std::string& clip) {
        // Rounds up to whole frames: a clip of 0.21 s lasts 12.6 frames and gives 13. The result
        // of the lookup is used unchecked, so the name must be one the library knows.
        return int(std::ceil(audio.clips().Find(clip)->Seconds() / kFrame));
    }
    const std::vector<AudioRequest>& Requests() const { return audio.Requests(); }
};

}  // namespace

TEST_F(AudioSourceTest, PlayAsksForTheClipWithTheObjectPathAndSettings) {
    source.SetVolume(0.5f);
    source.SetLoop(true);
    source.Play();
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_EQ(Requests(), (std::vector{Request(AudioAction::Play, "shot", 0.5f, false, true)}));
    ASSERT_NE(audio.VoiceOf("Deck/Gun"), nullptr);
    EXPECT_EQ(audio.PlayCount("shot"), 1u);
}

TEST_F(AudioSourceTest, AOneShotEndsAfterItsLengthOfRealTimeWhateverTheTimeScale) {
    for (float timeScale : {1.0f, 0.0f, 3.0f}) {
        SCOPED_TRACE(timeScale);
        // At scale 0 game time stands still and at 3 it runs fast, yet the same frame count must
        // end the clip each time.
        scene.time().SetTimeScale(timeScale);
        audio.ClearRequests();
        source.Play();
        // One frame short of the length the clip still sounds. The two frames after that go one
        // past it, which leaves room for rounding in the summed frame times.
        Frames(FramesFor("shot") - 1);
        EXPECT_TRUE(source.IsPlaying());
        Frames(2);
        EXPECT_FALSE(source.IsPlaying());
        EXPECT_TRUE(audio.Voices().empty());
        // It ran out; nobody asked it to stop.
        EXPECT_EQ(Requests(), (std::vector{Request(AudioAction::Play, "shot")}));
        // Stopping a source that has already run out must not send a Stop, so the count stays at
        // the single Play.
        source.Stop();
        EXPECT_EQ(Requests().size(), 1u);
    }
}

TEST_F(AudioSourceTest, ALoopingSourcePlaysUntilStopped) {
    source.SetLoop(true);
    source.Play();
    // Three lengths is well past the point where a one-shot would have ended.
    Frames(3 * FramesFor("shot"));
    EXPECT_TRUE(source.IsPlaying());

    source.Stop();
    EXPECT_FALSE(source.IsPlaying());
    // A request carries the settings in force when it was made, so even a Stop shows the loop
    // flag.
    EXPECT_EQ(Requests().back(), Request(AudioAction::Stop, "shot", 1, false, true));
    EXPECT_TRUE(audio.Voices().empty());
}

TEST_F(AudioSourceTest, PlayingAgainRestartsFromTheBeginning) {
    const int length = FramesFor("shot");
    source.Play();
    Frames(length / 2);
    source.Play();
    // The restart is a Stop followed by a new Play on the same source, so the voices never pile
    // up.
    EXPECT_EQ(Requests(),
              (std::vector{Request(AudioAction::Play, "shot"), Request(AudioAction::Stop, "shot"),
                           Request(AudioAction::Play, "shot")}));
    EXPECT_EQ(audio.Voices().size(), 1u);

    // With a length of 13, 6 frames ran before the restart and 12 more follow. That is 18 since
    // the first Play but only 12 since the second, so the source must still be sounding.
    Frames(length - 1);  // past where the first playing would have ended
    EXPECT_TRUE(source.IsPlaying());
    Frames(2);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, VolumeAndMuteReachAPlayingVoiceOnlyWhenTheyChange) {
    source.Play();
    source.SetVolume(0.25f);
    source.SetVolume(0.25f);
    source.SetMute(true);
    source.SetMute(true);
    source.SetMute(false);
    // Five calls give three changes, as repeating a value sends nothing. The mute requests still
    // carry 0.25: muting leaves the volume as it was.
    EXPECT_EQ(Requests(), (std::vector{Request(AudioAction::Play, "shot"),
                                       Request(AudioAction::Volume, "shot", 0.25f),
                                       Request(AudioAction::Mute, "shot", 0.25f, true),
                                       Request(AudioAction::Mute, "shot", 0.25f, false)}));
    // Muted, it plays on unheard.
    source.SetMute(true);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_TRUE(audio.VoiceOf("Deck/Gun")->mute);
}

TEST_F(AudioSourceTest, SettingsChangedWhileQuietAreKeptForTheNextPlay) {
    source.SetVolume(0.3f);
    source.SetMute(true);
    // With no voice to tell, the setters only store their values; the next Play then carries both.
    EXPECT_TRUE(Requests().empty());
    source.Play();
    EXPECT_EQ(Requests(), (std::vector{Request(AudioAction::Play, "shot", 0.3f, true)}));

    // A voice that ran out is not told about changes either.
    Frames(FramesFor("shot") + 1);
    // The one request counted here is the earlier Play. The volume is stored, but the finished
    // voice gets no message.
    source.SetVolume(0.9f);
    EXPECT_EQ(Requests().size(), 1u);
}

TEST_F(AudioSourceTest, VolumeStaysWithinZeroToOne) {
    struct Case {
        float set, kept;
    };
    // Out of range values go to the nearer end. NaN compares false with everything, so a plain
    // pair of comparisons could let it through; it has to come out as 0.
    const Case cases[] = {
        {-1, 0}, {0.4f, 0.4f}, {3, 1}, {std::numeric_limits<float>::quiet_NaN(), 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.set);
        // Starts each case from 0.7, which no case expects, so a setter that ignored the new value
        // would be noticed.
        source.SetVolume(0.7f);
        source.SetVolume(c.set);
        EXPECT_EQ(source.Volume(), c.kept);
        source.Play();
        // The voice is checked as well as the getter, so a raw value cannot reach the device while
        // the source reports the clamped one.
        EXPECT_EQ(audio.VoiceOf("Deck/Gun")->volume, c.kept);
    }
}

TEST_F(AudioSourceTest, ItGoesQuietWhenItStopsBeingLiveAndStaysQuietWhenBack) {
    struct Case {
        const char* what;
        std::function<void(AudioSourceTest&)> silence, restore;
    };
    // The three ways differ in what is switched off: the gun itself, the deck above it, or just
    // the component. A source is live only when all of them are on.
    const Case cases[] = {
        {"object deactivated", [](auto& t) { t.gun.SetActive(false); },
         [](auto& t) { t.gun.SetActive(true); }},
        {"parent deactivated", [](auto& t) { t.deck.SetActive(false); },
         [](auto& t) { t.deck.SetActive(true); }},
        {"source disabled", [](auto& t) { t.source.SetEnabled(false); },
         [](auto& t) { t.source.SetEnabled(true); }},
    };
    source.SetLoop(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        audio.ClearRequests();
        source.Play();
        c.silence(*this);
        EXPECT_FALSE(source.IsPlaying());
        EXPECT_EQ(Requests().back(), Request(AudioAction::Stop, "shot", 1, false, true));
        EXPECT_TRUE(audio.Voices().empty());

        // This Play is dropped, not saved up. If it were remembered, restoring would start the
        // sound and add a third request to the Play and Stop already there.
        source.Play();  // not live: nothing to hear
        c.restore(*this);
        EXPECT_FALSE(source.IsPlaying());
        EXPECT_EQ(Requests().size(), 2u);
    }
}

TEST_F(AudioSourceTest, DestroyingTheObjectOrAParentStopsItsSound) {
    for (bool parent : {false, true}) {
        SCOPED_TRACE(parent ? "parent destroyed" : "object destroyed");
        SceneObject& hull = scene.CreateObject("Hull");
        SceneObject& engineRoom = scene.CreateObject("Engine", &hull);
        auto& hum = WithClip(engineRoom.AddComponent<AudioSource>(), "engine");
        hum.SetLoop(true);
        hum.Play();
        // Destroy only marks the object. Its voice lives on until the frame below carries the
        // destruction out.
        scene.Destroy(parent ? hull : engineRoom);
        EXPECT_NE(audio.VoiceOf("Hull/Engine"), nullptr) << "destruction waits for the frame end";
        Frames(1);
        EXPECT_EQ(audio.VoiceOf("Hull/Engine"), nullptr);
        EXPECT_EQ(Requests().back().action, AudioAction::Stop);
        // The Stop must still carry the full path, even when the parent is going in the same
        // frame.
        EXPECT_EQ(Requests().back().object, "Hull/Engine");
        // When only the child was destroyed, the hull is still there and has to go before the next
        // pass makes another of the same name. In the parent case it is already gone and the
        // reference must not be used.
        if (!parent) scene.Destroy(hull);
        Frames(1);
    }
}

TEST_F(AudioSourceTest, PlayOnEnableStartsItEachTimeItGoesLive) {
    source.SetPlayOnEnable(true);
    gun.SetActive(false);
    // The gun was live when the flag was set, and that alone starts nothing; only going live does.
    EXPECT_TRUE(Requests().empty());
    gun.SetActive(true);
    EXPECT_TRUE(source.IsPlaying());
    gun.SetActive(false);
    gun.SetActive(true);
    // Two activations, two plays: the flag is not used up by the first.
    EXPECT_EQ(audio.PlayCount("shot"), 2u);
}

TEST_F(AudioSourceTest, ACopiedTemplatePlaysOnEnableAndTheTemplateNeverDoes) {
    SceneObject& boat = scene.CreateTemplate("Boat");
    SceneObject& motor = scene.CreateTemplate("Motor", &boat);
    auto& hum = WithClip(motor.AddComponent<AudioSource>(), "engine");
    hum.SetPlayOnEnable(true);
    hum.SetLoop(true);
    hum.SetVolume(0.6f);
    // A template is never live, so even a direct Play on it is ignored.
    hum.Play();
    EXPECT_TRUE(Requests().empty());

    SceneObject& copy = scene.Instantiate(boat);
    // The path is built from the copy's own path, so the test does not depend on how a copy is
    // named.
    std::string path = copy.Path() + "/Motor";
    // Must hold before the first entry is read below. The single request also shows that copying
    // the settings over sends nothing of its own.
    ASSERT_EQ(Requests().size(), 1u);
    EXPECT_EQ(Requests()[0], (AudioRequest{AudioAction::Play, path, "engine", 0.6f, false, true}));
    EXPECT_TRUE(copy.FindChild("Motor")->GetComponent<AudioSource>()->IsPlaying());
    EXPECT_FALSE(hum.IsPlaying());
}

TEST_F(AudioSourceTest, ANewClipStopsTheOldOneAndPlaysNext) {
    source.SetLoop(true);
    source.Play();
    source.SetClip("shot");
    EXPECT_TRUE(source.IsPlaying()) << "the same clip is no change";

    // The Stop has to name the old clip, so the voice is ended before the name changes. The new
    // clip then waits for a Play; the loop setting carries over.
    source.SetClip("hit");
    EXPECT_FALSE(source.IsPlaying());
    source.Play();
    EXPECT_EQ(Requests(), (std::vector{Request(AudioAction::Play, "shot", 1, false, true),
                                       Request(AudioAction::Stop, "shot", 1, false, true),
                                       Request(AudioAction::Play, "hit", 1, false, true)}));
}

TEST_F(AudioSourceTest, SourcesSharingAClipHaveVoicesOfTheirOwn) {
    SceneObject& other = scene.CreateObject("Cannon", &deck);
    auto& cannon = WithClip(other.AddComponent<AudioSource>(), "shot");
    source.Play();
    cannon.Play();
    // A voice belongs to a source and not to a clip, so stopping one gun leaves the other
    // sounding.
    EXPECT_EQ(audio.Voices().size(), 2u);
    source.Stop();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_TRUE(cannon.IsPlaying());
    EXPECT_NE(audio.VoiceOf("Deck/Cannon"), nullptr);
}

TEST_F(AudioSourceTest, AnUnknownClipPlaysNothingAndIsReportedOnce) {
    // The capture has to be in place before Play, as it is the log that gets checked.
    LogCapture log;
    source.SetClip("shoot");
    source.Play();
    source.Play();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_TRUE(Requests().empty());
    const std::string& text = log.Text();
    EXPECT_NE(text.find("Deck/Gun"), std::string::npos) << text;
    auto first = text.find("'shoot'");
    ASSERT_NE(first, std::string::npos) << text;
    // Searching on from just past the first match finds a second report if the repeated Play wrote
    // one.
    EXPECT_EQ(text.find("'shoot'", first + 1), std::string::npos) << text;
}

TEST_F(AudioSourceTest, AnEmptyClipPlaysNothingQuietly) {
    LogCapture log;
    source.SetClip("");
    source.Play();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_TRUE(Requests().empty());
    // An empty name means no clip was chosen, which is a normal state, so unlike an unknown name
    // it is not logged.
    EXPECT_EQ(log.Text(), "");
}

TEST(AudioSourceWithoutDevice, KeepsItsStateAndReadsAsPlayingUntilStopped) {
    Scene scene;
    SceneObject& gun = scene.CreateObject("Gun");
    auto& source = gun.AddComponent<AudioSource>();
    source.SetClip("shot");
    source.SetVolume(0.5f);
    source.SetMute(true);
    source.Play();
    // Two seconds of frames, far longer than the shot. With no device to say the clip has run out,
    // the source goes on reading as playing.
    for (int i = 0; i < 120; ++i)
        scene.Frame(kFrame);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_EQ(source.Volume(), 0.5f);
    EXPECT_TRUE(source.Muted());
    source.Stop();
    EXPECT_FALSE(source.IsPlaying());

    source.Play();
    // Going out of the live state clears the playing flag even with no device to silence.
    gun.SetActive(false);
    EXPECT_FALSE(source.IsPlaying());
}
