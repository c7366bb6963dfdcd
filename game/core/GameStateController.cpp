/*
 * Steps the game through load, start, camera-ready and win or loss, calling the other controllers
 * in a set order at each step. LoadGame readies a level, StartGame begins it and starts a timed
 * routine that leads to OnCameraReady, and GameWin or GameLose closes it. The isGameEnd flag lets
 * one result count until the next LoadGame clears it. The saved CurrentLevel is a zero-based
 * index, while the recorded events carry a number counted from 1.
 */
#include "core/GameStateController.h"

#include "analytics/AM_Analytics.h"
#include "audio/AudioPool.h"
#include "audio/SoundController.h"
#include "core/SaveLoadContorller.h"
#include "core/TimeController.h"
#include "effects/FXPool.h"
#include "effects/RagdollPool.h"
#include "effects/SpawnedObjectHolder.h"
#include "engine/EventLog.h"
#include "engine/GameEvent.h"
#include "engine/Haptics.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/camera/CameraBrain.h"
#include "levels/Level.h"
#include "levels/LevelController.h"
#include "shooting/BulletPool.h"
#include "shooting/ShellPool.h"
#include "ui/GameScreen.h"
#include "ui/TutorialController.h"
#include "ui/UIController.h"

namespace game {

// MainCamera is the one reference not marked Required. The methods below follow the required ones
// without null checks, so making one optional means adding a check wherever it is used.
void GameStateController::DeclareFields(engine::Fields& f) {
    f("isGameEnd", isGameEnd);
    f("isGameStart", isGameStart);
    f("MainCamera", MainCamera);
    f("MainCameraBrain", MainCameraBrain).Required();
    f("SaveLoadContorller", SaveLoadContorller).Required();
    f("TutorialController", TutorialController).Required();
    f("LevelController", LevelController).Required();
    f("TimeController", TimeController).Required();
    f("UIController", UIController).Required();
    f("SoundController", SoundController).Required();
    f("FXPool", FXPool).Required();
    f("BulletPool", BulletPool).Required();
    f("RagdollPool", RagdollPool).Required();
    f("ShellPool", ShellPool).Required();
    f("AudioPool", AudioPool).Required();
    f("GameConfig", GameConfig).Required();
    f("SpawnedObjectsHolder", SpawnedObjectsHolder).Required();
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
    // Must be set before LoadGame: the save code finds the shop through this instance, and while
    // it is empty the weapons' bought and open flags would not be loaded.
    GameStateControllerInstance = this;
    LoadGame();
}

void GameStateController::OnApplicationQuit() {
    // Objects torn down at exit must neither win, lose nor move.
    isGameEnd = true;
}

void GameStateController::LoadGame() {
    // Otherwise a restart during the camera blend would run OnCameraReady on the newly loaded
    // level before it is started.
    StopAllRoutines();  // cancels a pending camera-ready delay
    DisableAllPools();
    // Comes before the sound, level and UI set-up, so that they can work from the stored progress
    // and settings.
    SaveLoadContorller->LoadAll();
    SoundController->InitSoundController();
    LevelController->OnLevelLoad();
    UIController->InitUI();
    TutorialController->InitTutorials();
    // Cleared last: after a win or loss isGameEnd stays true during the reload, so a late GameWin
    // or GameLose is ignored.
    isGameEnd = false;
    isGameStart = false;
}

void GameStateController::DisableAllPools() {
    // The shell cases fly on and free themselves.
    SpawnedObjectsHolder->DisableAllSpawnedObjects();
    RagdollPool->DisableRagdollPool();
    BulletPool->DisableBulletPool();
    FXPool->DisableFXPool();
}

void GameStateController::RecordEvent(const engine::GameEvent& event) {
    if (auto* log = scene().GetSystem<engine::EventLog>()) log->Record(event);
}

// How many objects each pool holds: a pool that keeps growing from level to level leaks.
engine::GameEvent GameStateController::PoolSizesEvent() const {
    engine::GameEvent event("pools");
    event.Add("bullets", static_cast<int>(BulletPool->Pool.size()))
        .Add("effects", static_cast<int>(FXPool->Pool.size()))
        .Add("impacts", static_cast<int>(FXPool->impactPool.size()))
        .Add("ragdolls", static_cast<int>(RagdollPool->Pool.size()))
        .Add("shells", static_cast<int>(ShellPool->shellPool.size()));
    return event;
}

// Two members named CurrentLevel meet here: LevelController's is the level object, which must be
// set, while SaveLoadContorller's is the index that callers turn into levelNumber.
engine::GameEvent GameStateController::LevelEvent(std::string name, int levelNumber) const {
    engine::GameEvent event(std::move(name));
    event.Add("game_mode", LevelTypeName(LevelController->CurrentLevel->LevelType))
        .Add("levels_in_a_row", LevelController->CompleteLevelsCount)
        .Add("level_number", levelNumber);
    return event;
}

// The count of wins is read as it stands. GameWin raises it first, so after two wins a third
// records 3, while a loss at that point records 2.
engine::GameEvent GameStateController::LevelFinishEvent(const char* result, int levelNumber) const {
    engine::GameEvent event("level_finish");
    event.Add("result", result)
        .Add("game_mode", LevelTypeName(LevelController->CurrentLevel->LevelType))
        .Add("levels_in_a_row", LevelController->CompleteLevelsCount)
        .Add("time_spent_on_lvl", LevelController->OnLevelTime)
        .Add("level_number", levelNumber);
    return event;
}

void GameStateController::StartGame() {
    RecordEvent(PoolSizesEvent());
    RecordEvent(LevelEvent("level_start", SaveLoadContorller->CurrentLevel + 1));
    LevelController->OnLevelStart();
    UIController->OnGameStart();
    StartRoutine(CameraReadyDelay());
    if (AM_Analytics* analytics = AM_Analytics::Instance.Get()) analytics->GameStartLevelReport();
    isGameStart = true;
}

engine::Routine GameStateController::CameraReadyDelay() {
    co_await engine::Wait::Seconds(MainCameraBrain->DefaultBlendTime());
    OnCameraReady();
}

void GameStateController::OnCameraReady() {
    game::GameScreen& gameScreen = *UIController->GameScreen;
    // Counters are reset and hidden before the level's own OnCameraReady; in the other order, a
    // counter the level shows there would be hidden again.
    gameScreen.UpdateEnemiesCount(0, 0);
    gameScreen.DisableAllCounters();
    LevelController->CurrentLevel->OnCameraReady();
    SoundController->OnGameStart();
    RecordEvent(LevelEvent("level_live", SaveLoadContorller->CurrentLevel + 1));
}

void GameStateController::GameWin() {
    if (isGameEnd) return;
    // The UI is told before the index and the count of wins go up, so it still sees the values of
    // the level just played.
    UIController->OnGameEnd(true);
    isGameEnd = true;
    isGameStart = false;
    SaveLoadContorller->CurrentLevel += 1;
    // Must follow the increment, or the store would keep the old index. If the write is refused,
    // the win stays in memory and the next LoadAll tries to write it before reading.
    SaveLoadContorller->SaveAll();
    PlayHaptic(engine::HapticPattern::Success);
    LevelController->CompleteLevelsCount += 1;
    LevelController->StopAllRoutines();
    // The saved index has already moved on: it is the 1-based number of the level won.
    RecordEvent(LevelFinishEvent("win", SaveLoadContorller->CurrentLevel));
    if (AM_Analytics* analytics = AM_Analytics::Instance.Get())
        analytics->GameCompleteLevelReport("win");
    engine::Log::Info("Win");
}

// Leaves the saved index and the count of wins alone. With index 4 the event carries 5, the same
// number a win reports after moving the index from 4 to 5.
void GameStateController::GameLose() {
    if (isGameEnd) return;
    UIController->OnGameEnd(false);
    isGameEnd = true;
    isGameStart = false;
    PlayHaptic(engine::HapticPattern::Failure);
    LevelController->StopAllRoutines();
    // The saved index has not moved: the level played is one further, counted from 1.
    RecordEvent(LevelFinishEvent("lose", SaveLoadContorller->CurrentLevel + 1));
    if (AM_Analytics* analytics = AM_Analytics::Instance.Get())
        analytics->GameCompleteLevelReport("lose");
    engine::Log::Info("Lose");
}

void GameStateController::UpdateUI() {
    UIController->OnUpdateUI();
}

// The player's vibration setting is handed on to Play, not tested here; without a haptics system
// the call does nothing.
void GameStateController::PlayHaptic(engine::HapticPattern pattern) {
    if (auto* haptics = scene().GetSystem<engine::Haptics>()) {
        haptics->Play(pattern, SaveLoadContorller->IsVibrationEnabled);
    }
}

}  // namespace game
