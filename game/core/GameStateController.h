#pragma once
// The hub of the game: one instance, reachable from everywhere, holding every controller and
// running the flow of a play-through (load and menu, start, live after the camera blend,
// win or loss). A restart is a fresh load, not a scene reload.

#include <string>

#include "core/GameConfig.h"
#include "engine/Asset.h"
#include "engine/Component.h"

namespace engine {
class Camera;
class CameraBrain;
class GameEvent;
enum class HapticPattern;
}  // namespace engine

namespace game {

class AudioPool;
class BulletPool;
class FXPool;
class LevelController;
class RagdollPool;
class SaveLoadContorller;
class ShellPool;
class SoundController;
class SpawnedObjectHolder;
class TimeController;
class TutorialController;
class UIController;

class GameStateController : public engine::Component {
    GUNWALE_COMPONENT(GameStateController)

    // The single hub; empty until the first one registers, and again once it is destroyed.
    static inline engine::Handle<GameStateController> GameStateControllerInstance;

    bool isGameEnd = false;
    bool isGameStart = false;
    engine::Handle<engine::Camera> MainCamera;
    engine::Handle<engine::CameraBrain> MainCameraBrain;
    engine::Handle<game::SaveLoadContorller> SaveLoadContorller;
    engine::Handle<game::TutorialController> TutorialController;
    engine::Handle<game::LevelController> LevelController;
    engine::Handle<game::TimeController> TimeController;
    engine::Handle<game::UIController> UIController;
    engine::Handle<game::SoundController> SoundController;
    engine::Handle<game::FXPool> FXPool;
    engine::Handle<game::BulletPool> BulletPool;
    engine::Handle<game::RagdollPool> RagdollPool;
    engine::Handle<game::ShellPool> ShellPool;
    engine::Handle<game::AudioPool> AudioPool;
    engine::AssetRef<game::GameConfig> GameConfig;
    engine::Handle<game::SpawnedObjectHolder> SpawnedObjectsHolder;

    void DeclareFields(engine::Fields& f) override;
    void DeclareOperations(engine::Operations& ops) override;

    void LoadGame();
    void StartGame();
    void OnCameraReady();
    void GameWin();
    void GameLose();
    void UpdateUI();
    // Into the event log, when the run keeps one (replays compare its lines).
    void RecordEvent(const engine::GameEvent& event);

protected:
    void OnCreated() override;
    void OnApplicationQuit() override;

private:
    engine::Routine CameraReadyDelay();
    // Returns every pooled object, so a fresh load starts with nothing in flight.
    void DisableAllPools();
    void PlayHaptic(engine::HapticPattern pattern);
    // "level_start" and "level_live": the level's mode, the wins in a row and its number.
    engine::GameEvent PoolSizesEvent() const;
    engine::GameEvent LevelEvent(std::string name, int levelNumber) const;
    // "level_finish": the result, then the level's mode, wins in a row, time and number.
    engine::GameEvent LevelFinishEvent(const char* result, int levelNumber) const;
};

// The hub's single instance, as every component of the game reaches it.
inline GameStateController& gameStateController() {
    return *GameStateController::GameStateControllerInstance;
}

}  // namespace game
