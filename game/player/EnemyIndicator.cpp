/*
 * Connects an enemy's two indicators, one for on screen and one for off screen, to the shared
 * renderer at start, then hides both where the level type and enemy type call for it. The pair is
 * always shown or hidden together.
 */
#include "player/EnemyIndicator.h"

#include "core/GameStateController.h"
#include "engine/ui/IndicatorRenderer.h"
#include "engine/ui/OffScreenIndicator.h"
#include "levels/Level.h"
#include "levels/LevelController.h"
#include "ui/UIController.h"

namespace game {

namespace {

bool IsSeaLevel(GameConstants::LevelTypes type) {
    return type == GameConstants::LevelTypes::classic ||
           type == GameConstants::LevelTypes::classicRaid;
}

}  // namespace

void EnemyIndicator::DeclareFields(engine::Fields& f) {
    f("enemyType", enemyType);
    f("offScreen", offScreen).Required();
    f("onScreen", onScreen).Required();
}

void EnemyIndicator::OnStart() {
    // Both the interface controller and its renderer must exist by the time an enemy starts.
    engine::IndicatorRenderer& renderer = *gameStateController().UIController->indicatorRenderer;
    offScreen->AttachTo(renderer);
    onScreen->AttachTo(renderer);
    CheckLevel();
}

void EnemyIndicator::CheckLevel() {
    offScreen->Init();
    onScreen->Init();
    const Level* level = gameStateController().LevelController->CurrentLevel.Get();
    // Only humans in the two sea level types lose their markers; without a level the indicators
    // stay as Init left them.
    if (level && IsSeaLevel(level->LevelType) &&
        enemyType == GameConstants::ShootTargetTypes::human) {
        ChangeIndicatorVisability(false);
    }
}

void EnemyIndicator::ChangeIndicatorVisability(bool _isVisible) {
    offScreen->SetVisible(_isVisible);
    onScreen->SetVisible(_isVisible);
}

}  // namespace game
