// Sound and settings as the player meets them: the music's fall when a level goes live, the
// settings panel's controls and what applying them stores and tells, the sound players and the
// audio pool at the saved volume, and the comfort options kept across a restart.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "audio/AudioPool.h"
#include "audio/AudioPoolObject.h"
#include "audio/PoolSoundPlayer.h"
#include "audio/SettingsScreen.h"
#include "audio/SoundController.h"
#include "audio/SoundPlayer.h"
#include "effects/FXPool.h"
#include "effects/FXPoolObject.h"
#include "enemies/EnemyTransportCollision.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/RecordingAudio.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "support/GameFixture.h"

namespace {

using engine::AudioAction;
using game::SoundController;

// Counts how often the settings are announced as applied. The count is static because the listener
// is a plain function with no object behind it, so it carries over between tests unless it is
// reset.
struct Applied {
    static inline int count = 0;
    static void Count() { ++count; }
};

class SoundSettings : public game_fixture::GameFixture {
protected:
    // The count goes back to 0 before the listener is added, so a test starts clean whatever the
    // one before it did.
    void SetUp() override {
        GameFixture::SetUp();
        Applied::count = 0;
        SoundController::ActionSettingsApply.Subscribe(&Applied::Count);
    }
    // The event is a static member and outlives the fixture. A listener left on it would still be
    // there when the next test adds its own.
    void TearDown() override {
        SoundController::ActionSettingsApply.Unsubscribe(&Applied::Count);
        GameFixture::TearDown();
    }

    engine::RecordingAudio& audio() const { return *scene.GetSystem<engine::RecordingAudio>(); }
    engine::AudioSource& music() const {
        return *Object("Music").GetComponent<engine::AudioSource>();
    }
    engine::Toggle& ToggleOf(const std::string& name) const {
        return *Object("UI/Settings/" + name).GetComponent<engine::Toggle>();
    }
    engine::Slider& SliderOf(const std::string& name) const {
        return *Object("UI/Settings/" + name).GetComponent<engine::Slider>();
    }
    // As a player does: the panel is open while its buttons are pressed.
    void Apply() { PressOnPanel("UI/Settings/Apply"); }
    // Switches the panel on directly instead of through the menu's button, and leaves it open
    // afterwards.
    void PressOnPanel(const std::string& button) {
        Object("UI/Settings").SetActive(true);
        Press(button);
    }

    // A player of its own, started (so it hears applied settings), under a cap.
    template <class Player>
    Player& MakePlayer(const std::string& name, float cap) {
        // The clip list has a single entry, so whichever clip a player picks is "shot". Clips and
        // cap are set before the frame runs, so the player starts with them in place.
        engine::SceneObject& object = scene.CreateObject(name, &Object("Sounds"));
        auto& player = object.AddComponent<Player>();
        // A pooled player gets no source here because it plays through those of the audio pool.
        if constexpr (!std::is_same_v<Player, game::PoolSoundPlayer>)
            player.Source = object.AddComponent<engine::AudioSource>();
        player.Clips = {"shot"};
        player.MaxSoundVolume = cap;
        scene.Frame(1.0f / 60);
        return player;
    }
    std::vector<engine::AudioRequest> Plays() const {
        std::vector<engine::AudioRequest> plays;
        // Keeps the play requests and drops the rest. Muted plays are kept as well, so a test that
        // cares must look at the mute flag. The result is a copy, and clearing the recording later
        // does not change it.
        for (const auto& request : audio().Requests())
            if (request.action == AudioAction::Play) plays.push_back(request);
        return plays;
    }
    // A pooled explosion with a sound of its own, switched off until a test sets it off.
    game::FXPoolObject& Blast() {
        engine::SceneObject& object = scene.CreateObject("Blast", &Object("Sounds"));
        object.SetActive(false);
        // Its source goes before it, as in the shipped templates: it must be live to play.
        auto& source = object.AddComponent<engine::AudioSource>();
        auto& effect = object.AddComponent<game::FXPoolObject>();
        effect.pSystem = object.AddComponent<engine::ParticleSystem>();
        effect.aSource = source;
        effect.clips = {"explosion"};
        effect.lifeTime = 1;
        return effect;
    }
    game::AudioPool& pool() const { return *hub().AudioPool; }
    // An element of the pool is in use while its object is switched on, and it goes back to being
    // free by switching itself off.
    int BusyPooledSources() const {
        int busy = 0;
        for (const auto& element : pool().Pool)
            busy += element->object().ActiveSelf() ? 1 : 0;
        return busy;
    }
};

// The share is taken of the saved volume, not of full volume: 0.8 * 0.5 = 0.4 once the two seconds
// of fade are over. Until the level is live the music stays at 0.8.
TEST_F(SoundSettings, TheMusicFallsToItsShareOverTheFadeOnceTheLevelIsLive) {
    store->SetFloat("MUSIC_VOLUME", 0.8f);
    spec.musicJamming = 0.5f;
    spec.musicFadeSeconds = 2;
    Launch();
    RunSeconds(0.1f);
    EXPECT_FLOAT_EQ(music().Volume(), 0.8f) << "the menu plays at the music volume";
    EXPECT_EQ(music().Clip(), "music");
    EXPECT_TRUE(music().IsPlaying());

    PlayUntilLive();
    EXPECT_EQ(music().Clip(), "music_play") << "play has a loop of its own";
    RunSeconds(0.05f);
    EXPECT_LT(music().Volume(), 0.8f);
    EXPECT_GT(music().Volume(), 0.5f) << "on its way, a growing share of what is left each frame";
    RunSeconds(2);
    EXPECT_NEAR(music().Volume(), 0.4f, 1e-5f);
    // The voice is checked as well as the source, to show that the fade reaches the audio system
    // and does not stop at the component. The pointer is tested first because the next line reads
    // through it.
    ASSERT_NE(audio().VoiceOf("Main/Music"), nullptr);
    EXPECT_NEAR(audio().VoiceOf("Main/Music")->volume, 0.4f, 1e-5f);

    hub().LoadGame();
    EXPECT_FLOAT_EQ(music().Volume(), 0.8f) << "the next load brings it back at once";
    EXPECT_EQ(music().Clip(), "music");
}

TEST_F(SoundSettings, TheTogglesAndBarsMoveEachOther) {
    Launch();
    // A value other than one half, so that the bar's return to 0.5 below cannot be mistaken for
    // the old value being restored.
    SliderOf("SoundVolume").SetValue(0.9f);
    ToggleOf("Sound").SetIsOn(false);
    EXPECT_EQ(SliderOf("SoundVolume").Value(), 0) << "off takes the bar to 0";
    ToggleOf("Sound").SetIsOn(true);
    EXPECT_EQ(SliderOf("SoundVolume").Value(), 0.5f) << "on takes it to half, not back";
    SliderOf("MusicVolume").SetValue(0);
    EXPECT_FALSE(ToggleOf("Music").IsOn()) << "a bar at 0 switches its toggle off";
    // The smallest move off 0 is enough to switch the toggle on.
    SliderOf("MusicVolume").SetValue(0.01f);
    EXPECT_TRUE(ToggleOf("Music").IsOn());
}

// Applying writes to the saved values in memory, to the store, and to the volume of the players,
// and announces itself once. A player takes the smaller of the saved volume and its own cap: at
// 0.3 the one capped at 1 gets 0.3 and the one capped at 0.2 gets 0.2.
TEST_F(SoundSettings, ApplyingStoresTheFiveValuesAndEveryStartedPlayerTakesThemSilently) {
    Launch();
    auto& live = MakePlayer<game::SoundPlayer>("Live", 1);
    auto& resting = MakePlayer<game::SoundPlayer>("Resting", 0.2f);
    resting.object().SetActive(false);  // started, then switched off: it still listens
    SliderOf("SoundVolume").SetValue(0.3f);
    // The music toggle is not touched. Taking the bar to 0 switches it off, which is why the music
    // is stored as disabled below.
    SliderOf("MusicVolume").SetValue(0);
    ToggleOf("Vibration").SetIsOn(false);
    // Cleared right before applying, along with the count, so that the checks see what applying
    // does and not the music started by the launch.
    audio().ClearRequests();
    Applied::count = 0;

    Apply();

    EXPECT_EQ(Applied::count, 1);
    EXPECT_TRUE(save().IsSoundEnabled);
    EXPECT_FLOAT_EQ(save().SoundVolumeValue, 0.3f);
    EXPECT_FALSE(save().IsMusicEnabled);
    EXPECT_EQ(save().MusicVolumeValue, 0);
    EXPECT_FALSE(save().IsVibrationEnabled);
    EXPECT_EQ(store->GetInt("IS_SOUND_ENABLED", -1), 1);
    EXPECT_FLOAT_EQ(store->GetFloat("SOUND_VOLUME", -1), 0.3f);
    EXPECT_EQ(store->GetInt("IS_MUSIC_ENABLED", -1), 0);
    EXPECT_EQ(store->GetFloat("MUSIC_VOLUME", -1), 0);
    EXPECT_EQ(store->GetInt("IS_VIBRATION_ENABLED", -1), 0);

    EXPECT_FLOAT_EQ(live.Source->Volume(), 0.3f);
    EXPECT_FLOAT_EQ(resting.Source->Volume(), 0.2f) << "under its own cap";
    EXPECT_EQ(resting.Source->Clip(), "shot");
    EXPECT_TRUE(Plays().empty()) << "applying plays nothing";
    EXPECT_EQ(music().Volume(), 0) << "music off is its bar at 0";
}

TEST_F(SoundSettings, ADestroyedPlayerIsNoLongerTold) {
    Launch();
    auto& player = MakePlayer<game::SoundPlayer>("Gone", 1);
    // Taken after the player has started listening, so its removal must lower the number by
    // exactly one while the other listeners stay.
    const size_t listening = SoundController::ActionSettingsApply.Count();
    scene.Destroy(player.object());
    scene.Frame(1.0f / 60);
    EXPECT_EQ(SoundController::ActionSettingsApply.Count(), listening - 1);
    Applied::count = 0;
    // Applying once more calls the listeners that remain. Had the destroyed player stayed among
    // them, this would reach an object that is gone.
    Apply();
    EXPECT_EQ(Applied::count, 1);
}

TEST_F(SoundSettings, EveryPlayPlaysAtTheSavedVolumeUnderItsCap) {
    Launch();
    auto& own = MakePlayer<game::SoundPlayer>("Own", 0.5f);
    auto& pooled = MakePlayer<game::PoolSoundPlayer>("Pooled", 0.5f);
    struct Case {
        float saved;
        bool plays;
        float heard;
    };
    // With a cap of 0.5, a saved 0 plays nothing, 0.3 is heard as it is, and 0.8 is cut to 0.5.
    const Case cases[] = {{0, false, 0}, {0.3f, true, 0.3f}, {0.8f, true, 0.5f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.saved);
        // Set in memory without applying, so no player is told. The right volume can then come
        // only from reading the saved value at the moment of playing.
        save().SoundVolumeValue = c.saved;
        // The casts give both pointers one type, which the braced list needs. The pooled player is
        // thus played through its base class and must still take its source from the pool.
        for (game::SoundPlayer* player :
             {static_cast<game::SoundPlayer*>(&own), static_cast<game::SoundPlayer*>(&pooled)}) {
            SCOPED_TRACE(player->object().Name());
            audio().ClearRequests();
            const int busyBefore = BusyPooledSources();
            player->PlaySound();
            const auto plays = Plays();
            // Stops the test on a wrong count, since the volume check reads the first entry.
            ASSERT_EQ(plays.size(), c.plays ? 1u : 0u);
            if (c.plays) EXPECT_FLOAT_EQ(plays[0].volume, c.heard);
            if (player == &pooled) {
                EXPECT_EQ(BusyPooledSources(), busyBefore + 1) << "silent or not, it takes one";
            }
        }
    }
}

// A player with its own source has one voice, which the second play restarts. A pooled player
// takes a new source for each play, so quick shots overlap.
TEST_F(SoundSettings, TwoQuickPlaysRestartOneSourceOrOverlapOnTwoPooledOnes) {
    Launch();
    auto& own = MakePlayer<game::SoundPlayer>("Own", 1);
    auto& pooled = MakePlayer<game::PoolSoundPlayer>("Pooled", 1);
    own.PlaySound();
    own.PlaySound();
    pooled.PlaySound();
    pooled.PlaySound();
    int ownVoices = 0, pooledVoices = 0;
    for (const auto& voice : audio().Voices()) {
        // Passes over the music, which is also among the voices. Any "shot" that does not come
        // from Own is counted as pooled.
        if (voice.clip != "shot") continue;
        (voice.object == "Main/Sounds/Own" ? ownVoices : pooledVoices) += 1;
    }
    EXPECT_EQ(ownVoices, 1);
    EXPECT_EQ(pooledVoices, 2);
    RunSeconds(1.05f);
    EXPECT_EQ(BusyPooledSources(), 0) << "each frees itself after its life time";
}

// Sound off does not hold the plays back: the requests are still made and carry the mute flag. The
// order is the music from the launch, then the own player, the pooled one and the blast.
TEST_F(SoundSettings, SoundOffMutesPlayersAndPooledSoundsButNotTheMusic) {
    store->SetInt("IS_SOUND_ENABLED", 0);
    Launch();
    auto& own = MakePlayer<game::SoundPlayer>("Own", 1);
    auto& pooled = MakePlayer<game::PoolSoundPlayer>("Pooled", 1);
    own.PlaySound();
    pooled.PlaySound();
    Blast().object().SetActive(true);
    const auto plays = Plays();
    // The loop and the checks below index into this list, so a wrong size has to end the test
    // here.
    ASSERT_EQ(plays.size(), 4u) << "the music, then the three, played muted";
    EXPECT_FALSE(plays[0].mute);
    EXPECT_EQ(plays[0].clip, "music");
    EXPECT_GT(plays[0].volume, 0);
    for (size_t i = 1; i < plays.size(); ++i)
        EXPECT_TRUE(plays[i].mute) << plays[i].object;
}

TEST_F(SoundSettings, MusicOffSilencesOnlyTheMusic) {
    Launch();
    auto& own = MakePlayer<game::SoundPlayer>("Own", 1);
    // Switching the toggle off also takes the music bar to 0, and applying turns that into the
    // music's volume. The sound settings keep their defaults, so the player is heard at 0.5, well
    // under its cap of 1.
    ToggleOf("Music").SetIsOn(false);
    Apply();
    own.PlaySound();
    EXPECT_EQ(music().Volume(), 0);
    EXPECT_FALSE(own.Source->Muted());
    EXPECT_FLOAT_EQ(own.Source->Volume(), 0.5f);
    EXPECT_TRUE(own.Source->IsPlaying());
}

// Two plays use up both sources. The third finds none free and throws while growth is forbidden,
// then succeeds once it is allowed.
TEST_F(SoundSettings, AFullAudioPoolGrowsOnlyWhenAllowed) {
    spec.audioPoolSize = 2;
    spec.audioPoolGrows = false;
    Launch();
    auto& pooled = MakePlayer<game::PoolSoundPlayer>("Pooled", 1);
    pooled.PlaySound();
    pooled.PlaySound();
    // Caught by hand instead of with EXPECT_THROW so that the message can be checked too.
    try {
        pooled.PlaySound();
        ADD_FAILURE() << "a full pool that may not grow gave a source";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "No Free Elements");
    }
    // The refused play must not have added an element on its way to failing.
    EXPECT_EQ(pool().Pool.size(), 2u);

    pool().AutoExpand = true;
    pooled.PlaySound();
    // Growth adds one element at the back and hands it out at once, which is why the last one is
    // switched on.
    ASSERT_EQ(pool().Pool.size(), 3u);
    EXPECT_TRUE(pool().Pool.back()->object().ActiveSelf());
}

TEST_F(SoundSettings, ComfortOptionsSurviveARestartAndRestoreDefaultsBringsBackEveryKey) {
    Launch();
    for (const char* option : {"ReducedShake", "ColourSafeAim", "LargerText"})
        ToggleOf(option).SetIsOn(true);
    SliderOf("SoundVolume").SetValue(0.9f);
    ToggleOf("Vibration").SetIsOn(false);
    Apply();

    // Wipes the options from memory and from the panel, leaving the store as the one place that
    // still has them. The load must then bring back both the values and the toggles.
    save().IsReducedShake = save().IsColourSafeAim = save().IsLargerText = false;
    for (const char* option : {"ReducedShake", "ColourSafeAim", "LargerText"})
        ToggleOf(option).SetIsOn(false);
    hub().LoadGame();
    EXPECT_TRUE(save().IsReducedShake);
    EXPECT_TRUE(save().IsColourSafeAim);
    EXPECT_TRUE(save().IsLargerText);
    for (const char* option : {"ReducedShake", "ColourSafeAim", "LargerText"})
        EXPECT_TRUE(ToggleOf(option).IsOn()) << option << " shown as saved";

    // Five keys differ from their defaults by now: the sound volume at 0.9, vibration off and the
    // three comfort options on. The other three must stay as they are.
    PressOnPanel("UI/Settings/RestoreDefaults");
    struct Key {
        const char* name;
        float value;
    };
    // One table of floats serves both kinds of key. The loop reads a name containing VOLUME as a
    // float and the others as integers, so a new float key without that word would be read the
    // wrong way.
    const Key defaults[] = {{"IS_SOUND_ENABLED", 1},     {"SOUND_VOLUME", 0.5f},
                            {"IS_MUSIC_ENABLED", 1},     {"MUSIC_VOLUME", 0.5f},
                            {"IS_VIBRATION_ENABLED", 1}, {"REDUCED_SHAKE", 0},
                            {"COLOUR_SAFE_AIM", 0},      {"LARGER_TEXT", 0}};
    for (const Key& key : defaults) {
        SCOPED_TRACE(key.name);
        const bool isFloat = std::string(key.name).find("VOLUME") != std::string::npos;
        if (isFloat) {
            EXPECT_FLOAT_EQ(store->GetFloat(key.name, -1), key.value);
        } else {
            EXPECT_EQ(store->GetInt(key.name, -1), static_cast<int>(key.value));
        }
    }
    EXPECT_FLOAT_EQ(SliderOf("SoundVolume").Value(), 0.5f);
}

// Goes through the real buttons from both the menu and a live level. Close has to work while the
// time scale is 0, or the player could not get back to the game.
TEST_F(SoundSettings, TheSettingsOpenFromTheMenuStopTimeAndTheirCloseResumesIt) {
    LaunchShipped();
    Press("UI/Menu/SettingsButton");
    EXPECT_TRUE(Shown("UI/Settings"));
    EXPECT_EQ(scene.time().TimeScale(), 0);
    Press("UI/Settings/Close");
    EXPECT_FALSE(Shown("UI/Settings"));
    EXPECT_EQ(scene.time().TimeScale(), 1);

    PlayUntilLive();
    Press("UI/Game/SettingsButton");
    EXPECT_TRUE(Shown("UI/Settings"));
    EXPECT_EQ(scene.time().TimeScale(), 0);
    Press("UI/Settings/Close");
    EXPECT_EQ(scene.time().TimeScale(), 1);
}

TEST_F(SoundSettings, TheShippedGameIsHeardFromItsEnginesToItsExplosions) {
    LaunchShipped();
    PlayUntilLive();
    RunSeconds(8);  // the first transports come and their soldiers open fire
    EXPECT_EQ(music().Clip(), "music_play");
    // The two counts are added because either kind of transport may come first. The shots below
    // are added up for the same reason.
    EXPECT_GT(audio().PlayCount("engine") + audio().PlayCount("airplane"), 0u);
    EXPECT_GT(audio().PlayCount("shot") + audio().PlayCount("rocket"), 0u);

    std::vector<game::EnemyTransportCollision*> transports;
    level().object().GetComponentsInChildren(transports);
    ASSERT_FALSE(transports.empty());
    game::GunData gun;
    // The bullet is marked as the player's, so the transport is struck as it would be by the
    // player's own gun.
    gun.EntityType = game::GameConstants::EntityTypes::player;
    // Cleared after the battle so far, so the single "hit" below belongs to the bullet that
    // follows.
    audio().ClearRequests();
    transports.front()->OnBulletEnter(1, gun);
    EXPECT_EQ(audio().PlayCount("hit"), 1u);

    // An explosion of the effect pool, set off as its users do: by switching it on.
    game::FXPoolObject& blast = hub().FXPool->GetFreeElement();
    blast.object().SetActive(true);
    // The pool may hand out an effect with either clip, so the sum must be exactly one whichever
    // it is.
    EXPECT_EQ(audio().PlayCount("explosion") + audio().PlayCount("explosion_small"), 1u);
}

}  // namespace
