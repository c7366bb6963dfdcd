#pragma once
// The shipped game, headless: the real content folder in a fresh scene, a preference store in
// a temporary folder and a haptics recorder, with helpers to press its buttons.

#include <gtest/gtest.h>

#include <string>

#include "core/GameContent.h"
#include "core/GameStateController.h"
#include "core/SaveLoadContorller.h"
#include "engine/Haptics.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/audio/RecordingAudio.h"
#include "engine/camera/CameraBrain.h"
#include "engine/content/Content.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "levels/Level.h"
#include "levels/LevelController.h"
#include "support/TempFolder.h"

namespace game_fixture {

namespace fs = std::filesystem;

class GameFixture : public ::testing::Test {
protected:
    support::TempFolder data;
    engine::Scene scene;
    engine::PreferenceStore* store = nullptr;
    engine::RecordingHaptics* haptics = nullptr;
    engine::LoadedContent content;

    // Opens the store and the content; call Launch() to bring the scene to life.
    void SetUp() override {
        auto opened = engine::PreferenceStore::Open(data.Path());
        store = opened.get();
        scene.AddSystem(std::move(opened));
        scene.AddSystem(std::make_unique<engine::RecordingAudio>());
        auto recorder = std::make_unique<engine::RecordingHaptics>();
        haptics = recorder.get();
        scene.AddSystem(std::move(recorder));

        content = game::LoadGameContent(GUNWALE_CONTENT_DIR, scene);
        ASSERT_TRUE(content.problems.Empty()) << content.problems.Text();
    }

    void Launch() { content.content->InstantiateScene(scene); }

    game::GameStateController& hub() const {
        return *game::GameStateController::GameStateControllerInstance;
    }
    game::SaveLoadContorller& save() const { return *hub().SaveLoadContorller; }
    game::LevelController& levels() const { return *hub().LevelController; }
    game::Level& level() const { return *levels().CurrentLevel; }

    engine::SceneObject& Object(const std::string& path) const {
        engine::SceneObject* found = scene.Find("Main/" + path);
        if (!found) throw std::runtime_error("no object Main/" + path);
        return *found;
    }
    std::string TextOf(const std::string& path) const {
        return Object(path).GetComponent<engine::Text>()->GetText();
    }
    bool Shown(const std::string& path) const { return Object(path).ActiveInHierarchy(); }
    void Press(const std::string& path) { Object(path).GetComponent<engine::Button>()->Click(); }

    void RunSeconds(float seconds, float frame = 1.0f / 60) {
        for (float t = 0; t < seconds - 1e-6f; t += frame)
            scene.Frame(frame);
    }
    // Start, then wait out the camera blend so the level is live.
    void PlayUntilLive() {
        Press("UI/Menu/StartButton");
        RunSeconds(hub().MainCameraBrain->DefaultBlendTime() + 0.1f);
    }
    void KillTransports(int count) {
        for (int i = 0; i < count; ++i)
            level().OnEnemyKilled();
    }
};

}  // namespace game_fixture
