#include "boss/LevelBoss.h"

#include <limits>

#include "boss/BossPathMovement.h"
#include "core/GameStateController.h"
#include "engine/SceneObject.h"
#include "engine/ui/Slider.h"
#include "levels/LocationGenerator.h"
#include "player/Aim.h"
#include "ui/GameScreen.h"
#include "ui/UIController.h"

namespace game {

namespace {

engine::Slider& BossBar() {
    return *gameStateController().UIController->GameScreen->BossHpSlider;
}

}  // namespace

void LevelBoss::DeclareFields(engine::Fields& f) {
    Level::DeclareFields(f);
    f("ClassicLevelLocationGenerator", ClassicLevelLocationGenerator).Required();
    f("BossPathMovement", BossPathMovement).Required();
    f("Aim", Aim).Required();
    f("bossHpDamgeStep", bossHpDamgeStep);
}

void LevelBoss::OnCreated() {
    isSpawnEnemies = false;
}

void LevelBoss::OnLevelLoad() {
    Level::OnLevelLoad();
    ClassicLevelLocationGenerator->InitLocationGenerator();
}

void LevelBoss::InitLevel() {
    Level::InitLevel();
    Aim->InitAim();
    BossPathMovement->InitBoss();
    int fightingStages = 0;
    for (const BossMovementState& state : BossPathMovement->BossMovementStates) {
        if (!state.isContunie) fightingStages += 1;
    }
    gameStateController().UIController->GameScreen->ResetBossState();
    engine::Slider& bar = BossBar();
    bar.object().SetActive(true);
    // With no fighting stage the step is infinite, and no stage ever takes it.
    bossHpDamgeStep = fightingStages > 0 ? bar.Value() / static_cast<float>(fightingStages)
                                         : std::numeric_limits<float>::infinity();
}

void LevelBoss::OnCameraReady() {
    Level::OnCameraReady();
    // The start button hides the game screen's counters right after InitLevel showed the bar;
    // it comes back with the live level, as the other levels' counters do.
    BossBar().object().SetActive(true);
}

void LevelBoss::OnEnemyKilled() {}

void LevelBoss::OnChangeBossState() {
    gameStateController().UIController->GameScreen->UpdateBossState(BossBar().Value() -
                                                                    bossHpDamgeStep);
}

}  // namespace game
