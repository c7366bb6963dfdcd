// Content sets every camera setting by name.

#include <gtest/gtest.h>

#include "engine/camera/Camera.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/CameraTypes.h"
#include "engine/camera/VirtualCamera.h"
#include "support/ContentFixtures.h"

using namespace engine;

namespace {

// Loads one scene with a Camera and CameraBrain on one object and a VirtualCamera on another, then
// reads each field back from the live components. The settings are checked before any frame runs,
// so they are as loaded. One frame then lets the brain choose its virtual camera, which shows that
// the loaded parts also work together.
constexpr const char* kScene = R"({"root": {"name": "Main", "children": [
  {"name": "Main Camera", "components": [
    {"type": "Camera", "fields": {"fieldOfView": 50, "nearClip": 0.5, "farClip": 400}},
    {"type": "CameraBrain", "fields": {"defaultBlendTime": 0.75}}]},
  {"name": "Deck Camera", "components": [
    {"type": "VirtualCamera", "fields": {"priority": 3, "fieldOfView": 40,
                                         "noiseAmplitudeGain": 0.5, "noiseFrequencyGain": 2}}]}
]}})";

}  // namespace

TEST(CameraContent, EverySettingLoadsByName) {
    content_fixtures::Folder folder;
    folder.File("scene.json", kScene);
    ContentTypes types;
    RegisterCameraTypes(types);
    Scene scene;
    LoadedContent loaded = LoadContent(folder.source, types, scene);
    // Stops the test here on a problem, because the content is dereferenced on the next line.
    ASSERT_TRUE(loaded.problems.Empty()) << loaded.problems.Text();
    SceneObject& root = loaded.content->InstantiateScene(scene);

    const Camera& camera = *root.FindChild("Main Camera")->GetComponent<Camera>();
    EXPECT_EQ(camera.fieldOfView, 50);
    // 0.5 and 0.75 have exact binary forms, so these values can be compared without a tolerance.
    EXPECT_EQ(camera.nearClip, 0.5f);
    EXPECT_EQ(camera.farClip, 400);
    EXPECT_EQ(root.FindChild("Main Camera")->GetComponent<CameraBrain>()->DefaultBlendTime(),
              0.75f);
    const VirtualCamera& deck = *root.FindChild("Deck Camera")->GetComponent<VirtualCamera>();
    EXPECT_EQ(deck.priority, 3);
    EXPECT_EQ(deck.fieldOfView, 40);
    EXPECT_EQ(deck.noiseAmplitudeGain, 0.5f);
    EXPECT_EQ(deck.noiseFrequencyGain, 2);

    // The copy's cameras went live with the scene and the brain takes up the deck camera.
    scene.Frame(1.0f / 60.0f);
    // Compares addresses: the brain must hold this very component, not one with equal settings.
    EXPECT_EQ(root.FindChild("Main Camera")->GetComponent<CameraBrain>()->ActiveVirtualCamera(),
              &deck);
}
