/*
 * Runs the game without a window for tests. SetUp registers the services, a launch loads content
 * and instantiates the scene, and the helpers then find objects by path, click buttons and step
 * frames. They need a launch first, because the hub and the levels come with the content.
 */
#include "support/GameFixture.h"

#include <stdexcept>

#include "core/GameContent.h"
#include "enemies/EnemiesController.h"
#include "engine/audio/RecordingAudio.h"
#include "engine/camera/CameraBrain.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace game_fixture {

void GameFixture::SetUp() {
    auto opened = engine::PreferenceStore::Open(data.Path());
    // The plain pointer is taken before the move, since the scene owns the store afterwards;
    // haptics is handled the same way.
    store = opened.get();
    scene.AddSystem(std::move(opened));
    scene.AddSystem(std::make_unique<engine::RecordingAudio>());
    auto recorder = std::make_unique<engine::RecordingHaptics>();
    haptics = recorder.get();
    scene.AddSystem(std::move(recorder));
    game::EnemiesController::ClearEvents();
}

void GameFixture::TearDown() {
    game::EnemiesController::ClearEvents();
}

void GameFixture::Launch() {
    Start(game::LoadGameContent(small_game::SmallGameContent(spec), scene));
}

void GameFixture::LaunchShipped() {
    Start(game::LoadGameContent(GUNWALE_CONTENT_DIR, scene));
}

void GameFixture::Start(engine::LoadedContent loaded) {
    // Thrown, not asserted, so the test stops here rather than in a hub that is not there.
    if (!loaded.content) throw std::runtime_error("the game's content: " + loaded.problems.Text());
    // Stored in the member before anything is instantiated, so the assets are already in their
    // lasting place when components start to point at them.
    content = std::move(loaded);
    content.content->InstantiateScene(scene);
}

engine::SceneObject& GameFixture::Object(const std::string& path) const {
    engine::SceneObject* found = scene.Find("Main/" + path);
    if (!found) throw std::runtime_error("no object Main/" + path);
    return *found;
}

std::string GameFixture::TextOf(const std::string& path) const {
    return Object(path).GetComponent<engine::Text>()->GetText();
}

void GameFixture::Press(const std::string& path) {
    Object(path).GetComponent<engine::Button>()->Click();
}

void GameFixture::RunSeconds(float seconds, float frame) {
    // The small margin keeps rounding from adding a frame: 0.5 s in frames of 0.25 s gives two.
    for (float t = 0; t < seconds - 1e-6f; t += frame)
        scene.Frame(frame);
}

void GameFixture::RunGameSeconds(float seconds, float frame) {
    const double until = scene.time().time + seconds - 1e-6;
    while (scene.time().time < until)
        scene.Frame(frame);
}

void GameFixture::PlayUntilLive() {
    Press("UI/Menu/StartButton");
    RunSeconds(hub().MainCameraBrain->DefaultBlendTime() + 0.1f);
}

void GameFixture::KillTransports(int count) {
    for (int i = 0; i < count; ++i)
        level().OnEnemyKilled();
}

}  // namespace game_fixture
