/*
 * Shows the outcome of a won level by turning one of two panels on and the other off, and by
 * writing the kill count and both rewards into the labels. The kills come from the controller's
 * current level, so InitScreen has to run while that is still the level just won.
 */
#include "ui/WinScreen.h"

#include <string>

#include "core/GameStateController.h"
#include "engine/SceneObject.h"
#include "engine/ui/Text.h"
#include "levels/Level.h"
#include "levels/LevelController.h"
#include "levels/LevelReward.h"

namespace game {

void WinScreen::DeclareFields(engine::Fields& f) {
    f("levelPanels", levelPanels).Required();
    f("LevelsCoinsCountText", LevelsCoinsCountText).Required();
    f("KillsCountText", KillsCountText).Required();
    f("bossPanel", bossPanel).Required();
    f("BossCoinsCountText", BossCoinsCountText).Required();
}

void WinScreen::InitScreen(bool _isBossLevel) {
    GameStateController& hub = gameStateController();
    const GameConfig& config = *hub.GameConfig;
    const int kills = hub.LevelController->CurrentLevel->tempKilledEnemies;
    levelPanels->SetActive(!_isBossLevel);
    bossPanel->SetActive(_isBossLevel);
    KillsCountText->SetText(std::to_string(kills));
    // Both rewards use the same kill count and config; only the level type passed in differs.
    LevelsCoinsCountText->SetText(
        std::to_string(LevelReward(GameConstants::LevelTypes::classic, kills, config)));
    BossCoinsCountText->SetText(
        std::to_string(LevelReward(GameConstants::LevelTypes::boss, kills, config)));
}

}  // namespace game
