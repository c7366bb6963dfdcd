#include "core/GameStateController.h"

#include "core/SaveLoadContorller.h"
#include "engine/EventLog.h"
#include "engine/Haptics.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/camera/CameraBrain.h"
#include "levels/Level.h"
#include "levels/LevelController.h"
#include "shooting/BulletPool.h"
#include "ui/GameScreen.h"
#include "ui/UIController.h"

namespace game {

void GameStateController::DeclareFields(engine::Fields& f) {
    f("isGameEnd", isGameEnd);
    f("isGameStart", isGameStart);
    f("MainCamera", MainCamera);
    f("MainCameraBrain", MainCameraBrain);
    f("SaveLoadContorller", SaveLoadContorller);
    f("LevelController", LevelController);
    f("UIController", UIController);
    f("BulletPool", BulletPool);
    f("GameConfig", GameConfig);
}

void GameStateController::DeclareOperations(engine::Operations& ops) {
    ops("LoadGame", &GameStateController::LoadGame);
    ops("StartGame", &GameStateController::StartGame);
    ops("UpdateUI", &GameStateController::UpdateUI);
}

void GameStateController::OnCreated() {
    if (GameStateControllerInstance) {
        scene().Destroy(object());  // a second hub removes itself
        return;
    }
    GameStateControllerInstance = this;
    LoadGame();
}

void GameStateController::OnApplicationQuit() {
    // Objects torn down at exit must neither win, lose nor move.
    isGameEnd = true;
}

void GameStateController::LoadGame() {
    StopAllRoutines();  // cancels a pending camera-ready delay
    DisableAllPools();
    SaveLoadContorller->LoadAll();
    LevelController->OnLevelLoad();
    UIController->InitUI();
    isGameEnd = false;
    isGameStart = false;
}

void GameStateController::DisableAllPools() {
    BulletPool->DisableBulletPool();
}

void GameStateController::RecordEvent(const std::string& event) {
    if (auto* log = scene().GetSystem<engine::EventLog>()) log->Record(event);
}

void GameStateController::StartGame() {
    RecordEvent("level start " + std::to_string(SaveLoadContorller->CurrentLevel) + " " +
                std::string(LevelTypeName(LevelController->CurrentLevel->LevelType)));
    LevelController->OnLevelStart();
    StartRoutine(CameraReadyDelay());
    isGameStart = true;
}

engine::Routine GameStateController::CameraReadyDelay() {
    co_await engine::Wait::Seconds(MainCameraBrain->DefaultBlendTime());
    OnCameraReady();
}

void GameStateController::OnCameraReady() {
    game::GameScreen& gameScreen = *UIController->GameScreen;
    gameScreen.UpdateEnemiesCount(0, 0);
    gameScreen.DisableAllCounters();
    LevelController->CurrentLevel->OnCameraReady();
    RecordEvent("level live");
}

void GameStateController::GameWin() {
    if (isGameEnd) return;
    UIController->OnGameEnd(true);
    isGameEnd = true;
    isGameStart = false;
    SaveLoadContorller->CurrentLevel += 1;
    SaveLoadContorller->SaveAll();
    PlayHaptic(engine::HapticPattern::Success);
    LevelController->CompleteLevelsCount += 1;
    LevelController->StopAllRoutines();
    RecordEvent("win, next level " + std::to_string(SaveLoadContorller->CurrentLevel));
    engine::Log::Info("Win");
}

void GameStateController::GameLose() {
    if (isGameEnd) return;
    UIController->OnGameEnd(false);
    isGameEnd = true;
    isGameStart = false;
    PlayHaptic(engine::HapticPattern::Failure);
    LevelController->StopAllRoutines();
    RecordEvent("loss");
    engine::Log::Info("Lose");
}

void GameStateController::UpdateUI() {
    UIController->OnUpdateUI();
}

void GameStateController::PlayHaptic(engine::HapticPattern pattern) {
    if (auto* haptics = scene().GetSystem<engine::Haptics>()) {
        haptics->Play(pattern, SaveLoadContorller->IsVibrationEnabled);
    }
}

}  // namespace game
