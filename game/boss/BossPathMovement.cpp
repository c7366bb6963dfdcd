#include "boss/BossPathMovement.h"

#include <algorithm>

#include "boss/LevelBoss.h"
#include "effects/BossRagdoll.h"
#include "effects/SpawnedObjectHolder.h"
#include "enemies/EnemiesController.h"
#include "enemies/IEntity.h"
#include "enemies/Path.h"
#include "engine/GameEvent.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "levels/CurrentLevel.h"

namespace game {

void BossPathMovement::DeclareFields(engine::Fields& f) {
    ObjectPathMovement::DeclareFields(f);
    f("bossRagdoll", bossRagdoll).Required();
    f("levelBoss", levelBoss);  // a ship template leaves it to the level holding it
    f("BossMovementStates", BossMovementStates);
    f("isRotateBackwards", isRotateBackwards);
    f("currentPathNumber", currentPathNumber).Min(0);
}

BossMovementState* BossPathMovement::CurrentState() {
    const auto index = static_cast<size_t>(currentPathNumber);
    return index < BossMovementStates.size() ? &BossMovementStates[index] : nullptr;
}

void BossPathMovement::InitBoss() {
    for (const BossMovementState& state : BossMovementStates) {
        for (const auto& enemy : state.stateEnemies) {
            if (enemy) enemy->SetActive(false);
        }
    }
    SetBossState();
    EnemiesController::onEnemyKilled.Subscribe(this, &BossPathMovement::CheckEnemies);
    EnemiesController::onEnemyTransportKilled.Subscribe(this, &BossPathMovement::CheckEnemies);
}

void BossPathMovement::OnDisabled() {
    EnemiesController::onEnemyKilled.Unsubscribe(this, &BossPathMovement::CheckEnemies);
    EnemiesController::onEnemyTransportKilled.Unsubscribe(this, &BossPathMovement::CheckEnemies);
}

void BossPathMovement::CheckEnemies(IEntity& _entity) {
    // A beaten ship is gone by the end of the frame; a death later in that frame has no stage
    // to end.
    BossMovementState* state = CurrentState();
    if (!state) return;
    auto& enemies = state->stateEnemies;
    // After a removal the entry that moves into the freed place waits for the next death.
    for (size_t i = 0; i < enemies.size(); ++i) {
        engine::SceneObject* enemy = enemies[i].Get();
        if (enemy && enemy->GetComponent<IEntity>() == &_entity) {
            enemies.erase(enemies.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    if (enemies.empty()) ChangeBossState();
}

void BossPathMovement::ChangeBossState() {
    if (!CurrentState()->isContunie) levelBoss->OnChangeBossState();
    currentPathNumber += 1;
    SetBossState();
}

void BossPathMovement::SetBossState() {
    gameStateController().RecordEvent(
        engine::GameEvent("boss_stage")
            .Add("stage", currentPathNumber)
            .Add("stages", static_cast<int>(BossMovementStates.size())));
    BossMovementState* state = CurrentState();
    if (!state) {
        OnBossBeaten();
        return;
    }
    // The first step runs at once inside InitMovement, still in the previous stage's direction.
    InitMovement(*state->path);
    isRotateBackwards = state->isRotate;
    // An enemy woken for the first time starts itself now.
    for (const auto& enemy : state->stateEnemies) {
        if (enemy) enemy->SetActive(true);
    }
}

void BossPathMovement::OnBossBeaten() {
    scene().Instantiate(bossRagdoll->object(),
                        &gameStateController().SpawnedObjectsHolder->object(), node().Position(),
                        node().Rotation());
    // The level's win does not look at the hub's flags: a ship beaten after the player sank
    // still pays its reward.
    if (Level* level = CurrentLevelOrNull()) level->OnLevelWin();
    scene().Destroy(object());
}

void BossPathMovement::Move() {
    engine::Vec3 heading = MeshTR->Forward();
    if (isRotateBackwards) heading = -heading;
    ObjectTR->Translate(heading * moveSpeed, engine::Space::Self);
}

void BossPathMovement::Rotate() {
    engine::Vec3 toTarget = Path->WaypointPosition(indexTargetWaypoint) - MeshTR->Position();
    if (glm::length(toTarget) < 1e-6f) return;  // on the waypoint: no direction to face
    // Stern first, the bow looks away from the waypoint the ship backs toward.
    if (isRotateBackwards) toTarget = -toTarget;
    engine::Quat wanted = engine::LookRotation(toTarget, engine::axis::Up);
    float factor = std::clamp(rotationSpeed, 0.0f, 1.0f);
    MeshTR->SetLocalRotation(engine::Slerp(MeshTR->LocalRotation(), wanted, factor));
}

void BossPathMovement::OnPathEnd() {
    ObjectPathMovement::OnPathEnd();
    const BossMovementState* state = CurrentState();
    if (state && state->isContunie) ChangeBossState();
}

}  // namespace game
