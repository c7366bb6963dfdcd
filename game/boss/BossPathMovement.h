#pragma once
// The boss ship: it sails its stages in order, each on its own path, forward or stern first,
// waking the stage's enemies as the stage begins. A stage ends when its last enemy dies (or,
// for a transit stage, also where its path ends); past the last stage the ship gives way to
// its wreck and the level is won.

#include <vector>

#include "boss/BossMovementState.h"
#include "enemies/ObjectPathMovement.h"

namespace game {

class BossRagdoll;
class IEntity;
class LevelBoss;

class BossPathMovement : public ObjectPathMovement {
    GUNWALE_COMPONENT(BossPathMovement)

    engine::Handle<game::LevelBoss> levelBoss;  // told of each fighting stage that ends
    std::vector<BossMovementState> BossMovementStates;
    int currentPathNumber = 0;  // a template may start at a later stage

    void DeclareFields(engine::Fields& f) override;

    // Puts every stage's enemies to sleep, enters the current stage and listens for kills.
    void InitBoss();
    // Something died: if it is an enemy of the current stage it leaves the stage's list, and
    // an empty list ends the stage.
    void CheckEnemies(IEntity& _entity);

    void Move() override;
    void Rotate() override;
    void OnPathEnd() override;

    // The stage being fought; null once the ship is beaten.
    BossMovementState* CurrentState();

protected:
    void OnDisabled() override;

private:
    void ChangeBossState();
    void SetBossState();
    void OnBossBeaten();

    engine::Handle<game::BossRagdoll> bossRagdoll;  // the wreck's template
    bool isRotateBackwards = false;
};

}  // namespace game
