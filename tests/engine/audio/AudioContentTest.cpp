// Content sets up sources by name and cannot name a clip that does not exist.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioTypes.h"
#include "engine/audio/RecordingAudio.h"
#include "support/ContentFixtures.h"

using namespace engine;

// Both tests write JSON into a fixture folder, register the audio types and run LoadContent, which
// builds the content and a list of problems. The first then instantiates the scene and reads back
// the sources' settings and the requests they sent to RecordingAudio. The second stops after
// loading, because clip names are already checked there. The types have to be registered before
// LoadContent can turn the JSON into components.
TEST(AudioContent, EverySettingLoadsByNameAndPlayOnEnableStartsWithTheScene) {
    content_fixtures::Folder folder;
    folder.File("scene.json", R"({"root": {"name": "Main", "children": [
      {"name": "Music", "components": [{"type": "AudioSource", "fields": {
        "clip": "music", "volume": 0.4, "mute": true, "loop": true, "playOnEnable": true}}]},
      {"name": "Till", "components": [{"type": "AudioSource", "fields": {"clip": "purchase"}}]}
    ]}})");
    ContentTypes types;
    RegisterAudioTypes(types);
    Scene scene;
    scene.AddSystem(std::make_unique<RecordingAudio>());
    LoadedContent loaded = LoadContent(folder.source, types, scene);
    ASSERT_TRUE(loaded.problems.Empty()) << loaded.problems.Text();
    SceneObject& root = loaded.content->InstantiateScene(scene);

    const AudioSource& music = *root.FindChild("Music")->GetComponent<AudioSource>();
    EXPECT_EQ(music.Clip(), "music");
    EXPECT_EQ(music.Volume(), 0.4f);
    EXPECT_TRUE(music.Muted());
    EXPECT_TRUE(music.Loop());
    EXPECT_TRUE(music.PlayOnEnable());
    const AudioSource& till = *root.FindChild("Till")->GetComponent<AudioSource>();
    // Till names only its clip, so these are the defaults: full volume and every flag off.
    EXPECT_EQ(till.Volume(), 1);
    EXPECT_FALSE(till.Muted() || till.Loop() || till.PlayOnEnable());

    const auto& audio = *scene.GetSystem<RecordingAudio>();
    // Music sends one request as it goes live, even though it is muted. Till has a clip but no
    // playOnEnable, so it sends none.
    EXPECT_EQ(
        audio.Requests(),
        (std::vector<AudioRequest>{{AudioAction::Play, "Main/Music", "music", 0.4f, true, true}}));
}

// Neither object has to be live to be checked: Gun is inactive and sits in a template that is
// never instantiated. Quiet names no clip and gives no problem. Boat's root has no name, so the
// path starts with the template's file name.
TEST(AudioContent, AClipThatIsNotBuiltInIsReportedWithItsFileAndObject) {
    content_fixtures::Folder folder;
    folder
        .File("scene.json", R"({"root": {"name": "Main", "children": [
      {"name": "Till", "components": [{"type": "AudioSource", "fields": {"clip": "purchace"}}]},
      {"name": "Quiet", "components": [{"type": "AudioSource"}]}]}})")
        .File("templates/Boat.json", R"({"root": {"children": [
      {"name": "Gun", "active": false,
       "components": [{"type": "AudioSource", "fields": {"clip": "Shot"}}]}]}})");
    ContentTypes types;
    RegisterAudioTypes(types);
    Scene scene;
    LoadedContent loaded = LoadContent(folder.source, types, scene);
    EXPECT_THAT(loaded.problems.Lines(),
                testing::UnorderedElementsAre(
                    "scene.json: /root/children/0/components/0: AudioSource on 'Main/Till' names "
                    "clip 'purchace', which is not a built-in clip",
                    "templates/Boat.json: /root/children/0/components/0: AudioSource on "
                    "'Boat/Gun' names clip 'Shot', which is not a built-in clip"));
}
