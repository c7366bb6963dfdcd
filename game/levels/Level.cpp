#include "levels/Level.h"

#include <string>

#include "core/GameStateController.h"
#include "core/SaturatingMath.h"
#include "core/SaveLoadContorller.h"
#include "enemies/EnemiesController.h"
#include "engine/GameEvent.h"
#include "engine/SceneObject.h"
#include "engine/ui/Text.h"
#include "levels/LevelController.h"
#include "levels/LevelReward.h"
#include "player/CharacterGunMovement.h"
#include "player/CharacterInterfaceController.h"
#include "player/CharacterTransport.h"
#include "player/TargetToShoot.h"
#include "ui/GameScreen.h"
#include "ui/ShopScreen.h"
#include "ui/UIController.h"
#include "ui/WeaponLevel.h"

namespace game {

namespace {
// The vehicle's hit points when a level template leaves them unset.
constexpr int kDefaultCharacterHealth = 200;
}  // namespace

void Level::DeclareFields(engine::Fields& f) {
    f("LevelType", LevelType);
    f("CharacterTarget", CharacterTarget);
    f("LevelPrewievCamera", LevelPrewievCamera);
    f("LevelGameCamera", LevelGameCamera);
    f("EnemiesController", EnemiesController);
    f("CharacterInterfaceController", CharacterInterfaceController);
    f("CharacterGunMovement", CharacterGunMovement);
    f("CharacterTransport", CharacterTransport);
    f("EnemyShootDistance", EnemyShootDistance);
    f("WinKilledEnemiesCount", WinKilledEnemiesCount);
    f("EnemyHealth", EnemyHealth);
    f("CharacterHealth", CharacterHealth);
    f("LimitCharacterRotation", LimitCharacterRotation);
    f("tempKilledEnemies", tempKilledEnemies);
    f("isSpawnEnemies", isSpawnEnemies);
    f("isLevelStarted", isLevelStarted);
}

void Level::DeclareOperations(engine::Operations& ops) {
    ops("OnLevelLose", &Level::OnLevelLose);
    ops("OnEnemyKilled", &Level::OnEnemyKilled);
}

void Level::OnLevelLoad() {
    if (CharacterHealth <= 0) CharacterHealth = kDefaultCharacterHealth;
    if (CharacterTransport) CharacterTransport->CheckLevelType();
}

void Level::InitLevel() {
    if (EnemiesController) EnemiesController->InitEnemiesController();
    if (CharacterInterfaceController) CharacterInterfaceController->InitCharacterInterface();
    if (CharacterTransport) CharacterTransport->DisableIdleAnimation();
    // Switching the preview camera off makes the camera rig blend to the game camera.
    if (LevelPrewievCamera) LevelPrewievCamera->SetActive(false);
    isLevelStarted = true;
}

void Level::OnCameraReady() {
    TempKilledEnemiesCount = 0;
    // A level without a gun control is played unarmed; the content check makes every level
    // that has one carry every gun the shop sells.
    if (CharacterGunMovement) {
        const ShopScreen& shop = *gameStateController().UIController->ShopScreen;
        const WeaponLevel* chosen = shop.ChoosenWeapon.Get();
        CharacterGunMovement->InitCharacterGunMovement(
            chosen ? chosen->gunData : engine::AssetRef<game::GunData>(), LimitCharacterRotation);
    }
    if (CharacterTransport) CharacterTransport->InitCharacterTransport();
}

void Level::OnEnemyKilled() {
    if (gameStateController().isGameEnd) return;
    TempKilledEnemiesCount += 1;
    gameStateController().RecordEvent(engine::GameEvent("enemy_killed")
                                          .Add("killed", TempKilledEnemiesCount)
                                          .Add("to_win", WinKilledEnemiesCount));
    if (TempKilledEnemiesCount >= WinKilledEnemiesCount) OnLevelWin();
}

void Level::OnLevelWin() {
    GameStateController& hub = gameStateController();
    SaveLoadContorller& save = *hub.SaveLoadContorller;
    // The next level and its reward reach the store together or not at all: a crash between
    // two saves would keep the win and lose its coins.
    SaveLoadContorller::SaveGroup win(save);
    hub.GameWin();
    HideCharacterInterface();
    // The win does not check whether the level already ended: the callers' rules do. The
    // kills paid are those of the level being played.
    const int kills = hub.LevelController->CurrentLevel->tempKilledEnemies;
    const int reward = LevelReward(LevelType, kills, *hub.GameConfig);
    save.CoinsCount = SaturatingAdd(save.CoinsCount, reward);
    save.KillsCount = SaturatingAdd(save.KillsCount, kills);
    save.SaveAll();
    // Told to the event log, so the coins and kills saved can be checked against it.
    hub.RecordEvent(engine::GameEvent("level_reward").Add("coins", reward).Add("kills", kills));
}

void Level::OnTargetRemove(TargetToShoot&) {}

void Level::StartKillCounter() {
    tempKilledEnemies = 0;
    ShowKillCounter();
}

void Level::ShowKillCounter() {
    gameStateController().UIController->GameScreen->EnemiesCountText->object().SetActive(true);
    UpdateKillCounter();
}

void Level::CountSeaTarget(const TargetToShoot& _target) {
    using Kind = GameConstants::ShootTargetTypes;
    if (_target.shootTargetType == Kind::boat || _target.shootTargetType == Kind::airplane) {
        tempKilledEnemies = SaturatingAdd(tempKilledEnemies, 1);
    }
    UpdateKillCounter();
}

void Level::UpdateKillCounter() {
    gameStateController().UIController->GameScreen->UpdateEnemiesCount(tempKilledEnemies,
                                                                       WinKilledEnemiesCount);
}

void Level::OnLevelLose() {
    gameStateController().GameLose();
    HideCharacterInterface();
}

void Level::HideCharacterInterface() {
    if (CharacterInterfaceController) CharacterInterfaceController->HideCharacterInterface();
}

}  // namespace game
